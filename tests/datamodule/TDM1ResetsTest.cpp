// The resets of a new outline: equipment grids, frame choices, a grid before a file is loaded.
#include "support/ProgramFixture.h"

#include "app/TFrameMu.h"

namespace {

using Resets = ProgramFixture;

// Clearing drops the data cells but leaves MOGrid51 its six rows and the header of column 2.
TEST_F(Resets, ANewOutlineEmptiesTheEquipmentGridsButKeepsTheirShape) {
    TFm1& f = fm1();
    f.MOGrid51.SetRowCount(6);
    f.MOGrid51.SetHeader(2, "5LDK");
    f.MOGrid51.SetCells(2, 5, "40A");
    f.MOGrid55.SetRowCount(4);
    f.MOGrid55.SetCells(1, 3, "x");
    f.MOGrid52tmp.SetColCount(12);
    // MOGrid52tmp is treated differently: its text goes from row 0 as well as from row 2, and its
    // width returns to 90 columns, whatever it was before (here 12).
    f.MOGrid52tmp.SetRowCount(3);
    f.MOGrid52tmp.SetCells(4, 0, "7");
    f.MOGrid52tmp.SetCells(4, 2, "7");
    // Con2 is ticked first so that the final check on Con1 shows a real change back and not just
    // the starting state.
    f.Con2.SetChecked(true);
    dm1().ClearEquipmentGrids();
    EXPECT_EQ(f.MOGrid51.RowCount(), 6);
    EXPECT_EQ(f.MOGrid51.Header(2), "5LDK");
    EXPECT_EQ(f.MOGrid51.Cells(2, 5), "");
    EXPECT_EQ(f.MOGrid55.Cells(1, 3), "");
    EXPECT_EQ(f.MOGrid52tmp.ColCount(), 90);
    EXPECT_EQ(f.MOGrid52tmp.Cells(4, 0), "");
    EXPECT_EQ(f.MOGrid52tmp.Cells(4, 2), "");
    EXPECT_TRUE(f.Con1.Checked());
}

TEST_F(Resets, FrameChoicesThatTheProgramDoesNotOfferAreDisabled) {
    struct Case {
        const char* use;
        bool apartmentChoice; // button 3 of the common-area lighting frame
        bool careChoice;      // button 2 of the next frame
    } cases[] = {
        {"【集合住宅】", true, false}, {"【事務所】", false, false}, {"【老人介護施設】", false, true}};
    for (const Case& c : cases) {
        fm1().Panel_yoto.SetCaption(QString::fromUtf8(c.use));
        // The form lives through all three cases, so every button is enabled again first;
        // otherwise a button disabled for one building use could pass as the result of the next.
        for (TFrameMu* frame : {&fm1().FrameMu510, &fm1().FrameMu511})
            for (int b = 0; b < 4; ++b)
                frame->RadioGroupMu.SetButtonEnabled(b, true);
        TDM1::DisableFrameChoices(fm1());
        EXPECT_EQ(fm1().FrameMu510.RadioGroupMu.ButtonEnabled(3), c.apartmentChoice) << c.use;
        EXPECT_EQ(fm1().FrameMu511.RadioGroupMu.ButtonEnabled(2), c.careChoice) << c.use;
    }
    // Buttons 1 and 2 must exist before their being disabled says anything about the choices.
    ASSERT_GT(fm1().FrameMu301.RadioGroupMu.Items().size(), 2);
    EXPECT_TRUE(fm1().FrameMu301.RadioGroupMu.ButtonEnabled(0));
    EXPECT_FALSE(fm1().FrameMu301.RadioGroupMu.ButtonEnabled(1));
    EXPECT_FALSE(fm1().FrameMu301.RadioGroupMu.ButtonEnabled(2));
}

// With true, row 0 and column 0 survive as captions: "3,0" and "0,4" stay while the cells from
// (1,1) to (3,4) are emptied. With false, the captions go too and the grid shrinks to 2 by 2.
TEST(ResetGridCells, DataOnlyKeepsTheSizeAndTheCaptions) {
    StringGrid grid(QStringLiteral("g"));
    grid.SetColCount(4);
    grid.SetRowCount(5);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 4; ++c)
            grid.SetCells(c, r, QStringLiteral("%1,%2").arg(c).arg(r));
    TDM1::ResetGridCells(grid, true);
    EXPECT_EQ(grid.RowCount(), 5);
    EXPECT_EQ(grid.ColCount(), 4);
    EXPECT_EQ(grid.Cells(3, 0), "3,0");
    EXPECT_EQ(grid.Cells(0, 4), "0,4");
    EXPECT_EQ(grid.Cells(1, 1), "");
    EXPECT_EQ(grid.Cells(3, 4), "");
    TDM1::ResetGridCells(grid, false);
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.ColCount(), 2);
    EXPECT_EQ(grid.Cells(0, 0), "");
    EXPECT_EQ(grid.Cells(1, 1), "");
}

} // namespace
