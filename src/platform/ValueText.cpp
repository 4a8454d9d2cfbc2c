/*
 * Writes doubles as text and reads integers and floats back under a strict grammar. The exact form
 * takes its digits from Qt's scientific text and lays them out again in fixed or scientific
 * notation. Both parsers trim blanks, scan the whole text and set the output only on success, so a
 * caller's value survives a refused text.
 */
#include "platform/ValueText.h"

#include "platform/Convert.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace {

// Lays out significant digits d1 d2 ... (no leading or trailing zeros) with the decimal
// exponent of d1 as the runtime's general format does.
QString GeneralLayout(bool negative, QString digits, int exponent, int precision) {
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);
    QString text;
    // With precision 15, 1E15 and 1E-5 go scientific, while 0.0001 (exponent -4) stays fixed.
    if (exponent >= precision || exponent < -4) {
        text = digits.left(1);
        if (digits.size() > 1) text += u'.' + digits.mid(1);
        text += u'E' + QString::number(exponent);
    } else if (exponent < 0) {
        // 0.00123 has digits 123 and exponent -3, so two zeros follow the point.
        text = QStringLiteral("0.") + QString(-exponent - 1, u'0') + digits;
    } else if (digits.size() <= exponent + 1) {
        // 1200 has digits 12 and exponent 3: two zeros are appended to fill four integer places.
        text = digits + QString(exponent + 1 - digits.size(), u'0');
    } else {
        text = digits.left(exponent + 1) + u'.' + digits.mid(exponent + 1);
    }
    return negative ? u'-' + text : text;
}

// Splits the C-locale scientific text "-1.2345e+07" into sign, digits and exponent.
QString FromScientific(double value, int qtPrecision, int precision) {
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (std::isinf(value)) return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    // A negative zero ("-0.0000" in a file) keeps its sign, so that it reads back as itself.
    if (value == 0.0) return std::signbit(value) ? QStringLiteral("-0") : QStringLiteral("0");
    const QString sci = QString::number(value, 'e', qtPrecision);
    const int e = sci.indexOf(u'e');
    QString mantissa = sci.left(e);
    const bool negative = mantissa.startsWith(u'-');
    if (negative) mantissa.remove(0, 1);
    // Without the point the mantissa is the bare digit string, whose first digit has the
    // exponent's place value.
    mantissa.remove(u'.');
    return GeneralLayout(negative, mantissa, sci.mid(e + 1).toInt(), precision);
}

bool IsBlank(QChar c) {
    return c.unicode() <= 32;
}

QStringView Trimmed(QStringView text) {
    qsizetype i = 0, n = text.size();
    while (i < n && IsBlank(text.at(i)))
        ++i;
    while (n > i && IsBlank(text.at(n - 1)))
        --n;
    return text.mid(i, n - i);
}

// Only ASCII digits pass; QChar::isDigit would also take full-width ones, which the arithmetic on
// '0' can't convert.
bool IsAsciiDigit(QChar c) {
    return c.unicode() >= '0' && c.unicode() <= '9';
}

} // namespace

namespace valuetext {

QString GeneralFloatText(double value) {
    return FloatToStr(value);
}

QString ExactFloatText(double value) {
    // The 15 only decides when the layout turns scientific; it cuts no digits, so
    // 0.30000000000000004 keeps all 17.
    return FromScientific(value, QLocale::FloatingPointShortest, 15);
}

bool ParseInteger(QStringView text, qint32* out) {
    const QStringView t = Trimmed(text);
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t.at(i) == u'+' || t.at(i) == u'-')) negative = t.at(i++) == u'-';
    if (i == t.size()) return false;
    qint64 value = 0;
    for (; i < t.size(); ++i) {
        if (!IsAsciiDigit(t.at(i))) return false;
        value = value * 10 + (t.at(i).unicode() - '0');
        // Checked after each digit, so the 64-bit value can't overflow however long the text is.
        // The bound is one above the largest qint32 to let -2147483648 through; the same digits
        // without the minus are refused below.
        if (value > qint64(std::numeric_limits<qint32>::max()) + 1) return false;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<qint32>::max() || value < std::numeric_limits<qint32>::min())
        return false;
    *out = static_cast<qint32>(value);
    return true;
}

bool ParseFloat(QStringView text, double* out) {
    const QStringView t = Trimmed(text);
    qsizetype i = 0;
    int mantissaDigits = 0;
    if (i < t.size() && (t.at(i) == u'+' || t.at(i) == u'-')) ++i;
    for (; i < t.size() && IsAsciiDigit(t.at(i)); ++i)
        ++mantissaDigits;
    if (i < t.size() && t.at(i) == u'.')
        for (++i; i < t.size() && IsAsciiDigit(t.at(i)); ++i)
            ++mantissaDigits;
    // One digit on either side of the point is enough: "5." and ".5" pass, "." does not.
    if (mantissaDigits == 0) return false;
    if (i < t.size() && (t.at(i) == u'e' || t.at(i) == u'E')) {
        ++i;
        if (i < t.size() && (t.at(i) == u'+' || t.at(i) == u'-')) ++i;
        int expDigits = 0;
        for (; i < t.size() && IsAsciiDigit(t.at(i)); ++i)
            ++expDigits;
        if (expDigits == 0) return false;
    }
    if (i != t.size()) return false;
    bool ok = false;
    const double value = t.toDouble(&ok); // correctly rounded, in the C locale whatever the user's
    if (!ok || !std::isfinite(value)) return false;
    *out = value;
    return true;
}

} // namespace valuetext
