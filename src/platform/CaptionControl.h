#pragma once

#include "platform/Component.h"

#include <QColor>
#include <QString>

#include <functional>

// What labels and panels share: a caption shown in their colours, and clicks. Project files store
// the caption of both.
class CaptionControl : public Component {
public:
    using Component::Component;

    const QString& Caption() const { return m_caption; }
    void SetCaption(const QString& caption);
    // Background colour; an invalid colour is the control's default (a label lets its parent's
    // colour show through, a panel shows the button face).
    QColor Color() const { return m_color; }
    void SetColor(const QColor& color);
    // Text colour; an invalid colour is the window text colour.
    QColor FontColor() const { return m_fontColor; }
    void SetFontColor(const QColor& color);

    std::function<void()> OnClick;

    // The user's click; a disabled or hidden control takes none.
    void UserClick();

private:
    QString m_caption;
    QColor m_color;
    QColor m_fontColor;
};
