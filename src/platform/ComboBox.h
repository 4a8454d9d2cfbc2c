#pragma once

#include "platform/Component.h"

#include <QString>
#include <QStringList>

#include <functional>

// A drop-down choice box. Project files store its item index, not its text.
class ComboBox : public Component {
public:
    // DropDown: the text can also be typed; DropDownList: only an item can be chosen.
    enum class ComboStyle { DropDown, DropDownList };

    using Component::Component;
    QString ClassName() const override;

    ComboStyle Style() const { return m_style; }
    void SetStyle(ComboStyle style);

    const QStringList& Items() const { return m_items; }
    // Replacing the items leaves no item chosen and the text empty.
    void SetItems(const QStringList& items);
    void AddItem(const QString& item);

    int ItemIndex() const { return m_itemIndex; }
    // Chooses an item by program: the text becomes the item's; an index outside the items chooses
    // none and empties the text. Runs no event.
    void SetItemIndex(int index);
    const QString& Text() const { return m_text; }
    // Sets the text by program and chooses the item of exactly that text, or none. A drop-down list
    // takes only the text of one of its items; any other text leaves it as it is. Runs no event.
    void SetText(const QString& text);

    std::function<void()> OnChange;
    // When bound, a picked item runs OnSelect instead of OnChange.
    std::function<void()> OnSelect;

    // The user picks item index from the list: item and text change, then OnSelect runs, or
    // OnChange when no OnSelect is bound. Picking the item already shown runs nothing.
    void UserSelect(int index);
    // The user types into a DropDown box: the text lands, the item of exactly that text (or none) is
    // chosen, then OnChange. A DropDownList box takes no typing.
    void UserEditText(const QString& text);

private:
    void Show(int index, const QString& text);

    ComboStyle m_style = ComboStyle::DropDown;
    QStringList m_items;
    int m_itemIndex = -1;
    QString m_text;
};
