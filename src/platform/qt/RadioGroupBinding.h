#pragma once

#include "platform/qt/ComponentBinding.h"

#include <QList>

#include <utility>

class QGridLayout;
class QGroupBox;
class QRadioButton;
class RadioGroup;

// Shows a radio group as a QGroupBox titled with its caption, holding a radio button for each item
// laid out in the group's columns: the items run down the first column, then the next. The box's
// contents are the binding's. The user's click on a button reaches the group.
class RadioGroupBinding : public ComponentBinding {
public:
    RadioGroupBinding(RadioGroup& radioGroup, QGroupBox& view);

    // The grid cell (row, column) of item index among count items in columns columns.
    static std::pair<int, int> Cell(int index, int count, int columns);

    const QList<QRadioButton*>& Buttons() const { return m_buttons; }

protected:
    void Paint() override;

private:
    void Rebuild();

    RadioGroup& m_radioGroup;
    QGroupBox& m_view;
    QGridLayout* m_grid = nullptr;
    QList<QRadioButton*> m_buttons;
    int m_builtColumns = 0;
};
