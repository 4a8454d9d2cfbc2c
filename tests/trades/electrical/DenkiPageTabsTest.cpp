// The tabs of the electrical page that the switched-on work items show, and the set-ups that run
// when the user opens a tab.
#include "platform/Colors.h"
#include "trades/electrical/ElectricalFixture.h"
#include "trades/electrical/common/DenkiPage.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class DenkiPageTabs : public ElectricalFixture {
protected:
    // Every work item off but those of the rows given, then the tabs decided again.
    std::set<int> TabsWith(std::initializer_list<int> rows) {
        StringGrid& g = fm1().MOGrid50;
        for (int row = 3; row <= 25; ++row)
            g.SetCells(1, row, QStringLiteral("N"));
        for (int row : rows)
            g.SetCells(1, row, QStringLiteral("Y"));
        SetDenkiTabs(fm1());
        std::set<int> shown;
        for (int i = 1; i < fm1().PageControl5.PageCount(); ++i)
            if (fm1().PageControl5.Pages(i)->TabVisible()) shown.insert(i);
        return shown;
    }
};

TEST_F(DenkiPageTabs, SwitchedOnWorkItemsShowTheirTabs) {
    Commit(0);
    EXPECT_EQ(TabsWith({}), std::set<int>{});
    EXPECT_EQ(TabsWith({8}), (std::set<int>{1, 3})); // 541 in an apartment house
    EXPECT_EQ(TabsWith({19}), std::set<int>{11});    // 596 alone
    EXPECT_EQ(TabsWith({24}), std::set<int>{7});     // 595 without 523
    EXPECT_EQ(TabsWith({3, 4, 5, 6, 7}), (std::set<int>{4, 6, 7, 8}));
}

TEST_F(DenkiPageTabs, OfficeLightingShowsTheOfficeTabs) {
    Commit(1);
    EXPECT_EQ(TabsWith({8}), (std::set<int>{2, 3}));
    EXPECT_EQ(TabsWith({9, 20}), (std::set<int>{2, 3, 12}));
}

TEST_F(DenkiPageTabs, OpeningATabSetsItUp) {
    Commit(1);
    TFm1& f = fm1();
    TabsWith({3, 5, 7, 21});
    f.PageControl5.SetActivePageIndex(0);
    // The power list: zero units greyed, a total of 0 on the button face.
    ASSERT_TRUE(f.PageControl5.UserSelectTab(4));
    EXPECT_EQ(f.MOGrid54.CellFontColor(2, 3), ColorFromBgr(clSilver)); // no sewage pumps
    EXPECT_EQ(f.MOGrid54.CellFontColor(3, 3), ColorFromBgr(clBtnFace));
    EXPECT_EQ(f.MOGrid54.CellFontColor(3, 4), ColorFromBgr(clWindowText)); // the air conditioning
    // The substation tab of an office: the other uses' pictures, the unused ones hidden; with a
    // cubicle its rows are open.
    ASSERT_TRUE(f.PageControl5.UserSelectTab(6));
    EXPECT_FALSE(f.Image52_3.Visible());
    EXPECT_TRUE(f.Image52_2.Visible());
    EXPECT_FALSE(f.tmsC511.CellReadOnly(1, 10));
    EXPECT_FALSE(f.tmsC512.CellReadOnly(5, 9));
    // Lightning protection: choice 1 opens rows 2-10 but row 8, choice 2 all of them.
    for (auto [choice, row8] : {std::pair{1, true}, std::pair{2, false}}) {
        Choice(f.tmsC565, 1, choice);
        f.PageControl5.SetActivePageIndex(0);
        ASSERT_TRUE(f.PageControl5.UserSelectTab(13));
        EXPECT_FALSE(f.tmsC565.CellReadOnly(1, 2)) << choice;
        EXPECT_EQ(f.tmsC565.CellReadOnly(1, 8), row8) << choice;
    }
}

} // namespace
