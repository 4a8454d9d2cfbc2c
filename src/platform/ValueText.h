#pragma once

#include <QString>
#include <QStringView>

// Texts of the numbers a dataset holds: the runtime's general float text for what the program
// shows and exports, a lossless form for the files the dataset writes, and strict parsers for
// what users and files hand in (decimal point ".", blanks around the number allowed).
namespace valuetext {
// The runtime's general float text (FloatToStr): 15 significant digits without trailing zeros;
// fixed notation from 0.0001 up to 15 integer digits, scientific ("1E20", "1E-5") beyond.
QString GeneralFloatText(double value);
// The shortest digits that read back as the same double, laid out as GeneralFloatText.
QString ExactFloatText(double value);
// Optional sign and decimal digits; false for anything else or a value outside 32 bits.
bool ParseInteger(QStringView text, qint32* out);
// Optional sign, digits with an optional point, optional exponent; false for anything else,
// for "INF"/"NAN" and for values beyond the double range.
bool ParseFloat(QStringView text, double* out);
} // namespace valuetext
