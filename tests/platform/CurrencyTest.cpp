/*
 * Checks a fixed-point type that holds its value as a signed 64-bit count of ten-thousandths, so a
 * raw 12345000 is 1234.5. The tests go in through floating values, integers, text or raw counts,
 * and read back the raw count where exactness matters. Halves round to the even count, results
 * outside the range raise RangeError and unreadable text raises ConvertError.
 */
#include "platform/Currency.h"

#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr qint64 MaxRaw = std::numeric_limits<qint64>::max();
constexpr qint64 MinRaw = std::numeric_limits<qint64>::min();

// The L suffix matters: 0.00005L must count as an exact half and go to 0, while the plain double
// 0.00005 gives 1.
TEST(Currency, RoundsExtendedValuesHalfToEvenAtTheFourthDecimal) {
    struct Case {
        long double value;
        qint64 raw;
    } cases[] = {
        {0.00005L, 0},                  // an exact half count goes to the even count 0
        {0.00015L, 2},                  // 1.5 counts -> 2
        {0.00025L, 2},                  // 2.5 counts -> 2
        {0.00035L, 4},                  // 3.5 counts -> 4
        {-0.00005L, 0},                 //
        {-0.00015L, -2},                //
        {1.23455L, 12346},              // 12345.5 -> 12346
        {1.00005L, 10000},              // 10000.5 -> 10000
        {0.000051L, 1},                 // above the half
        {0.00005, 1},                   // the double nearest 0.00005 lies above the half
        {1234.5L, 12345000},            //
        {9.2e14L, 9200000000000000000}, // near the top of the range
    };
    for (const auto& c : cases)
        EXPECT_EQ(Currency::FromLongDouble(c.value).Raw(), c.raw) << double(c.value);
}

TEST(Currency, RefusesValuesOutsideTheRange) {
    // 1e15 would need 10^19 counts, more than the 9223372036854775807 that fit. Infinity and NaN
    // have no count at all.
    for (long double v : {1e15L, -1e15L, 922337203685477.6L, std::numeric_limits<long double>::infinity(),
                          std::numeric_limits<long double>::quiet_NaN()})
        EXPECT_THROW(Currency::FromLongDouble(v), RangeError) << double(v);
    // 922337203685478 * 10000 is 9223372036854780000, just past the largest count; a magnitude one
    // smaller still fits.
    EXPECT_THROW(Currency::FromInteger(922337203685478), RangeError);
    EXPECT_EQ(Currency::FromInteger(-922337203685477).Raw(), -9223372036854770000);
}

TEST(Currency, ReadsDecimalTextExactly) {
    struct Case {
        const char* text;
        qint64 raw;
    } cases[] = {
        {"1234.5", 12345000},
        {"-0.0001", -1},
        {" 12 ", 120000},
        {"+7", 70000},
        {".5", 5000},
        {"1.5E3", 15000000},
        {"25e-5", 2},   // 2.5 counts, half to even
        {"0.00005", 0}, // exact half -> even
        {"0.00015", 2},
        {"0.000150001", 2},
        {"0.000250001", 3}, // above the half
        {"-0.00015", -2},
        {"0.0000001", 0},
        {"000123.45600", 1234560},
        {"922337203685477.5807", MaxRaw},
        {"-922337203685477.5808", MinRaw},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Currency::FromText(QString::fromUtf8(c.text)).Raw(), c.raw) << c.text;

    // Malformed text and well-formed text that is too large raise different errors, so callers can
    // tell them apart.
    for (const char* bad : {"", " ", "abc", "1.2.3", "1e", "1,234", "12円", "--1", "."})
        EXPECT_THROW(Currency::FromText(QString::fromUtf8(bad)), ConvertError) << bad;
    // The first text is one count above MaxRaw, though the same digits with a minus sign are
    // exactly MinRaw.
    for (const char* big : {"922337203685477.5808", "-922337203685477.5809", "1e20"})
        EXPECT_THROW(Currency::FromText(QString::fromUtf8(big)), RangeError) << big;
    Currency c;
    // The Try form reports unreadable text by its result instead of throwing.
    EXPECT_FALSE(Currency::TryFromText(QStringLiteral("x"), &c));
}

TEST(Currency, WritesTheShortestExactText) {
    struct Case {
        qint64 raw;
        const char* text;
    } cases[] = {
        {12345000, "1234.5"},
        {-1, "-0.0001"},
        {0, "0"},
        {1000000, "100"},
        {-5000, "-0.5"},
        {MaxRaw, "922337203685477.5807"},
        {MinRaw, "-922337203685477.5808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Currency::FromRaw(c.raw).ToText(), QString::fromUtf8(c.text));
        // Reading the text back must give the same count, also for MinRaw, whose magnitude has no
        // positive counterpart in qint64.
        EXPECT_EQ(Currency::FromText(QString::fromUtf8(c.text)).Raw(), c.raw);
    }
}

TEST(Currency, ConvertsToFloatingValuesCorrectlyRounded) {
    EXPECT_EQ(Currency::FromRaw(1000).ToDouble(), 0.1);
    EXPECT_EQ(Currency::FromRaw(1000).ToLongDouble(), 0.1L);
    EXPECT_EQ(Currency::FromRaw(-12345).ToDouble(), -1.2345);
    // MaxRaw needs 63 bits, more than a double's mantissa holds, so this value is checked in long
    // double.
    EXPECT_EQ(Currency::FromRaw(MaxRaw).ToLongDouble(), 9223372036854775807.0L / 10000.0L);
}

TEST(Currency, AddsAndSubtractsWithOverflowChecks) {
    const Currency max = Currency::FromRaw(MaxRaw), min = Currency::FromRaw(MinRaw),
                   tick = Currency::FromRaw(1);
    // Adds counts, 1000 + 2000 = 3000, so the sum is exactly 0.3, which binary doubles would miss.
    EXPECT_EQ((Currency::FromText("0.1") + Currency::FromText("0.2")).ToText(), "0.3");
    // Evaluated from the left, so each step stays in range; adding the tick first would throw.
    EXPECT_EQ((max - tick + tick), max);
    EXPECT_THROW(max + tick, RangeError);
    EXPECT_THROW(min - tick, RangeError);
    // MinRaw is -MaxRaw - 1, so its negation would lie one count above the maximum.
    EXPECT_THROW(-min, RangeError);
    EXPECT_EQ((-max).Raw(), -MaxRaw);
    Currency sum;
    sum += Currency::FromInteger(5);
    sum -= Currency::FromText("0.5");
    EXPECT_EQ(sum.ToText(), "4.5");
}

// The product of two counts is divided by 10000 and rounded once: for 0.0003 * 0.5, 3 * 5000 /
// 10000 = 1.5 goes to 2 counts. A quotient is scaled up first: for 2 / 3, 20000 * 10000 / 30000 =
// 6666.67 goes to 6667.
TEST(Currency, MultipliesAndDividesWithOneHalfEvenRounding) {
    const auto C = [](const char* t) { return Currency::FromText(QString::fromUtf8(t)); };
    EXPECT_EQ((C("1.5") * C("2.5")).ToText(), "3.75");
    EXPECT_EQ((C("0.0001") * C("0.5")).ToText(), "0");      // 0.00005 -> even 0
    EXPECT_EQ((C("0.0003") * C("0.5")).ToText(), "0.0002"); // 0.00015 -> 0.0002
    EXPECT_EQ((C("-0.0003") * C("0.5")).ToText(), "-0.0002");
    EXPECT_EQ((C("3") * C("12000")).ToText(), "36000");
    EXPECT_EQ((C("1") / C("3")).ToText(), "0.3333");
    EXPECT_EQ((C("2") / C("3")).ToText(), "0.6667");
    EXPECT_EQ((C("12000") * 0.3L).ToText(), "3600");
    EXPECT_EQ((C("10") / 4.0L).ToText(), "2.5");
    // A zero divisor raises RangeError for both kinds of divisor, where plain long double division
    // would typically give infinity.
    EXPECT_THROW(C("1") / C("0"), RangeError);
    EXPECT_THROW(C("1") / 0.0L, RangeError);
    EXPECT_THROW(C("922337203685477") * C("2"), RangeError);
}

TEST(Currency, ComparesByValue) {
    // A default-constructed value is zero, so one count below it must compare as less.
    EXPECT_LT(Currency::FromText("-0.0001"), Currency());
    EXPECT_GT(Currency::FromText("100"), Currency::FromText("99.9999"));
    // Trailing zeros leave no trace: both texts become 15000 counts.
    EXPECT_EQ(Currency::FromText("1.50"), Currency::FromText("1.5"));
}

} // namespace
