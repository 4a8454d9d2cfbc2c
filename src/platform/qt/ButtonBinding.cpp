/*
 * Turns a click on the Qt button into the component's UserClick inside Gesture, which then
 * repaints caption and common state from the component.
 */
#include "platform/qt/ButtonBinding.h"

#include "platform/Button.h"

#include <QAbstractButton>

ButtonBinding::ButtonBinding(Button& button, QAbstractButton& view)
    : ComponentBinding(button, view), m_button(button), m_view(view) {
    connect(&view, &QAbstractButton::clicked, this, [this] { Gesture([this] { m_button.UserClick(); }); });
    Start();
}

void ButtonBinding::Paint() {
    PaintControl(m_view, m_button);
    m_view.setText(m_button.Caption());
}
