#pragma once

#include "platform/Currency.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <variant>

// The kinds of value a dataset field holds.
enum class FieldType { Integer, String, Currency, Float, Blob };

// One value of a dataset cell, or null. Reading converts between the kinds as the program's
// fields do: null reads as 0, "" or empty bytes; numbers read as their text; a text reads as the
// number it spells (ConvertError otherwise); a floating value read as an Integer rounds a half to
// even (RangeError outside 32 bits).
class FieldValue {
public:
    enum class Kind { Null, Integer, String, Currency, Float, Bytes };

    FieldValue() = default;
    explicit FieldValue(qint32 value) : m_value(value) {}
    explicit FieldValue(const QString& value) : m_value(value) {}
    explicit FieldValue(Currency value) : m_value(value) {}
    explicit FieldValue(double value) : m_value(value) {}
    explicit FieldValue(const QByteArray& value) : m_value(value) {}
    // Integers, texts, doubles, byte arrays and Currency; other variants throw ConvertError.
    static FieldValue FromVariant(const QVariant& value);

    Kind GetKind() const { return static_cast<Kind>(m_value.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsNumeric() const;

    // Float values as the runtime's general text (15 digits), Currency exactly, bytes as code
    // page 932 text.
    QString AsString() const;
    qint32 AsInteger() const;
    double AsFloat() const;
    Currency AsCurrency() const;
    QByteArray AsBytes() const;
    // Null gives an invalid QVariant; Currency stays Currency.
    QVariant AsVariant() const;

    // The value as a field of the type stores it: Strings cut to width bytes of code page 932 at
    // a character boundary, an empty text becomes null (as an empty grid cell does), and numbers
    // convert as the readers above do.
    FieldValue ConvertedTo(FieldType type, int width) const;

    friend bool operator==(const FieldValue& a, const FieldValue& b) = default;

private:
    std::variant<std::monostate, qint32, QString, Currency, double, QByteArray> m_value;
};

// Orders two values for indexes and filters: nulls first, numbers by value (exactly between
// Integer and Currency, as doubles once a Float takes part), texts by their characters, bytes by
// their bytes. A number and a text compare as texts.
int CompareFieldValues(const FieldValue& a, const FieldValue& b);
