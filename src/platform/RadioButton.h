#pragma once

#include "platform/Component.h"

#include <QString>

#include <functional>

class RadioButtonGroup;

// A radio button of a RadioButtonGroup. Project files store whether it is checked.
class RadioButton : public Component {
public:
    using Component::Component;
    ~RadioButton() override;
    QString ClassName() const override;

    const QString& Caption() const { return m_caption; }
    void SetCaption(const QString& caption);

    RadioButtonGroup* Group() const { return m_group; }
    // Moves the button into a group (or out of every group with nullptr). Runs no event.
    void SetGroup(RadioButtonGroup* group);

    bool Checked() const { return m_checked; }
    // Checking, also by program, unchecks the other buttons of the group (they run no event) and
    // then runs OnClick. Unchecking runs nothing. An unchanged state runs nothing.
    void SetChecked(bool checked);

    std::function<void()> OnClick;

    // The user's click checks the button (a checked button stays as it is and runs nothing); a
    // disabled or hidden button takes no click.
    void UserClick();

private:
    friend class RadioButtonGroup;

    QString m_caption;
    bool m_checked = false;
    RadioButtonGroup* m_group = nullptr;
};
