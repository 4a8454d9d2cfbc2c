/*
 * Checks the conversions between text and numbers in both directions. Tables run texts through the
 * functions with a default, where getting the default back marks a refusal, and separate checks
 * cover the throwing forms, which raise ConvertError. Floating values are compared exactly, and
 * the tests need a long double wider than double.
 */
#include "platform/Convert.h"

#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Blanks may lead but not trail, and both "$" and "0x" mark hexadecimal. The value must fit a
// signed 32-bit integer: "$FFFFFFFF" is refused, not wrapped to -1.
TEST(Convert, ReadsIntegersAsTheRuntimeDoes) {
    struct Case {
        const char* text;
        int expected; // -999 stands for "not an integer"
    } cases[] = {
        {"12", 12},
        {"-12", -12},
        {"+7", 7},
        {"  5", 5},
        {"\t5", 5},
        {"5 ", -999},
        {"$1F", 31},
        {"-$10", -16},
        {"0x1f", 31},
        {"0X1F", 31},
        {"$", -999},
        {"0x", -999},
        {"", -999},
        {"-", -999},
        {"1.5", -999},
        {"1e3", -999},
        {"１２", -999},
        {"12a", -999},
        {"2147483647", 2147483647},
        {"2147483648", -999},
        {"-2147483648", -2147483647 - 1},
        {"-2147483649", -999},
        {"$7FFFFFFF", 2147483647},
        {"$FFFFFFFF", -999},
        {"99999999999999999999", -999},
        {"00012", 12},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StrToIntDef(U(c.text), -999), c.expected) << c.text;

    EXPECT_EQ(StrToInt(QStringLiteral("-$10")), -16);
    // Caught by hand because the message is checked too; FAIL covers the case where nothing is
    // thrown.
    try {
        StrToInt(QStringLiteral("abc"));
        FAIL() << "no ConvertError";
    } catch (const ConvertError& e) {
        EXPECT_EQ(e.Message(), U("'abc' は整数値ではありません"));
    }
}

TEST(Convert, ReadsFloatsInExtendedPrecision) {
    struct Case {
        const char* text;
        // Ignored when valid is false; the fallback is expected then. Unlike integers, floats may
        // have trailing blanks.
        long double expected;
        bool valid;
    } cases[] = {
        {"1.5", 1.5L, true},     {" -2.5e3 ", -2500.0L, true},
        {".5", 0.5L, true},      {"5.", 5.0L, true},
        {"1E-3", 0.001L, true},  {"+3", 3.0L, true},
        {"\t7\r\n", 7.0L, true}, {"1,5", 0, false},
        {"e5", 0, false},        {"1e", 0, false},
        {"", 0, false},          {".", 0, false},
        {"1.2.3", 0, false},     {"1e5000", 0, false},
        {"3LDK", 0, false},      {"１", 0, false},
        {"- 1", 0, false},       {"0x10", 0, false},
    };
    for (const auto& c : cases) {
        const long double fallback = -999.0L;
        EXPECT_EQ(StrToFloatDef(U(c.text), fallback), c.valid ? c.expected : fallback) << c.text;
    }
    // Read into the full 64-bit mantissa, not through a double.
    EXPECT_EQ(StrToFloat(QStringLiteral("0.1")), 0.1L);
    EXPECT_NE(StrToFloat(QStringLiteral("0.1")), static_cast<long double>(0.1));
    EXPECT_THROW(StrToFloat(QStringLiteral("abc")), ConvertError);
}

// The exponent form starts at 1E15 and below 0.0001. Rounding to 15 digits comes first:
// 999999999999999.9 rounds up to 1E15, while 999999999999999 stays plain. Negative zero loses its
// sign.
TEST(Convert, WritesFloatsInTheGeneralFormWith15Digits) {
    struct Case {
        long double value;
        const char* expected;
    } cases[] = {
        {0.1L, "0.1"},
        {0.1, "0.1"}, // the double just above 0.1 as well
        {1.0L / 3.0L, "0.333333333333333"},
        {2.0L / 3.0L, "0.666666666666667"},
        {1e20L, "1E20"},
        {100.0L, "100"},
        {-2.5L, "-2.5"},
        {0.0L, "0"},
        {-0.0L, "0"},
        {1e15L, "1E15"},
        {999999999999999.0L, "999999999999999"},
        {999999999999999.9L, "1E15"},
        {0.0001L, "0.0001"},
        {0.00001L, "1E-5"},
        {-1.5e-7L, "-1.5E-7"},
        {123456.789L, "123456.789"},
        {2.675, "2.675"},
        {std::numeric_limits<long double>::quiet_NaN(), "NAN"},
        {-std::numeric_limits<long double>::infinity(), "-INF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToStr(c.value), QString::fromLatin1(c.expected)) << c.expected;
    // The smallest 64-bit value is written as a difference because its magnitude does not fit a
    // long long literal.
    EXPECT_EQ(IntToStr(-9223372036854775807LL - 1), QStringLiteral("-9223372036854775808"));
}

} // namespace
