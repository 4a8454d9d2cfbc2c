/*
 * Rebuilds a menu's actions from the sub-items of a menu item whenever that list differs from the
 * one last built.
 */
#include "platform/qt/MenuBinding.h"

#include "platform/MenuItem.h"
#include "platform/qt/MenuItemBinding.h"

#include <QAction>
#include <QMenu>

MenuBinding::MenuBinding(MenuItem& root, QMenu& view)
    : ComponentBinding(root, view), m_root(root), m_view(view) {
    Start();
}

void MenuBinding::Paint() {
    std::vector<MenuItem*> items;
    for (int i = 0; i < m_root.Count(); ++i)
        items.push_back(m_root.Items(i));
    // The pointers are compared, in order: a new caption or check mark alone rebuilds nothing, as
    // each MenuItemBinding paints its own action.
    if (items == m_built) return;
    // The action being chosen may be among the old ones: they go later.
    for (QAction* action : m_view.actions()) {
        m_view.removeAction(action);
        action->deleteLater();
    }
    for (MenuItem* item : items) {
        auto* action = new QAction(&m_view);
        action->setObjectName(item->Name());
        new MenuItemBinding(*item, *action);
        m_view.addAction(action);
    }
    m_built = items;
}
