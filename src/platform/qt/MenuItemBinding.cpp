#include "platform/qt/MenuItemBinding.h"

#include "platform/MenuItem.h"
#include "platform/qt/MenuBinding.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

MenuItemBinding::MenuItemBinding(MenuItem& item, QAction& view)
    : ComponentBinding(item, view), m_item(item), m_view(view) {
    connect(&view, &QAction::triggered, this, [this] { Gesture([this] { m_item.Click(); }); });
    Start();
}

// The action may be half destroyed by now: the sub-menu goes without telling it.
MenuItemBinding::~MenuItemBinding() = default;

void MenuItemBinding::Paint() {
    m_view.setSeparator(m_item.Caption() == QLatin1String("-"));
    m_view.setText(m_item.Caption());
    m_view.setCheckable(m_item.Checked());
    m_view.setChecked(m_item.Checked());
    m_view.setShortcut(QKeySequence::fromString(m_item.ShortCut(), QKeySequence::PortableText));
    m_view.setEnabled(m_item.Enabled());
    m_view.setVisible(m_item.Visible());
    m_view.setToolTip(m_item.Hint());
    m_view.setStatusTip(m_item.Hint());
    if (m_item.Count() > 0 && !m_subMenu) {
        m_subMenu = std::make_unique<QMenu>();
        new MenuBinding(m_item, *m_subMenu);
        m_view.setMenu(m_subMenu.get());
    } else if (m_item.Count() == 0 && m_subMenu) {
        m_view.setMenu(nullptr);
        // The item may have lost its sub-items in the click of one of them.
        m_subMenu.release()->deleteLater();
    }
}
