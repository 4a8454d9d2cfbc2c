#pragma once

#include <QMetaType>
#include <QString>
#include <QStringView>

#include <compare>
#include <cstdint>

// The program's money type: a signed 64-bit count of ten-thousandths, so amounts from
// -922337203685477.5808 to 922337203685477.5807 are held exactly. Conversions from floating
// values round the value × 10000 to the nearest count, a half to the even count, as the
// program's runtime does; every result outside the range throws RangeError.
class Currency {
public:
    static constexpr qint64 Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency FromRaw(qint64 raw) {
        Currency c;
        c.m_raw = raw;
        return c;
    }
    static Currency FromInteger(qint64 value);
    static Currency FromLongDouble(long double value);
    // The decimal text "1234.5", "-0.0001", " 12 " or "1.5E3": blanks around it are allowed, no
    // thousands separators. Digits beyond the fourth decimal round exactly, a half to even.
    // Throws ConvertError for a text that is not a number, RangeError for one out of range.
    static Currency FromText(QStringView text);
    static Currency FromText(const QString& text) { return FromText(QStringView(text)); }
    static bool TryFromText(QStringView text, Currency* out);

    constexpr qint64 Raw() const { return m_raw; }
    long double ToLongDouble() const;
    double ToDouble() const;
    // The shortest exact decimal text: "1234.5", "-0.0001", "0" (no trailing zeros, no separators).
    QString ToText() const;

    Currency operator-() const;
    friend Currency operator+(Currency a, Currency b);
    friend Currency operator-(Currency a, Currency b);
    // Products and quotients go through extended precision on the counts and round once.
    friend Currency operator*(Currency a, Currency b);
    friend Currency operator/(Currency a, Currency b);
    friend Currency operator*(Currency a, long double b);
    friend Currency operator/(Currency a, long double b);
    Currency& operator+=(Currency b) { return *this = *this + b; }
    Currency& operator-=(Currency b) { return *this = *this - b; }

    friend constexpr bool operator==(Currency a, Currency b) = default;
    friend constexpr std::strong_ordering operator<=>(Currency a, Currency b) = default;

private:
    qint64 m_raw = 0;
};

Q_DECLARE_METATYPE(Currency)

namespace currency_detail {
// Rounds to the nearest 64-bit integer, a half to the even one; false for a value outside the
// 64-bit range or not finite.
bool RoundHalfEvenToInt64(long double value, qint64* out);
} // namespace currency_detail
