/*
 * Listens to clicked, which setChecked does not emit; Gesture then repaints, so the tick shows
 * what the component holds even if it refused the click.
 */
#include "platform/qt/CheckBoxBinding.h"

#include "platform/CheckBox.h"

#include <QCheckBox>

CheckBoxBinding::CheckBoxBinding(CheckBox& checkBox, QCheckBox& view)
    : ComponentBinding(checkBox, view), m_checkBox(checkBox), m_view(view) {
    connect(&view, &QCheckBox::clicked, this, [this] { Gesture([this] { m_checkBox.UserClick(); }); });
    Start();
}

void CheckBoxBinding::Paint() {
    PaintControl(m_view, m_checkBox);
    m_view.setText(m_checkBox.Caption());
    m_view.setChecked(m_checkBox.Checked());
}
