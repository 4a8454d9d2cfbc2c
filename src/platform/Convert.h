#pragma once

#include <QString>
#include <QtGlobal>

// Number texts as the program's runtime reads and writes them: decimal point ".", no thousands
// separators, ASCII digits only.
//
// Integers: blanks and control characters (codes up to 32) in front are skipped, then an
// optional "+" or "-", then decimal digits, or "$" or "0x" followed by hexadecimal digits
// ("$1F" = 31, "-$10" = -16). Nothing may follow, not even a blank. The value must lie in the
// 32-bit range, in hexadecimal as in decimal ("$FFFFFFFF" is out of range, not -1).
// Floats: blanks and control characters around the text are trimmed, then an optional sign,
// digits with an optional "." (at least one digit: "5.", ".5"), and an optional exponent
// "E" or "e" with an optional sign and digits.
//
// The plain forms raise ConvertError with the runtime's message; the Def forms give the default.
int StrToInt(const QString& text);
int StrToIntDef(const QString& text, int defaultValue);
long double StrToFloat(const QString& text);
long double StrToFloatDef(const QString& text, long double defaultValue);
// The whole number the leading ASCII digits of a text form, after blanks (a code or count written
// in front of a name); 0 when there are none. A number beyond the Integer range is an
// overflow, reported as such.
int LeadingNumber(const QString& text);

QString IntToStr(qint64 value);
// The general float text with 15 significant digits: the shortest fixed form ("0.1", "100",
// "0.333333333333333"), or "1E20" / "1.5E-7" when the value needs more than 15 integer digits
// or is below 0.0001; "NAN", "INF", "-INF" for what is no number.
QString FloatToStr(long double value);
