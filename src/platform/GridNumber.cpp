#include "platform/GridNumber.h"

#include "platform/ByteText.h"

#include <cmath>
#include <cstdlib>

namespace gridnumber {

namespace {

bool IsDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Checks the shape [sign] digits [. digits] [(E|e) [sign] digits] with at least one mantissa digit,
// then converts it; strtold alone would also take "inf", hex and leading blanks.
bool ParseShape(const QString& t, long double& value) {
    const int n = t.size();
    int i = 0;
    if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) ++i;
    int digits = 0;
    while (i < n && IsDigit(t[i]))
        ++i, ++digits;
    if (i < n && t[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && IsDigit(t[i]))
            ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < n && (t[i] == QLatin1Char('E') || t[i] == QLatin1Char('e'))) {
        ++i;
        if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) ++i;
        int expDigits = 0;
        while (i < n && IsDigit(t[i]))
            ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    if (i != n) return false;
    const QByteArray latin = t.toLatin1();
    const long double v = std::strtold(latin.constData(), nullptr);
    if (!std::isfinite(v)) return false;
    value = v;
    return true;
}

} // namespace

bool ParseDecimal(const QString& text, long double& value) {
    return ParseShape(TrimText(text), value);
}

long double ReadCell(const QString& text) {
    const QString t = TrimText(text);
    const int n = t.size();
    if (n == 0) return 0;
    bool negative = t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')'));
    int i = 0;
    // A decimal point starts a number only when a digit follows it (".5").
    auto startsNumber = [&](int k) {
        return IsDigit(t[k]) || (t[k] == QLatin1Char('.') && k + 1 < n && IsDigit(t[k + 1]));
    };
    while (i < n && !startsNumber(i)) {
        if (t[i] == QLatin1Char('-')) negative = true;
        ++i;
    }
    QString number;
    for (; i < n; ++i) {
        const QChar c = t[i];
        if (c == QLatin1Char(',')) continue;
        if (!(IsDigit(c) || c == QLatin1Char('.') || c == QLatin1Char('E') || c == QLatin1Char('e'))) break;
        number += c;
    }
    long double value = 0;
    if (!ParseShape(number, value)) return 0;
    return negative ? -value : value;
}

} // namespace gridnumber
