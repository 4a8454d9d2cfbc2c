#pragma once

#include <QString>

#include <variant>

// The program's variant value: what a named item of a project file, a grid cell read as a value,
// or a dataset field can hold. The kinds are those the program's files can carry; conversions to
// text and numbers belong to the users of the value.
class Variant {
public:
    enum class Kind {
        Empty, // unassigned
        Null,
        Int8,
        Int16,
        Int32,
        Int64,
        Double,
        Single,   // held as double
        Currency, // signed count of 1/10000
        Date,     // days since 30 Dec 1899, as a double
        Bool,
        AnsiText, // text that the program holds in code page 932
        WideText, // text that came from a wide or UTF-8 source
    };

    Variant() = default;
    static Variant Null() { return Variant(Kind::Null, std::monostate{}); }
    static Variant FromInt(qint64 value); // the smallest integer kind that holds it
    static Variant Int(Kind kind, qint64 value) { return Variant(kind, value); }
    static Variant FromDouble(double value) { return Variant(Kind::Double, value); }
    static Variant FromSingle(float value) { return Variant(Kind::Single, double(value)); }
    static Variant FromCurrencyCount(qint64 count) { return Variant(Kind::Currency, count); }
    static Variant FromDate(double days) { return Variant(Kind::Date, days); }
    static Variant FromBool(bool value) { return Variant(Kind::Bool, value); }
    static Variant FromText(const QString& text) { return Variant(Kind::AnsiText, text); }
    static Variant FromWideText(const QString& text) { return Variant(Kind::WideText, text); }

    Kind GetKind() const { return m_kind; }
    bool IsEmpty() const { return m_kind == Kind::Empty; }
    bool IsNull() const { return m_kind == Kind::Null; }
    bool IsInteger() const;
    bool IsText() const { return m_kind == Kind::AnsiText || m_kind == Kind::WideText; }

    // The raw payloads; each is meaningful for its kinds only.
    qint64 IntValue() const;    // integer kinds and Currency (its count)
    double DoubleValue() const; // Double, Single, Date
    bool BoolValue() const;
    QString TextValue() const; // text kinds

    bool operator==(const Variant& other) const = default;

private:
    using Payload = std::variant<std::monostate, qint64, double, bool, QString>;
    Variant(Kind kind, Payload payload) : m_kind(kind), m_payload(std::move(payload)) {}

    Kind m_kind = Kind::Empty;
    Payload m_payload;
};
