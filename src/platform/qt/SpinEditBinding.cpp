#include "platform/qt/SpinEditBinding.h"

#include "platform/SpinEdit.h"
#include "platform/qt/SpinEditView.h"

#include <algorithm>
#include <limits>

SpinEditBinding::SpinEditBinding(SpinEdit& spinEdit, SpinEditView& view)
    : ComponentBinding(spinEdit, view), m_spinEdit(spinEdit), m_view(view) {
    connect(&view, &SpinEditView::stepRequested, this, [this](int direction) {
        Gesture([this, direction] {
            if (direction > 0)
                m_spinEdit.UserStepUp();
            else
                m_spinEdit.UserStepDown();
        });
    });
    // Steps no longer change the box's value by themselves: a new value is a typed one.
    connect(&view, &QSpinBox::valueChanged, this,
            [this](int value) { Gesture([this, value] { m_spinEdit.UserEnterValue(value); }); });
    Start();
}

void SpinEditBinding::Paint() {
    PaintControl(m_view, m_spinEdit);
    m_view.setReadOnly(m_spinEdit.ReadOnly());
    m_view.setSingleStep(std::max(1, m_spinEdit.Increment()));
    // Equal or crossed bounds hold nothing back. The box's range also takes in a value the spin edit
    // kept when its bounds moved, which the box would otherwise show cut.
    const int value = m_spinEdit.Value();
    int low = std::numeric_limits<int>::min();
    int high = std::numeric_limits<int>::max();
    if (m_spinEdit.MinValue() < m_spinEdit.MaxValue()) {
        low = std::min(m_spinEdit.MinValue(), value);
        high = std::max(m_spinEdit.MaxValue(), value);
    }
    // Only what differs is set: setting the box rewrites the number the user is typing.
    if (m_view.minimum() != low || m_view.maximum() != high) m_view.setRange(low, high);
    if (m_view.value() != value) m_view.setValue(value);
}
