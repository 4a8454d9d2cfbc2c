/*
 * Keeps a whole number within optional bounds. Program calls and user gestures both end in
 * SetValue, which passes the number through Held, stores it, and then runs Changed() and OnChange.
 */
#include "platform/SpinEdit.h"

#include "platform/ControlSupport.h"

#include <algorithm>
#include <limits>

QString SpinEdit::ClassName() const {
    return QStringLiteral("TSpinEdit");
}

// Works in 64 bits so that a step beyond the range of int comes back to its edge instead of wrapping.
int SpinEdit::Held(long long value) const {
    // The test also keeps std::clamp from getting a lower bound above the upper one, which is
    // undefined.
    if (m_minValue < m_maxValue) value = std::clamp<long long>(value, m_minValue, m_maxValue);
    return static_cast<int>(
        std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void SpinEdit::SetValue(int value) {
    // Compares the held value, so with bounds 1..10 and a present value of 10, setting 15 runs no
    // event.
    if (!StoreIfChanged(m_value, Held(value))) return;
    Changed();
    RunEvent(OnChange);
}

void SpinEdit::SetMinValue(int value) {
    if (StoreIfChanged(m_minValue, value)) Changed();
}

void SpinEdit::SetMaxValue(int value) {
    if (StoreIfChanged(m_maxValue, value)) Changed();
}

void SpinEdit::SetIncrement(int increment) {
    if (StoreIfChanged(m_increment, increment)) Changed();
}

void SpinEdit::SetReadOnly(bool readOnly) {
    if (StoreIfChanged(m_readOnly, readOnly)) Changed();
}

void SpinEdit::UserStepUp() {
    if (!m_readOnly && UserCanReach(*this)) SetValue(Held(static_cast<long long>(m_value) + m_increment));
}

void SpinEdit::UserStepDown() {
    if (!m_readOnly && UserCanReach(*this)) SetValue(Held(static_cast<long long>(m_value) - m_increment));
}

void SpinEdit::UserEnterValue(int value) {
    if (!m_readOnly && UserCanReach(*this)) SetValue(value);
}
