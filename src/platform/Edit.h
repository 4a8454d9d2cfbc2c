#pragma once

#include "platform/Component.h"

#include <QString>

#include <functional>

// A one-line text box. Project files store its text.
class Edit : public Component {
public:
    using Component::Component;
    QString ClassName() const override;

    const QString& Text() const { return m_text; }
    // A new text runs OnChange, also when the program sets it; MaxLength does not cut it.
    virtual void SetText(const QString& text);
    // The most bytes (code page 932) the user can type; 0: no limit.
    int MaxLength() const { return m_maxLength; }
    void SetMaxLength(int bytes);
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly);

    std::function<void()> OnChange;
    std::function<void(QChar& key)> OnKeyPress;

    // The user's typing leaves text in the box: cut to MaxLength bytes (whole characters only),
    // then as SetText. A read-only, disabled or hidden box takes no typing.
    virtual void UserEditText(const QString& text);
    // A key typed in the box (Enter is '\r'): OnKeyPress may change or swallow (set to 0) the
    // character; returns what is left of it. A box the user cannot reach takes no key.
    QChar UserKeyPress(QChar key);

protected:
    // Keeps a new text and tells the views, without OnChange; false when it was already there.
    bool StoreText(const QString& text);

private:
    QString m_text;
    int m_maxLength = 0;
    bool m_readOnly = false;
};
