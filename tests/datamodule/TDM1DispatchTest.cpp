/*
 * Checks how the data module picks and runs a work item and what it leaves in the breakdown grids.
 * In most of the dispatch tests recorders stand in for the generate routines, so a call leaves its
 * module number in a list that can be compared. The grid tests build rows between a header row and
 * a total row, let the module clear, add up or filter them, and read the cells back. The last
 * digit of a line key is set apart from the three digits before it, which name the work item;
 * clearing and filtering go by those three.
 */
#include "support/ProgramFixture.h"

#include "app/TFrameMu.h"
#include "catalogue/TDataRec.h"
#include "platform/Errors.h"

#include <algorithm>

namespace {

// The generate routines of every work item replaced by recorders.
class ModuleDispatch : public ProgramFixture {
protected:
    // Each number here also appears once as an expected module in the table of
    // SummaryRowsRunTheirWorkItems, so a work item added to one belongs in the other as well.
    static constexpr int kModules[] = {321, 322, 325, 327, 331, 332, 335, 340, 341, 342, 343,
                                       346, 349, 354, 462, 463, 471, 472, 477, 481, 483, 521,
                                       522, 523, 531, 532, 541, 547, 551, 555, 558, 561, 562,
                                       565, 568, 571, 581, 583, 585, 591, 593, 594, 595, 596};

    void recordAll() {
        // The lambda takes m by value but reaches the list through this, so the routines may run
        // only while the fixture lives.
        for (int m : kModules)
            dm1().SetModuleRoutine(m, [this, m] { ran.push_back(m); });
    }

    // Module numbers in the order in which their routines ran. Comparing the whole vector also
    // catches a routine that ran twice.
    std::vector<int> ran;
};

// The module is not simply base plus row: 300 with row 10 gives 349, while 340 sits at row 16.
// Rows just outside each range and the bases 350 and 600 must run nothing.
TEST_F(ModuleDispatch, SummaryRowsRunTheirWorkItems) {
    recordAll();
    struct Case {
        int base, row, module; // 0: nothing runs
    } cases[] = {
        {300, 3, 321},  {300, 4, 322},  {300, 5, 325},  {300, 6, 327},  {300, 7, 331},  {300, 8, 332},
        {300, 9, 335},  {300, 10, 349}, {300, 11, 341}, {300, 12, 342}, {300, 13, 343}, {300, 14, 346},
        {300, 15, 0},   {300, 16, 340}, {300, 17, 0},   {300, 18, 354}, {300, 2, 0},    {300, 19, 0},
        {400, 3, 462},  {400, 4, 463},  {400, 5, 471},  {400, 6, 472},  {400, 7, 477},  {400, 8, 481},
        {400, 9, 483},  {400, 10, 0},   {500, 3, 521},  {500, 4, 522},  {500, 5, 523},  {500, 6, 531},
        {500, 7, 532},  {500, 8, 541},  {500, 9, 547},  {500, 10, 551}, {500, 11, 555}, {500, 12, 568},
        {500, 13, 561}, {500, 14, 565}, {500, 15, 583}, {500, 16, 585}, {500, 17, 558}, {500, 18, 562},
        {500, 19, 596}, {500, 20, 571}, {500, 21, 581}, {500, 22, 593}, {500, 23, 594}, {500, 24, 595},
        {500, 25, 591}, {500, 26, 0},   {600, 3, 0},    {350, 3, 0},
    };
    for (const Case& c : cases) {
        // Without this the module of the previous case would still be in the list.
        ran.clear();
        dm1().RunModuleByRow(c.row, c.base);
        EXPECT_EQ(ran, c.module ? std::vector<int>{c.module} : std::vector<int>{}) << c.base << "+" << c.row;
    }
    // The trade headings and the work items without a generate routine run nothing.
    ran.clear();
    // None of these numbers has a recorder, so the empty list shows that no recorded work item
    // runs in their place. An exception from one of the calls would fail the test too.
    for (int m : {300, 400, 500, 344, 345, 348, 475, 563, 575, -1})
        dm1().RunModule(m);
    EXPECT_TRUE(ran.empty());
}

TEST_F(ModuleDispatch, AWorkItemNotBuiltYetSaysSo) {
    try {
        // recordAll is left out on purpose: 547 keeps the routine it starts with, and that one has
        // to throw.
        dm1().RunModule(547);
        FAIL() << "a generate routine that is not built must not pass for done";
    } catch (const NotBuiltError& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("工事項目 547 の明細生成は､まだ組み込まれていません｡"));
    }
}

TEST(DispatchSiblings, WorkItemsThatShareABreakdownGrid) {
    const auto siblings = [](int module) {
        // Entries of -1 are skipped as unused places, and sorting keeps the order of the siblings
        // out of the comparison. A module is not listed among its own siblings.
        std::vector<int> s;
        for (int m : TDM1::GetSiblingModules(module))
            if (m != -1) s.push_back(m);
        std::sort(s.begin(), s.end());
        return s;
    };
    EXPECT_EQ(siblings(321), (std::vector<int>{322}));
    EXPECT_EQ(siblings(341), (std::vector<int>{340, 342, 343, 346, 349}));
    EXPECT_EQ(siblings(472), (std::vector<int>{462, 463, 471, 481}));
    EXPECT_EQ(siblings(547), (std::vector<int>{541}));
    EXPECT_EQ(siblings(585), (std::vector<int>{561, 565, 583}));
    // Work items with a grid to themselves and the unknown numbers 0 and 999 give the same empty
    // answer.
    for (int alone : {327, 477, 483, 531, 532, 571, 591, 0, 999})
        EXPECT_TRUE(siblings(alone).empty()) << alone;
}

// A breakdown grid holding lines of several work items: column 12 is the line key.
class ClearRows : public ProgramFixture {
protected:
    ClearRows() : grid(fm1().FrameMu307.tmsCGridMu) {
        // With the filter off, row numbers count hidden lines as well, which the inserting and
        // reading below rely on.
        grid.SetFilterActive(false);
        grid.SetRowCount(2); // the header and the total row
    }
    void Line(const QString& kno, const QString& name) {
        // This is the index of the total row; inserting there pushes the total down, so lines keep
        // the order of the calls.
        const int row = grid.RowCount() - 1;
        grid.InsertRows(row, 1);
        grid.SetCells(TFrameMu::ColMei, row, name);
        grid.SetCells(TFrameMu::ColKno, row, kno);
    }
    QStringList Names() const {
        QStringList names;
        for (int row = 1; row <= grid.RowCount() - 2; ++row)
            names << grid.Cells(TFrameMu::ColMei, row);
        return names;
    }
    StringGrid& grid;
};

// Clearing 341 keeps just the lines of its siblings. Its own 3410, 3412 and 3416 go, and so do the
// line without a key and 4622, which belongs to no sibling. The key " 3492 " counts as 349 in
// spite of its blanks.
TEST_F(ClearRows, AWorkItemsOwnLinesGoAndItsSiblingsStay) {
    Line("3410", "341 heading");
    Line("3402", "340 line");
    Line("3412", "341 line");
    Line("", "no key");
    Line("3422", "342 line");
    Line("4622", "another trade");
    Line(" 3492 ", "349 line");
    Line("3416", "341 closing");
    grid.SetCells(TFrameMu::ColMei, grid.RowCount() - 1, "total");
    dm1().ClearModuleRows(&grid, 341);
    EXPECT_EQ(Names(), (QStringList{"340 line", "342 line", "349 line"}));
    EXPECT_EQ(grid.Cells(TFrameMu::ColMei, grid.RowCount() - 1), "total");
    // 342 and 349 are siblings of 340 too, so this second call takes away one line.
    dm1().ClearModuleRows(&grid, 340);
    EXPECT_EQ(Names(), (QStringList{"342 line", "349 line"}));
}

TEST_F(ClearRows, AWorkItemWithoutSiblingsEmptiesItsGrid) {
    // 327 has no siblings, so there is nothing to keep: the line of 341 goes along with its own.
    Line("3270", "327 heading");
    Line("3412", "341 line");
    dm1().ClearModuleRows(&grid, 327);
    EXPECT_TRUE(Names().isEmpty());
    EXPECT_EQ(grid.RowCount(), 2);
    dm1().ClearModuleRows(&grid, 327); // only a header and a total row: nothing to do
    EXPECT_EQ(grid.RowCount(), 2);
    // A null grid must be accepted; the test passes by getting past this call.
    dm1().ClearModuleRows(nullptr, 327);
}

TEST_F(ModuleDispatch, GridQuantitiesAddUpInTheCatalogue) {
    fm1().DList.Add(TDataRec(327001, 20358, 0, "洋風便器"));
    fm1().DList.Add(TDataRec(327002, 20359, 0, "小便器"));
    StringGrid& grid = fm1().MOGrid33; // Tag 33
    grid.SetColCount(4);
    grid.SetRowCount(5);
    grid.SetFixedFooters(1);
    const char* rows[][3] = {
        {"20358 洋風便器", "2", "1"}, {"20359 小便器", "3.5", "1"}, {"器具なし", "9", "1"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            grid.SetCells(c + 1, r + 1, QString::fromUtf8(rows[r][c]));
    grid.SetCells(2, 4, "100"); // the total row is not a data row
    // The last three arguments are the code column, the quantity column and a fixed code. With 0
    // as the fixed code, the code is read from the start of the text, so "20358 洋風便器" adds to
    // 20358 and the row without a code adds to neither entry.
    EXPECT_TRUE(dm1().AddGridQtysToDList(33, 327, 1, 2, 0));
    EXPECT_EQ(fm1().GetDListQty(327, 20358, 0), 2);
    EXPECT_EQ(fm1().GetDListQty(327, 20359, 0), 4);              // 3.5 to the even neighbour
    EXPECT_TRUE(dm1().AddGridQtysToDList(33, 327, 1, 3, 20358)); // one fixed code takes every row
    // The call adds to what is there: 2 from before plus 1 + 1 + 1 from column 3, where the row
    // without a code counts as well.
    EXPECT_EQ(fm1().GetDListQty(327, 20358, 0), 5);
    EXPECT_FALSE(dm1().AddGridQtysToDList(777, 327, 1, 2, 0));
}

TEST_F(ModuleDispatch, AFrameGeneratesItsChoiceAndShowsItsLines) {
    recordAll();
    // The written line of 322 lands in the water-supply frame beside a line of 321.
    StringGrid& grid = fm1().FrameMu304.tmsCGridMu;
    grid.SetRowCount(3);
    grid.SetCells(TFrameMu::ColKno, 1, "3212");
    // Replaces the recorder of 322, so ran stays empty even when this routine runs.
    dm1().SetModuleRoutine(322, [&] {
        grid.SetFilterActive(false);
        grid.InsertRows(grid.RowCount() - 1, 1);
        grid.SetCells(TFrameMu::ColKin, grid.RowCount() - 2, "1500");
        grid.SetCells(TFrameMu::ColKno, grid.RowCount() - 2, "3222");
    });
    dm1().RunModuleOfFrame(304, 0);
    EXPECT_EQ(dm1().RunModuleFrameTag, 304);
    // RowCount counts visible rows, so the row numbers below hold only while the filter is on.
    // Four rows exist; the line of 321 is hidden.
    ASSERT_TRUE(grid.FilterActive());
    EXPECT_EQ(grid.RowCount(), 3); // the header, the line of 322 and the total
    EXPECT_EQ(grid.Cells(TFrameMu::ColKno, 1), "3222");
    // The total row is worked out from the visible line and gets its thousands separator.
    EXPECT_EQ(grid.Cells(TFrameMu::ColKin, 2), "1,500");
    dm1().RunModuleOfFrame(304, 2); // a blank choice runs nothing
    EXPECT_TRUE(ran.empty());
}

TEST_F(ModuleDispatch, TheOfficesFixtureFrameShowsTheLinesWrittenIntoTheSocketsGrid) {
    fm1().Panel_yoto.SetCaption(QString::fromUtf8("【事務所･営業所】"));
    StringGrid& written = fm1().FrameMu502.tmsCGridMu;
    // The routine writes into frame 502 although the run is started from frame 503, so the line
    // must be carried over to be seen there.
    dm1().SetModuleRoutine(547, [&] {
        written.SetFilterActive(false);
        written.InsertRows(written.RowCount() - 1, 1);
        written.SetCells(TFrameMu::ColMei, written.RowCount() - 2, "照明器具");
        written.SetCells(TFrameMu::ColKin, written.RowCount() - 2, "8000");
        written.SetCells(TFrameMu::ColKno, written.RowCount() - 2, "5472");
    });
    // Generated from the common-lighting tab's frame, where the user looks for the lines.
    dm1().RunModuleOfFrame(503, 1);
    const StringGrid& shown = fm1().FrameMu503.tmsCGridMu;
    // Stops the test before row 1 is read when no line has arrived; header, line and total make
    // three rows.
    ASSERT_GE(shown.RowCount(), 3);
    EXPECT_EQ(shown.Cells(TFrameMu::ColMei, 1), QString::fromUtf8("照明器具"));
    EXPECT_EQ(shown.Cells(TFrameMu::ColKin, shown.RowCount() - 1), "8,000");
}

} // namespace
