// File ▸ 新規作成 after a whole project: each sample property generated with every work item on and
// the unit cost per tsubo, then a new project started from the File menu. The three trade summaries
// show what they show at a start, cell for cell, and again after the outline and areas are
// committed and the trades generated. The areas committed again in the same project (the
// recalculation check box) bring the summaries back to the defaults just as cleanly.
#include "AcceptanceWalk.h"

#include <QCheckBox>

namespace {

class NewProject : public AcceptanceWalk, public ::testing::WithParamInterface<int> {
protected:
    void CommitOutlineAndAreas() {
        for (const char* step : {"shBtn2", "shBtn3"})
            Press(step);
    }
};

TEST_P(NewProject, EverySummaryShowsWhatItShowsAtAStart) {
    const int kind = GetParam();
    if (kind != 0) WriteIniUse(kind);
    ShowWindow();
    ASSERT_EQ(fm1().gYotoIdx, kind);
    const auto atStart = Summaries();
    const QString basisAtStart = fm1().gCmbTxt;
    CommitOutlineAndAreas();
    const auto committed = SummariesOnTheirPages();
    GenerateEveryTrade();
    const auto generated = SummariesOnTheirPages();

    // Every work item on and generated, then the areas committed again with the recalculation
    // check box: the work items are back at their defaults, with nothing of the amounts before.
    const auto everyItemGenerated = [this] {
        for (const TradePage& page : kTradePages) {
            SwitchEveryItemOn(page);
            Press(page.generate);
        }
    };
    everyItemGenerated();
    Press("shBtn2");
    auto* recalculate = window->findChild<QCheckBox*>(QStringLiteral("ChkCalc"));
    ASSERT_NE(recalculate, nullptr);
    recalculate->click();
    ASSERT_TRUE(fm1().ChkCalc.Checked());
    Press("shBtn3");
    EXPECT_EQ(Differences(committed, SummariesOnTheirPages()), "");

    // The project left behind: every work item on and generated, its unit costs per tsubo.
    everyItemGenerated();
    StringGrid& electrical = fm1().MOGrid50;
    electrical.UserClickCell(6, 0);
    ASSERT_TRUE(electrical.RequestEditor(6, 0).editable);
    ASSERT_TRUE(electrical.UserSelectCombo(6, 0, 1));
    ASSERT_EQ(fm1().MOGrid30.Cells(6, 0), QStringLiteral("坪単価"));

    services().messages.QueueAnswer(ModalResult::Yes); // the new project's question
    Trigger("FileNew1");
    EXPECT_EQ(Differences(atStart, Summaries()), "");
    EXPECT_EQ(fm1().gCmbTxt, basisAtStart);
    CommitOutlineAndAreas();
    EXPECT_EQ(Differences(committed, SummariesOnTheirPages()), "");
    GenerateEveryTrade();
    EXPECT_EQ(Differences(generated, SummariesOnTheirPages()), "");
}

INSTANTIATE_TEST_SUITE_P(EverySample, NewProject, ::testing::Values(0, 1, 2));

} // namespace
