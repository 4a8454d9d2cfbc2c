/*
 * Turns frame tags, tab indexes and work item numbers into filter texts, summary rows, headings,
 * frames and grids, and checks what TDM1 then does with a frame's grid. Lookups that need no form
 * are called statically, while tests on the Frames fixture go through dm1() and read the results
 * from the form fm1(). Some lookups depend on the building use in the caption of Panel_yoto at the
 * moment of the call, so a test sets the caption first and then asks again. Unknown numbers are
 * part of the contract: depending on the lookup they give -1, a default row, an empty text or
 * nullptr.
 */
#include "support/ProgramFixture.h"

#include "app/TFrameMu.h"
#include "platform/StringGrid.h"

namespace {

using Frames = ProgramFixture;

// A line's key is the work item times ten plus a digit: 321 covers 3210 to 3216, and the summary
// key 3217 joins the range when the flag is true.
TEST(KnoFilter, TextsWithAndWithoutTheSummaryKey) {
    EXPECT_EQ(TDM1::KnoFilterText(321, true), ">=3210 & <=3217");
    EXPECT_EQ(TDM1::KnoFilterText(321, false), ">=3210 & <=3216");
    EXPECT_EQ(TDM1::KnoFilterText(500, false), ">=5000 & <=5006");
}

// The choices follow no formula: tag 304 gives 322 at index 0 and 321 at index 1. An index past
// the choices, a negative index and an unknown tag all give -1.
TEST(ModuleMaps, FrameChoicesGiveTheirWorkItems) {
    struct Case {
        int tag, index, module;
    } cases[] = {
        {300, 5, 300}, {301, 2, 327}, {304, 0, 322}, {304, 1, 321}, {304, 2, -1},
        {305, 2, 354}, {307, 5, 349}, {307, 6, -1},  {406, 3, 477}, {408, 0, 475},
        {510, 3, 585}, {512, 1, -1},  {515, 0, -1},  {999, 0, -1},  {304, -1, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TDM1::ModuleOfFrame(c.tag, c.index), c.module) << c.tag << "/" << c.index;
}

TEST(ModuleMaps, SummaryRowsAndPickerTrades) {
    EXPECT_EQ(TDM1::GetModuleSummaryRow(321), 3);
    EXPECT_EQ(TDM1::GetModuleSummaryRow(591), 25);
    EXPECT_EQ(TDM1::GetModuleSummaryRow(344), 2);
    // An unknown item falls back to row 2, which 344 gives as well, so a result of 2 does not show
    // that the item is known.
    EXPECT_EQ(TDM1::GetModuleSummaryRow(999), 2);
    struct Case {
        int tag, trade;
    } cases[] = {{31, 3}, {936, 3}, {34, 0}, {412, 4}, {945, 4}, {406, 0}, {53, 5}, {503, 5}, {954, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(TDM1::TradeOfFrameMgTag(c.tag), c.trade) << c.tag;
}

TEST_F(Frames, HeadingsArePaddedTo27Bytes) {
    int row = 0;
    QString text;
    // The width counts half-width kana as one byte and kanji as two. Counting the 14 characters
    // instead would add 13 blanks and push the columns out of line.
    dm1().GetModuleHeading(343, row, text);
    EXPECT_EQ(row, 13);
    EXPECT_EQ(text, QString::fromUtf8(" # ｽﾌﾟﾘﾝｸﾗ設備工事") + QString(9, ' ')); // 18 bytes + 9 blanks
    dm1().GetModuleHeading(551, row, text);
    EXPECT_TRUE(text.startsWith(QString::fromUtf8(" # 電話配管設備工事"))); // the apartment house
    fm1().Panel_yoto.SetCaption(QString::fromUtf8("【事務所･営業所】"));
    dm1().GetModuleHeading(551, row, text);
    EXPECT_TRUE(text.startsWith(QString::fromUtf8(" # 電話設備工事  ")));
    // Both outputs are overwritten for an unknown item, so nothing of the heading of 551 is left
    // in them.
    dm1().GetModuleHeading(999, row, text);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(text, "");
}

TEST_F(Frames, FramesAndGridsOfWorkItemsByBuildingUse) {
    EXPECT_EQ(dm1().FrameOfModule(547), &fm1().FrameMu501);
    EXPECT_EQ(dm1().FrameOfModule(327), &fm1().FrameMu301);
    fm1().Panel_yoto.SetCaption(QString::fromUtf8("【事務所･営業所】"));
    // The office's lighting fixtures have their own frame but are written into the sockets' grid.
    EXPECT_EQ(dm1().FrameOfModule(547), &fm1().FrameMu503);
    EXPECT_EQ(dm1().BreakdownGridOfModule(547), &fm1().FrameMu502.tmsCGridMu);
    EXPECT_EQ(dm1().FrameOfModule(327), &fm1().FrameMu303);
    // Not every work item writes into a frame: the breakdown of 400 is a grid of the form itself.
    EXPECT_EQ(dm1().BreakdownGridOfModule(400), &fm1().MOGrid40);
    EXPECT_EQ(dm1().FrameOfModule(999), nullptr);
    EXPECT_EQ(dm1().BreakdownGridOfModule(999), nullptr);
    EXPECT_EQ(dm1().FrameGridOfTag(517), &fm1().FrameMu517.tmsCGridMu);
    EXPECT_EQ(dm1().FrameGridOfTag(500), &fm1().MOGrid50);
    // Tag 408 has a work item at index 0 (475) but no grid, so callers must expect nullptr even
    // for a tag that ModuleOfFrame knows.
    EXPECT_EQ(dm1().FrameGridOfTag(408), nullptr);
}

TEST_F(Frames, SummaryAndBreakdownGridsAreNotFoundByTag) {
    EXPECT_EQ(dm1().GridByTag(30), nullptr);
    EXPECT_EQ(dm1().GridByTag(50), nullptr);
    // The breakdown grids 511 and 512 do not hide the specification grids of those numbers.
    EXPECT_EQ(dm1().GridByTag(511), &fm1().tmsC511);
    EXPECT_EQ(dm1().GridByTag(512), &fm1().tmsC512);
    EXPECT_EQ(dm1().GridByTag(31), &fm1().MOGrid31);
    // Project files find every frame's grid by its name and its frame's number.
    int grids = 0;
    // The frames' grids share one name, so a name alone cannot tell them apart.
    for (Component* c : fm1().Registry().All())
        if (c->Name() == "tmsCGridMu") ++grids;
    EXPECT_EQ(grids, 32);
    EXPECT_NE(fm1().Registry().Find("MOGrid30"), nullptr);
}

TEST(FindRowByText, LastMatchOfTheDataRows) {
    StringGrid grid;
    grid.SetColCount(3);
    grid.SetRowCount(6);
    for (int row : {1, 3, 5})
        grid.SetCells(2, row, "x"); // row 5 is the last row: never searched
    grid.SetCells(2, 0, "x");
    EXPECT_EQ(TDM1::FindRowByText(grid, "x", 2), 3);
    // Rows 2 and 4 are empty in this column, yet an empty text matches nothing. 0 can mean "not
    // found" because the header row is no valid result.
    EXPECT_EQ(TDM1::FindRowByText(grid, "", 2), 0);
    EXPECT_EQ(TDM1::FindRowByText(grid, "x", 3), 0);
    EXPECT_EQ(TDM1::FindRowByText(grid, "y", 2), 0);
}

TEST_F(Frames, RefilterShowsOneWorkItemAndTotalsIt) {
    StringGrid& grid = fm1().FrameMu304.tmsCGridMu;
    // The header and the total row. Each added line goes into the row before the last, which keeps
    // the last one free for the total.
    grid.SetRowCount(2);
    const struct {
        const char* kin;
        int kno;
    } lines[] = {{"1,000", 3220}, {"2,500", 3212}, {"700", 3222}, {"99", 3217}};
    for (const auto& l : lines) {
        grid.SetRowCount(grid.RowCount() + 1);
        grid.SetCells(TFrameMu::ColKin, grid.RowCount() - 2, l.kin);
        grid.SetCells(TFrameMu::ColKno, grid.RowCount() - 2, QString::number(l.kno));
    }
    // Keys 3220 to 3226 pass, so the header, two lines and the total remain: 1,000 + 700 = 1,700.
    dm1().RefilterFrame(fm1().FrameMu304, 304, 0); // 322
    EXPECT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(grid.Cells(TFrameMu::ColKin, 3), "1,700");
    dm1().RefilterFrame(fm1().FrameMu304, 304, 1); // 321: the summary key 3217 is no line
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(grid.Cells(TFrameMu::ColKin, 2), "2,500");
    // Writing the total again replaces it in place; had the old total been summed too, this would
    // read 5,000.
    dm1().WriteFrameTotalRow(fm1().FrameMu304);
    EXPECT_EQ(grid.Cells(1, 2), ".計");
    EXPECT_EQ(grid.Cells(TFrameMu::ColKin, 2), "2,500");
}

TEST_F(Frames, ShowAndHideDetails) {
    TFrameMu& frame = fm1().FrameMu305;
    dm1().HideFrameDetails(frame); // already hidden: nothing changes
    EXPECT_EQ(frame.ShBtnMu.Caption(), "明細表示");
    dm1().ShowFrameDetails(frame, 305, 0);
    EXPECT_TRUE(frame.tmsCGridMu.Visible());
    EXPECT_TRUE(frame.PanelKei.Visible());
    EXPECT_EQ(frame.ShBtnMu.Caption(), "明細非表示");
    EXPECT_EQ(frame.tmsCGridMu.Cells(1, frame.tmsCGridMu.RowCount() - 1), "計");
    dm1().HideFrameDetailsByIndex(300, 4); // another frame's tab
    EXPECT_TRUE(frame.tmsCGridMu.Visible());
    // Tag 350 with index 5 reaches FrameMu305 and must leave it as HideFrameDetails does: grid and
    // panel hidden, caption back.
    dm1().HideFrameDetailsByIndex(350, 5);
    EXPECT_FALSE(frame.tmsCGridMu.Visible());
    EXPECT_FALSE(frame.PanelKei.Visible());
    EXPECT_EQ(frame.ShBtnMu.Caption(), "明細表示");
}

TEST(CopyGridUnfiltered, SmallSourceGivesAHundredRows) {
    StringGrid source, target;
    source.SetColCount(13);
    source.SetRowCount(3);
    source.SetCells(2, 1, "a");
    source.SetCells(12, 2, "3217");
    target.SetColCount(13);
    target.SetRowCount(7);
    target.SetCells(1, 5, "old");
    TDM1::CopyGridUnfiltered(source, target);
    // The filter is active after the copy and RowCount() counts the rows it lets through, so the
    // size is checked with RealRowCount().
    EXPECT_EQ(target.RealRowCount(), 100);
    EXPECT_EQ(target.Cells(2, 1), "a");
    EXPECT_EQ(target.Cells(12, 2), "3217");
    // Row 5 lies beyond the three source rows; old text there must be cleared, or it would look
    // like copied data.
    EXPECT_EQ(target.Cells(1, 5), "");
    EXPECT_TRUE(target.FilterActive());
}

} // namespace
