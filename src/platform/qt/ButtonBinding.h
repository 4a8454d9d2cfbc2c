#pragma once

#include "platform/qt/ComponentBinding.h"

class Button;
class QAbstractButton;

// Shows a button or a speed button in a push or tool button; the user's click reaches the button.
class ButtonBinding : public ComponentBinding {
public:
    ButtonBinding(Button& button, QAbstractButton& view);

protected:
    void Paint() override;

private:
    Button& m_button;
    QAbstractButton& m_view;
};
