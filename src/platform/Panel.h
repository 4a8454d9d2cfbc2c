#pragma once

#include "platform/CaptionControl.h"

#include <QColor>

#include <functional>

// A panel with a caption, such as the building-use panel of the title bar.
class Panel : public CaptionControl {
public:
    using CaptionControl::CaptionControl;
    QString ClassName() const override;

    // A single-line frame around the panel, in BorderColor (invalid: the window frame colour).
    bool Framed() const { return m_framed; }
    void SetFramed(bool framed);
    QColor BorderColor() const { return m_borderColor; }
    void SetBorderColor(const QColor& color);

    // The width the program gives the panel, in pixels (0: as the view lays it out).
    int Width() const { return m_width; }
    void SetWidth(int width);

    std::function<void()> OnMouseEnter;
    std::function<void()> OnMouseLeave;

    // The pointer enters the panel (not a disabled or hidden one) or leaves it.
    void UserMouseEnter();
    void UserMouseLeave();

private:
    bool m_framed = false;
    QColor m_borderColor;
    int m_width = 0;
};
