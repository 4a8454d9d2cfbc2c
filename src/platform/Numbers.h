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
// Ceil of an amount worked out from decimal prices and rates (a quantity times a rate of 0.1, a
// total times 0.05): the value is taken to six decimals first (half to even), so that the binary
// form of a decimal rate cannot lift an exact result to the next whole number (10 % of 10,000 is
// 1,000, not 1,001). Amounts of the estimate never carry more than six decimals.
qint64 CeilAmount(long double value);
// The fractional part with the sign of the value: Frac(-2.75) = -0.75.
long double Frac(long double value);

// The sum of two yen amounts; RangeError where it leaves the 64-bit range.
qint64 AddAmounts(qint64 a, qint64 b);

// Where the program keeps an Integer: the value itself when it fits in 32 bits, RangeError
// otherwise.
int CheckedInt32(qint64 value);
int RoundInt(long double value);
int CeilInt(long double value);
int FloorInt(long double value);
int TruncInt(long double value);
