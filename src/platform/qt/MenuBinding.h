#pragma once

#include "platform/qt/ComponentBinding.h"

#include <vector>

class MenuItem;
class QMenu;

// Fills a QMenu with an action for each sub-item of a menu item (a popup menu's root item, or an
// item that opens a sub-menu), each bound by a MenuItemBinding, and makes them anew when the
// sub-items change. The menu's own actions are the binding's.
class MenuBinding : public ComponentBinding {
public:
    MenuBinding(MenuItem& root, QMenu& view);

protected:
    void Paint() override;

private:
    MenuItem& m_root;
    QMenu& m_view;
    std::vector<MenuItem*> m_built;
};
