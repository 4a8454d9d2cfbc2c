#pragma once

#include "platform/FieldValue.h"

#include <QString>

class ClientDataSet;

// The definition of one dataset field.
struct FieldDef {
    QString name;
    FieldType type = FieldType::Integer;
    // String: the width in bytes of code page 932 (a longer text is cut to it). Others: 0.
    int size = 0;
    // Internal calculated: held with the row, computed by the dataset's OnCalcFields after every
    // post and load, never written to a datapacket.
    bool calculated = false;
    // Blob: the field holds a picture (datapacket subtype "Graphics" instead of "Binary").
    bool graphic = false;

    friend bool operator==(const FieldDef& a, const FieldDef& b) = default;
};

// The type's name in messages ("Integer", "String", ...).
QString FieldTypeName(FieldType type);

// A field of a dataset: reads and writes the value of that field in the dataset's current
// record (the record being edited or inserted, or the row being calculated). Setters convert to
// the field's type (FieldValue::ConvertedTo) and need the dataset in edit or insert state.
// A Field stays valid until the dataset's field list changes (definitions, a load).
class Field {
public:
    Field(ClientDataSet* owner, int index, FieldDef def);

    const QString& FieldName() const { return m_def.name; }
    const QString& DisplayName() const { return m_def.name; }
    const FieldDef& Def() const { return m_def; }
    FieldType DataType() const { return m_def.type; }
    int Size() const { return m_def.size; }
    bool Calculated() const { return m_def.calculated; }
    bool IsBlob() const { return m_def.type == FieldType::Blob; }
    int Index() const { return m_index; }

    FieldValue Value() const;
    bool IsNull() const;
    QString AsString() const;
    qint32 AsInteger() const;
    double AsFloat() const;
    Currency AsCurrency() const;
    QByteArray AsBytes() const;
    QVariant AsVariant() const;

    void SetValue(const FieldValue& value);
    void SetAsString(const QString& value);
    void SetAsInteger(qint32 value);
    void SetAsFloat(double value);
    void SetAsCurrency(Currency value);
    void SetAsBytes(const QByteArray& value);
    void SetAsVariant(const QVariant& value);
    void Clear();

private:
    ClientDataSet* m_owner;
    int m_index;
    FieldDef m_def;
};
