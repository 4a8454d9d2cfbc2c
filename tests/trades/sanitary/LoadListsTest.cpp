// The load lists as the mechanical pumps feed them: one row written, the lists totalled again, and
// the fire-alarm panels the hydrant boxes leave to be added.
#include "SanitarySampleFixture.h"

#include "app/TFm1.h"
#include "building/BuildingQuantities.h"
#include "platform/Colors.h"
#include "trades/LoadLists.h"

#include <gtest/gtest.h>

namespace {

class LoadLists : public SanitarySampleFixture {
protected:
    // A load list of the given body rows (kW text, units text) and its totals row.
    static void Fill(StringGrid& grid, const QList<std::pair<QString, QString>>& rows) {
        grid.SetRowCount(int(rows.size()) + 2);
        for (int row = 1; row <= int(rows.size()); ++row) {
            grid.SetCells(1, row, rows[row - 1].first);
            grid.SetCells(2, row, rows[row - 1].second);
            grid.SetCells(3, row, QString());
        }
    }
};

TEST_F(LoadLists, ARowWrittenAndTheListsTotalledAgain) {
    CommitSample(0);
    StringGrid& power = fm1().MOGrid54;
    power.SetRowCount(6); // four body rows and the totals row
    SetPowerListRow(fm1(), 2, 2, QStringLiteral("排水ﾎﾟﾝﾌﾟ"), 0.75);
    EXPECT_EQ(power.Cells(0, 2), QStringLiteral("排水ﾎﾟﾝﾌﾟ"));
    // "%3.1f" would show 0.8 and the totals would read 1.6 back.
    EXPECT_EQ(power.Cells(1, 2), QStringLiteral("0.75"));
    EXPECT_EQ(power.Cells(2, 2), QStringLiteral("2"));
    EXPECT_EQ(power.Cells(3, 2), QStringLiteral(" 1.5")); // "%4.1f"
    SetPowerListRow(fm1(), 6, 1, QStringLiteral("x"), 1); // no such row: nothing
    EXPECT_EQ(power.RowCount(), 6);

    // kW × units in the shortest float text; a count that is no whole number counts none.
    Fill(power, {{"0.75", "2"}, {"", ""}, {"5.5kw", "3"}, {"11", "1.5"}});
    EXPECT_DOUBLE_EQ(SumLoadList(fm1(), power), 18.0); // 1.5 + 16.5
    EXPECT_EQ(power.Cells(3, 1), QStringLiteral("1.5"));
    EXPECT_EQ(power.Cells(3, 3), QStringLiteral("16.5"));
    EXPECT_EQ(power.Cells(3, 4), QStringLiteral("0"));
    EXPECT_EQ(power.Cells(0, power.RowCount() - 1), QStringLiteral("　　　動力 計 [kw]"));

    StringGrid& generator = fm1().MOGridGE;
    Fill(generator, {{"", ""}, {"3.7", "2"}, {"7.5", "0"}});
    EXPECT_DOUBLE_EQ(CalcGeneratorLoad(fm1()), 7.4);
    EXPECT_EQ(generator.Cells(3, 2), QStringLiteral("7.4"));
    EXPECT_EQ(generator.CellFontColor(3, 2), ColorFromBgr(clWindowText));
    EXPECT_EQ(generator.CellFontColor(3, 3), ColorFromBgr(clSilver)); // below 0.1
    EXPECT_EQ(generator.Cells(0, generator.RowCount() - 1), QStringLiteral("　　　負荷 計 [kw]"));
}

TEST_F(LoadLists, ExtraAlarmPanelsAreWhatNoHydrantBoxOrPanelCovers) {
    CommitSample(1);
    const int floors = fm1().MOGrid1.RowCount() - 2;
    ASSERT_GE(floors, 2);
    for (int f = 1; f <= floors; ++f) {
        fm1().MOGridBou.SetCells(1, f, QString());
        fm1().MOGridKaho.SetCells(1, f, QString());
    }
    // With the panels of the grid (none) every floor needs its 25 m panels.
    int need = 0;
    for (int f = 1; f <= floors; ++f)
        need += CountFireBoxesOnKai(fm1(), f, 25);
    ASSERT_GT(need, 0);
    EXPECT_EQ(CountExtraKahoPanels(fm1(), 1), need);
    // A floor's hydrant boxes count as its panels; more than it needs never lower another floor.
    const int first = CountFireBoxesOnKai(fm1(), 1, 25);
    fm1().MOGridBou.SetCells(1, 1, QString::number(first + 5));
    EXPECT_EQ(CountExtraKahoPanels(fm1(), 1), need - first);
    // The grid's panels of a floor count the same way.
    const int second = CountFireBoxesOnKai(fm1(), 2, 25);
    fm1().MOGridKaho.SetCells(1, 2, QString::number(second));
    EXPECT_EQ(CountExtraKahoPanels(fm1(), 1), need - first - second);
    // Without the flag the panels are the 50 m count of each floor, never below the hydrant boxes.
    int expected = 0;
    for (int f = 1; f <= floors; ++f) {
        const int have = f == 1 ? first + 5 : CountFireBoxesOnKai(fm1(), f, 50);
        expected += std::max(0, CountFireBoxesOnKai(fm1(), f, 25) - have);
    }
    EXPECT_EQ(CountExtraKahoPanels(fm1(), 0), expected);
}

// A hydrant-box count typed into the fire-protection grid writes the extra panels into their own
// row of the fire-alarm grid; the air-tube units of row 14 stay as the fire-alarm quantities left them.
TEST_F(LoadLists, HydrantBoxEditWritesTheExtraPanelRow) {
    CommitSample(1);
    fm1().tmsC561.SetCells(1, 14, QStringLiteral("7"));
    fm1().tmsC561.SetCells(1, 15, QString());
    ASSERT_TRUE(fm1().MOGridBou.UserEditCell(1, 1, QStringLiteral("1")));
    EXPECT_EQ(fm1().tmsC561.Cells(1, 14), QStringLiteral("7"));
    EXPECT_EQ(fm1().tmsC561.Cells(1, 15), QString::number(CountExtraKahoPanels(fm1(), 0)));
}

} // namespace
