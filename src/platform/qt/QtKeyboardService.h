#pragma once

#include "platform/Services.h"

// The modifier keys as they are held at this moment, not as the last input event saw them.
class QtKeyboardService : public KeyboardService {
public:
    bool IsDown(KeyModifier key) const override;
};
