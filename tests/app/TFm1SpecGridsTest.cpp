#include "support/ProgramFixture.h"

#include "platform/StringGrid.h"

namespace {

using TFm1SpecGrids = ProgramFixture;

// Rows are hidden or shown up to, never including, the grid's last row; a single row may be the last.
TEST_F(TFm1SpecGrids, HideShowStopsBeforeTheLastRow) {
    StringGrid grid(QStringLiteral("g"), 0);
    grid.SetRowCount(10);
    grid.SetDefaultRowHeight(21);
    const auto heights = [&grid] {
        QList<int> out;
        for (int row = 0; row < grid.RowCount(); ++row)
            out << grid.RowHeight(row);
        return out;
    };
    fm1().HideShow(&grid, 7, false, 3);
    EXPECT_EQ(heights(), (QList<int>{21, 21, 21, 21, 21, 21, 21, 0, 0, 21}));
    EXPECT_FALSE(grid.RowSelectable(8));
    EXPECT_TRUE(grid.RowSelectable(9));
    fm1().HideShow(&grid, 8, false, 3); // the second-to-last row alone
    fm1().HideShow(&grid, 9, false, 1); // the last row asked for by itself
    EXPECT_EQ(heights().mid(7), (QList<int>{0, 0, 0}));
    fm1().HideShow(&grid, 2, true, 1000);
    EXPECT_EQ(heights().mid(7), (QList<int>{21, 21, 0}));
    EXPECT_TRUE(grid.RowSelectable(8));
    // Outside the rows, or without a grid: nothing.
    fm1().HideShow(&grid, 0, false, 3);
    fm1().HideShow(&grid, 10, false, 1);
    fm1().HideShow(nullptr, 1, false, 1);
    EXPECT_EQ(heights().mid(0, 2), (QList<int>{21, 21}));
}

// The electrical specification grids stand as designed: a thin header row over data rows of 21
// pixels, caption and value columns shown, the index and number columns out of sight.
TEST_F(TFm1SpecGrids, ElectricalSpecificationGridsStandAsDesigned) {
    const StringGrid& service = fm1().tmsC511;
    EXPECT_EQ(service.RowCount(), 15);
    EXPECT_EQ(service.ColCount(), 5);
    EXPECT_EQ(service.RowHeight(0), 8);
    EXPECT_EQ(service.RowHeight(1), 21);
    EXPECT_GT(service.ColWidth(1), 0);
    for (int col = 2; col <= 4; ++col) {
        EXPECT_EQ(service.ColWidth(col), 0) << col;
        EXPECT_TRUE(service.ColumnAt(col).readOnly) << col;
    }
    EXPECT_EQ(fm1().tmsC512.ColCount(), 7);
    EXPECT_EQ(fm1().tmsC512.RowCount(), 17);
    EXPECT_GT(fm1().tmsC512.ColWidth(4), 0);
    EXPECT_EQ(fm1().tmsC522.ColCount(), 7);
    EXPECT_EQ(fm1().tmsC562.RowCount(), 3);
}

// The kW of a load is picked from the motor ratings or typed: four characters in the power-load
// list, any length in the generator's.
TEST_F(TFm1SpecGrids, LoadListsOfferTheMotorRatings) {
    for (const StringGrid* loads : {&fm1().MOGrid54, &fm1().MOGridGE}) {
        const StringGrid::Column& kw = loads->ColumnAt(1);
        EXPECT_EQ(kw.editor, edComboEdit);
        ASSERT_EQ(kw.comboItems.size(), 20);
        EXPECT_EQ(kw.comboItems.first(), QStringLiteral("0.4"));
        EXPECT_EQ(kw.comboItems[3], QStringLiteral("1.0"));
        EXPECT_EQ(kw.comboItems.last(), QStringLiteral("110"));
    }
    EXPECT_EQ(fm1().MOGrid54.ColumnAt(1).editLength, 4);
    EXPECT_EQ(fm1().MOGridGE.ColumnAt(1).editLength, 0);
}

} // namespace
