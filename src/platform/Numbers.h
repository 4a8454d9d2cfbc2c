#pragma once

#include <QtGlobal>

// The program's rounding of its 80-bit extended arithmetic (long double on x86-64). Every
// amount of an estimate passes through these: Round goes to the nearest whole number with a half
// to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), as the program has always rounded.
// A result outside the 64-bit range, and a value that is not a number, raise RangeError.
qint64 Round(long double value);
qint64 Ceil(long double value);
qint64 Floor(long double value);
qint64 Trunc(long double value);
// The fractional part with the sign of the value: Frac(-2.75) = -0.75.
long double Frac(long double value);

// Where the program keeps an Integer: the value itself when it fits in 32 bits, RangeError
// otherwise.
int CheckedInt32(qint64 value);
int RoundInt(long double value);
int CeilInt(long double value);
int FloorInt(long double value);
int TruncInt(long double value);
