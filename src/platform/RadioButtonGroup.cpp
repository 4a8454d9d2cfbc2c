/*
 * Keeps the group's side of the link to its buttons; RadioButton sets its own pointer and calls
 * Join and Leave to match.
 */
#include "platform/RadioButtonGroup.h"

#include "platform/RadioButton.h"

#include <algorithm>

RadioButtonGroup::~RadioButtonGroup() {
    for (RadioButton* button : m_buttons)
        button->m_group = nullptr;
}

RadioButton* RadioButtonGroup::CheckedButton() const {
    for (RadioButton* button : m_buttons)
        if (button->Checked()) return button;
    return nullptr;
}

void RadioButtonGroup::Join(RadioButton* button) {
    // A second entry would make a button appear twice in Buttons().
    if (std::find(m_buttons.begin(), m_buttons.end(), button) == m_buttons.end()) m_buttons.push_back(button);
}

void RadioButtonGroup::Leave(RadioButton* button) {
    m_buttons.erase(std::remove(m_buttons.begin(), m_buttons.end(), button), m_buttons.end());
}
