/*
 * Turns texts into numbers and back without using the locale. ParseInt and ParseFloat do the
 * checking and return no value for a bad text; the public functions built on them differ only in
 * what they make of that, an exception or the caller's default. LeadingNumber is more lenient and
 * stops at the first character that is no digit. FloatToStr works from decimal digits and an
 * exponent and chooses between fixed and exponent form.
 */
#include "platform/Convert.h"

#include "platform/ByteText.h"
#include "platform/DecimalText.h"
#include "platform/Numbers.h"
#include "platform/Errors.h"

#include <charconv>
#include <limits>
#include <optional>

namespace {

int HexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
}

// Collects the magnitude without its sign and applies the sign last, so that decimal and
// hexadecimal share one loop and one range check.
std::optional<int> ParseInt(const QString& text) {
    int i = 0;
    const int n = text.size();
    while (i < n && text.at(i).unicode() <= 32)
        ++i;
    bool negative = false;
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        negative = text.at(i++) == QLatin1Char('-');
    int base = 10;
    if (i < n && text.at(i) == QLatin1Char('$')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text.at(i) == QLatin1Char('0') &&
               (text.at(i + 1) == QLatin1Char('x') || text.at(i + 1) == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    }
    // Nothing is left after the sign or prefix, as in "", "-" or "$".
    if (i >= n) return std::nullopt;
    qint64 magnitude = 0;
    for (; i < n; ++i) {
        const int d = HexDigit(text.at(i));
        // HexDigit also accepts letters, so the base test is what refuses "1F" without a prefix.
        if (d < 0 || d >= base) return std::nullopt;
        magnitude = magnitude * base + d;
        // Allows 2147483648 because "-2147483648" is valid. Testing after each digit also keeps
        // the 64-bit magnitude from overflowing.
        if (magnitude > 2147483648LL) return std::nullopt; // stops long texts early as well
    }
    const qint64 value = negative ? -magnitude : magnitude;
    // Only +2147483648 can still fail here.
    if (value > 2147483647LL) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<long double> ParseFloat(const QString& text) {
    const QString t = TrimText(text);
    // Checked here by the runtime's rules; the conversion itself is left to from_chars, which
    // rounds correctly and ignores the locale.
    QByteArray ascii;
    int i = 0;
    const int n = t.size();
    auto digitsAt = [&](int& k) {
        const int start = k;
        while (k < n && t.at(k) >= QLatin1Char('0') && t.at(k) <= QLatin1Char('9'))
            ascii += char(t.at(k++).unicode());
        return k - start;
    };
    if (i < n && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-'))) {
        // from_chars takes no leading "+", so only a minus is copied. After the exponent mark it
        // takes either sign.
        if (t.at(i) == QLatin1Char('-')) ascii += '-';
        ++i;
    }
    int mantissaDigits = digitsAt(i);
    if (i < n && t.at(i) == QLatin1Char('.')) {
        ascii += '.';
        ++i;
        mantissaDigits += digitsAt(i);
    }
    // Lets "5." and ".5" through but refuses "." and "E5".
    if (mantissaDigits == 0) return std::nullopt;
    if (i < n && (t.at(i) == QLatin1Char('e') || t.at(i) == QLatin1Char('E'))) {
        ascii += 'e';
        ++i;
        if (i < n && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-'))) {
            ascii += char(t.at(i).unicode());
            ++i;
        }
        if (digitsAt(i) == 0) return std::nullopt;
    }
    if (i != n) return std::nullopt;
    long double value = 0;
    const auto res = std::from_chars(ascii.constData(), ascii.constData() + ascii.size(), value);
    // A well-formed number too large for long double ends here too, and counts as no number.
    if (res.ec != std::errc() || res.ptr != ascii.constData() + ascii.size()) return std::nullopt;
    return value;
}

} // namespace

int StrToInt(const QString& text) {
    if (const auto v = ParseInt(text)) return *v;
    throw ConvertError(QStringLiteral("'%1' は整数値ではありません").arg(text));
}

int StrToIntDef(const QString& text, int defaultValue) {
    return ParseInt(text).value_or(defaultValue);
}

long double StrToFloat(const QString& text) {
    if (const auto v = ParseFloat(text)) return *v;
    throw ConvertError(QStringLiteral("'%1' は浮動小数点数ではありません").arg(text));
}

long double StrToFloatDef(const QString& text, long double defaultValue) {
    return ParseFloat(text).value_or(defaultValue);
}

// Takes no sign: "12abc" gives 12, while "-5" gives 0.
int LeadingNumber(const QString& text) {
    qint64 value = 0;
    int from = 0;
    while (from < text.size() && text.at(from) == u' ')
        ++from;
    for (const QChar c : QStringView(text).mid(from)) {
        // isDigit is also true for digits of other scripts, hence the ASCII bound.
        if (!c.isDigit() || c.unicode() >= 128) break;
        value = value * 10 + (c.unicode() - u'0');
        if (value > std::numeric_limits<int>::max()) return CheckedInt32(value);
    }
    return int(value);
}

QString IntToStr(qint64 value) {
    return QString::number(value);
}

QString FloatToStr(long double value) {
    if (const QString special = decimaltext::NonFiniteText(value); !special.isEmpty()) return special;
    const DecimalDigits number = decimaltext::FromValue(value, 15);
    if (number.IsZero()) return QStringLiteral("0");
    // The point stands before the first digit: 0.0001 is digit 1 with exponent -3 and stays fixed,
    // while 0.00001 has exponent -4 and becomes "1E-5". The printed exponent is one lower because
    // one digit moves in front of the point.
    if (number.exponent > 15 || number.exponent < -3) {
        QString text = number.negative ? QStringLiteral("-") : QString();
        text += QLatin1Char(number.digits.at(0));
        if (number.digits.size() > 1) text += QLatin1Char('.') + QString::fromLatin1(number.digits.mid(1));
        return text + QLatin1Char('E') + QString::number(number.exponent - 1);
    }
    // For 12.5 the digits 125 and exponent 2 give 3 - 2 = 1 decimal. Whole numbers can come out
    // negative, hence the floor of 0.
    const int decimals = qMax(0, int(number.digits.size()) - number.exponent);
    return decimaltext::FixedText(number, 1, 0, decimals, false);
}
