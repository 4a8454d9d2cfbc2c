#pragma once

#include <QSpinBox>

// A spin box whose arrows, arrow keys and wheel do not step by themselves but ask for a step, so
// that the spin edit behind it takes the step as the user's gesture and holds it within its bounds.
class SpinEditView : public QSpinBox {
    Q_OBJECT

public:
    using QSpinBox::QSpinBox;

    void stepBy(int steps) override;

signals:
    // One step up (positive) or down (negative), whatever the number of steps Qt asked for: the
    // spin edit steps by its increment.
    void stepRequested(int direction);
};
