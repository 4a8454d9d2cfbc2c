#pragma once

#include "platform/Button.h"

// A flat tool-bar button, such as the navigation and row buttons of a breakdown frame and the
// previous/next page buttons of the wizard. It clicks as a push button does.
class SpeedButton : public Button {
public:
    using Button::Button;
    QString ClassName() const override;
};
