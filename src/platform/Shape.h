#pragma once

#include "platform/Component.h"

// A drawn marker of a window (a rectangle or circle); the program shows and hides it and moves it
// to a position (Left, Top) in pixels of the control it stands on.
class Shape : public Component {
public:
    using Component::Component;
    QString ClassName() const override;

    int Left() const { return m_left; }
    int Top() const { return m_top; }
    void SetLeft(int left);
    void SetTop(int top);

private:
    int m_left = 0;
    int m_top = 0;
};
