/*
 * Keeps a caption and a checked state; a user click toggles through SetChecked, which stores the
 * state before OnClick runs, so handlers read the new one.
 */
#include "platform/CheckBox.h"

#include "platform/ControlSupport.h"

QString CheckBox::ClassName() const {
    return QStringLiteral("TCheckBox");
}

void CheckBox::SetCaption(const QString& caption) {
    if (StoreIfChanged(m_caption, caption)) Changed();
}

void CheckBox::SetChecked(bool checked) {
    if (!StoreIfChanged(m_checked, checked)) return;
    Changed();
    RunEvent(OnClick);
}

void CheckBox::UserClick() {
    if (UserCanReach(*this)) SetChecked(!m_checked);
}
