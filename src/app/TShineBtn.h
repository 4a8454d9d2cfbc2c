#pragma once

#include "platform/SpeedButton.h"

#include <QColor>

// The program's own flat speed button (the wizard's step buttons among others). The program sets
// its colour sets, fonts and visual state at run time; the view paints it from them.
class TShineBtn : public SpeedButton {
public:
    // The visual state: 0 pressed, 1 down (latched), 2 hot, 3 up, 4 disabled.
    enum VisualStateValue { vsPressed = 0, vsDown = 1, vsHot = 2, vsUp = 3, vsDisabled = 4 };

    using SpeedButton::SpeedButton;
    QString ClassName() const override;

    // The face colour of the up state (Colors) and of the pressed and down states (PressedColors).
    QColor ColorsColor() const { return m_colors; }
    void SetColorsColor(const QColor& color);
    QColor PressedColorsColor() const { return m_pressedColors; }
    void SetPressedColorsColor(const QColor& color);
    // The caption's colour and style, and the caption colour of the hot and pressed states.
    QColor FontColor() const { return m_fontColor; }
    void SetFontColor(const QColor& color);
    QColor ActiveFontColor() const { return m_activeFontColor; }
    void SetActiveFontColor(const QColor& color);
    bool FontBold() const { return m_fontBold; }
    void SetFontBold(bool bold);
    bool ActiveColorsEnabled() const { return m_activeColorsEnabled; }
    void SetActiveColorsEnabled(bool enabled);
    // Writing a new state stores it and runs OnStateChange; it does not change Down.
    int VisualState() const { return m_visualState; }
    void SetVisualState(int state);

    std::function<void(TShineBtn&)> OnStateChange;

private:
    QColor m_colors, m_pressedColors, m_fontColor, m_activeFontColor;
    bool m_fontBold = false;
    bool m_activeColorsEnabled = false;
    int m_visualState = vsUp;
};
