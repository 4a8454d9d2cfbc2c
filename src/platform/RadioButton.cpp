/*
 * Keeps a button's checked state and its group membership in step with the group's list.
 * SetChecked(true) unchecks the others through SetChecked(false), which returns before the group
 * loop and OnClick, so the calls go one level deep.
 */
#include "platform/RadioButton.h"

#include "platform/ControlSupport.h"
#include "platform/RadioButtonGroup.h"

RadioButton::~RadioButton() {
    if (m_group) m_group->Leave(this);
}

QString RadioButton::ClassName() const {
    return QStringLiteral("TRadioButton");
}

void RadioButton::SetCaption(const QString& caption) {
    if (StoreIfChanged(m_caption, caption)) Changed();
}

// Checked states are left alone: a checked button joining a group may make two checked there.
void RadioButton::SetGroup(RadioButtonGroup* group) {
    if (m_group == group) return;
    if (m_group) m_group->Leave(this);
    m_group = group;
    if (m_group) m_group->Join(this);
}

void RadioButton::SetChecked(bool checked) {
    if (!StoreIfChanged(m_checked, checked)) return;
    Changed();
    if (!checked) return;
    if (m_group) {
        // Over a copy: the views told of an unchecked button run in between and may regroup.
        const auto others = m_group->Buttons();
        for (RadioButton* other : others)
            if (other != this) other->SetChecked(false);
    }
    RunEvent(OnClick);
}

void RadioButton::UserClick() {
    if (UserCanReach(*this)) SetChecked(true);
}
