/*
 * Drives the choice-grid methods of TDM1 and checks the grids they leave behind: cell colours,
 * read-only flags, texts, widths, headers and row counts. In the ChoiceCells tests Spec builds a
 * grid, registers it with dm1() under a Tag and hands it back, after which a dm1() call finds it
 * by that Tag or takes it as an argument. LookOf and Looks turn brush, font and read-only state
 * into a short string that is compared whole. Cell texts and the Panel_yoto caption have to be in
 * place before the call, since the result can depend on them. The last test works on grids of
 * fm1() itself.
 */
#include "support/ProgramFixture.h"

#include "platform/StringGrid.h"

namespace {

QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

const QColor kWhite(255, 255, 255), kBlack(0, 0, 0), kFace(240, 240, 240), kSilver(192, 192, 192),
    kNavy(0, 64, 128);

// A cell's look as one letter: W writable, w writable showing a zero in white, G greyed, g greyed
// but writable, F fixed, f fixed but writable, L fixed light, K locked, '-' never set.
char LookOf(const StringGrid& grid, int col, int row) {
    // The brush is examined first because a cell without a valid brush was never coloured,
    // whatever its other fields hold. Known combinations of brush, font and read-only flag have
    // their letter; everything else gives '?', which none of the expected strings contains, so an
    // unforeseen look makes the comparison fail.
    const StringGrid::Cell& c = grid.CellAt(col, row);
    if (!c.brush.isValid()) return '-';
    const bool ro = c.readOnly;
    // White on white hides the text, the look of a writable zero; a font that is neither white nor
    // black counts as unknown.
    if (c.brush == kWhite && !ro) return c.fontColor == kWhite ? 'w' : c.fontColor == kBlack ? 'W' : '?';
    if (c.brush == kFace && c.fontColor == kSilver) return ro ? 'G' : 'g';
    if (c.brush == kFace && c.fontColor == kNavy) return ro ? 'F' : 'f';
    // L and K differ by one grey level, 245 against 246, and by the flag: a read-only 245 cell or
    // a writable 246 cell falls through to '?'.
    if (c.brush == QColor(245, 245, 245) && c.fontColor == kNavy && !ro) return 'L';
    if (c.brush == QColor(246, 246, 246) && c.fontColor == kNavy && ro) return 'K';
    return '?';
}

// The looks of a column from row 0 to the last row.
std::string Looks(const StringGrid& grid, int col) {
    std::string s;
    // One letter per row keeps the position in the string equal to the row number: in
    // "---FF----W--" rows 3 and 4 are F and row 9 is W.
    for (int r = 0; r < grid.RowCount(); ++r)
        s += LookOf(grid, col, r);
    return s;
}

// Keeps the grids it makes until the test object goes, so several can be registered in one test,
// even under the same Tag; the tests then expect the Tag to lead to the grid registered last.
class ChoiceCells : public ProgramFixture {
protected:
    // A specification grid of the main window with seven columns (as the ones whose column 5 holds
    // choices too) and rows 0..rows-1, registered.
    StringGrid& Spec(int tag, int rows) {
        // The grids live on the heap behind unique_ptr, so a reference returned earlier stays
        // valid when a later Spec call makes the vector grow.
        auto& grid = *m_grids.emplace_back(std::make_unique<StringGrid>(QStringLiteral("g%1").arg(tag), tag));
        grid.SetColCount(7);
        grid.SetRowCount(rows);
        dm1().RegisterGrid(grid);
        return grid;
    }

private:
    std::vector<std::unique_ptr<StringGrid>> m_grids;
};

// The two checks are independent. A negative number counts as zero, so -3 and -7 are true for
// both; 0,000 is zero though its comma keeps it from being numeric, while 1,000 is neither. A lone
// point or minus passes both; the empty text and a leading space fail both.
TEST(ChoiceTexts, NumericAndZeroTexts) {
    struct Case {
        const char* text;
        bool numeric, zero;
    } cases[] = {
        {"12.5", true, false},   {"-3", true, true},     {"1.2.3", false, false}, {"3-", false, false},
        {"12a", false, false},   {"0", true, true},      {"0.0", true, true},     {"-7", true, true},
        {"1,000", false, false}, {"0,000", false, true}, {"", false, false},      {".", true, true},
        {"-", true, true},       {" 0", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TDM1::IsNumericText(U(c.text)), c.numeric) << c.text;
        EXPECT_EQ(TDM1::IsZeroText(U(c.text)), c.zero) << c.text;
    }
}

// Row 2 with last row 6 greys rows 2 to 6, after which rows 3 and 4 turn fixed; a last row of 99
// stops at row 11. A negative row greys but leaves the cell writable, as -2 gives g in row 2. When
// not enabled, last row -8 or 908 with row 6 means rows 6 to 8, read-only for -8 and writable for
// 908.
TEST_F(ChoiceCells, RowStatesAndTheGridsFixedRows) {
    struct Case {
        int tag, row;
        bool enable;
        int lastRow, col;
        const char* column1; // looks of column 1, rows 0..11
        const char* column5;
    } cases[] = {
        // row 9 opened, then the pump specification rows 3 and 4 are fixed again
        {346, 9, true, 0, 1, "---FF----W--", "------------"},
        {346, 2, false, 6, 1, "--GFFGG-----", "------------"},
        {346, -2, false, 3, 1, "--gFF-------", "------------"},
        {346, 5, false, 99, 1, "---FFGGGGGGG", "------------"},
        // fixed-look calls give the rows they name the fixed look, read-only or left writable
        {346, 6, false, -8, 1, "---FF-FFF---", "------------"},
        {346, 6, false, 908, 1, "---ff-fff---", "------------"},
        {346, 6, true, -8, 1, "---FF-WWW---", "------------"},
        {345, 2, false, 0, 5, "-------L----", "--G---------"},
        {371, 1, true, 0, 1, "-WF----F--F-", "------------"},
        {372, 3, false, 0, 1, "--FG---F----", "------------"},
        {362, 11, false, 0, 1, "-------F---G", "------------"},
        {511, 1, false, 0, 1, "-G--F-------", "------------"},
        // nothing for column 2, row 0, rows past the grid and unknown Tags
        {346, 9, true, 0, 2, "------------", "------------"},
        {346, 0, true, 0, 1, "------------", "------------"},
        {346, 12, true, 0, 1, "------------", "------------"},
        {346, -12, false, 0, 1, "------------", "------------"},
        {381, 1, true, 0, 1, "------------", "------------"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.tag << " row " << c.row << " last " << c.lastRow << " col " << c.col);
        // A new grid for each case starts with uncoloured cells, so '-' in the result proves that
        // the call left that row alone.
        StringGrid& grid = Spec(c.tag, 12);
        dm1().SetChoiceRowState(c.tag, c.row, c.enable, c.lastRow, c.col);
        // Both columns are read because a call for one can colour the other: Tag 345 with column 5
        // greys row 2 there and gives row 7 of column 1 the L look.
        EXPECT_EQ(Looks(grid, 1), c.column1);
        EXPECT_EQ(Looks(grid, 5), c.column5);
    }
}

TEST_F(ChoiceCells, WritableCellsHideZeroValuesAndTheAlarmRowIsFixedOnlyForApartments) {
    StringGrid& grid = Spec(561, 12);
    grid.SetCells(1, 1, QStringLiteral("0"));
    grid.SetCells(1, 2, QStringLiteral("1,000"));
    grid.SetCells(1, 3, QStringLiteral("-2"));
    // Opens rows 1 to 4 together. Row 1 holds 0 and row 3 holds -2, both treated as zero and shown
    // as w; 1,000 in row 2 and the empty row 4 stay black on white. Row 10 is fixed by the same
    // call although it lies outside the range.
    dm1().SetChoiceRowState(561, 1, true, 4, 1);
    EXPECT_EQ(Looks(grid, 1), "-wWwW-----F-");

    // The caption has to change before the call that depends on it. A second grid is needed
    // because the first already carries the F in row 10, whose absence is the point here.
    fm1().Panel_yoto.SetCaption(U("【事務所】"));
    StringGrid& office = Spec(561, 12);
    dm1().SetChoiceRowState(561, 1, true, 0, 1);
    EXPECT_EQ(Looks(office, 1), "-W----------");
}

// The refresh derives the font from text and brush together: a zero is silver, another value
// black, and a 5 on the kFace brush silver, while a cross on that brush turns navy.
TEST_F(ChoiceCells, FontsFollowZeroValuesGreyedCellsAndCrosses) {
    StringGrid& grid = Spec(999, 4);
    grid.SetColCount(5);
    grid.SetCells(1, 1, QStringLiteral("0"));
    grid.SetCells(2, 1, QStringLiteral("12"));
    grid.SetCells(3, 1, QStringLiteral("×"));
    grid.SetCellColor(3, 1, kFace);
    grid.SetCells(1, 2, QStringLiteral("5"));
    grid.SetCellColor(1, 2, kFace);
    grid.SetCells(4, 1, QStringLiteral("0")); // the last column of Tag 999 is left alone
    // Row 0 and column 0 ask for the whole grid, yet the caption column gets no font.
    dm1().RefreshChoiceFonts(grid, 0, 0);
    EXPECT_EQ(grid.CellFontColor(1, 1), kSilver);
    EXPECT_EQ(grid.CellFontColor(2, 1), kBlack);
    EXPECT_EQ(grid.CellFontColor(3, 1), kNavy);
    EXPECT_EQ(grid.CellFontColor(1, 2), kSilver);
    EXPECT_FALSE(grid.CellFontColor(4, 1).isValid());
    EXPECT_FALSE(grid.CellFontColor(0, 1).isValid());

    // A comma does not keep a text from being zero, so 0,0 turns silver just as 0 does.
    grid.SetCells(1, 3, QStringLiteral("0,0"));
    dm1().RefreshChoiceFonts(grid, 3, 0); // one cell, column 0 taken as 1
    EXPECT_EQ(grid.CellFontColor(1, 3), kSilver);

    // Looks of single cells: a negative column also covers the caption.
    dm1().SetChoiceCellState(grid, 2, false, true, -2);
    EXPECT_TRUE(grid.CellReadOnly(0, 2));
    EXPECT_TRUE(grid.CellReadOnly(2, 2));
    EXPECT_EQ(grid.CellColor(0, 2), kFace);
    // The caption comes out black and the cell of column 2 silver, although both have the kFace
    // brush.
    EXPECT_EQ(grid.CellFontColor(0, 2), kBlack);
    EXPECT_EQ(grid.CellFontColor(2, 2), kSilver); // the refresh greys text on a button face
    // With a positive column the caption is not touched, so column 0 stays read-only from the call
    // before.
    dm1().SetChoiceCellState(grid, 2, true, false, 2);
    EXPECT_FALSE(grid.CellReadOnly(2, 2));
    EXPECT_EQ(grid.CellColor(2, 2), kWhite);
    EXPECT_TRUE(grid.CellReadOnly(0, 2));
}

TEST_F(ChoiceCells, ZeroCellsLockedCellsAndMergedCaptions) {
    StringGrid& grid = Spec(52, 4);
    grid.SetCells(2, 1, QStringLiteral("0.05"));
    grid.SetCells(2, 2, QStringLiteral("3"));
    grid.SetCells(2, 3, QStringLiteral("-1"));
    // Row 0 stands for all data rows. 0.05 and -1 both take the zero colour, so a value need not
    // be exactly zero to be dimmed; 3 takes the other colour.
    dm1().ColorZeroCells(grid, 2, 0, kSilver, kBlack);
    EXPECT_EQ(grid.CellFontColor(2, 1), kSilver);
    EXPECT_EQ(grid.CellFontColor(2, 2), kBlack);
    EXPECT_EQ(grid.CellFontColor(2, 3), kSilver);
    // In a fixed column the two passed colours are not used and the font becomes kFace. The next
    // call names row 2, so row 1 keeps its unset font.
    grid.SetColumnFixed(3, true);
    dm1().ColorZeroCells(grid, 3, 2, kSilver, kBlack);
    EXPECT_EQ(grid.CellFontColor(3, 2), kFace);
    EXPECT_FALSE(grid.CellFontColor(3, 1).isValid());

    StringGrid& spec = Spec(541, 4);
    // The last argument locks with 1 and opens with 0; the effect is on column 1 of the row named
    // before it.
    dm1().LockChoiceCell(541, 2, 1);
    EXPECT_EQ(LookOf(spec, 1, 2), 'K');
    dm1().LockChoiceCell(541, 2, 0);
    EXPECT_EQ(LookOf(spec, 1, 2), 'W');
    // Rows 4 and -1 lie outside the four-row grid and are ignored, so the W of row 2 is still the
    // sole look in the column.
    dm1().LockChoiceCell(541, 4, 1);
    dm1().LockChoiceCell(541, -1, 1);
    EXPECT_EQ(Looks(spec, 1), "--W-");

    dm1().MergeCaptionCells(spec, 3);
    // A span of 2 by 1 joins columns 0 and 1 and stays within row 3.
    EXPECT_EQ(spec.CellAt(0, 3).spanX, 2);
    EXPECT_EQ(spec.CellAt(0, 3).spanY, 1);
}

TEST_F(ChoiceCells, PumpAndTankRowsFollowTheWaterSupplyMethod) {
    // The list is registered under Tag and row. Column 2 holds an index into it and column 1 the
    // text at that index, so method 2, which puts 2 into row 8, yields the third entry.
    dm1().ChoiceLists().Register({346, 8}, [](TDM1&, TComboArray& items) {
        items = {U("使用しない "), U("FRP 単板   "), U("FRP 複合板 ")};
        return true;
    });
    struct Case {
        int method;
        bool apartment;
        const char* looks; // column 1, rows 0..11
        int rows;
        const char *row8, *row10;
    } cases[] = {
        {0, true, "-GGFFGGGGGGG", 12, "0", "0"},  {1, true, "-WWFFWW-GGGG", 12, "", ""},
        {1, false, "-WWFFWW-GGWG", 12, "0", "0"}, {2, true, "-WWFFWW-WWGG", 12, "2", "0"},
        {4, true, "-WWFFWW-WWWW", 12, "2", "1"},  {7, true, "------------", 12, "", ""},
    };
    // Method 1 opens row 10 for an office and greys it for an apartment. Method 7 colours nothing,
    // yet the grid still shrinks from 14 to 12 rows.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        fm1().Panel_yoto.SetCaption(c.apartment ? U("【集合住宅】") : U("【事務所】"));
        StringGrid& grid = Spec(346, 14);
        dm1().SetupChoiceRows346(c.method);
        EXPECT_EQ(grid.RowCount(), c.rows);
        EXPECT_EQ(Looks(grid, 1), c.looks);
        // Rows the method leaves alone hold no text; Qt compares a null and an empty string as
        // equal, so the empty expectation covers them.
        EXPECT_EQ(grid.Cells(2, 8), U(c.row8));
        EXPECT_EQ(grid.Cells(2, 10), U(c.row10));
        if (c.method == 2) {
            EXPECT_EQ(grid.Cells(1, 8), U("FRP 複合板 "));
        }
    }
    // With an elevated tank the second pump rows stay.
    StringGrid& grid = Spec(346, 15);
    // Method 9 with 1 already in column 2 of row 10 keeps all 15 rows, where the cases above end
    // at 12.
    grid.SetCells(2, 10, QStringLiteral("1"));
    dm1().SetupChoiceRows346(9);
    EXPECT_EQ(grid.RowCount(), 15);
}

// Four tagged columns divide the width that is left. At 600 each gets 93. Another 400 pixels would
// add 100 to each, yet 1000 gives 130; 300 fewer would leave 18, yet 300 gives 55. The share is
// thus held within bounds at both ends.
TEST_F(ChoiceCells, PerDwellingColumnsShareTheGridWidth) {
    struct Case {
        int width, expected;
    } cases[] = {{1000, 130}, {600, 93}, {300, 55}};
    for (const auto& c : cases) {
        StringGrid& grid = Spec(41, 4);
        grid.SetColCount(30);
        grid.SetWidth(c.width);
        // Widths start at 0 so that no default width enters the sum of the columns in use.
        for (int col = 0; col < 30; ++col)
            grid.SetColWidth(col, 0);
        grid.SetColWidth(0, 120);
        grid.SetColWidth(1, 40);
        for (const int col : {3, 5, 7})
            grid.SetColWidth(col, 20);
        for (const int col : {2, 4, 6, 8}) {
            grid.SetColWidth(col, 80);
            grid.SetColumnTag(col, 1);
        }
        grid.SetColWidth(10, 50); // a value column without a Tag takes no share
        grid.SetColumnAlignment(10, Qt::AlignRight);
        dm1().FitJuukoChoiceColumns(41);
        // The same call cuts the grid from 30 to 24 columns and turns the untagged column 10 back
        // to left alignment, even though its width stays.
        EXPECT_EQ(grid.ColCount(), 24);
        for (const int col : {2, 4, 6, 8})
            EXPECT_EQ(grid.ColWidth(col), c.expected) << c.width;
        EXPECT_EQ(grid.ColWidth(10), 50);
        EXPECT_TRUE(grid.ColumnAt(10).alignment == Qt::AlignLeft);
    }

    // For an office the call changes neither the column count nor the width, even with a tagged
    // column present.
    fm1().Panel_yoto.SetCaption(U("【事務所】"));
    StringGrid& office = Spec(31, 4);
    office.SetColCount(30);
    office.SetColWidth(2, 80);
    office.SetColumnTag(2, 1);
    dm1().FitJuukoChoiceColumns(31);
    EXPECT_EQ(office.ColCount(), 30);
    EXPECT_EQ(office.ColWidth(2), 80);
}

TEST_F(ChoiceCells, ColumnColoursAndRoomCountHeaders) {
    StringGrid& grid = Spec(31, 3);
    grid.SetColCount(26);
    grid.SetColumnTag(2, 1);
    grid.SetColumnTag(3, 2);
    // Column Tags 1 and 2 each have their colour for the data rows; an untagged column and the
    // header row stay unset. Columns 24 and 25 are coloured through the column itself and need no
    // Tag.
    dm1().ColorChoiceColumns(31, 3);
    EXPECT_EQ(grid.CellColor(2, 1), QColor(255, 255, 225));
    EXPECT_EQ(grid.CellColor(3, 2), QColor(245, 245, 254));
    EXPECT_FALSE(grid.CellColor(4, 1).isValid());
    EXPECT_FALSE(grid.CellColor(2, 0).isValid());
    EXPECT_EQ(grid.ColumnAt(24).color, QColor(230, 255, 254));
    EXPECT_EQ(grid.ColumnAt(25).color, QColor(230, 255, 254));

    // Twelve records with counts 10 to 120 feed the odd columns: record i goes to column 2i + 3,
    // so record 0 lands in column 3 and record 11 in column 25.
    for (int i = 0; i < 12; ++i)
        fm1().DList.Add(TDataRec(101 + i, 101 + i, (i + 1) * 10, QStringLiteral("room")));
    // A limit of 7 fills columns 3, 5 and 7 and stops; the last column then repeats the last count
    // shown, 30.
    dm1().SetChoiceColumnHeaders(31, 7);
    EXPECT_EQ(grid.Header(3), QStringLiteral("10"));
    EXPECT_EQ(grid.Header(5), QStringLiteral("20"));
    EXPECT_EQ(grid.Header(7), QStringLiteral("30"));
    EXPECT_EQ(grid.Header(9), QString());
    EXPECT_EQ(grid.Header(25), QStringLiteral("30"));
    dm1().SetChoiceColumnHeaders(31, 6); // an even count: the last column shows 1
    EXPECT_EQ(grid.Header(25), QStringLiteral("1"));
    // Record 11 feeds column 25, so its count of 0 brings out the replacement by 1, while column
    // 23 shows 110 from record 10.
    fm1().DList.GetItem(11).Qty = 0;
    dm1().SetChoiceColumnHeaders(31, 0); // all columns; a last count of 0 shows 1
    EXPECT_EQ(grid.Header(23), QStringLiteral("110"));
    EXPECT_EQ(grid.Header(25), QStringLiteral("1"));
}

// A last argument of 0 saves the texts under the starting column, and 1 exchanges the saved texts
// with those in the grid. The call names header grid 942, but the texts handled are those of grid
// 42.
TEST_F(ChoiceCells, ColumnPairsAreRememberedAndSwappedBack) {
    // Larger than the memory's first design of 99 rows and 6 pairs.
    StringGrid& grid = Spec(42, 152);
    grid.SetColCount(20);
    grid.SetFixedFooters(1);
    // Every cell gets its own text, such as 6/150, so a swap into a wrong row or column cannot go
    // unnoticed.
    const auto text = [](int col, int row) { return QStringLiteral("%1/%2").arg(col).arg(row); };
    for (int r = 1; r < 152; ++r)
        for (int c = 0; c < 20; ++c)
            grid.SetCells(c, r, text(c, r));
    StringGrid& header = Spec(942, 2);
    header.SetColCount(20);

    dm1().SaveRestoreColumns(942, 6, 8, 0);
    for (int r = 1; r < 151; ++r)
        for (int c = 6; c <= 14; ++c)
            grid.SetCells(c, r, QStringLiteral("new"));
    dm1().SaveRestoreColumns(942, 7, 8, 1); // another column: nothing
    EXPECT_EQ(grid.Cells(6, 150), QStringLiteral("new"));
    dm1().SaveRestoreColumns(942, 6, 8, 1);
    // Rows 1, 99 and 150 are the first, the one at the 99-row mark and the last before the footer.
    for (const int r : {1, 99, 150})
        for (int c = 6; c <= 14; ++c)
            EXPECT_EQ(grid.Cells(c, r), text(c, r)) << c << "," << r;
    EXPECT_EQ(grid.Cells(6, 151), text(6, 151)); // the total row is not a data row
    dm1().SaveRestoreColumns(942, 6, 1, 1);      // a second swap undoes the first
    EXPECT_EQ(grid.Cells(6, 150), QStringLiteral("new"));
    EXPECT_EQ(grid.Cells(7, 150), QStringLiteral("new"));

    // With the memory cleared a swap finds nothing and must leave the grid as it is, not blank it.
    dm1().ClearColumnMemory();
    dm1().SaveRestoreColumns(942, 6, 1, 1);
    EXPECT_EQ(grid.Cells(6, 150), QStringLiteral("new"));
    // No expectation follows: these two calls pass by returning, one with a pair count far beyond
    // the grid, one with a negative column.
    dm1().SaveRestoreColumns(942, 18, 1000000, 0); // pairs past the last column hold nothing
    dm1().SaveRestoreColumns(942, -5, 3, 0);
}

// The text in row 1 of the header grid goes to all data rows of the same column in grid 42. The
// earlier texts are remembered before they are overwritten, which is what makes the way back with
// Alt possible.
TEST_F(ChoiceCells, AColumnIsFilledFromItsHeaderGrid) {
    StringGrid& grid = Spec(42, 5);
    grid.SetColCount(40);
    StringGrid& header = Spec(942, 2);
    header.SetColCount(40);
    for (int r = 1; r < 5; ++r)
        grid.SetCells(6, r, QStringLiteral("old%1").arg(r));
    header.SetCells(9, 1, QStringLiteral("x"));

    // Column 9 has a header text, so its empty cell afterwards shows that the column was refused,
    // not that there was nothing to copy.
    dm1().FillColumnFromHeader(942, 9); // not a column of this grid
    EXPECT_EQ(grid.Cells(9, 1), QString());
    dm1().FillColumnFromHeader(942, 6); // an empty header: remembered, nothing written
    EXPECT_EQ(grid.Cells(6, 1), QStringLiteral("old1"));
    header.SetCells(6, 1, QStringLiteral("3.5"));
    dm1().FillColumnFromHeader(942, 6);
    for (int r = 1; r < 5; ++r)
        EXPECT_EQ(grid.Cells(6, r), QStringLiteral("3.5"));
    // Alt is read from the keyboard service, not passed in, so it has to be down before the call;
    // the same call then restores instead of filling.
    services().keyboard.SetDown(KeyModifier::Alt, true);
    dm1().FillColumnFromHeader(942, 6); // Alt: swapped back
    for (int r = 1; r < 5; ++r)
        EXPECT_EQ(grid.Cells(6, r), QStringLiteral("old%1").arg(r));
}

} // namespace

namespace {

using CommonAreaHeaders = ProgramFixture;

TEST_F(CommonAreaHeaders, PerFloorAreasComeFromTheFloorTable) {
    auto& f = fm1();
    // Their sum, 4, matches the floor rows of MOGrid1 and divides the corridor area.
    f.gEt_Ukai = 3;
    f.gEt_Gkai = 1;
    // These hold the MOGrid1 column of each area, so the cells below are written to the same
    // numbers 8, 7, 5 and 6.
    f.ggEnt = 8, f.ggRok = 7, f.ggGom = 5, f.ggJtn = 6;
    f.MOGrid1.SetColCount(10);
    f.MOGrid1.SetRowCount(6); // four floors and the footer
    f.MOGrid1.SetFixedFooters(1);
    const char* rows[][4] = {// entrance, corridor, refuse, bicycle (rows 1..4: basement, 1F, 2F, 3F)
                             {"20", "30", "", ""},
                             {"45", "31", "12.5", "40"},
                             {"10", "30", "", ""},
                             {"10", "30", "", ""}};
    for (int r = 0; r < 4; ++r) {
        f.MOGrid1.SetCells(8, r + 1, QString::fromLatin1(rows[r][0]));
        f.MOGrid1.SetCells(7, r + 1, QString::fromLatin1(rows[r][1]));
        f.MOGrid1.SetCells(5, r + 1, QString::fromLatin1(rows[r][2]));
        f.MOGrid1.SetCells(6, r + 1, QString::fromLatin1(rows[r][3]));
    }
    f.MOGrid41b.SetColCount(14);
    f.MOGrid41b.SetRowCount(3);
    // A leftover text in the last column shows that a header without a value is emptied, not kept.
    f.MOGrid41b.SetHeader(13, QStringLiteral("old"));
    dm1().SetChoiceColumnHeaders(412, 0);
    // The entrance column sums to 85 and the corridor column to 121. The larger of 20 and 45 comes
    // first; the remaining 40 over 3 is 13.33 and rounds up to 14, and 121 over 4 is 30.25 and
    // rounds up to 31.
    EXPECT_EQ(f.MOGrid41b.Header(3), QStringLiteral("45")); // larger of row 1 and row B + 1
    EXPECT_EQ(f.MOGrid41b.Header(5), QStringLiteral("14")); // Ceil((85 - 45) / 3)
    EXPECT_EQ(f.MOGrid41b.Header(7), QStringLiteral("31")); // Ceil(121 / 4)
    EXPECT_EQ(f.MOGrid41b.Header(9), QStringLiteral("13")); // Ceil(12.5)
    EXPECT_EQ(f.MOGrid41b.Header(11), QStringLiteral("40"));
    EXPECT_EQ(f.MOGrid41b.Header(13), QString());

    f.gEt_Ukai = 0, f.gEt_Gkai = 0; // no floors: the divided areas are 0
    dm1().SetChoiceColumnHeaders(412, 0);
    EXPECT_EQ(f.MOGrid41b.Header(5), QStringLiteral("0"));
    EXPECT_EQ(f.MOGrid41b.Header(7), QStringLiteral("0"));
}

} // namespace
