/*
 * Does fixed-point money arithmetic on a 64-bit count of ten-thousandths, so 1.5 is held as 15000.
 * Text, addition and subtraction stay in integers and are exact up to the final rounding of
 * surplus decimals. Products, quotients and floating values pass through long double and are
 * rounded half to even by RoundHalfEvenToInt64. Range is checked before a count reaches FromRaw,
 * and a result that does not fit raises RangeError instead of wrapping.
 */
#include "platform/Currency.h"

#include "platform/Errors.h"

#include <QVarLengthArray>

#include <cmath>
#include <limits>

namespace {

constexpr long double TwoTo63 = 9223372036854775808.0L;

[[noreturn]] void ThrowOutOfRange() {
    throw RangeError(QStringLiteral("通貨の値が範囲外です"));
}

Currency FromRawLongDouble(long double raw) {
    qint64 r = 0;
    if (!currency_detail::RoundHalfEvenToInt64(raw, &r)) ThrowOutOfRange();
    return Currency::FromRaw(r);
}

bool IsBlank(QChar c) {
    return c.unicode() <= 32;
}

} // namespace

namespace currency_detail {

// Truncates toward zero, then moves one step away from zero if the remainder demands it. A tie
// moves only an odd whole: 2.5 stays 2, 3.5 becomes 4 and -3.5 becomes -4. Returns false for NaN,
// infinities and results outside 64 bits, leaving *out untouched.
bool RoundHalfEvenToInt64(long double value, qint64* out) {
    if (!std::isfinite(value)) return false;
    long double whole = std::truncl(value);
    const long double frac = value - whole; // exact for binary floating values
    const long double half = 0.5L;
    const bool odd = std::fmod(whole, 2.0L) != 0.0L;
    if (frac > half || (frac == half && odd))
        whole += 1.0L;
    else if (frac < -half || (frac == -half && odd))
        whole -= 1.0L;
    // Tested after rounding, which may itself reach 2^63. That bound does not fit, but -2^63 does.
    if (whole >= TwoTo63 || whole < -TwoTo63) return false;
    *out = static_cast<qint64>(whole);
    return true;
}

} // namespace currency_detail

Currency Currency::FromInteger(qint64 value) {
    // Compared before multiplying, since signed overflow is undefined.
    if (value > std::numeric_limits<qint64>::max() / Scale ||
        value < std::numeric_limits<qint64>::min() / Scale)
        ThrowOutOfRange();
    return FromRaw(value * Scale);
}

Currency Currency::FromLongDouble(long double value) {
    return FromRawLongDouble(value * 10000.0L);
}

bool Currency::TryFromText(QStringView text, Currency* out) {
    // FromText throws before the assignment, so a failed parse leaves *out as it was.
    try {
        *out = FromText(text);
        return true;
    } catch (const VamError&) {
        return false;
    }
}

Currency Currency::FromText(QStringView text) {
    // Only the indexes i and n move during parsing, so the message quotes the text as given,
    // blanks included.
    const auto bad = [&text]() {
        return ConvertError(QStringLiteral("'%1' は有効な通貨値ではありません").arg(text));
    };
    qsizetype i = 0, n = text.size();
    while (i < n && IsBlank(text.at(i)))
        ++i;
    while (n > i && IsBlank(text.at(n - 1)))
        --n;
    bool negative = false;
    if (i < n && (text.at(i) == u'+' || text.at(i) == u'-')) negative = text.at(i++) == u'-';
    // The significant digits as written, and the power of ten that scales them.
    QVarLengthArray<char, 32> digits;
    int exponent = 0;
    int digitCount = 0;
    bool seenPoint = false;
    for (; i < n; ++i) {
        const QChar c = text.at(i);
        if (c.isDigit() && c.unicode() < 128) {
            ++digitCount;
            // Leading zeros are not stored but still count as digits and move the exponent: "0.05"
            // leaves digit 5 with exponent -2.
            if (!digits.isEmpty() || c != u'0') digits.append(char(c.unicode()));
            if (seenPoint) --exponent;
        } else if (c == u'.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    if (digitCount == 0) throw bad();
    if (i < n && (text.at(i) == u'e' || text.at(i) == u'E')) {
        ++i;
        bool expNegative = false;
        if (i < n && (text.at(i) == u'+' || text.at(i) == u'-')) expNegative = text.at(i++) == u'-';
        // e stops growing once it reaches 100000, so a very long exponent cannot overflow the int.
        int e = 0, expDigits = 0;
        for (; i < n && text.at(i).unicode() >= '0' && text.at(i).unicode() <= '9'; ++i, ++expDigits)
            if (e < 100000) e = e * 10 + (text.at(i).unicode() - '0');
        if (expDigits == 0) throw bad();
        exponent += expNegative ? -e : e;
    }
    if (i != n) throw bad();
    // Zero is settled before the range test, so "0E999" is 0 and not out of range.
    if (digits.isEmpty()) return Currency();

    // raw = digits × 10^(exponent + 4), the dropped digits rounding half to even.
    const qint64 shift = static_cast<qint64>(exponent) + 4;
    // For "12.34567" the digits 1234567 and exponent -5 give shift -1 and keep 6: raw becomes
    // 123456, the dropped 7 rounds it up, and the amount is 12.3457.
    const qint64 keep = digits.size() + shift; // digits that stay in the integer count
    // The first stored digit is not zero, so more than 20 digits surely exceed the range; up to 20
    // fit easily in 128 bits.
    if (keep > 20) ThrowOutOfRange();
    unsigned __int128 raw = 0;
    // Positions past the written digits are filled with zeros: "12" has keep 6 and becomes 120000.
    for (qint64 k = 0; k < keep; ++k)
        raw = raw * 10 + (k < digits.size() ? digits[k] - '0' : 0);
    // A value below a tenth of a count (keep < 0) rounds to 0; otherwise the first dropped digit
    // and whether anything follows it decide.
    if (keep >= 0 && keep < digits.size()) {
        const int dropped = digits[keep] - '0';
        bool restNonZero = false;
        for (qint64 k = keep + 1; k < digits.size() && !restNonZero; ++k)
            restNonZero = digits[k] != '0';
        // On an exact tie the parity of raw decides: "0.00005" gives 0, "0.00015" gives 0.0002.
        if (dropped > 5 || (dropped == 5 && (restNonZero || (raw & 1)))) raw += 1;
    }
    const unsigned __int128 limit =
        negative ? (static_cast<unsigned __int128>(1) << 63) : (static_cast<unsigned __int128>(1) << 63) - 1;
    // Checked after rounding, which can push the count over the limit. The negative side allows
    // one count more.
    if (raw > limit) ThrowOutOfRange();
    const qint64 r = negative ? static_cast<qint64>(-static_cast<__int128>(raw)) : static_cast<qint64>(raw);
    return FromRaw(r);
}

long double Currency::ToLongDouble() const {
    return static_cast<long double>(m_raw) / 10000.0L;
}

double Currency::ToDouble() const {
    // Below 2^53 the count is exact in a double and one division rounds correctly.
    constexpr qint64 exact = qint64(1) << 53;
    if (m_raw > -exact && m_raw < exact) return static_cast<double>(m_raw) / 10000.0;
    return static_cast<double>(ToLongDouble());
}

QString Currency::ToText() const {
    const bool negative = m_raw < 0;
    // Negated as unsigned, because the lowest count has no positive qint64 counterpart.
    const quint64 magnitude =
        negative ? quint64(0) - static_cast<quint64>(m_raw) : static_cast<quint64>(m_raw);
    QString text = QString::number(magnitude / Scale);
    quint64 frac = magnitude % Scale;
    if (frac != 0) {
        // Padding keeps the zeros after the point: count 10500 leaves 500, which becomes "0500",
        // then "05", giving "1.05".
        QString decimals = QString::number(frac).rightJustified(4, u'0');
        while (decimals.endsWith(u'0'))
            decimals.chop(1);
        text += u'.' + decimals;
    }
    return negative ? u'-' + text : text;
}

Currency Currency::operator-() const {
    // The lowest count cannot be negated within 64 bits.
    if (m_raw == std::numeric_limits<qint64>::min()) ThrowOutOfRange();
    return FromRaw(-m_raw);
}

Currency operator+(Currency a, Currency b) {
    qint64 r = 0;
    if (__builtin_add_overflow(a.m_raw, b.m_raw, &r)) ThrowOutOfRange();
    return Currency::FromRaw(r);
}

Currency operator-(Currency a, Currency b) {
    qint64 r = 0;
    if (__builtin_sub_overflow(a.m_raw, b.m_raw, &r)) ThrowOutOfRange();
    return Currency::FromRaw(r);
}

// Both counts carry the factor 10000, so one is divided out: 1.5 × 2 is 15000 × 20000 / 10000 =
// 30000, or 3.
Currency operator*(Currency a, Currency b) {
    return FromRawLongDouble(static_cast<long double>(a.m_raw) * static_cast<long double>(b.m_raw) /
                             10000.0L);
}

Currency operator/(Currency a, Currency b) {
    if (b.m_raw == 0) throw RangeError(QStringLiteral("0 で除算しました"));
    // The factor cancels in the quotient and is put back: 3 / 2 is 30000 / 20000 × 10000 = 15000,
    // or 1.5.
    return FromRawLongDouble(static_cast<long double>(a.m_raw) / static_cast<long double>(b.m_raw) *
                             10000.0L);
}

// A plain factor carries no scale, so the count is multiplied directly.
Currency operator*(Currency a, long double b) {
    return FromRawLongDouble(static_cast<long double>(a.m_raw) * b);
}

Currency operator/(Currency a, long double b) {
    // A NaN divisor passes this test but is then refused by the rounding as out of range.
    if (b == 0.0L) throw RangeError(QStringLiteral("0 で除算しました"));
    return FromRawLongDouble(static_cast<long double>(a.m_raw) / b);
}
