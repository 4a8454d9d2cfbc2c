#pragma once

#include <vector>

class RadioButton;

// The radio buttons that exclude each other, such as the six building-type buttons of one picture
// page: checking one unchecks the others. The group does not own its buttons; a button joins with
// RadioButton::SetGroup and leaves when it is destroyed, and a destroyed group lets its buttons go.
class RadioButtonGroup {
public:
    RadioButtonGroup() = default;
    ~RadioButtonGroup();
    RadioButtonGroup(const RadioButtonGroup&) = delete;
    RadioButtonGroup& operator=(const RadioButtonGroup&) = delete;

    // The buttons in the order they joined.
    const std::vector<RadioButton*>& Buttons() const { return m_buttons; }
    // The first checked button, or none.
    RadioButton* CheckedButton() const;

private:
    friend class RadioButton;
    void Join(RadioButton* button);
    void Leave(RadioButton* button);

    std::vector<RadioButton*> m_buttons;
};
