#include "app/TShineBtn.h"

#include "platform/ControlSupport.h"

QString TShineBtn::ClassName() const {
    return QStringLiteral("TShineBtn");
}

void TShineBtn::SetColorsColor(const QColor& color) {
    if (StoreIfChanged(m_colors, color)) Changed();
}

void TShineBtn::SetPressedColorsColor(const QColor& color) {
    if (StoreIfChanged(m_pressedColors, color)) Changed();
}

void TShineBtn::SetFontColor(const QColor& color) {
    if (StoreIfChanged(m_fontColor, color)) Changed();
}

void TShineBtn::SetActiveFontColor(const QColor& color) {
    if (StoreIfChanged(m_activeFontColor, color)) Changed();
}

void TShineBtn::SetFontBold(bool bold) {
    if (StoreIfChanged(m_fontBold, bold)) Changed();
}

void TShineBtn::SetActiveColorsEnabled(bool enabled) {
    if (StoreIfChanged(m_activeColorsEnabled, enabled)) Changed();
}

void TShineBtn::SetVisualState(int state) {
    if (state == m_visualState) return;
    m_visualState = state;
    if (OnStateChange) OnStateChange(*this);
    Changed();
}
