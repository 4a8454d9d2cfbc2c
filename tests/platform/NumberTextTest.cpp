// The reading of plain numbers, whole numbers and those with signs, points, exponents, commas and
// spaces, gives what the full reading with its token removals gives.
#include "platform/NumberText.h"

#include <gtest/gtest.h>

namespace {

TEST(NumberTextPlain, ReadsAsTheFullReading) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"0", 0},
        {"0123", 123},
        {"999999999999999", 999999999999999.0},     // 15 digits, read digit by digit
        {"1234567890123456", 1234567890123456.0},   // 16 digits, read in full
        {"98765432109876543", 98765432109876543.0}, // beyond 2^53: rounded as the full reading does
        {" 1 2 ", 12},
        {"1,2.5", 12.5},
        {"+5", 5},
        {"-5", 0},
        {"1e3", 1000},
        {"1e400", 0},
        {"1e", 1},
        {"5.", 5},
        {".5", 0},
        {"1,2kw", 12},
        {"１２", 0}, // full-width digits are no number
        {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(numbertext::TextToValue(QString::fromUtf8(c.text)), c.value) << c.text;
}

} // namespace
