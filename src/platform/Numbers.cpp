#include "platform/Numbers.h"

#include "platform/Errors.h"

#include <cmath>

namespace {

// A whole long double as qint64; whole values from -2^63 up to below 2^63 fit exactly.
qint64 ToInt64(long double whole, long double value) {
    if (!(whole >= -0x1p63L && whole < 0x1p63L))
        throw RangeError(
            QStringLiteral("整数の範囲を超えています (%1)").arg(static_cast<double>(value), 0, 'g', 17));
    return static_cast<qint64>(whole);
}

} // namespace

qint64 Round(long double value) {
    // Decided by hand rather than by the floating-point environment, so that no rounding mode
    // set elsewhere can change an amount. value - floor is exact for every long double.
    long double whole = std::floor(value);
    const long double rest = value - whole;
    if (rest > 0.5L || (rest == 0.5L && std::fmod(whole, 2.0L) != 0)) whole += 1;
    return ToInt64(whole, value);
}

qint64 Ceil(long double value) {
    return ToInt64(std::ceil(value), value);
}

qint64 CeilAmount(long double value) {
    const long double micro = value * 1e6L;
    // Beyond 2^63 millionths (some 9 × 10^12 yen) an extended value has no millionths left to
    // take off.
    if (!(micro >= -0x1p63L && micro < 0x1p63L)) return Ceil(value);
    return Ceil(static_cast<long double>(Round(micro)) / 1e6L);
}

qint64 Floor(long double value) {
    return ToInt64(std::floor(value), value);
}

qint64 Trunc(long double value) {
    return ToInt64(std::trunc(value), value);
}

long double Frac(long double value) {
    return value - std::trunc(value);
}

qint64 AddAmounts(qint64 a, qint64 b) {
    qint64 sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        throw RangeError(QStringLiteral("整数の範囲を超えています (%1)")
                             .arg(static_cast<double>(static_cast<long double>(a) + b), 0, 'g', 17));
    return sum;
}

int CheckedInt32(qint64 value) {
    if (value < -2147483648LL || value > 2147483647LL)
        throw RangeError(QStringLiteral("整数の範囲を超えています (%1)").arg(value));
    return static_cast<int>(value);
}

int RoundInt(long double value) {
    return CheckedInt32(Round(value));
}

int CeilInt(long double value) {
    return CheckedInt32(Ceil(value));
}

int FloorInt(long double value) {
    return CheckedInt32(Floor(value));
}

int TruncInt(long double value) {
    return CheckedInt32(Trunc(value));
}
