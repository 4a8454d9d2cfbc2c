#pragma once

#include "platform/qt/ComponentBinding.h"

#include <QPointer>

class ComboBox;
class QComboBox;
class QLineEdit;

// Shows a choice box in a QComboBox: its items, the chosen item and, for a box the user can type
// into, its text. The user's pick from the list and typing reach the choice box; the box never
// adds a typed text to its items, which are the choice box's.
class ComboBoxBinding : public ComponentBinding {
public:
    ComboBoxBinding(ComboBox& comboBox, QComboBox& view);

protected:
    void Paint() override;

private:
    void ConnectTyping();

    ComboBox& m_comboBox;
    QComboBox& m_view;
    QPointer<QLineEdit> m_typingLine;
};
