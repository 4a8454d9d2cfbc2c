#pragma once

#include "platform/Component.h"

// A drawn marker of a window (a rectangle or circle); the program only shows and hides it.
class Shape : public Component {
public:
    using Component::Component;
    QString ClassName() const override;
};
