#pragma once

#include "platform/Component.h"

#include <QString>

#include <functional>

// A push button.
class Button : public Component {
public:
    using Component::Component;
    QString ClassName() const override;

    const QString& Caption() const { return m_caption; }
    void SetCaption(const QString& caption);

    std::function<void()> OnClick;

    // Runs OnClick, as the program's own call of a button's click does (also when disabled).
    virtual void Click();
    // The user's click: as Click, but a disabled or hidden button takes none.
    virtual void UserClick();

private:
    QString m_caption;
};
