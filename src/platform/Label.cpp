/*
 * Turns a double click into the inherited click followed by OnDblClick.
 */
#include "platform/Label.h"

#include "platform/ControlSupport.h"

QString Label::ClassName() const {
    return QStringLiteral("TLabel");
}

void Label::UserDblClick() {
    if (!UserCanReach(*this)) return;
    UserClick();
    RunEvent(OnDblClick);
}
