/*
 * Keeps the captions, the enabled flags and the chosen index consistent. Changes to the items pass
 * through ItemsChanged, which fits flags and index to the new count without running OnClick;
 * choices by user and program pass through SetItemIndex.
 */
#include "platform/RadioGroup.h"

#include "platform/ControlSupport.h"

#include <algorithm>

QString RadioGroup::ClassName() const {
    return QStringLiteral("TRadioGroup");
}

void RadioGroup::SetCaption(const QString& caption) {
    if (StoreIfChanged(m_caption, caption)) Changed();
}

void RadioGroup::SetItems(const QStringList& items) {
    m_items = items;
    ItemsChanged();
}

void RadioGroup::AddItem(const QString& item) {
    m_items.append(item);
    ItemsChanged();
}

void RadioGroup::ClearItems() {
    SetItems({});
}

void RadioGroup::ItemsChanged() {
    m_buttonEnabled.resize(static_cast<size_t>(m_items.size()), true);
    // Index 4 with 3 items left becomes 2; with no items, or with nothing chosen, it is -1.
    m_itemIndex = std::min(m_itemIndex, static_cast<int>(m_items.size()) - 1);
    Changed();
}

void RadioGroup::SetColumns(int columns) {
    if (StoreIfChanged(m_columns, std::clamp(columns, 1, 16))) Changed();
}

void RadioGroup::SetItemIndex(int index) {
    // Clamped before the comparison: asking for 9 of 3 items when 2 is already chosen changes
    // nothing and runs no event.
    if (!StoreIfChanged(m_itemIndex, std::clamp(index, -1, static_cast<int>(m_items.size()) - 1))) return;
    Changed();
    if (m_itemIndex >= 0) RunEvent(OnClick);
}

bool RadioGroup::ButtonEnabled(int index) const {
    if (index < 0 || index >= static_cast<int>(m_buttonEnabled.size())) return false;
    return m_buttonEnabled[static_cast<size_t>(index)];
}

void RadioGroup::SetButtonEnabled(int index, bool enabled) {
    if (index < 0 || index >= static_cast<int>(m_buttonEnabled.size())) return;
    if (m_buttonEnabled[static_cast<size_t>(index)] == enabled) return;
    m_buttonEnabled[static_cast<size_t>(index)] = enabled;
    Changed();
}

void RadioGroup::UserClick(int index) {
    // ButtonEnabled is false outside the items, so a stray index never reaches the clamp that
    // would choose the last item.
    if (!UserCanReach(*this) || !ButtonEnabled(index)) return;
    SetItemIndex(index);
}
