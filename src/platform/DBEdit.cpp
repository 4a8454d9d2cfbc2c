#include "platform/DBEdit.h"

#include "platform/ByteText.h"
#include "platform/ControlSupport.h"

DBEdit::DBEdit(QString name, int tag) : Edit(std::move(name), tag), m_link([this] { Refresh(); }) {}

QString DBEdit::ClassName() const {
    return QStringLiteral("TDBEdit");
}

void DBEdit::SetDataField(const QString& name) {
    if (!StoreIfChanged(m_dataField, name)) return;
    Refresh();
}

void DBEdit::Refresh() {
    SetText(m_link.FieldText(m_dataField));
}

void DBEdit::UserEditText(const QString& text) {
    if (ReadOnly() || !UserCanReach(*this)) return;
    const QString typed = MaxLength() > 0 ? bytetext::Left(text, MaxLength()) : text;
    // A record that took the text shows it as stored; otherwise the edit shows the field again.
    if (!m_link.WriteText(m_dataField, typed)) Refresh();
}
