/*
 * Checks how a materials frame edits, prices, totals and generates the lines of its grid. Each
 * test starts from the started program and a grid filled by hand, then clicks the frame's buttons
 * or types into cells as a user would and reads the cells back. Row 0 is left to the headings, and
 * the last row is where the total is expected, so row counts and row numbers in the checks go
 * together. Two tests use other lighting frames of the same window instead of the fixture's own,
 * and the generating test replaces the routine that fills the grid.
 */
#include "support/ProgramFixture.h"

#include "app/TFrameMu.h"

namespace {

// The water-supply frame with a few lines of work item 322 in its grid (rows 1 .. 4 and the total).
class Frame : public StartedProgramFixture {
protected:
    Frame() : frame(fm1().FrameMu304), grid(frame.tmsCGridMu) {
        grid.SetRowCount(6);
        const char* lines[][4] = {
            {"10322", " # 屋内給水設備工事", "322000", "3220"},
            {"11501", "SGP-VB 15", "322001", "3222"},
            {"15001", "仕切弁", "322002", "3222"},
            {"10770", "労務費1", "322003", "3223"},
        };
        // Line r goes into row r + 1, so the four lines fill rows 1 to 4 and row 5, the last of
        // six, stays free for the total.
        for (int r = 0; r < 4; ++r) {
            grid.SetCells(TFrameMu::ColCode, r + 1, lines[r][0]);
            grid.SetCells(TFrameMu::ColMei, r + 1, QString::fromUtf8(lines[r][1]));
            grid.SetCells(TFrameMu::ColNo, r + 1, lines[r][2]);
            grid.SetCells(TFrameMu::ColKno, r + 1, lines[r][3]);
        }
        grid.SetVisible(true);
    }
    QString cell(int col, int row) { return grid.Cells(col, row); }

    // The grid reference is initialised from this one, so the frame must stay declared first.
    TFrameMu& frame;
    StringGrid& grid;
};

TEST_F(Frame, TheHeadingLineCannotBeEditedByRows) {
    grid.SetRow(1);
    // The copy click on the heading must store nothing, or the paste on row 2 further down would
    // add a row.
    for (SpeedButton* b : {&frame.Btn05S, &frame.Btn06D, &frame.Btn07C, &frame.Btn08V})
        b->Click();
    EXPECT_EQ(grid.RowCount(), 6);
    EXPECT_EQ(cell(TFrameMu::ColCode, 1), "10322");
    // Pasting before anything was copied does nothing either.
    grid.SetRow(2);
    frame.Btn08V.Click();
    EXPECT_EQ(grid.RowCount(), 6);
}

TEST_F(Frame, AddedAndPastedLinesStayInTheWorkItem) {
    grid.SetRow(3);
    frame.Btn05S.Click();
    // The blank line goes in at the cursor and pushes 15001 down to row 4. It takes the numbers
    // 322001 and 3222, which row 2 above it holds, not the 322002 of the line it displaced.
    EXPECT_EQ(grid.RowCount(), 7);
    EXPECT_EQ(cell(TFrameMu::ColCode, 3), "");
    EXPECT_EQ(cell(TFrameMu::ColNo, 3), "322001");
    EXPECT_EQ(cell(TFrameMu::ColKno, 3), "3222");
    frame.Btn06D.Click();
    EXPECT_EQ(cell(TFrameMu::ColCode, 3), "15001");
    frame.Btn07C.Click();
    grid.SetRow(2);
    frame.Btn08V.Click();
    EXPECT_EQ(cell(TFrameMu::ColCode, 2), "15001");
    EXPECT_EQ(cell(TFrameMu::ColMei, 2), QString::fromUtf8("仕切弁"));
    // A pasted line brings its own number along: 322002 stays, although 322001 was in this row
    // before.
    EXPECT_EQ(cell(TFrameMu::ColNo, 2), "322002");
    EXPECT_EQ(cell(TFrameMu::ColCode, 3), "11501");
    // Moving: the last line above the total row, and no further.
    frame.Btn04L.Click();
    // One line added, one deleted and one pasted leave 7 rows, so the last line is row 5 and the
    // total row 6.
    EXPECT_EQ(grid.Row(), grid.RowCount() - 2);
    frame.Btn03N.Click();
    EXPECT_EQ(grid.Row(), grid.RowCount() - 2);
    frame.Btn01F.Click();
    frame.Btn02P.Click();
    EXPECT_EQ(grid.Row(), 1);
}

TEST_F(Frame, ACodeTypedIntoALineTakesTheMaterialAndTheProjectPrice) {
    // The rate is read from this remark, so it must be in place before the code is typed; the
    // price would not come to 1694 without the 0.70.
    grid.SetCells(TFrameMu::ColBiko, 2, " (13) 0.70 b");
    ASSERT_TRUE(grid.UserEditCell(TFrameMu::ColCode, 2, "11501"));
    EXPECT_EQ(cell(TFrameMu::ColMei, 2), QString::fromUtf8("塩ﾋﾞSGP-VB 15"));
    EXPECT_EQ(cell(TFrameMu::ColTai, 2), QString::fromUtf8("ｍ"));
    EXPECT_EQ(cell(TFrameMu::ColBu, 2), "0.093");
    EXPECT_EQ(cell(TFrameMu::ColTan, 2), "1694"); // 2,420 × the steel-pipe rate 0.7
    EXPECT_EQ(cell(TFrameMu::ColBiko, 2), QString::fromUtf8("･(13)  0.70 b"));
    ASSERT_TRUE(grid.UserEditCell(TFrameMu::ColSu, 2, "10"));
    // 10 × 1694 gives 16940 and 10 × 0.093 gives 0.930. The line's amount is written plain, the
    // total in row 5 with separators.
    EXPECT_EQ(cell(TFrameMu::ColKin, 2), "16940");
    EXPECT_EQ(cell(TFrameMu::ColNin, 2), "0.930");
    EXPECT_EQ(cell(TFrameMu::ColKin, 5), "16,940");
    // A price typed as 0 empties the amount and, once left, itself.
    ASSERT_TRUE(grid.UserEditCell(TFrameMu::ColTan, 2, "0"));
    EXPECT_EQ(cell(TFrameMu::ColKin, 2), "");
    grid.SetCurrentCell(TFrameMu::ColMei, 2);
    EXPECT_EQ(cell(TFrameMu::ColTan, 2), "");
    EXPECT_EQ(cell(TFrameMu::ColKin, 5), "0");
}

// A lump-sum line carries its whole amount as its price: a large building's passes 2^31 yen.
TEST_F(Frame, APriceBeyondTwoToThe31TimesTheQuantity) {
    // Doubled, this gives 5,910,858,000, which does not fit 32 bits even unsigned, so both the
    // product and the sum need a wider type. The typed separators must be accepted too.
    ASSERT_TRUE(grid.UserEditCell(TFrameMu::ColTan, 2, "2,955,429,000"));
    ASSERT_TRUE(grid.UserEditCell(TFrameMu::ColSu, 2, "2"));
    EXPECT_EQ(cell(TFrameMu::ColKin, 2), "5910858000");
    EXPECT_EQ(cell(TFrameMu::ColKin, 5), "5,910,858,000");
}

TEST_F(Frame, APanelPartIsPricedInItsPanelNotOnItsOwnLine) {
    TFrameMu& panel = fm1().FrameMu504;
    StringGrid& g = panel.tmsCGridMu;
    g.SetRowCount(4);
    g.SetCells(TFrameMu::ColNo, 1, "532005");
    g.SetCells(TFrameMu::ColKin, 1, "120000");
    g.SetCells(TFrameMu::ColNo, 2, "532006");
    g.SetVisible(true);
    ASSERT_TRUE(g.UserEditCell(TFrameMu::ColCode, 2, "37851"));
    EXPECT_EQ(g.Cells(TFrameMu::ColMei, 2), "ELB1P50A");
    ASSERT_TRUE(g.UserEditCell(TFrameMu::ColSu, 2, "4"));
    EXPECT_EQ(g.Cells(TFrameMu::ColKin, 2), "");
    EXPECT_EQ(g.Cells(TFrameMu::ColNin, 2), "");
    // Row 3 is the total: it stays at the 120,000 of row 1, since the part's quantity of 4 adds no
    // amount.
    EXPECT_EQ(g.Cells(TFrameMu::ColKin, 3), "120,000");
}

TEST_F(Frame, GeneratingAsksThenShowsTheWorkItemWithItsTotal) {
    grid.SetVisible(false);
    dm1().SetModuleRoutine(322, [&] {
        grid.SetFilterActive(false);
        dm1().ClearModuleRows(&grid, 322);
        for (const char* amount : {"20000", "5000"}) {
            // Inserting at the last row pushes the total down, so the new line is then at
            // RowCount() - 2.
            grid.InsertRows(grid.RowCount() - 1, 1);
            grid.SetCells(TFrameMu::ColKin, grid.RowCount() - 2, amount);
            grid.SetCells(TFrameMu::ColKno, grid.RowCount() - 2, "3222");
        }
    });
    // The answer has to be queued before the click, because the question is asked while the click
    // runs.
    services().messages.QueueAnswer(ModalResult::No);
    frame.ShBtnMu2.Click();
    EXPECT_FALSE(grid.Visible());
    services().messages.QueueAnswer(ModalResult::Yes);
    frame.ShBtnMu2.Click();
    EXPECT_EQ(services().messages.Texts().last(),
              QString::fromUtf8("内訳の生成をします。\r\n\r\n  よろしいですか ？ "));
    ASSERT_TRUE(grid.Visible());
    EXPECT_EQ(frame.ShBtnMu.Caption(), QString::fromUtf8("明細非表示"));
    // Heading row, two generated lines and the total; 20000 + 5000 makes the 25,000 below.
    EXPECT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(cell(1, 3), QString::fromUtf8(".計"));
    EXPECT_EQ(cell(TFrameMu::ColKin, 3), "25,000");
    EXPECT_EQ(fm1().ShownFrameTag, 304);
    // The show button hides it again.
    frame.ShBtnMu.Click();
    EXPECT_FALSE(grid.Visible());
    EXPECT_EQ(frame.ShBtnMu.Caption(), QString::fromUtf8("明細表示"));
}

TEST_F(Frame, AGridOfThreeRowsOrFewerShowsNoTotal) {
    grid.SetVisible(false);
    grid.SetRowCount(3);
    grid.SetCells(TFrameMu::ColKno, 1, "3222");
    grid.SetCells(TFrameMu::ColKin, 1, "700");
    frame.ShBtnMu.Click();
    ASSERT_TRUE(grid.Visible());
    // The 700 in row 1 would give a total if one were written; four rows, as in the generating
    // test, are enough for it.
    EXPECT_EQ(cell(1, grid.RowCount() - 1), "");
    EXPECT_EQ(cell(TFrameMu::ColKin, grid.RowCount() - 1), "");
}

TEST_F(Frame, TheOfficesTwoLightingFramesAreKeptEqual) {
    fm1().Panel_yoto.SetCaption(QString::fromUtf8("【事務所･営業所】"));
    // Five rows must leave the twin alone and six must copy. The twin is reset to "old" in each
    // pass, so the result comes from that pass's leave event.
    for (int rows : {5, 6}) {
        StringGrid& source = fm1().FrameMu502.tmsCGridMu;
        StringGrid& twin = fm1().FrameMu503.tmsCGridMu;
        twin.SetRowCount(2);
        twin.SetCells(TFrameMu::ColMei, 1, "old");
        source.SetRowCount(rows);
        source.SetCells(TFrameMu::ColMei, 1, "copied");
        source.SetCells(TFrameMu::ColKno, 1, "5472"); // a fixture, as both frames choose
        source.SetVisible(true);
        source.SetFocus();
        source.UserLeave();
        EXPECT_EQ(twin.Cells(TFrameMu::ColMei, 1), QString(rows > 5 ? "copied" : "old")) << rows << " rows";
    }
}

} // namespace
