#include "platform/Panel.h"

#include "platform/ControlSupport.h"

QString Panel::ClassName() const {
    return QStringLiteral("TPanel");
}

void Panel::SetFramed(bool framed) {
    if (StoreIfChanged(m_framed, framed)) Changed();
}

void Panel::SetBorderColor(const QColor& color) {
    if (StoreIfChanged(m_borderColor, color)) Changed();
}

void Panel::SetWidth(int width) {
    if (StoreIfChanged(m_width, width)) Changed();
}

void Panel::UserMouseEnter() {
    if (UserCanReach(*this)) RunEvent(OnMouseEnter);
}

// The pointer can always leave, also a panel that was disabled while it was over it: a flag set on
// entering must be cleared again.
void Panel::UserMouseLeave() {
    RunEvent(OnMouseLeave);
}
