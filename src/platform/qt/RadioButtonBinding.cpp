/*
 * Carries state from a RadioButton to its widget in Paint and clicks back through Gesture.
 */
#include "platform/qt/RadioButtonBinding.h"

#include "platform/RadioButton.h"

#include <QRadioButton>

RadioButtonBinding::RadioButtonBinding(RadioButton& radioButton, QRadioButton& view)
    : ComponentBinding(radioButton, view), m_radioButton(radioButton), m_view(view) {
    // With auto-exclusion on, Qt would itself uncheck sibling buttons under the same parent, and
    // the widgets could differ from the state painted from the radio buttons.
    view.setAutoExclusive(false);
    connect(&view, &QRadioButton::clicked, this, [this] { Gesture([this] { m_radioButton.UserClick(); }); });
    Start();
}

void RadioButtonBinding::Paint() {
    PaintControl(m_view, m_radioButton);
    m_view.setText(m_radioButton.Caption());
    m_view.setChecked(m_radioButton.Checked());
}
