#include "app/view/ShineBtnBinding.h"

#include "app/TShineBtn.h"

#include <QPushButton>

ShineBtnBinding::ShineBtnBinding(TShineBtn& button, QPushButton& view)
    : ComponentBinding(button, view), m_button(button), m_view(view) {
    view.setCheckable(true);
    connect(&view, &QPushButton::clicked, this, [this] { Gesture([this] { m_button.UserClick(); }); });
    Start();
}

void ShineBtnBinding::Paint() {
    PaintControl(m_view, m_button);
    m_view.setText(m_button.Caption());
    const bool down =
        m_button.VisualState() == TShineBtn::vsDown || m_button.VisualState() == TShineBtn::vsPressed;
    m_view.setChecked(down);
    const QColor face = down ? m_button.PressedColorsColor() : m_button.ColorsColor();
    QString style;
    if (face.isValid()) style += QStringLiteral("background-color: %1;").arg(face.name());
    if (m_button.FontColor().isValid() && m_button.Enabled())
        style += QStringLiteral("color: %1;").arg(m_button.FontColor().name());
    if (m_button.FontBold()) style += QStringLiteral("font-weight: bold;");
    m_view.setStyleSheet(style.isEmpty() ? QString() : QStringLiteral("QPushButton{%1}").arg(style));
}
