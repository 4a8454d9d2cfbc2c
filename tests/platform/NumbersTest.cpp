/*
 * Checks the conversions from long double to 64-bit and 32-bit integers, and the amount helpers
 * built for money. Tables of values go through the conversions one by one; results that do not fit
 * must raise RangeError instead of wrapping. Several literals lie one unit or one half apart near
 * 2^62 and 2^63, so they need a long double with a 64-bit mantissa to be told apart.
 */
#include "platform/Numbers.h"

#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(Numbers, RoundGoesToTheEvenNeighbourOnAHalf) {
    // The rows close to 2.5 show that only an exact half goes to the even side: 2.4999999999 gives
    // 2, 2.5000000001 gives 3.
    struct Case {
        long double value;
        qint64 expected;
    } cases[] = {
        {2.5L, 2},
        {3.5L, 4},
        {-2.5L, -2},
        {-3.5L, -4},
        {0.5L, 0},
        {-0.5L, 0},
        {1.5L, 2},
        {0.0L, 0},
        {-0.0L, 0},
        {2.4999999999L, 2},
        {2.5000000001L, 3},
        {-2.5000000001L, -3},
        {1000000000000000.5L, 1000000000000000},
        {1000000000000001.5L, 1000000000000002},
        {0x1p62L + 0.5L, 0x4000000000000000LL}, // the last place of the 64-bit mantissa is 0.5 here
        {-0x1p63L, std::numeric_limits<qint64>::min()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Round(c.value), c.expected) << static_cast<double>(c.value);
}

TEST(Numbers, CeilFloorTruncAndFracKeepTheirSides) {
    // The fraction keeps the sign of the value, so trunc plus frac gives the value back: -2.1 is
    // -2 and -0.1, while its floor is -3.
    struct Case {
        long double value;
        qint64 ceil, floor, trunc;
        long double frac;
    } cases[] = {
        {2.1L, 3, 2, 2, 0.1L}, {-2.1L, -2, -3, -2, -0.1L},
        {2.0L, 2, 2, 2, 0.0L}, {-0.5L, 0, -1, 0, -0.5L},
        {0.0L, 0, 0, 0, 0.0L}, {123456789012.75L, 123456789013, 123456789012, 123456789012, 0.75L},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Ceil(c.value), c.ceil) << static_cast<double>(c.value);
        EXPECT_EQ(Floor(c.value), c.floor) << static_cast<double>(c.value);
        EXPECT_EQ(Trunc(c.value), c.trunc) << static_cast<double>(c.value);
        EXPECT_NEAR(static_cast<double>(Frac(c.value)), static_cast<double>(c.frac), 1e-9)
            << static_cast<double>(c.value);
    }
}

TEST(Numbers, CeilOfAnAmountIgnoresTheBinaryFormOfDecimalRates) {
    const double tenPercent = 0.1; // as a rate is read from the project's rate table
    const long double base = 20000;
    // The double nearest to 0.1 is slightly above it, and long double keeps the excess: the
    // product is just over 200, which a plain Ceil takes up to 201.
    EXPECT_EQ(Ceil(base * tenPercent * 0.1L), 201);
    EXPECT_EQ(CeilAmount(base * tenPercent * 0.1L), 200);
    EXPECT_EQ(CeilAmount(14990.0L * tenPercent), 1499);
    // A millionth above the whole number is a real part of the amount and still counts, unlike the
    // tiny excess above.
    EXPECT_EQ(CeilAmount(100.000001L), 101);
    EXPECT_EQ(CeilAmount(99.5L), 100);
    EXPECT_EQ(CeilAmount(-2.1L), -2);
    EXPECT_THROW(CeilAmount(1e30L), RangeError);
    // Past 2^63 millionths the amount is taken up whole.
    EXPECT_EQ(CeilAmount(3652492600.1L), 3652492601);
    // 1e13 is 1e19 millionths, more than 2^63 (about 9.22e18).
    EXPECT_EQ(CeilAmount(1e13L + 0.25L), 10000000000001);
}

TEST(Numbers, AmountsAddInSixtyFourBits) {
    EXPECT_EQ(AddAmounts(2955429000, 3652493000), 6607922000);
    EXPECT_EQ(AddAmounts(std::numeric_limits<qint64>::max(), -1), std::numeric_limits<qint64>::max() - 1);
    EXPECT_THROW(AddAmounts(std::numeric_limits<qint64>::max(), 1), RangeError);
    EXPECT_THROW(AddAmounts(std::numeric_limits<qint64>::min(), -1), RangeError);
}

TEST(Numbers, ValuesOutsideTheIntegerRangeRaiseRangeError) {
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const long double inf = std::numeric_limits<long double>::infinity();
    // -2^63 itself still fits, as the rounding table shows; the value one below it does not.
    for (long double v : {0x1p63L, -0x1p63L - 1.0L, 1e30L, nan, inf, -inf}) {
        EXPECT_THROW(Round(v), RangeError) << static_cast<double>(v);
        EXPECT_THROW(Ceil(v), RangeError) << static_cast<double>(v);
        EXPECT_THROW(Floor(v), RangeError) << static_cast<double>(v);
        EXPECT_THROW(Trunc(v), RangeError) << static_cast<double>(v);
    }
    EXPECT_EQ(Floor(0x1p63L - 1.0L), std::numeric_limits<qint64>::max());

    EXPECT_EQ(CheckedInt32(2147483647LL), 2147483647);
    EXPECT_EQ(CheckedInt32(-2147483648LL), -2147483647 - 1);
    EXPECT_THROW(CheckedInt32(2147483648LL), RangeError);
    EXPECT_THROW(CheckedInt32(-2147483649LL), RangeError);

    EXPECT_EQ(RoundInt(2147483646.5L), 2147483646);
    EXPECT_THROW(RoundInt(2147483647.5L), RangeError); // the even neighbour is 2147483648
    // The range applies to the rounded result, not to the argument: Ceil brings -2147483648.5 up
    // to the lowest int, Floor takes it one below.
    EXPECT_EQ(CeilInt(-2147483648.5L), -2147483647 - 1);
    EXPECT_THROW(FloorInt(-2147483648.5L), RangeError);
    EXPECT_EQ(TruncInt(-2147483648.9L), -2147483647 - 1);
    EXPECT_THROW(CeilInt(2147483647.1L), RangeError);
}

} // namespace
