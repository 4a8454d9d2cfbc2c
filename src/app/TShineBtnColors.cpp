/*
 * Keeps the seven values of a button's look and reports changes to the owner through OnChange. The
 * setters go through Store, which stays silent when the new value equals the old one. Assign
 * writes the fields directly instead, so a copy of several values gives one call, even when
 * nothing differs. GradientLine uses none of this state.
 */
#include "app/TShineBtnColors.h"

#include "platform/Colors.h"

namespace {
// The system colours of the button look the program was designed with (blue-green-red).
constexpr quint32 kBtnHighlight = 0xFFFFFF;
constexpr quint32 kBtnShadow = 0xA0A0A0;
constexpr quint32 kWindowFrame = 0x646464;
constexpr quint32 kBlue = 0xFF0000;
} // namespace

TShineBtnColors::TShineBtnColors() : TShineBtnColors(ColorFromBgr(clBtnFace)) {}

TShineBtnColors::TShineBtnColors(const QColor& color)
    : m_color(color), m_highlight(ColorFromBgr(kBtnHighlight)), m_shadow(ColorFromBgr(kBtnShadow)),
      m_darkShadow(ColorFromBgr(kWindowFrame)), m_gradColor(ColorFromBgr(kBlue)) {}

// The field is written before the callback runs, so OnChange already reads the new value.
template <class T> void TShineBtnColors::Store(T& field, const T& value) {
    if (field == value) return;
    field = value;
    if (OnChange) OnChange();
}

void TShineBtnColors::SetColor(const QColor& color) {
    Store(m_color, color);
}

void TShineBtnColors::SetHighlight(const QColor& color) {
    Store(m_highlight, color);
}

void TShineBtnColors::SetShadow(const QColor& color) {
    Store(m_shadow, color);
}

void TShineBtnColors::SetDarkShadow(const QColor& color) {
    Store(m_darkShadow, color);
}

void TShineBtnColors::SetGradColor(const QColor& color) {
    Store(m_gradColor, color);
}

void TShineBtnColors::SetGradVertical(bool vertical) {
    Store(m_gradVertical, vertical);
}

void TShineBtnColors::SetGradation(bool gradation) {
    Store(m_gradation, gradation);
}

void TShineBtnColors::Assign(const TShineBtnColors& other) {
    m_color = other.m_color;
    m_highlight = other.m_highlight;
    m_shadow = other.m_shadow;
    m_darkShadow = other.m_darkShadow;
    m_gradColor = other.m_gradColor;
    m_gradVertical = other.m_gradVertical;
    m_gradation = other.m_gradation;
    if (OnChange) OnChange();
}

QColor TShineBtnColors::GradientLine(const QColor& from, const QColor& to, int i, int n) {
    if (n <= 0) return from;
    const auto step = [i, n](int start, int end) { return start + i * (end - start) / n; };
    return QColor(step(from.red(), to.red()), step(from.green(), to.green()), step(from.blue(), to.blue()));
}
