/*
 * Stores integers under the smallest fitting kind and reads payloads back without conversion. Each
 * getter returns its value only if the payload holds exactly that type, otherwise a zero, false or
 * empty default.
 */
#include "platform/Variant.h"

Variant Variant::FromInt(qint64 value) {
    // Ranges are tried from narrow to wide: 127 becomes Int8, 128 Int16. The payload stays a
    // qint64 in each case.
    if (value >= -128 && value <= 127) return Variant(Kind::Int8, value);
    if (value >= -32768 && value <= 32767) return Variant(Kind::Int16, value);
    if (value >= INT32_MIN && value <= INT32_MAX) return Variant(Kind::Int32, value);
    return Variant(Kind::Int64, value);
}

bool Variant::IsInteger() const {
    return m_kind == Kind::Int8 || m_kind == Kind::Int16 || m_kind == Kind::Int32 || m_kind == Kind::Int64;
}

qint64 Variant::IntValue() const {
    if (const auto* v = std::get_if<qint64>(&m_payload)) return *v;
    return 0;
}

double Variant::DoubleValue() const {
    if (const auto* v = std::get_if<double>(&m_payload)) return *v;
    return 0.0;
}

bool Variant::BoolValue() const {
    if (const auto* v = std::get_if<bool>(&m_payload)) return *v;
    return false;
}

QString Variant::TextValue() const {
    if (const auto* v = std::get_if<QString>(&m_payload)) return *v;
    return {};
}
