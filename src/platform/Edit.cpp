/*
 * Holds a text box's state and tells the views when a value changes. Typed text is checked and cut
 * first, then takes the program's own path through SetText.
 */
#include "platform/Edit.h"

#include "platform/ByteText.h"
#include "platform/ControlSupport.h"

#include <algorithm>

QString Edit::ClassName() const {
    return QStringLiteral("TEdit");
}

void Edit::SetText(const QString& text) {
    if (!StoreText(text)) return;
    RunEvent(OnChange);
}

bool Edit::StoreText(const QString& text) {
    if (!StoreIfChanged(m_text, text)) return false;
    Changed();
    return true;
}

void Edit::SetMaxLength(int bytes) {
    // A negative limit becomes 0, which means no limit.
    if (StoreIfChanged(m_maxLength, std::max(0, bytes))) Changed();
}

void Edit::SetReadOnly(bool readOnly) {
    if (StoreIfChanged(m_readOnly, readOnly)) Changed();
}

void Edit::UserEditText(const QString& text) {
    if (m_readOnly || !UserCanReach(*this)) return;
    // If the cut leaves the text already held, OnChange does not run.
    SetText(m_maxLength > 0 ? bytetext::Left(text, m_maxLength) : text);
}

QChar Edit::UserKeyPress(QChar key) {
    if (!UserCanReach(*this)) return QChar();
    if (OnKeyPress) OnKeyPress(key);
    return key;
}
