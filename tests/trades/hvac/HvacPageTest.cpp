// The HVAC page: its tabs by building use and work items, the tab set-ups, the dwelling-type
// pairs of the per-dwelling grid and the automatic-control switch.
#include "trades/sanitary/SanitarySampleFixture.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "trades/hvac/ChangeKuchoCtrlSpec.h"
#include "trades/hvac/HvacPage.h"

#include <gtest/gtest.h>

namespace {

// Both helpers boil the page down to plain int vectors, so that one comparison covers all tabs or
// all pairs and a failure prints the whole state.
class HvacPage : public SanitarySampleFixture {
protected:
    // Tabs 1 .. 10 of PageControl4 as shown (1) or hidden (0).
    std::vector<int> ShownTabs() {
        std::vector<int> shown;
        // The order of this list is the contract with the expected vectors below: entry i stands
        // for tab i + 1, so the seventh entry is TabAC_yuSet.
        for (TabSheet* t : {&fm1().TabAC_Juuko, &fm1().TabAC_kanki, &fm1().TabAC_kankiPB, &fm1().TabAC_AC,
                            &fm1().TabAC_ACPB, &fm1().TabAC_Keiso, &fm1().TabAC_yuSet, &fm1().TabAC_Netsu,
                            &fm1().TabAC_Haien, &fm1().TabSheet4})
            shown.push_back(t->TabVisible() ? 1 : 0);
        return shown;
    }
    // The column Tag of the model column of each of the eleven pairs of MOGrid41 (0: hidden).
    std::vector<int> PairTags() {
        std::vector<int> tags;
        const StringGrid& g = fm1().MOGrid41;
        // Pair i has its model in column 2 + 2i and its count in the column after it, so the third
        // pair is 6 and 7. Both columns must carry the same tag, and the model column has zero
        // width exactly when its tag is 0.
        for (int c = 2; c <= 22; c += 2) {
            // EXPECT, not ASSERT: a fatal assertion returns without a value and would not compile
            // in a function that returns a vector.
            EXPECT_EQ(g.ColumnTag(c), g.ColumnTag(c + 1)) << c;
            EXPECT_EQ(g.ColWidth(c) == 0, g.ColumnTag(c) == 0) << c;
            tags.push_back(g.ColumnTag(c));
        }
        return tags;
    }
};

TEST_F(HvacPage, TheTabsFollowTheBuildingUseAndTheSnowMeltingItem) {
    // Office tabs wait for the office grids (their fans and air conditioners); the other uses:
    CommitSample(0);
    EXPECT_EQ(ShownTabs(), (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Switching the item on must add the seventh tab and leave the rest as they were; SetKuchoTabs
    // runs again before the tabs are read.
    dm1().SetSummaryItemYN(4837, QStringLiteral("Y"));
    SetKuchoTabs(fm1());
    EXPECT_EQ(ShownTabs(), (std::vector<int>{1, 0, 0, 0, 0, 0, 1, 0, 0, 0}));
}

TEST_F(HvacPage, AnElderlyCareHomeShowsTheFloorTabsAndKeepsItsFloorGrids) {
    CommitSample(2);
    TFm1& f = fm1();
    EXPECT_EQ(ShownTabs(), (std::vector<int>{0, 1, 1, 1, 1, 0, 0, 0, 0, 0}));
    // What the user typed into the floor grids survives committing the areas again.
    for (StringGrid* g : {&f.MOGrid42, &f.MOGrid43, &f.MOGrid44, &f.MOGrid45}) {
        // The marker goes to column 3, row 1, so a smaller grid is first grown to four columns and
        // two rows; a larger one keeps its size.
        if (g->RowCount() < 2) g->SetRowCount(2);
        if (g->ColCount() < 4) g->SetColCount(4);
        g->SetCells(3, 1, QStringLiteral("typed"));
    }
    f.kFlgMe = true;
    f.Tab2_MensekiExit();
    for (StringGrid* g : {&f.MOGrid42, &f.MOGrid43, &f.MOGrid44, &f.MOGrid45})
        EXPECT_EQ(g->Cells(3, 1), "typed") << g->Name().toStdString();
    dm1().SetSummaryItemYN(4837, QStringLiteral("Y"));
    SetKuchoTabs(f);
    EXPECT_EQ(ShownTabs(), (std::vector<int>{0, 1, 1, 1, 1, 0, 1, 0, 0, 0}));
}

TEST_F(HvacPage, TheDwellingPairsShowTheTypesWithDwellingsNumberedWithoutGaps) {
    CommitSample(0);
    // The sample: 43 × 3LDK and a management room.
    EXPECT_EQ(PairTags(), (std::vector<int>{0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0}));
    // A tag is a running number over the non-zero counts, not the count itself: 2, 3, 5, 0, 4
    // gives 1, 2, 3, 0, 4, the empty type being skipped without using up a number.
    const struct {
        const char* name;
        std::vector<int> counts; // building variables 101 .. 111
        std::vector<int> tags;
    } cases[] = {
        {"no 2LDK", {2, 3, 5, 0, 4, 1, 1, 0, 0, 0, 0}, {1, 2, 3, 0, 4, 5, 6, 0, 0, 0, 0}},
        {"every type", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"rooms but no dwellings", {0, 0, 0, 0, 0, 0, 0, 2, 0, 3, 1}, {0, 0, 0, 0, 0, 0, 0, 1, 0, 2, 3}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // All eleven counts are written, zeros included, so that nothing from the previous case
        // remains when the grids are rebuilt.
        for (int i = 0; i < 11; ++i)
            fm1().SetDListQty(100, 101 + i, k.counts[size_t(i)], 0, 0, QString());
        BuildKuchoGrids(fm1());
        EXPECT_EQ(PairTags(), k.tags);
        for (int i = 0; i < 11; ++i) {
            EXPECT_EQ(GetJuukoTypeCount(fm1(), 101 + i), k.counts[size_t(i)]);
            if (k.tags[size_t(i)] > 0) {
                // PairTags already ties the model column's width to the tag; this checks the count
                // column beside it, such as column 15 for i = 6.
                EXPECT_EQ(fm1().MOGrid41.ColWidth(3 + 2 * i), 30);
            }
        }
    }
}

TEST_F(HvacPage, TheDwellingTabTakesNoTypedModels) {
    CommitSample(0);
    TFm1& f = fm1();
    for (StringGrid* g : {&f.MOGrid41, &f.MOGrid41b})
        for (int c = 2; c < g->ColCount(); c += 2) {
            // Start from a combo editor and a length limit, so that the checks below pass only if
            // selecting the tab resets both.
            g->SetColumnEditor(c, edComboList);
            g->SetColumnEditLength(c, 20);
        }
    ASSERT_TRUE(f.PageControl4.UserSelectTab(1));
    for (StringGrid* g : {&f.MOGrid41, &f.MOGrid41b})
        for (int c = 2; c < g->ColCount(); c += 2) {
            EXPECT_EQ(g->ColumnAt(c).editor, edNormal) << c;
            EXPECT_EQ(g->ColumnAt(c).editLength, 0) << c;
        }
}

TEST_F(HvacPage, EachFloorTabStandsOnItsFirstEquipmentColumn) {
    CommitSample(2);
    TFm1& f = fm1();
    const struct {
        int tab;
        StringGrid *grid, *strip;
        int col;
    } cases[] = {
        {2, &f.MOGrid42, &f.MOGrid42_b, 6},
        {3, &f.MOGrid43, &f.MOGrid43_b, 4},
        {4, &f.MOGrid44, &f.MOGrid44_b, 5},
        {5, &f.MOGrid45, &f.MOGrid45_b, 6},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.tab);
        for (StringGrid* g : {k.grid, k.strip}) {
            if (g->RowCount() < 2) g->SetRowCount(2);
            if (g->ColCount() < 8) g->SetColCount(8);
            // Column 2 is none of the expected columns 4 to 6, so the selection has to be moved by
            // the tab change, in the grid and in its strip alike.
            g->SetCurrentCell(2, 1);
        }
        ASSERT_TRUE(f.PageControl4.UserSelectTab(k.tab));
        EXPECT_EQ(k.grid->Col(), k.col);
        EXPECT_EQ(k.strip->Col(), k.col);
    }
}

TEST_F(HvacPage, TheRemoteControlWiringChoiceSwitchesTheAutomaticControlItem) {
    CommitSample(1);
    TFm1& f = fm1();
    const auto item = [&] { return dm1().IsSummaryItemOn(4777); };
    // The steps run in order on one state. Row 2 is tried while the item is on, so its false is a
    // real switch-off; the last step uses index 0, which switches the item off in row 1 of
    // tmsC461, yet from tmsC471 it leaves the item on.
    const struct {
        StringGrid* grid;
        int row, index;
        bool on;
    } steps[] = {
        {&f.tmsC461, 1, 1, true},  {&f.tmsC461, 1, 0, false}, {&f.tmsC461, 1, 1, true},
        {&f.tmsC461, 2, 1, false}, {&f.tmsC461, 1, 1, true},  {&f.tmsC471, 1, 0, true},
    };
    for (const auto& s : steps) {
        ChangeKuchoCtrlSpec(f, *s.grid, s.row, s.index);
        EXPECT_EQ(item(), s.on) << s.grid->Name().toStdString() << " " << s.row << "/" << s.index;
    }
}

TEST_F(HvacPage, EveryTabChangeRefreshesTheSnowMeltingRows) {
    CommitSample(0);
    TFm1& f = fm1();
    // Both captions are blanked first, so the texts found afterwards must have been written by the
    // tab change.
    f.tmsC471.SetCells(0, 1, QString());
    f.tmsC471.SetCells(0, 4, QString());
    ASSERT_TRUE(f.PageControl4.UserSelectTab(1));
    EXPECT_EQ(f.tmsC471.Cells(0, 1), QString::fromUtf8("立樋ﾋｰﾀｰ  [ヶ所]"));
    EXPECT_EQ(f.tmsC471.Cells(0, 4), QString::fromUtf8("( 同上熱源種類 )"));
}

} // namespace
