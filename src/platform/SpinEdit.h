#pragma once

#include "platform/Component.h"

#include <functional>

// A whole-number box with up and down arrows. Project files store its value.
class SpinEdit : public Component {
public:
    using Component::Component;
    QString ClassName() const override;

    int Value() const { return m_value; }
    // The value is held within MinValue .. MaxValue when MinValue < MaxValue (equal or crossed
    // bounds hold nothing back). A new value runs OnChange, also when the program sets it.
    void SetValue(int value);
    // Changing the bounds does not move the present value; the next value set is held by them.
    int MinValue() const { return m_minValue; }
    void SetMinValue(int value);
    int MaxValue() const { return m_maxValue; }
    void SetMaxValue(int value);
    int Increment() const { return m_increment; }
    void SetIncrement(int increment);
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly);

    std::function<void()> OnChange;

    // The user's gestures, as SetValue: an arrow steps by Increment, a typed number is entered.
    // A read-only, disabled or hidden box takes none.
    void UserStepUp();
    void UserStepDown();
    void UserEnterValue(int value);

private:
    int Held(long long value) const;

    int m_value = 0;
    int m_minValue = 0;
    int m_maxValue = 0;
    int m_increment = 1;
    bool m_readOnly = false;
};
