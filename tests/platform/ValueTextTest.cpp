/*
 * Checks how doubles are written as text and how text is read as integers and doubles. Each double
 * is written in two forms, one rounded to fifteen significant digits and one with the digits the
 * value needs; the parsers take blanks around a number but refuse a text that is not a number as a
 * whole.
 */
#include "platform/ValueText.h"

#include <gtest/gtest.h>

namespace {

TEST(ValueText, WritesFloatsInTheGeneralFormatOfFifteenDigits) {
    struct Case {
        double value;
        const char* general;
        const char* exact;
    } cases[] = {
        {0.1, "0.1", "0.1"},
        {0.1 + 0.2, "0.3", "0.30000000000000004"},
        {1.0 / 3, "0.333333333333333", "0.3333333333333333"},
        {100, "100", "100"},
        {-2.5, "-2.5", "-2.5"},
        {0, "0", "0"},
        {-0.0, "0", "-0"}, // the file form keeps the sign; what the program shows does not
        {1e20, "1E20", "1E20"},
        {1e-4, "0.0001", "0.0001"},
        {1e-5, "1E-5", "1E-5"},
        {1.5e-7, "1.5E-7", "1.5E-7"},
        {123456789012345, "123456789012345", "123456789012345"},
        {1234567890123456, "1.23456789012346E15", "1.234567890123456E15"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(valuetext::GeneralFloatText(c.value), c.general) << c.general;
        EXPECT_EQ(valuetext::ExactFloatText(c.value), c.exact) << c.exact;
    }
}

TEST(ValueText, ParsesOnlyWholeNumbers) {
    qint32 i = 0;
    EXPECT_TRUE(valuetext::ParseInteger(u" -2147483648 ", &i));
    // The literal -2147483648 would be a minus applied to 2147483648, which does not fit an int,
    // so the lowest value is built from two numbers that do.
    EXPECT_EQ(i, -2147483647 - 1);
    for (const char* bad : {"", "+", "2147483648", "1.0", "12a", "1 2", "0x10"})
        EXPECT_FALSE(valuetext::ParseInteger(QString::fromUtf8(bad), &i)) << bad;

    double d = 0;
    for (const auto& [text, value] :
         {std::pair{"0.05", 0.05}, {" -1.5E-7 ", -1.5e-7}, {"+.5", 0.5}, {"7.", 7.0}}) {
        EXPECT_TRUE(valuetext::ParseFloat(QString::fromUtf8(text), &d)) << text;
        EXPECT_EQ(d, value) << text;
    }
    for (const char* bad : {"", ".", "1e", "1,5", "INF", "nan", "1e999", "0x1p3", "1.5.2"})
        EXPECT_FALSE(valuetext::ParseFloat(QString::fromUtf8(bad), &d)) << bad;
}

} // namespace
