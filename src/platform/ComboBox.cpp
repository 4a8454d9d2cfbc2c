/*
 * Keeps a choice box's index and text in step. Program setters that choose or write a text, and
 * both user actions, end in Show, which stores the pair and notifies at most once. Events run only
 * from the user actions, after the new state is stored.
 */
#include "platform/ComboBox.h"

#include "platform/ControlSupport.h"

QString ComboBox::ClassName() const {
    return QStringLiteral("TComboBox");
}

void ComboBox::SetStyle(ComboStyle style) {
    if (StoreIfChanged(m_style, style)) Changed();
}

void ComboBox::SetItems(const QStringList& items) {
    m_items = items;
    m_itemIndex = -1;
    m_text.clear();
    Changed();
}

void ComboBox::AddItem(const QString& item) {
    m_items.append(item);
    Changed();
}

void ComboBox::Show(int index, const QString& text) {
    // The index is stored on its own line because one || holding both calls would skip the second
    // store.
    const bool indexChanged = StoreIfChanged(m_itemIndex, index);
    if (StoreIfChanged(m_text, text) || indexChanged) Changed();
}

void ComboBox::SetItemIndex(int index) {
    if (index < 0 || index >= m_items.size())
        Show(-1, QString());
    else
        Show(index, m_items.at(index));
}

void ComboBox::SetText(const QString& text) {
    // Among equal items the first match wins, even if a later one was chosen.
    const int index = static_cast<int>(m_items.indexOf(text));
    if (m_style == ComboStyle::DropDownList && index < 0) return;
    Show(index, text);
}

void ComboBox::UserSelect(int index) {
    if (!UserCanReach(*this) || index < 0 || index >= m_items.size()) return;
    if (index == m_itemIndex && m_text == m_items.at(index)) return;
    Show(index, m_items.at(index));
    if (OnSelect)
        RunEvent(OnSelect);
    else
        RunEvent(OnChange);
}

void ComboBox::UserEditText(const QString& text) {
    if (m_style != ComboStyle::DropDown || !UserCanReach(*this) || text == m_text) return;
    Show(static_cast<int>(m_items.indexOf(text)), text);
    RunEvent(OnChange);
}
