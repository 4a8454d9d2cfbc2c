/*
 * Ties a memo's text to a field, both ways.
 */
#include "platform/DBMemo.h"

#include "platform/ControlSupport.h"

DBMemo::DBMemo(QString name, int tag) : Memo(std::move(name), tag), m_link([this] { Refresh(); }) {}

QString DBMemo::ClassName() const {
    return QStringLiteral("TDBMemo");
}

void DBMemo::SetDataField(const QString& name) {
    if (!StoreIfChanged(m_dataField, name)) return;
    Refresh();
}

void DBMemo::SetReadOnly(bool readOnly) {
    if (StoreIfChanged(m_readOnly, readOnly)) Changed();
}

void DBMemo::Refresh() {
    SetText(m_link.FieldText(m_dataField));
}

void DBMemo::UserEditText(const QString& text) {
    if (m_readOnly || !UserCanReach(*this)) return;
    QString typed = text;
    // Everything becomes LF first, then CR LF: "a\r\nb\rc" passes through "a\nb\nc". Expanding LF
    // directly would double the CR of an existing pair.
    typed.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    typed.replace(u'\r', u'\n');
    typed.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    if (!m_link.WriteText(m_dataField, typed)) Refresh();
}
