/*
 * Keeps a button's caption and runs OnClick, directly from Click but only after UserCanReach
 * agrees in UserClick.
 */
#include "platform/Button.h"

#include "platform/ControlSupport.h"

QString Button::ClassName() const {
    return QStringLiteral("TButton");
}

void Button::SetCaption(const QString& caption) {
    if (StoreIfChanged(m_caption, caption)) Changed();
}

void Button::Click() {
    RunEvent(OnClick);
}

void Button::UserClick() {
    if (UserCanReach(*this)) Click();
}
