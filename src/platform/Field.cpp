/*
 * Gives typed access to one dataset field without holding its value. Each getter reads a fresh
 * FieldValue through Value and converts it, and each setter wraps its argument in a FieldValue for
 * SetValue. ReadField and WriteField of the owning dataset, called with the field's index, are
 * thus the only way in and out.
 */
#include "platform/Field.h"

#include "platform/ClientDataSet.h"

QString FieldTypeName(FieldType type) {
    switch (type) {
    case FieldType::Integer:
        return QStringLiteral("Integer");
    case FieldType::String:
        return QStringLiteral("String");
    case FieldType::Currency:
        return QStringLiteral("Currency");
    case FieldType::Float:
        return QStringLiteral("Float");
    case FieldType::Blob:
        return QStringLiteral("Blob");
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can warn of a new type left out.
    return {};
}

Field::Field(ClientDataSet* owner, int index, FieldDef def)
    : m_owner(owner), m_index(index), m_def(std::move(def)) {}

FieldValue Field::Value() const {
    return m_owner->ReadField(m_index);
}
bool Field::IsNull() const {
    return Value().IsNull();
}
QString Field::AsString() const {
    return Value().AsString();
}
qint32 Field::AsInteger() const {
    return Value().AsInteger();
}
double Field::AsFloat() const {
    return Value().AsFloat();
}
Currency Field::AsCurrency() const {
    return Value().AsCurrency();
}
QByteArray Field::AsBytes() const {
    return Value().AsBytes();
}
QVariant Field::AsVariant() const {
    return Value().AsVariant();
}

void Field::SetValue(const FieldValue& value) {
    m_owner->WriteField(m_index, value);
}
void Field::SetAsString(const QString& value) {
    SetValue(FieldValue(value));
}
void Field::SetAsInteger(qint32 value) {
    SetValue(FieldValue(value));
}
void Field::SetAsFloat(double value) {
    SetValue(FieldValue(value));
}
void Field::SetAsCurrency(Currency value) {
    SetValue(FieldValue(value));
}
void Field::SetAsBytes(const QByteArray& value) {
    SetValue(FieldValue(value));
}
void Field::SetAsVariant(const QVariant& value) {
    // FromVariant may throw before SetValue runs, and nothing is then written. An invalid variant
    // becomes null, as with Clear.
    SetValue(FieldValue::FromVariant(value));
}
void Field::Clear() {
    SetValue(FieldValue());
}
