#pragma once

#include "platform/Component.h"

#include <QString>

#include <functional>

// A check box. Project files store whether it is checked.
class CheckBox : public Component {
public:
    using Component::Component;
    QString ClassName() const override;

    const QString& Caption() const { return m_caption; }
    void SetCaption(const QString& caption);

    bool Checked() const { return m_checked; }
    // A new state runs OnClick, also when the program sets it (checking and unchecking alike).
    void SetChecked(bool checked);

    std::function<void()> OnClick;

    // The user's click toggles the box; a disabled or hidden box takes no click.
    void UserClick();

private:
    QString m_caption;
    bool m_checked = false;
};
