/*
 * Checks the grid as a store of texts, settings and sizes: what survives resizing, inserting,
 * clearing and copying, how merges and check boxes relate to their cells, when listeners are told,
 * and how numbers are shown. Most tests start from a default grid of 5 by 5 cells with row 0 and
 * column 0 fixed. Two helpers write and read row numbers in column 0, so a row can be followed
 * through the operations.
 */
#include "platform/StringGrid.h"

#include "GridTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Column 0 of each row holds its row number, so a test can see which row went where.
void NumberRows(StringGrid& g) {
    for (int r = 0; r < g.RowCount(); ++r)
        g.SetCells(0, r, QString::number(r));
}

QStringList Column0(const StringGrid& g) {
    QStringList out;
    for (int r = 0; r < g.RowCount(); ++r)
        out << g.Cells(0, r);
    return out;
}

TEST(StringGrid, OutsideTheGridReadsEmptyAndIgnoresWrites) {
    StringGrid g("MOGrid30", 30);
    EXPECT_EQ(g.ClassName(), "TStringGrid");
    EXPECT_EQ(g.Tag(), 30);
    int changes = 0;
    g.AddListener([&] { ++changes; });
    // Places just outside the default grid, and extreme values, where adding a span to the index
    // would overflow.
    const int places[][2] = {{-1, 0}, {0, -1}, {5, 0}, {0, 5}, {INT_MAX, INT_MIN}};
    for (const auto& p : places) {
        g.SetCells(p[0], p[1], "x");
        g.SetCellColor(p[0], p[1], Qt::red);
        g.MergeCells(p[0], p[1], 2, 2);
        g.AddCheckBox(p[0], p[1], true);
        EXPECT_EQ(g.Cells(p[0], p[1]), "");
        EXPECT_FALSE(g.CellColor(p[0], p[1]).isValid());
    }
    for (int i : {-1, 5}) {
        g.SetColWidth(i, 10);
        g.SetRowHeight(i, 10);
        g.SetColumnTag(i, 1);
    }
    g.InsertRows(-1, 1);
    // Row 5 equals RowCount and would still append; row 6 lies beyond.
    g.InsertRows(6, 1);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(g.RowHeight(-1), 0);
    EXPECT_EQ(g.ColumnAt(99).tag, 0);
}

TEST(StringGrid, GrowingAndShrinkingKeepsWhatStays) {
    StringGrid g;
    g.SetCells(4, 4, "corner");
    g.SetCells(1, 1, U("配管"));
    g.SetColWidth(1, 120);
    g.SetRowCount(8);
    g.SetColCount(7);
    EXPECT_EQ(g.Cells(4, 4), "corner");
    EXPECT_EQ(g.Cells(6, 7), "");
    EXPECT_EQ(g.ColWidth(6), g.DefaultColWidth());
    EXPECT_EQ(g.RowHeight(7), g.DefaultRowHeight());
    // Shrinks and grows again, because a dropped cell must not come back with its old text while
    // 1,1 and its column width stay.
    g.SetRowCount(2);
    g.SetColCount(2);
    g.SetRowCount(5);
    g.SetColCount(5);
    EXPECT_EQ(g.Cells(4, 4), "") << "dropped cells come back empty";
    EXPECT_EQ(g.Cells(1, 1), U("配管"));
    EXPECT_EQ(g.ColWidth(1), 120);
    g.SetRowCount(-3);
    EXPECT_EQ(g.RowCount(), 0);
    EXPECT_EQ(g.Cells(0, 0), "");
}

TEST(StringGrid, LastDataRowLeavesOutTheFooterRows) {
    StringGrid g;
    g.SetRowCount(10);
    g.SetFixedFooters(1);
    // Ten rows end at index 9, and the one footer row takes that, so the data ends at 8.
    EXPECT_EQ(g.LastDataRow(), 8);
    EXPECT_TRUE(g.IsFixedCell(3, 9));
    EXPECT_TRUE(g.IsFixedCell(3, 0));
    EXPECT_TRUE(g.IsFixedCell(0, 4));
    EXPECT_FALSE(g.IsFixedCell(3, 4));
    g.SetColumnFixed(3, true);
    EXPECT_TRUE(g.IsFixedCell(3, 4));
    // The owner gets the grid's own answer in fixed and here only adds to it.
    g.OnIsFixedCell = [](int col, int row, bool& fixed) { fixed = fixed || (col == 2 && row == 2); };
    EXPECT_TRUE(g.IsFixedCell(2, 2));
}

TEST(StringGrid, RowOperationsCarryCellSettingsWithTheirRows) {
    StringGrid g;
    g.SetRowCount(5);
    NumberRows(g);
    g.SetCellColor(1, 3, Qt::yellow);
    g.SetCellReadOnly(1, 3, true);
    g.InsertRows(2, 2);
    EXPECT_EQ(Column0(g), QStringList({"0", "1", "", "", "2", "3", "4"}));
    EXPECT_EQ(g.CellColor(1, 5), QColor(Qt::yellow));
    EXPECT_TRUE(g.CellReadOnly(1, 5));
    // Rows 4 and 5 now hold the old rows 2 and 3, so the coloured row goes, and none of its colour
    // may be left at its first place, row 3.
    g.RemoveRows(4, 2);
    EXPECT_EQ(Column0(g), QStringList({"0", "1", "", "", "4"}));
    EXPECT_FALSE(g.CellColor(1, 3).isValid()) << "a removed row takes its settings along";
    g.InsertRows(5, 1); // at RowCount: appends
    g.AddRow();
    EXPECT_EQ(g.RowCount(), 7);
    g.RemoveRows(5, 100); // clipped to the grid
    EXPECT_EQ(Column0(g), QStringList({"0", "1", "", "", "4"}));
    g.InsertRows(9, 1);
    g.RemoveRows(-1, 1);
    EXPECT_EQ(g.RowCount(), 5);
}

TEST(StringGrid, ClearingTextsOrEverything) {
    StringGrid g;
    g.SetCells(1, 1, "a");
    g.SetCells(2, 2, "b");
    g.SetCellFontColor(1, 1, Qt::red);
    g.AddCheckBox(3, 3, true);
    g.MergeCells(1, 2, 2, 1);
    g.SetColumnTag(2, 1);
    // Clearing has three reaches: ClearRows empties the texts of the given rows, ClearCells all
    // texts, and Clear also takes cell settings, check boxes and merges.
    g.ClearRows(2, 1);
    EXPECT_EQ(g.Cells(1, 1), "a");
    EXPECT_EQ(g.Cells(2, 2), "");
    g.ClearCells();
    EXPECT_EQ(g.Cells(1, 1), "");
    EXPECT_EQ(g.CellFontColor(1, 1), QColor(Qt::red));
    EXPECT_TRUE(g.HasCheckBox(3, 3));
    EXPECT_TRUE(g.IsBaseCell(1, 2));
    g.SetCells(1, 1, "a");
    g.Clear();
    EXPECT_EQ(g.Cells(1, 1), "");
    EXPECT_FALSE(g.CellFontColor(1, 1).isValid());
    EXPECT_FALSE(g.HasCheckBox(3, 3));
    EXPECT_FALSE(g.IsBaseCell(1, 2));
    EXPECT_EQ(g.ColumnTag(2), 1) << "column settings stay";
}

TEST(StringGrid, MergedCellsKnowTheirBase) {
    StringGrid g;
    g.SetRowCount(6);
    g.MergeCells(0, 2, 2, 1);
    g.MergeCells(2, 3, 3, 2);
    int bc = 0, br = 0;
    EXPECT_TRUE(g.BaseCell(1, 2, bc, br));
    EXPECT_EQ(std::make_pair(bc, br), std::make_pair(0, 2));
    // The merge from 2,3 spans three columns and two rows, so 4,4 is its last cell and 4,5 lies
    // just outside. A cell in no merge answers false and names itself as base.
    EXPECT_TRUE(g.BaseCell(4, 4, bc, br));
    EXPECT_EQ(std::make_pair(bc, br), std::make_pair(2, 3));
    EXPECT_FALSE(g.BaseCell(4, 5, bc, br));
    EXPECT_EQ(std::make_pair(bc, br), std::make_pair(4, 5));
    // A new merge over part of an old one splits the old one.
    g.MergeCells(3, 4, 2, 9);
    EXPECT_FALSE(g.IsBaseCell(2, 3));
    EXPECT_EQ(g.CellAt(3, 4).spanY, 2) << "clipped to the grid";
    g.SplitCells(4, 5); // a covered cell splits its base
    EXPECT_FALSE(g.IsBaseCell(3, 4));
    g.SplitAllCells();
    EXPECT_FALSE(g.BaseCell(1, 2, bc, br));
}

TEST(StringGrid, CheckBoxesAreBoundToTheCheckTexts) {
    StringGrid g;
    g.AddCheckBox(1, 1, true);
    EXPECT_EQ(g.Cells(1, 1), "Y");
    EXPECT_TRUE(g.IsChecked(1, 1));
    // The state follows the cell's text, so writing the text is enough to untick the box.
    g.SetCells(1, 1, "N");
    EXPECT_FALSE(g.IsChecked(1, 1));
    g.SetCheckTexts(U("有"), U("無"));
    g.SetChecked(1, 1, true);
    EXPECT_EQ(g.Cells(1, 1), U("有"));
    g.SetChecked(2, 2, true);
    EXPECT_EQ(g.Cells(2, 2), "") << "no check box, nothing written";
}

TEST(StringGrid, DefaultSizesResetEveryRowAndColumn) {
    StringGrid g;
    g.SetRowHeight(3, 0);
    g.SetRowHeight(0, 40);
    g.SetColWidth(2, 0);
    // Overrides heights set one by one, the hidden row's 0 included, and holds for rows added
    // later.
    g.SetDefaultRowHeight(21);
    g.SetFixedRowHeight(8);
    EXPECT_EQ(g.RowHeight(0), 8);
    EXPECT_EQ(g.RowHeight(3), 21) << "a hidden row is shown again";
    g.SetRowCount(7);
    EXPECT_EQ(g.RowHeight(6), 21);
    g.SetDefaultColWidth(30);
    EXPECT_EQ(g.ColWidth(2), 30);
}

TEST(StringGrid, CopyFromTakesTheDisplayedRowsAndSettings) {
    StringGrid source("src", 1), target("tmsCGrid00", 2);
    source.SetRowCount(6);
    source.SetColCount(3);
    source.SetFixedFooters(1);
    NumberRows(source);
    for (int r = 1; r < 5; ++r)
        source.SetCells(2, r, r % 2 ? "keep" : "drop");
    source.SetColumnTag(1, 1);
    // Row 3 of the source is displayed as row 2, so its colour must arrive in row 2 of the target.
    source.SetCellFontColor(1, 3, Qt::blue);
    source.SetFilterCondition(2, "keep");
    source.SetFilterActive(true);
    // The target's filter must end switched off, or this condition could hide the copied rows at
    // once; the condition itself stays.
    target.SetFilterCondition(0, "9");
    target.SetFilterActive(true);
    target.CopyFrom(source);
    EXPECT_EQ(Column0(target), QStringList({"0", "1", "3", "5"}));
    EXPECT_EQ(target.ColCount(), 3);
    EXPECT_EQ(target.FixedFooters(), 1);
    EXPECT_EQ(target.ColumnTag(1), 1);
    EXPECT_EQ(target.CellFontColor(1, 2), QColor(Qt::blue));
    EXPECT_FALSE(target.FilterActive());
    EXPECT_EQ(target.Filter().Condition(0), "9");
    EXPECT_EQ(target.Name(), "tmsCGrid00");
}

TEST(StringGrid, ChangesNotifyOnceInABatchAndNotAtAllWhenNothingChanges) {
    StringGrid g;
    int changes = 0;
    g.AddListener([&] { ++changes; });
    g.SetCells(1, 1, "a");
    // The same text again, and below a flag that is already false, change nothing, so neither
    // notifies.
    g.SetCells(1, 1, "a");
    g.SetColumnReadOnly(1, false);
    EXPECT_EQ(changes, 1);
    // Five writes and an insertion count as one change, which brings the total to 2.
    g.BeginUpdate();
    for (int r = 0; r < 5; ++r)
        g.SetCells(2, r, "x");
    g.InsertRows(1, 3);
    g.EndUpdate();
    EXPECT_EQ(changes, 2);
}

TEST(StringGrid, FloatingFooterSumsTheTotalledColumnsOverTheDataRows) {
    StringGrid g;
    g.SetRowCount(5);
    g.SetFixedFooters(1);
    // Header and footer hold 10 as well, so counting them would show as 40 or 50 instead of 30.
    for (int r = 0; r < 5; ++r)
        g.SetCells(3, r, "10");
    // The tag of 1 makes the column a totalled one; column 2 has no tag and sums to 0.
    g.SetColumnTag(3, 1);
    EXPECT_TRUE(g.FooterHasSum(3));
    EXPECT_EQ(g.FooterSum(3), 30) << "rows 1 to 3: not the header, not the footer";
    EXPECT_EQ(g.FooterSum(2), 0);
    g.SetFloatingFooterVisible(true);
    g.SetFloatingFooterBorderColor(QColor(0x50, 0x62, 0xA6));
    EXPECT_TRUE(g.FloatingFooterVisible());
}

// Formatting applies to the shown text of plain numbers: 1234.5 appears as 1,235 with no decimals,
// and 0.93 as 0.930. The already grouped 27,633,000, 0012 with its leading zeros, 12A and .計 stand
// as written, and so does 1200 in column 0, which has no format.
TEST(StringGrid, NumbersAreShownInTheirColumnsFormatAndTextsAsWritten) {
    StringGrid g;
    g.SetColCount(4);
    g.SetRowCount(3);
    g.SetColumnFloatFormat(1, QStringLiteral("%.0n"));
    g.SetColumnFloatFormat(2, QStringLiteral("%.3f"));
    g.SetColumnFloatFormat(3, QStringLiteral("%2.1f"));
    struct Case {
        int col;
        const char* written;
        const char* shown;
    } cases[] = {
        {1, "27633000", "27,633,000"},
        {1, "-1200", "-1,200"},
        {1, "999", "999"},
        {1, "1234.5", "1,235"},
        {1, "27,633,000", "27,633,000"},
        {1, "", ""},
        {1, "0012", "0012"},
        {1, "12A", "12A"},
        {1, ".計", ".計"},
        {2, "0.93", "0.930"},
        {3, "3", "3.0"},
        {0, "1200", "1200"},
    };
    for (const Case& c : cases) {
        g.SetCells(c.col, 1, QString::fromUtf8(c.written));
        EXPECT_EQ(g.Look(c.col, 1).text, QString::fromUtf8(c.shown)) << c.written;
        EXPECT_EQ(g.Cells(c.col, 1), QString::fromUtf8(c.written)) << "the cell keeps its text";
    }
    // The header row stands as written; a drawing handler sees the shown text.
    g.SetCells(1, 0, QStringLiteral("2026"));
    EXPECT_EQ(g.Look(1, 0).text, QStringLiteral("2026"));
    // Runs after the formatting, so the suffix is added to 5,000 and not to 5000.
    g.OnDrawCell = [](int, int, StringGrid::CellLook& look) { look.text += QStringLiteral("円"); };
    g.SetCells(1, 2, QStringLiteral("5000"));
    EXPECT_EQ(g.Look(1, 2).text, QStringLiteral("5,000円"));
}

} // namespace
