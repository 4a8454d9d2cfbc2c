/*
 * Links menu items into a tree of plain pointers and runs the handler of a chosen one. Each link
 * is held twice, in the child's m_parent and the parent's m_items, and Add, Remove and the
 * destructor keep both sides in step.
 */
#include "platform/MenuItem.h"

#include "platform/ControlSupport.h"

#include <algorithm>

MenuItem::~MenuItem() {
    if (m_parent) m_parent->Remove(*this);
    for (MenuItem* item : m_items)
        item->m_parent = nullptr;
}

QString MenuItem::ClassName() const {
    return QStringLiteral("TMenuItem");
}

void MenuItem::SetCaption(const QString& caption) {
    if (StoreIfChanged(m_caption, caption)) Changed();
}

void MenuItem::SetChecked(bool checked) {
    if (StoreIfChanged(m_checked, checked)) Changed();
}

void MenuItem::SetShortCut(const QString& shortCut) {
    if (StoreIfChanged(m_shortCut, shortCut)) Changed();
}

void MenuItem::Add(MenuItem& item) {
    // Walks from this item up to the root; meeting the new item on the way means that adding it
    // would close a loop.
    for (const MenuItem* above = this; above; above = above->m_parent)
        if (above == &item) return;
    // Has to come before m_parent changes, since Remove acts only for the current parent; an item
    // already in this menu moves to its end.
    if (item.m_parent) item.m_parent->Remove(item);
    item.m_parent = this;
    m_items.push_back(&item);
    Changed();
}

void MenuItem::Remove(MenuItem& item) {
    if (item.m_parent != this) return;
    item.m_parent = nullptr;
    m_items.erase(std::remove(m_items.begin(), m_items.end(), &item), m_items.end());
    Changed();
}

MenuItem* MenuItem::Items(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return m_items[static_cast<size_t>(index)];
}

void MenuItem::Click() {
    if (Enabled()) RunEvent(OnClick);
}
