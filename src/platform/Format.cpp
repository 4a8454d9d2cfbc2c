/*
 * Turns numbers, dates and argument lists into display text. The floating-point paths hand back a
 * non-finite value as its own text at once; other values become decimal digits, which are rounded
 * and then laid out, so the rounding works on digits and not on the binary value. FormatText walks
 * its format once, gives one argument to each conversion, and shares the fixed-point layout and
 * the padding with FormatF, FormatN and FormatD. FormatDateTime runs a separate token scan.
 */
#include "platform/Format.h"

#include "platform/DecimalText.h"
#include "platform/Errors.h"

namespace {

// A picture split into literal text and digit limits; minDecimals never exceeds maxDecimals.
struct Picture {
    QString prefix, suffix;
    int minInteger = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool thousands = false;
};

// One pass over the picture: "#,##0.0#" gives thousands, minInteger 1, minDecimals 1 and
// maxDecimals 2. A second point, or a comma after the point, is dropped and does not become
// literal text.
Picture ParsePicture(const QString& pattern) {
    Picture p;
    bool seenPlace = false, afterPoint = false, seenZero = false;
    int integerPlaces = 0;
    for (const QChar c : pattern) {
        if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            seenPlace = true;
            if (afterPoint) {
                ++p.maxDecimals;
                // A "0" also makes the "#" places before it required: ".#0" needs two decimals.
                if (c == QLatin1Char('0')) p.minDecimals = p.maxDecimals;
            } else {
                seenZero = seenZero || c == QLatin1Char('0');
                // Once a "0" is seen, later "#" places count as well, so "0##" asks for three
                // digits.
                if (seenZero) ++integerPlaces;
            }
        } else if (c == QLatin1Char('.') && !afterPoint) {
            afterPoint = true;
        } else if (c == QLatin1Char(',') && !afterPoint) {
            p.thousands = true;
        } else if (c != QLatin1Char('.') && c != QLatin1Char(',')) {
            (seenPlace ? p.suffix : p.prefix) += c;
        }
    }
    p.minInteger = integerPlaces;
    return p;
}

// Text already longer than the width is kept whole, never cut.
QString Padded(const QString& text, int width, bool left = false) {
    return left ? text.leftJustified(width) : text.rightJustified(width);
}

QString Fixed(long double value, int decimals, bool thousands) {
    if (const QString special = decimaltext::NonFiniteText(value); !special.isEmpty()) return special;
    DecimalDigits number = decimaltext::FromValue(value, 18);
    decimaltext::RoundToDecimals(number, decimals);
    // At least one integer digit and exactly the given decimals, so 0.5 with two decimals gives
    // "0.50".
    return decimaltext::FixedText(number, 1, decimals, decimals, thousands);
}

[[noreturn]] void BadFormat(const QString& format) {
    throw ConvertError(QStringLiteral("書式 '%1' が正しくないか、引数と合いません").arg(format));
}

// Reads an unsigned number of the format at i; -1 when there is none.
int ReadCount(const QString& format, int& i) {
    int n = -1;
    while (i < format.size() && format.at(i).isDigit() && format.at(i).unicode() < 128) {
        // isDigit also accepts digits of other scripts; the limit to codes below 128 keeps the
        // subtraction of '0' valid. The qMax replaces the "none" mark -1 with 0 at the first
        // digit.
        n = qMax(n, 0) * 10 + (format.at(i++).unicode() - '0');
        // Checked at each digit, so n stays below 10000 and cannot overflow however long the digit
        // run is.
        if (n > 999) BadFormat(format);
    }
    return n;
}

QString Digits(int value, int count) {
    return QString::number(value).rightJustified(count, QLatin1Char('0'));
}

} // namespace

QString FormatFloat(const QString& pattern, long double value) {
    // A non-finite value comes back without the picture's prefix and suffix.
    if (const QString special = decimaltext::NonFiniteText(value); !special.isEmpty()) return special;
    const Picture p = ParsePicture(pattern);
    DecimalDigits number = decimaltext::FromValue(value, 15);
    decimaltext::RoundToDecimals(number, p.maxDecimals);
    return p.prefix +
           decimaltext::FixedText(number, p.minInteger, p.minDecimals, p.maxDecimals, p.thousands) + p.suffix;
}

QString FormatF(long double value, int decimals, int width) {
    // A negative number of decimals counts as 0.
    return Padded(Fixed(value, qMax(0, decimals), false), width);
}

QString FormatN(long double value, int decimals, int width) {
    return Padded(Fixed(value, qMax(0, decimals), true), width);
}

QString FormatD(qint64 value, int width) {
    return Padded(QString::number(value), width);
}

QString FormatText(const QString& format, std::initializer_list<FormatArg> args) {
    QString out;
    auto next = args.begin();
    int i = 0;
    while (i < format.size()) {
        const QChar c = format.at(i++);
        if (c != QLatin1Char('%')) {
            out += c;
            continue;
        }
        if (i < format.size() && format.at(i) == QLatin1Char('%')) {
            out += QLatin1Char('%');
            ++i;
            continue;
        }
        const bool left = i < format.size() && format.at(i) == QLatin1Char('-');
        if (left) ++i;
        const int width = qMax(0, ReadCount(format, i));
        int precision = -1;
        if (i < format.size() && format.at(i) == QLatin1Char('.')) {
            ++i;
            // A point without digits means precision 0, while no point at all leaves -1, the mark
            // for each type's default: "%.f" writes no decimals, "%f" two.
            precision = qMax(0, ReadCount(format, i));
        }
        // Guards both reads below: a format that ends inside a conversion, and a conversion with
        // no argument left.
        if (i >= format.size() || next == args.end()) BadFormat(format);
        const char type = static_cast<char>(format.at(i++).toLower().unicode());
        const FormatArg& arg = *next++;
        QString text;
        if (type == 'd' && arg.kind() == FormatArg::Kind::Integer) {
            // The magnitude is negated as unsigned because the lowest qint64 has no positive
            // counterpart. With precision 3, -5 becomes "5", "005", then "-005".
            const qint64 v = arg.integer();
            // The precision pads the digits, not the sign, with zeros.
            text = QString::number(v < 0 ? -static_cast<quint64>(v) : static_cast<quint64>(v));
            if (precision > text.size()) text = text.rightJustified(precision, QLatin1Char('0'));
            if (v < 0) text.prepend(QLatin1Char('-'));
        } else if ((type == 'f' || type == 'n') && arg.kind() != FormatArg::Kind::Text) {
            const long double v = arg.kind() == FormatArg::Kind::Float
                                      ? arg.floating()
                                      : static_cast<long double>(arg.integer());
            text = Fixed(v, precision < 0 ? 2 : precision, type == 'n');
        } else if (type == 's' && arg.kind() == FormatArg::Kind::Text) {
            text = precision < 0 ? arg.text() : arg.text().left(precision);
        } else {
            BadFormat(format);
        }
        // Padding comes last, so the width covers the sign, the zeros and any cut made by the
        // precision.
        out += Padded(text, width, left);
    }
    return out;
}

QString FormatDateTime(const QString& pattern, const QDateTime& dateTime) {
    const QDate d = dateTime.date();
    const QTime t = dateTime.time();
    QString out;
    bool afterHour = false; // "mm" after "hh", with only literal text between, is the minutes
    int i = 0;
    while (i < pattern.size()) {
        const QString two = pattern.mid(i, 2).toLower();
        int value = 0, length = 2; // length 0: no token here
        // The four-letter year must be tested before "yy", which would otherwise take it as two
        // tokens.
        if (pattern.mid(i, 4).toLower() == QLatin1String("yyyy")) {
            value = d.year();
            length = 4;
        } else if (two == QLatin1String("yy")) {
            value = d.year() % 100;
        } else if (two == QLatin1String("mm")) {
            value = afterHour ? t.minute() : d.month();
        } else if (two == QLatin1String("dd")) {
            value = d.day();
        } else if (two == QLatin1String("hh")) {
            value = t.hour();
        } else if (two == QLatin1String("nn")) {
            value = t.minute();
        } else if (two == QLatin1String("ss")) {
            value = t.second();
        } else {
            length = 0;
        }
        if (length == 0) {
            // A letter that starts no token, such as a single "m", is copied as it stands.
            out += pattern.at(i++);
            continue;
        }
        out += Digits(qMax(0, value), length); // a null date or time writes zeros
        // Only tokens reach this line, so literals leave the flag alone: in "mm/dd hh:mm" the
        // first "mm" is the month and the second the minutes.
        afterHour = two == QLatin1String("hh");
        i += length;
    }
    return out;
}
