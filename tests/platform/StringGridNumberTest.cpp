/*
 * Checks how cell texts become numbers, first in the reading functions alone and then through the
 * grid's integer, float and sum calls. One reader is lenient and gives 0 where it finds no number;
 * the other accepts a text only if all of it is a plain number.
 */
#include "platform/Errors.h"
#include "platform/GridNumber.h"
#include "platform/StringGrid.h"

#include "GridTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Takes the first number in the text, so 3-5 gives 3 and 20A gives 20. Brackets mean negative, and
// a malformed number such as 1.2.3 or 12E gives 0 instead of its leading part.
TEST(GridNumber, ReadsCellTextsAsTheGridDoes) {
    struct Case {
        const char* text;
        long double value;
    } cases[] = {
        {"(12)", -12},   {"-3", -3},       {"1,200", 1200}, {"abc", 0},
        {"12.9", 12.9L}, {"-", 0},         {"", 0},         {"   ", 0},
        {"1.5E2", 150},  {"5E3R2T", 5000}, {"20A", 20},     {"¥-1,500", -1500},
        {" 7 ", 7},      {"1.2.3", 0},     {"12E", 0},      {"(1,234.5)", -1234.5L},
        {"3-5", 3},      {"約 .5m", 0.5L}, {"+8", 8},       {"（全角）", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gridnumber::ReadCell(U(c.text)), c.value) << c.text;
}

TEST(GridNumber, ParsesOnlyWholePlainNumbers) {
    struct Case {
        const char* text;
        bool ok;
        long double value;
    } cases[] = {{"3210", true, 3210}, {" -1.5e3 ", true, -1500}, {"1,200", false, 0}, {"12a", false, 0},
                 {"inf", false, 0},    {"0x10", false, 0},        {".5", true, 0.5L},  {"", false, 0}};
    for (const auto& c : cases) {
        long double v = 0;
        EXPECT_EQ(gridnumber::ParseDecimal(U(c.text), v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

TEST(StringGridNumbers, IntsTruncateAndRefuseWhatDoesNotFit) {
    StringGrid g;
    g.SetCells(1, 1, "12.9");
    g.SetCells(2, 1, "-12.9");
    // Too large for a 32-bit int, so reading it as one throws instead of wrapping round.
    g.SetCells(3, 1, "99999999999");
    EXPECT_EQ(g.Ints(1, 1), 12);
    EXPECT_EQ(g.Ints(2, 1), -12);
    EXPECT_DOUBLE_EQ(g.Floats(1, 1), 12.9);
    EXPECT_THROW(g.Ints(3, 1), RangeError);
    EXPECT_EQ(g.Ints(9, 9), 0);
    g.SetInts(4, 2, -7);
    EXPECT_EQ(g.Cells(4, 2), "-7");
}

TEST(StringGridNumbers, ColumnSumClipsToTheGrid) {
    StringGrid g;
    g.SetRowCount(5);
    const char* texts[] = {"単価", "1,000", "(200)", "なし", "50"};
    for (int r = 0; r < 5; ++r)
        g.SetCells(2, r, U(texts[r]));
    EXPECT_EQ(g.ColumnSum(2, 1, 4), 850);
    // Clipped to rows 0 to 4, where both wordy cells count as 0: 1000 - 200 + 50 = 850.
    EXPECT_EQ(g.ColumnSum(2, -5, 100), 850);
    EXPECT_EQ(g.ColumnSum(2, 2, 3), -200);
    EXPECT_EQ(g.ColumnSum(7, 0, 4), 0);
}

} // namespace
