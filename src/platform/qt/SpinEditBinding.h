#pragma once

#include "platform/qt/ComponentBinding.h"

class SpinEdit;
class SpinEditView;

// Shows a spin edit in a SpinEditView: its value within its bounds, its increment and read-only
// state. A step of the arrows and a typed number reach the spin edit as its gestures.
class SpinEditBinding : public ComponentBinding {
public:
    SpinEditBinding(SpinEdit& spinEdit, SpinEditView& view);

protected:
    void Paint() override;

private:
    SpinEdit& m_spinEdit;
    SpinEditView& m_view;
};
