#pragma once

#include "platform/qt/ComponentBinding.h"

class QPushButton;
class TShineBtn;

// Shows one of the program's own flat buttons as a checkable QPushButton: its caption, the face
// and caption colours of its state, and the latched look of the down state as the checked state.
// The user's click reaches the button.
class ShineBtnBinding : public ComponentBinding {
public:
    ShineBtnBinding(TShineBtn& button, QPushButton& view);

protected:
    void Paint() override;

private:
    TShineBtn& m_button;
    QPushButton& m_view;
};
