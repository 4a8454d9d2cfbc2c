/*
 * Stores a caption and two colours, calling Changed only when a setter brings a new value, and
 * passes reachable user clicks to OnClick.
 */
#include "platform/CaptionControl.h"

#include "platform/ControlSupport.h"

void CaptionControl::SetCaption(const QString& caption) {
    if (StoreIfChanged(m_caption, caption)) Changed();
}

void CaptionControl::SetColor(const QColor& color) {
    if (StoreIfChanged(m_color, color)) Changed();
}

void CaptionControl::SetFontColor(const QColor& color) {
    if (StoreIfChanged(m_fontColor, color)) Changed();
}

void CaptionControl::UserClick() {
    if (UserCanReach(*this)) RunEvent(OnClick);
}
