#pragma once

#include "platform/qt/ComponentBinding.h"

#include <memory>

class MenuItem;
class QAction;
class QMenu;

// Shows a menu item in a QAction: its caption ("-" a separator line), check mark, shortcut,
// enabled and visible state and hint. Choosing the action clicks the item; the check mark stays
// as the item holds it (the program checks items itself). An item with sub-items opens a sub-menu
// of them, kept in step by a MenuBinding.
class MenuItemBinding : public ComponentBinding {
public:
    MenuItemBinding(MenuItem& item, QAction& view);
    ~MenuItemBinding() override;

    // The sub-menu of the item's sub-items; none while it has none.
    QMenu* SubMenu() const { return m_subMenu.get(); }

protected:
    void Paint() override;

private:
    MenuItem& m_item;
    QAction& m_view;
    std::unique_ptr<QMenu> m_subMenu;
};
