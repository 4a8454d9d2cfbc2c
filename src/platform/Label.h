#pragma once

#include "platform/CaptionControl.h"

#include <functional>

// A text label.
class Label : public CaptionControl {
public:
    using CaptionControl::CaptionControl;
    QString ClassName() const override;

    std::function<void()> OnDblClick;

    // The user's double click: the click of its first press, then OnDblClick. A disabled or hidden
    // label takes none.
    void UserDblClick();
};
