#pragma once

#include <QByteArray>
#include <QString>

// A finite number as decimal digits, the form in which the program's number texts are rounded:
// value = 0.d1 d2 d3 ... x 10^exponent, sign apart. The runtime first writes a number with 18
// significant digits and then rounds that decimal text, a half away from zero; rounding on the
// decimal form, not on the binary value, is what keeps 0.0005 with three decimals at 0.001.
struct DecimalDigits {
    bool negative = false;
    QByteArray digits; // '0'..'9', no leading or trailing zero; empty for zero
    int exponent = 0;  // the decimal point stands after this many digits (may be <= 0)

    bool IsZero() const { return digits.isEmpty(); }
};

namespace decimaltext {

// The value with at most `significant` (1..18) significant digits. Not for NaN or infinities.
DecimalDigits FromValue(long double value, int significant);
// Rounds to `decimals` digits after the point, a half away from zero. A result of zero loses its
// sign: no number text of the program reads "-0".
void RoundToDecimals(DecimalDigits& number, int decimals);
// The fixed-point text: at least minInteger integer digits (0 allows ".5" and an empty text for
// zero), the decimals from minDecimals up to maxDecimals (trailing zeros beyond minDecimals are
// left out), "," between every three integer digits when thousands is set, "-" for a negative.
QString FixedText(const DecimalDigits& number, int minInteger, int minDecimals, int maxDecimals,
                  bool thousands);
// "NAN", "INF" or "-INF" for a value that is no finite number, an empty text otherwise.
QString NonFiniteText(long double value);

} // namespace decimaltext
