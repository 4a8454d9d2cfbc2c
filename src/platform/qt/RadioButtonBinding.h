#pragma once

#include "platform/qt/ComponentBinding.h"

class RadioButton;
class QRadioButton;

// Shows a radio button in a QRadioButton; the user's click reaches the radio button. The radio
// button's group, not the widgets' parent, decides which buttons exclude each other.
class RadioButtonBinding : public ComponentBinding {
public:
    RadioButtonBinding(RadioButton& radioButton, QRadioButton& view);

protected:
    void Paint() override;

private:
    RadioButton& m_radioButton;
    QRadioButton& m_view;
};
