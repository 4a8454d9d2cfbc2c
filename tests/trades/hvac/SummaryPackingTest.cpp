// The packing of a work item's summary entries into the two remark columns of the HVAC summary.
#include "trades/hvac/SummaryPacking.h"

#include "platform/ByteText.h"
#include "platform/StringGrid.h"

#include <gtest/gtest.h>

namespace {

SummaryRecord Entry(const QString& text, int count = 1) {
    return {text, count, bytetext::Length(text)};
}

QString Ascii(char c, int bytes) {
    return QString(bytes, QLatin1Char(c));
}

class SummaryPacking : public ::testing::Test {
protected:
    StringGrid grid{QStringLiteral("MOGrid40"), 40};
    void SetUp() override {
        grid.SetColCount(10);
        grid.SetRowCount(8);
        grid.SetCells(8, 5, QStringLiteral("old8"));
        grid.SetCells(9, 5, QStringLiteral("old9"));
    }
};

TEST_F(SummaryPacking, TheOverflowingEntryStartsColumnNineAndTheOneFillingItIsDropped) {
    // 25 + 25 stay under 58; the third (70) starts column 9 with a fresh count, the fourth joins
    // it (40) and the fifth (60) is left out, as is everything after it.
    PackSummaryTexts(grid, 5,
                     {Entry(Ascii('a', 25)), Entry(Ascii('b', 25)), Entry(Ascii('c', 20)),
                      Entry(Ascii('d', 40)), Entry(Ascii('e', 20)), Entry(Ascii('f', 1))},
                     58, {2, 2, 1});
    EXPECT_EQ(grid.Cells(8, 5), Ascii('a', 25) + Ascii('b', 23));
    EXPECT_EQ(grid.Cells(9, 5), Ascii('c', 20) + Ascii('d', 39));
}

TEST_F(SummaryPacking, UncountedEntriesAreSkippedAndAnUnreachedColumnKeepsItsText) {
    PackSummaryTexts(grid, 5, {Entry(QStringLiteral("x/ "), 0), Entry(QStringLiteral("ab/ "))}, 58, {});
    EXPECT_EQ(grid.Cells(8, 5), QStringLiteral("ab"));
    EXPECT_EQ(grid.Cells(9, 5), QStringLiteral("old9"));

    PackSummaryTexts(grid, 5, {}, 58, {}, QStringLiteral("床暖/ "));
    EXPECT_EQ(grid.Cells(8, 5), QStringLiteral("床暖"));
}

TEST_F(SummaryPacking, ACutNeverSplitsADoubleByteCharacter) {
    // Cutting 3 bytes off "壁掛×" (6 bytes) would leave half of "掛": it goes whole.
    PackSummaryTexts(grid, 5, {Entry(QStringLiteral("壁掛×"))}, 58, {2, 3, 2});
    EXPECT_EQ(grid.Cells(8, 5), QStringLiteral("壁"));
}

} // namespace
