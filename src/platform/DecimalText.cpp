/*
 * Turns a binary number into decimal digits, rounds on those digits and lays them out as
 * fixed-point text. Both roundings go through RoundToDigits. FixedText itself cuts at maxDecimals
 * without rounding, so a caller that wants rounding runs RoundToDecimals first.
 */
#include "platform/DecimalText.h"

#include <charconv>
#include <cmath>

namespace {

// Drops trailing zeros; a number without digits is zero and has no sign.
void Normalise(DecimalDigits& number) {
    int n = number.digits.size();
    while (n > 0 && number.digits.at(n - 1) == '0')
        --n;
    number.digits.truncate(n);
    if (number.digits.isEmpty()) {
        number.negative = false;
        number.exponent = 0;
    }
}

// Keeps the first `keep` digits, adding one to the last kept digit when the first dropped
// digit is 5 or more.
void RoundToDigits(DecimalDigits& number, int keep) {
    if (keep >= number.digits.size()) return;
    // The value is then below a tenth of the last kept place, so it cannot round up: 0.0005 to two
    // decimals gives keep -1 and zero.
    if (keep < 0) {
        number.digits.clear();
        Normalise(number);
        return;
    }
    // keep may be 0: 0.0005 to three decimals drops its only digit, '5', and the carry below makes
    // it 0.001.
    const bool up = number.digits.at(keep) >= '5';
    number.digits.truncate(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && number.digits.at(i) == '9')
            number.digits[i--] = '0';
        if (i >= 0) {
            number.digits[i] = number.digits.at(i) + 1;
        } else {
            // The carry ran past the first digit: 9.99 to one decimal goes from "99" to "00" to
            // "100", and the exponent from 1 to 2, giving 10.
            number.digits.prepend('1');
            number.exponent += 1;
        }
    }
    Normalise(number);
}

} // namespace

namespace decimaltext {

DecimalDigits FromValue(long double value, int significant) {
    DecimalDigits number;
    if (value == 0 || !std::isfinite(value)) return number;
    // "d.ddddddddddddddddde+XX": 18 significant digits, written without regard to the locale.
    char buf[64];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 17);
    const QByteArray text(buf, static_cast<int>(res.ptr - buf));
    const int e = text.indexOf('e');
    number.negative = value < 0;
    number.digits = text.left(e);
    number.digits.remove(1, 1); // the point
    // Scientific form has one digit before the point, DecimalDigits none: 1200 is 1.2e+03, so its
    // exponent is 4.
    number.exponent = text.mid(e + 1).toInt() + 1;
    RoundToDigits(number, qBound(1, significant, 18));
    return number;
}

void RoundToDecimals(DecimalDigits& number, int decimals) {
    RoundToDigits(number, number.exponent + decimals);
}

QString FixedText(const DecimalDigits& number, int minInteger, int minDecimals, int maxDecimals,
                  bool thousands) {
    const QByteArray& d = number.digits;
    const int intDigits = qMax(0, number.exponent);
    QString integer;
    // Trailing zeros are not stored, so they are put back here: 1200 is held as "12" with exponent
    // 4.
    for (int i = 0; i < intDigits; ++i)
        integer += QLatin1Char(i < d.size() ? d.at(i) : '0');
    if (integer.size() < minInteger) integer.prepend(QString(minInteger - integer.size(), QLatin1Char('0')));
    if (thousands)
        for (int i = integer.size() - 3; i > 0; i -= 3)
            integer.insert(i, QLatin1Char(','));

    QString fraction;
    for (int k = 0; k < maxDecimals; ++k) {
        // Negative for zeros right after the point: 0.05 has exponent -1, so k = 0 gives '0' and k
        // = 1 the '5'.
        const int i = number.exponent + k; // index of the k-th decimal among the digits
        fraction += QLatin1Char(i >= 0 && i < d.size() ? d.at(i) : '0');
    }
    int keep = fraction.size();
    while (keep > minDecimals && fraction.at(keep - 1) == QLatin1Char('0'))
        --keep;
    fraction.truncate(keep);

    QString text = number.negative ? QStringLiteral("-") : QString();
    text += integer;
    if (!fraction.isEmpty()) text += QLatin1Char('.') + fraction;
    return text;
}

QString NonFiniteText(long double value) {
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (std::isinf(value)) return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    return {};
}

} // namespace decimaltext
