#include "support/ProgramFixture.h"

namespace {

// The program started on the apartment sample, as a user starts it.
class Wizard : public StartedProgramFixture {
protected:
    Wizard() {
        fm1().OnCommitStep = [this](const QString& step) { steps << step; };
    }

    int page() { return fm1().WizTb1.ActivePageIndex(); }
    bool lit(const TShineBtn& b) { return b.VisualState() == TShineBtn::vsDown; }

    QStringList steps;
};

const QStringList kOutlineCommit = {"ClearEquipmentGrids", "BuildFloorGrid",   "LayoutEiseiGrids",
                                    "LayoutKuchoGrids",    "LayoutDenkiGrids", "BuildFloorTableFromOutline"};
const QStringList kAreaCommit = {"SetDefaultWorkItems",
                                 "RecalcAfterMenseki",
                                 "StoreFloorTableItems",
                                 "FinishFloorTable",
                                 "SetJuukoKiguDefaults",
                                 "SetKyusuiHaisuiDefaults",
                                 "SetHeaterPlaceDefaults",
                                 "SetJuukoKuchoDefaults",
                                 "CalcKyusuiSystem",
                                 "SetDenkiDefaults",
                                 "CalcFireBoxCounts",
                                 "CalcHydrantPump",
                                 "CalcStandpipeBoosterPump",
                                 "CalcSprinklerPump",
                                 "SetEiseiTabs",
                                 "RefreshJuukoKiguGrid",
                                 "SetKuchoTabs",
                                 "BuildKuchoGrids",
                                 "SetDenkiTabs",
                                 "BuildLightingGrids",
                                 "CalcKahoQuantities",
                                 "FillPowerLoadList",
                                 "CalcJusinLoad",
                                 "ChooseHikiType",
                                 "RecalcTrunkLines",
                                 "CalcKahoQuantities",
                                 "FillHosoSpeakers",
                                 "BuildKaiLightTable"};

TEST_F(Wizard, TheTradeStepsOpenOnceTheAreasHaveBeenShown) {
    EXPECT_EQ(page(), 0);
    EXPECT_TRUE(lit(fm1().shBtn1));
    for (TShineBtn* b : {&fm1().shBtn3, &fm1().shBtn4, &fm1().shBtn5})
        EXPECT_FALSE(b->Enabled());
    EXPECT_FALSE(fm1().spBtnPrev.Enabled());
    EXPECT_TRUE(fm1().spBtnNext.Enabled());
    fm1().spBtnNext.Click();
    EXPECT_EQ(page(), 1);
    EXPECT_TRUE(lit(fm1().shBtn2));
    EXPECT_FALSE(lit(fm1().shBtn1));
    for (TShineBtn* b : {&fm1().shBtn3, &fm1().shBtn4, &fm1().shBtn5})
        EXPECT_TRUE(b->Enabled());
    EXPECT_TRUE(fm1().spBtnPrev.Enabled());
    // The sample's floor table is there, with its total row.
    EXPECT_GT(fm1().MOGrid1.RowCount(), 10);
    EXPECT_TRUE(fm1().MOGrid1.FloatingFooterVisible());
    // An outline edit closes them again until the areas are shown once more.
    fm1().shBtn1.Click();
    fm1().tmsCGrid0.UserEditCell(1, 9, "2000");
    for (TShineBtn* b : {&fm1().shBtn3, &fm1().shBtn4, &fm1().shBtn5})
        EXPECT_FALSE(b->Enabled());
}

TEST_F(Wizard, NextWalksTheTradeTabsAndStopsOnTheEmptyPage) {
    fm1().shBtn2.Click();
    fm1().shBtn5.Click();
    EXPECT_EQ(page(), 4);
    EXPECT_EQ(fm1().PageControl5.ActivePageIndex(), 0);
    EXPECT_TRUE(fm1().TabE_main.Highlighted());
    // Only the summary tab is visible without work items: the next visible tab is the first again.
    for (int i = 1; i < fm1().PageControl5.PageCount(); ++i)
        fm1().PageControl5.Pages(i)->SetTabVisible(false);
    fm1().PageControl5.Pages(9)->SetTabVisible(true);
    fm1().spBtnNext.Click();
    EXPECT_EQ(page(), 4);
    EXPECT_EQ(fm1().PageControl5.ActivePageIndex(), 9);
    fm1().spBtnNext.Click();
    EXPECT_EQ(page(), 5);
    EXPECT_FALSE(fm1().spBtnNext.Enabled());
    fm1().spBtnPrev.Click();
    EXPECT_EQ(page(), 4);
    // The materials step: Next disabled, Prev without effect, and nothing of the outline marked
    // changed.
    fm1().kFlgMd = false;
    fm1().shBtn8.Click();
    EXPECT_EQ(page(), 6);
    EXPECT_FALSE(fm1().kFlgMd);
    EXPECT_FALSE(fm1().spBtnNext.Enabled());
    fm1().spBtnPrev.Click();
    EXPECT_EQ(page(), 6);
}

TEST_F(Wizard, LeavingTheOutlineCommitsItThenTheAreasInTheirOrder) {
    fm1().shBtn2.Click();
    // The apartment house's dwelling columns hold no counts yet: they are laid out first.
    EXPECT_EQ(steps, kOutlineCommit + QStringList{"RefreshJuukoColumns"} + kAreaCommit);
    EXPECT_FALSE(fm1().kFlgMe);
    EXPECT_FALSE(fm1().kFlgMd);
    // Without a change nothing is committed again; the check box forces the area chain once.
    steps.clear();
    fm1().shBtn1.Click();
    fm1().shBtn2.Click();
    fm1().shBtn3.Click();
    EXPECT_TRUE(steps.isEmpty()) << steps.join(',').toStdString();
    fm1().shBtn2.Click();
    fm1().ChkCalc.SetChecked(true);
    // The first commit gave the dwelling columns their runs from the intake; columns without them
    // are laid out again.
    for (int c = fm1().ggNo1; c < fm1().MOGrid1_b.ColCount(); ++c)
        fm1().MOGrid1_b.SetCells(c, 1, QString());
    fm1().shBtn3.Click();
    EXPECT_EQ(steps, QStringList{"RefreshJuukoColumns"} + kAreaCommit);
    EXPECT_FALSE(fm1().ChkCalc.Checked());
}

TEST_F(Wizard, ACleanAreaCommitWithClearedTotalsShowsZeroAmounts) {
    fm1().shBtn2.Click();
    StringGrid& g = fm1().MOGrid30;
    g.SetCells(2, 3, "屋外給水");
    g.SetCells(7, 3, "123000");
    g.SetCells(6, 3, "35");
    g.SetCells(7, 20, "5000"); // a row without a name keeps no amount
    fm1().kFlgCL = true;
    steps.clear();
    fm1().shBtn3.Click();
    EXPECT_EQ(steps, QStringList{"ClearSummaryAmounts"});
    EXPECT_EQ(g.Cells(7, 3), "0");
    EXPECT_EQ(g.Cells(6, 3), "");
    EXPECT_EQ(g.Cells(7, 20), "");
}

TEST_F(Wizard, AChangedOutlineAsksBeforeItIsRecalculated) {
    fm1().shBtn2.Click(); // the first commit clears the change flags
    fm1().shBtn1.Click();
    fm1().tmsCGrid0.UserEditCell(1, 11, "20"); // a short side: the layout must be recalculated
    EXPECT_TRUE(fm1().kFlgLt);
    services().messages.Clear();
    services().messages.QueueAnswer(ModalResult::No);
    steps.clear();
    fm1().shBtn2.Click();
    ASSERT_EQ(services().messages.Shown().size(), 1u);
    EXPECT_EQ(services().messages.Texts().first(),
              QString::fromUtf8("変更がありました。\r\n\r\n 再計算をしても宜しいですか。？"));
    EXPECT_FALSE(services().messages.Shown().front().positioned);
    // No: neither the outline nor the areas, which it did not touch, are committed.
    EXPECT_TRUE(steps.isEmpty()) << steps.join(',').toStdString();
}

} // namespace
