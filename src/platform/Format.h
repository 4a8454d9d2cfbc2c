#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <concepts>
#include <initializer_list>

// The number and date texts of the program, as its runtime formats them. Every one rounds on the
// decimal form of the value, a half away from zero (see DecimalText.h); none ever writes "-0".

// Picture formats: "0" a digit that is always written, "#" a digit written only when needed,
// "." the decimal point, "," anywhere in the integer part: thousands separators. Integer digits
// are all written; "0"s from the first one on set the least number of them ("#,###" writes zero as
// an empty text, "#,##0" as "0", "#.#" writes 0.5 as ".5"). After the point, the places up to the
// last "0" are always written, the "#" places beyond it only when not zero. Other characters are
// written as they stand, before the number when they come before the first digit place, after it
// otherwise. The value is first taken to 15 significant digits.
QString FormatFloat(const QString& pattern, long double value);

// "%.Nf": fixed point with N decimals (the value taken to 18 significant digits first, so that
// 2.675L gives "2.68" while the double 2.675, just below it, gives "2.67"). A width pads with
// blanks on the left.
QString FormatF(long double value, int decimals, int width = 0);
// "%W.Nn": the same with "," between every three integer digits.
QString FormatN(long double value, int decimals, int width = 0);
// "%Wd": the decimal text, padded with blanks on the left to the width.
QString FormatD(qint64 value, int width = 0);

// One argument of FormatText: an integer, a floating value or a text.
class FormatArg {
public:
    enum class Kind { Integer, Float, Text };
    template <std::integral T>
    FormatArg(T value) : m_kind(Kind::Integer), m_integer(static_cast<qint64>(value)) {}
    template <std::floating_point T>
    FormatArg(T value) : m_kind(Kind::Float), m_float(static_cast<long double>(value)) {}
    FormatArg(const QString& text) : m_kind(Kind::Text), m_text(text) {}
    FormatArg(const char* utf8) : m_kind(Kind::Text), m_text(QString::fromUtf8(utf8)) {}

    Kind kind() const { return m_kind; }
    qint64 integer() const { return m_integer; }
    long double floating() const { return m_float; }
    const QString& text() const { return m_text; }

private:
    Kind m_kind;
    qint64 m_integer = 0;
    long double m_float = 0;
    QString m_text;
};

// The runtime's Format: literal text with conversions "%[-][width][.precision]type", type d (an
// integer; the precision is the least number of digits), f and n (a number, as FormatF and
// FormatN; precision 2 when none is given), s (a text; the precision cuts it to that many
// characters), and "%%" for "%". "-" aligns left within the width. A conversion that does not
// suit its argument, a missing argument or an unknown type raises ConvertError.
// Example: FormatText("%d.%d.%d", {3, 1, 0}) gives "3.1.0", FormatText("%1.2fp", {0.5}) "0.50p".
QString FormatText(const QString& format, std::initializer_list<FormatArg> args);

// Date and time texts: "yyyy" the year, "yy" its last two digits, "mm" the month, or the minutes
// when the nearest token before it is "hh", "dd" the day, "hh" the hour (00-23), "nn" the minutes,
// "ss" the seconds, every one with leading zeros; all other characters stand as written.
// "yy.mm.dd hh:nn" gives "26.12.15 05:32", "yyyy /mm /dd" gives "2026 /12 /15".
QString FormatDateTime(const QString& pattern, const QDateTime& dateTime);
