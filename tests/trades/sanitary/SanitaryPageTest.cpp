// The sanitary page: the tabs shown for the building use and the work items, the set-up of each tab
// as the user enters it, and the dwelling-fixture grid's column pairs.
#include "SanitarySampleFixture.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "trades/sanitary/SanitaryPage.h"

#include <gtest/gtest.h>

namespace {

class SanitaryPage : public SanitarySampleFixture {
protected:
    std::vector<int> ShownTabs() {
        std::vector<int> shown;
        for (int i = 0; i < fm1().PageControl3.PageCount(); ++i)
            if (fm1().PageControl3.Pages(i)->TabVisible()) shown.push_back(i);
        return shown;
    }
    void SetItems(const char* hotWater, const char* gas, const char* hydrants, const char* standpipes) {
        dm1().SetSummaryItemYN(3257, QString::fromLatin1(hotWater));
        dm1().SetSummaryItemYN(3357, QString::fromLatin1(gas));
        dm1().SetSummaryItemYN(3417, QString::fromLatin1(hydrants));
        dm1().SetSummaryItemYN(3427, QString::fromLatin1(standpipes));
        SetEiseiTabs(fm1());
    }
};

TEST_F(SanitaryPage, TabsFollowTheBuildingUseAndTheWorkItems) {
    struct Case {
        int kind;
        const char *hotWater, *gas, *hydrants, *standpipes;
        std::vector<int> tabs;
    };
    const Case cases[] = {
        {0, "N", "N", "N", "N", {0, 1, 4, 5}},       {0, "Y", "N", "N", "Y", {0, 1, 4, 5, 6, 7}},
        {0, "N", "Y", "Y", "N", {0, 1, 4, 5, 6, 7}}, {1, "N", "N", "N", "N", {0, 3, 4, 5}},
        {1, "Y", "Y", "N", "N", {0, 3, 4, 5, 6}},    {2, "N", "N", "Y", "N", {0, 3, 4, 5, 7}},
    };
    for (const Case& c : cases) {
        CommitSample(c.kind);
        SetItems(c.hotWater, c.gas, c.hydrants, c.standpipes);
        EXPECT_EQ(ShownTabs(), c.tabs)
            << "kind " << c.kind << " " << c.hotWater << c.gas << c.hydrants << c.standpipes;
    }
}

TEST_F(SanitaryPage, EveryDwellingTypeWithoutDwellingsHidesItsFixturePair) {
    CommitSample(0);
    StringGrid& grid = fm1().MOGrid31;
    ASSERT_EQ(grid.ColCount(), 26);
    int ordinal = 0, hidden = 0;
    for (int col = 2; col < grid.ColCount(); col += 2) {
        const int roomType = col / 2;
        const bool common = col + 2 == grid.ColCount();
        const bool shown = common || fm1().GetDListQty(100, 100 + roomType, 0) > 0;
        EXPECT_EQ(grid.ColWidth(col) > 0, shown) << "column " << col;
        EXPECT_EQ(grid.ColWidth(col + 1) > 0, shown) << "column " << col + 1;
        EXPECT_EQ(grid.ColumnTag(col), shown ? ++ordinal : 0) << "column " << col;
        if (!shown) ++hidden;
    }
    EXPECT_GT(hidden, 0) << "the sample should leave some dwelling type empty";
    EXPECT_GT(grid.ColWidth(24), 0) << "共用 stays";
}

TEST_F(SanitaryPage, EnteringATabSetsItUp) {
    CommitSample(0);
    SetItems("Y", "Y", "Y", "N");
    TFm1& f = fm1();

    // Dwelling fixtures: the models come from the picker only, the counts are typed.
    ASSERT_TRUE(f.PageControl3.UserSelectTab(1));
    EXPECT_TRUE(f.MOGrid31.IsReadOnly(2, 1));
    EXPECT_FALSE(f.MOGrid31.IsReadOnly(3, 1));

    // Drainage: the apartment house's note, and the stack rows of the separate system.
    f.tmsC351.SetCells(2, 1, QStringLiteral("1"));
    ASSERT_TRUE(f.PageControl3.UserSelectTab(5));
    EXPECT_EQ(f.Label_rain.Caption(), QStringLiteral("※雨水立管は､別途建築工事とします｡"));
    EXPECT_TRUE(f.tmsC351.IsReadOnly(1, 2));
    EXPECT_FALSE(f.tmsC351.IsReadOnly(1, 3));
    EXPECT_FALSE(f.tmsC351.IsReadOnly(1, 4));
    // ... and of the combined one.
    f.tmsC351.SetCells(2, 1, QStringLiteral("0"));
    ASSERT_TRUE(f.PageControl3.UserSelectTab(4));
    ASSERT_TRUE(f.PageControl3.UserSelectTab(5));
    EXPECT_FALSE(f.tmsC351.IsReadOnly(1, 2));
    EXPECT_TRUE(f.tmsC351.IsReadOnly(1, 3));
    EXPECT_TRUE(f.tmsC351.IsReadOnly(1, 4));

    // Hot water and gas: the heater totals and the central hot-water switch greyed.
    ASSERT_TRUE(f.PageControl3.UserSelectTab(6));
    EXPECT_TRUE(f.tmsC361.IsReadOnly(1, 1));
    EXPECT_EQ(f.MOGrid36.Cells(0, f.MOGrid36.RowCount() - 1).trimmed(), QStringLiteral(".計"));
}

TEST_F(SanitaryPage, TheRainWaterNoteIsTheApartmentHousesOnly) {
    CommitSample(1);
    ASSERT_TRUE(fm1().PageControl3.UserSelectTab(5));
    EXPECT_TRUE(fm1().Label_rain.Caption().isEmpty());
}

} // namespace
