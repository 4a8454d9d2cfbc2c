#pragma once

#include "platform/Component.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// A framed group of radio buttons made from a list of item captions, laid out in columns; one item
// at most is chosen. Project files store the chosen index.
class RadioGroup : public Component {
public:
    using Component::Component;
    QString ClassName() const override;

    const QString& Caption() const { return m_caption; }
    void SetCaption(const QString& caption);

    const QStringList& Items() const { return m_items; }
    // New items keep the chosen index when it still names an item, else the last item is chosen
    // (none when there are no items); no event runs. Buttons keep their enabled state by position,
    // new buttons are enabled.
    void SetItems(const QStringList& items);
    void AddItem(const QString& item);
    void ClearItems();

    // Columns of buttons, 1 to 16.
    int Columns() const { return m_columns; }
    void SetColumns(int columns);

    int ItemIndex() const { return m_itemIndex; }
    // Chooses an item, also by program: the index is held within -1 .. the last item; a new index
    // that names an item runs OnClick, -1 runs nothing.
    void SetItemIndex(int index);

    // One button of the group can be disabled on its own; the user cannot pick it, the program can.
    // Outside the items: false, and setting is ignored.
    bool ButtonEnabled(int index) const;
    void SetButtonEnabled(int index, bool enabled);

    std::function<void()> OnClick;

    // The user clicks the button of item index: chosen as by SetItemIndex. A disabled or hidden
    // group, a disabled button or an index outside the items takes no click.
    void UserClick(int index);

private:
    void ItemsChanged();

    QString m_caption;
    QStringList m_items;
    std::vector<bool> m_buttonEnabled;
    int m_columns = 1;
    int m_itemIndex = -1;
};
