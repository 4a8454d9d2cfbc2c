/*
 * Converts one dataset cell between its possible kinds and orders two cells. Each reader switches
 * on GetKind, the index of the variant's active member, so every std::get matches the kind just
 * tested. Texts and bytes share one path: AsString yields the text, which is then parsed.
 * ConvertedTo builds on the readers to give the form a field stores, and CompareFieldValues uses
 * them to bring two different kinds to a common one.
 */
#include "platform/FieldValue.h"

#include "platform/ByteText.h"
#include "platform/Errors.h"
#include "platform/ValueText.h"

#include <cmath>
#include <limits>

namespace {

// The range is checked after rounding, so 2147483647.4 still fits as 2147483647, while
// 2147483647.5 rounds to the even 2147483648 and throws RangeError. Halves go to the even
// neighbour: 2.5 gives 2 and 3.5 gives 4.
qint32 RoundToInt32(long double value) {
    qint64 r = 0;
    if (!currency_detail::RoundHalfEvenToInt64(value, &r) || r > std::numeric_limits<qint32>::max() ||
        r < std::numeric_limits<qint32>::min())
        throw RangeError(
            QStringLiteral("%1 は整数の範囲外です").arg(valuetext::GeneralFloatText(double(value))));
    return static_cast<qint32>(r);
}

// Needs only operator< of the type. Two doubles of which one is a NaN count as equal, since
// neither is less than the other.
template <typename T> int Order(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

FieldValue FieldValue::FromVariant(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return {};
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
        return FieldValue(static_cast<qint32>(value.toInt()));
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong: {
        bool ok = false;
        // Wider integers are read as 64 bits first, so that the range can be checked before
        // narrowing: an unsigned 3000000000 throws RangeError instead of turning negative.
        const qlonglong v = value.toLongLong(&ok);
        if (!ok || v > std::numeric_limits<qint32>::max() || v < std::numeric_limits<qint32>::min())
            throw RangeError(QStringLiteral("%1 は整数の範囲外です").arg(value.toString()));
        return FieldValue(static_cast<qint32>(v));
    }
    case QMetaType::Double:
    case QMetaType::Float:
        return FieldValue(value.toDouble());
    case QMetaType::QString:
        return FieldValue(value.toString());
    case QMetaType::QByteArray:
        return FieldValue(value.toByteArray());
    default:
        break;
    }
    // Currency is no built-in Qt type and has no constant to use as a case label, so it is
    // recognised here by its meta type. AsVariant wraps it the same way, which lets a Currency go
    // out and come back unchanged.
    if (value.metaType() == QMetaType::fromType<Currency>()) return FieldValue(value.value<Currency>());
    throw ConvertError(QStringLiteral("%1 型の値はフィールドに入れられません").arg(value.typeName()));
}

bool FieldValue::IsNumeric() const {
    const Kind k = GetKind();
    return k == Kind::Integer || k == Kind::Currency || k == Kind::Float;
}

QString FieldValue::AsString() const {
    switch (GetKind()) {
    case Kind::Null:
        return {};
    case Kind::Integer:
        return QString::number(std::get<qint32>(m_value));
    case Kind::String:
        return std::get<QString>(m_value);
    case Kind::Currency:
        return std::get<Currency>(m_value).ToText();
    case Kind::Float:
        return valuetext::GeneralFloatText(std::get<double>(m_value));
    case Kind::Bytes:
        return cp932::Decode(std::get<QByteArray>(m_value));
    }
    return {};
}

qint32 FieldValue::AsInteger() const {
    switch (GetKind()) {
    case Kind::Null:
        return 0;
    case Kind::Integer:
        return std::get<qint32>(m_value);
    case Kind::Currency:
        return RoundToInt32(std::get<Currency>(m_value).ToLongDouble());
    case Kind::Float:
        return RoundToInt32(std::get<double>(m_value));
    case Kind::String:
    case Kind::Bytes:
        break;
    }
    // Only texts and bytes get here; AsString decodes the bytes, so both are parsed by the same
    // rules. Numbers have returned above and never take the detour through text.
    qint32 v = 0;
    if (!valuetext::ParseInteger(AsString(), &v))
        throw ConvertError(QStringLiteral("'%1' は有効な整数ではありません").arg(AsString()));
    return v;
}

double FieldValue::AsFloat() const {
    switch (GetKind()) {
    case Kind::Null:
        return 0.0;
    case Kind::Integer:
        return std::get<qint32>(m_value);
    case Kind::Currency:
        return std::get<Currency>(m_value).ToDouble();
    case Kind::Float:
        return std::get<double>(m_value);
    case Kind::String:
    case Kind::Bytes:
        break;
    }
    double v = 0;
    if (!valuetext::ParseFloat(AsString(), &v))
        throw ConvertError(QStringLiteral("'%1' は有効な数値ではありません").arg(AsString()));
    return v;
}

Currency FieldValue::AsCurrency() const {
    switch (GetKind()) {
    case Kind::Null:
        return {};
    case Kind::Integer:
        return Currency::FromInteger(std::get<qint32>(m_value));
    case Kind::Currency:
        return std::get<Currency>(m_value);
    case Kind::Float:
        return Currency::FromLongDouble(std::get<double>(m_value));
    case Kind::String:
    case Kind::Bytes:
        break;
    }
    return Currency::FromText(AsString());
}

QByteArray FieldValue::AsBytes() const {
    switch (GetKind()) {
    case Kind::Null:
        return {};
    case Kind::Bytes:
        return std::get<QByteArray>(m_value);
    default:
        // Numbers go through their text as well: the Integer 12 becomes the two characters "12",
        // not its binary form.
        return cp932::Encode(AsString());
    }
}

QVariant FieldValue::AsVariant() const {
    switch (GetKind()) {
    case Kind::Null:
        return {};
    case Kind::Integer:
        return QVariant(std::get<qint32>(m_value));
    case Kind::String:
        return QVariant(std::get<QString>(m_value));
    case Kind::Currency:
        return QVariant::fromValue(std::get<Currency>(m_value));
    case Kind::Float:
        return QVariant(std::get<double>(m_value));
    case Kind::Bytes:
        return QVariant(std::get<QByteArray>(m_value));
    }
    return {};
}

FieldValue FieldValue::ConvertedTo(FieldType type, int width) const {
    // Tested before the type is looked at, so an empty text put into an Integer or Float field
    // clears it instead of failing as an unreadable number. Empty bytes are not caught here: a
    // Blob field keeps them as a value that is not null.
    if (IsNull() || (GetKind() == Kind::String && std::get<QString>(m_value).isEmpty())) return {};
    switch (type) {
    case FieldType::Integer:
        return FieldValue(AsInteger());
    case FieldType::String: {
        // The width counts bytes, not characters: "あい" takes four bytes in code page 932, and at
        // width 3 only "あ" remains. The cut can leave nothing, as with "あ" at width 1, so
        // emptiness is tested again after it.
        const QString text = bytetext::Left(AsString(), width);
        return text.isEmpty() ? FieldValue() : FieldValue(text);
    }
    case FieldType::Currency:
        return FieldValue(AsCurrency());
    case FieldType::Float: {
        // A datapacket cannot hold an infinity or a NaN, so no field takes one.
        const double v = AsFloat();
        if (!std::isfinite(v)) throw RangeError(QStringLiteral("数値が範囲外です"));
        return FieldValue(v);
    }
    case FieldType::Blob:
        return FieldValue(AsBytes());
    }
    return {};
}

int CompareFieldValues(const FieldValue& a, const FieldValue& b) {
    // Compares "is not null" as false and true: two nulls give 0, and a null against a value gives
    // -1.
    if (a.IsNull() || b.IsNull()) return Order(!a.IsNull(), !b.IsNull());
    using Kind = FieldValue::Kind;
    // Same kinds compare directly: an index sort compares one field's values over and over.
    if (a.GetKind() == b.GetKind()) {
        switch (a.GetKind()) {
        case Kind::Integer:
            return Order(a.AsInteger(), b.AsInteger());
        case Kind::Float:
            return Order(a.AsFloat(), b.AsFloat());
        case Kind::Currency:
            return Order(a.AsCurrency(), b.AsCurrency());
        default:
            break;
        }
    }
    if (a.IsNumeric() && b.IsNumeric()) {
        // Integer 2 against Currency 2.5 is compared as Currency and gives -1. One Float is enough
        // to move both sides to double, where Currency digits beyond a double's precision no
        // longer count.
        if (a.GetKind() == Kind::Float || b.GetKind() == Kind::Float) return Order(a.AsFloat(), b.AsFloat());
        return Order(a.AsCurrency(), b.AsCurrency());
    }
    if (a.GetKind() == Kind::Bytes && b.GetKind() == Kind::Bytes) return Order(a.AsBytes(), b.AsBytes());
    // Texts, and pairs of unlike kinds that are not both numeric, end here. The Integer 10 sorts
    // before the text "9", because "1" comes before "9". QString::compare promises only a sign, so
    // the result is reduced to -1, 0 or 1 like that of Order.
    const int c = QString::compare(a.AsString(), b.AsString(), Qt::CaseSensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}
