/*
 * Pins down how dm1 reads, sums, writes and totals grid cells, and how the static helpers of TDM1
 * round numbers and take them out of texts. The cell tests fill a small StringGrid and hand it to
 * dm1, registering it first where dm1 has to find it by its tag. The cell calls of dm1 take the
 * row before the column, whereas Cells and SetCells of the grid take the column first. Two
 * readings of a number recur: TextToValue, which gives 0 for negative numbers, and the grid's own,
 * which accepts a minus sign or parentheses.
 */
#include "support/ProgramFixture.h"

#include "platform/Errors.h"
#include "platform/StringGrid.h"

#include <limits>

namespace {

QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// A grid of the main window's kind: header row 0, column 0 captions, the texts in column 1 from
// row 1 down.
void Fill(StringGrid& grid, int cols, const QStringList& column1) {
    grid.SetColCount(cols);
    // One row more than there are texts, for the header: two texts give rows 0 to 2, and row 3 is
    // the first one outside.
    grid.SetRowCount(int(column1.size()) + 1);
    for (int r = 0; r < column1.size(); ++r)
        grid.SetCells(1, r + 1, column1[r]);
}

// A choice list served at (tag, row): its items are the given texts.
void ServeList(TDM1& dm1, int tag, int row, const QStringList& items) {
    // The items are captured by value, because the callback runs after this function has returned.
    dm1.ChoiceLists().Register({tag, row}, [items](TDM1&, TComboArray& out) {
        out = items;
        return true;
    });
}

using CellAccess = ProgramFixture;

TEST(TextToValueOrder, TokensGoInTheirOrderAndIgnoringCase) {
    // Commas are dropped without regard to grouping, so "1,234,5" becomes 12345. An exponent
    // letter with no digits behind it, as in "1.5e", does not spoil the number in front.
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"3φ×2.2kw", 0}, // "3φ" leaves no 3, the rest starts with "×"
        {"10kvA 3φ", 10}, {"5KVA", 5},    {"7.5kW", 7.5},           {"2k", 2},     {"50aF", 50},
        {"20a", 20},      {"1　2", 12},   {"1,234,5", 12345},       {"1, 2", 12},  {"2B", 2},
        {"@150", 150},    {"3[系統]", 3}, {"ｴｺｷｭｰﾄ4kw(460L～)", 4}, {"300l", 300}, {"深夜2", 2},
        {"1.5e", 1.5},    {"-0", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(TDM1::TextToValue(U(c.text)), c.value) << c.text;
}

TEST_F(CellAccess, NumbersOfACellByBothReadings) {
    // The two readings part on halves and on signs: 13.5 is 14 when rounded to even but 13 when
    // truncated, and "(5)" is 0 for TextToValue but -5 for the grid.
    struct Case {
        const char* text;
        int num;  // TextToValue, half to even
        int ints; // the grid's own reading, truncated
    } cases[] = {
        {"12.5", 12, 12}, {"13.5", 14, 13}, {"12.9", 13, 12}, {"1,200", 1200, 1200},
        {"abc", 0, 0},    {"(5)", 0, -5},   {"20A", 20, 20},  {"-3", 0, -3},
    };
    StringGrid grid(QStringLiteral("g"), 32);
    QStringList texts;
    for (const auto& c : cases)
        texts << U(c.text);
    Fill(grid, 3, texts);
    for (int i = 0; i < int(std::size(cases)); ++i) {
        EXPECT_EQ(dm1().GetCellNum(grid, i + 1, 1), cases[i].num) << cases[i].text;
        EXPECT_EQ(dm1().GetCellInt(grid, i + 1, 1), cases[i].ints) << cases[i].text;
        EXPECT_EQ(dm1().GetCellText(grid, i + 1, 1), U(cases[i].text));
        EXPECT_EQ(dm1().GetCellVar(grid, i + 1, 1), Variant::FromText(U(cases[i].text)));
    }
}

TEST_F(CellAccess, RowsOutsideTheGridGiveTheDefaultsAndColumnsReadEmpty) {
    StringGrid grid(QStringLiteral("g"), 32);
    Fill(grid, 3, {QStringLiteral("7"), QStringLiteral("8")});
    QStringList status;
    dm1().OnStatusText = [&](const QString& text) { status << text; };
    // With a header and two texts the valid rows are 0 to 2, so -1 and 3 are the nearest misses;
    // the int limits catch arithmetic on the row that would overflow.
    for (const int row : {-1, 3, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        EXPECT_EQ(dm1().GetCellNum(grid, row, 1), 0);
        // A row outside gives -1, but a column outside gives 0 further down, so a caller can tell
        // only the bad row from an empty cell.
        EXPECT_EQ(dm1().GetCellInt(grid, row, 1), -1);
        EXPECT_EQ(dm1().GetCellText(grid, row, 1), QString());
        EXPECT_TRUE(dm1().GetCellVar(grid, row, 1).IsEmpty());
        EXPECT_EQ(dm1().GetCellTextShow(grid, row, 1), QString());
    }
    // The reads outside the grid must not reach the status callback, not even with an empty text.
    EXPECT_TRUE(status.isEmpty());
    for (const int col : {-1, 3, 1000}) {
        EXPECT_EQ(dm1().GetCellNum(grid, 1, col), 0);
        EXPECT_EQ(dm1().GetCellInt(grid, 1, col), 0);
        EXPECT_EQ(dm1().GetCellText(grid, 1, col), QString());
    }
    EXPECT_EQ(dm1().GetCellTextShow(grid, 2, 1), QStringLiteral("8"));
    EXPECT_EQ(status, QStringList{QStringLiteral("8")});
}

TEST_F(CellAccess, NumbersBeyondThirtyTwoBitsAreErrors) {
    StringGrid grid(QStringLiteral("g"), 32);
    // 3,000,000,000 exceeds the int limit of 2,147,483,647 by itself. The other two values fit one
    // by one, but their sum of 4,000,000,000 does not, so only the double version can return it.
    Fill(grid, 3, {QStringLiteral("3000000000"), QStringLiteral("2000000000"), QStringLiteral("2000000000")});
    EXPECT_THROW(dm1().GetCellNum(grid, 1, 1), RangeError);
    EXPECT_THROW(dm1().GetCellInt(grid, 1, 1), RangeError);
    EXPECT_THROW(dm1().SumGridColumn(grid, 1, 2, 3), RangeError);
    EXPECT_DOUBLE_EQ(dm1().SumGridColumnF(grid, 1, 2, 3), 4e9);
    EXPECT_THROW(dm1().AddCellInt(grid, 2, 2000000000, 1), RangeError);
    // The failed addition leaves the old text in place, as the range error comes before anything
    // is written.
    EXPECT_EQ(grid.Cells(1, 2), QStringLiteral("2000000000"));
}

TEST_F(CellAccess, LargestValueOfAColumn) {
    StringGrid grid(QStringLiteral("g"), 32);
    Fill(grid, 4, {QStringLiteral("3"), QStringLiteral("12.5"), QStringLiteral("9kw"), QStringLiteral("99")});
    grid.SetFixedFooters(1); // the total row does not count
    grid.SetCells(2, 1, QStringLiteral("-4"));
    // 12.5 wins over 9 and comes back as the int 12; the 99 in the footer is left out.
    EXPECT_EQ(dm1().MaxGridColumn(grid, 1), 12);
    EXPECT_EQ(dm1().MaxGridColumn(grid, 2), 0); // negative numbers only
    EXPECT_EQ(dm1().MaxGridColumn(grid, 0), 0);
    grid.SetCells(3, 1, QStringLiteral("50"));
    // Index 3 is the last of four columns and gives 0 although its row 1 holds 50.
    EXPECT_EQ(dm1().MaxGridColumn(grid, 3), 0); // the last column
}

TEST_F(CellAccess, ColumnSumsChooseTheirRows) {
    StringGrid grid(QStringLiteral("g"), 32);
    // Rows 1..5 hold 1, 10, 100, 1000, 10000; row 6 is the fixed total row.
    Fill(grid, 3, {"1", "10", "100", "1000", "10000", "99999"});
    grid.SetFixedFooters(1);
    // An end of -1 stands for the last row above the footer: from 3 that is 100 + 1000 + 10000 =
    // 11100. An explicit end past the grid does take in the footer: 1000 + 10000 + 99999 = 110999.
    // The pair -2, -2 is where the two methods differ: the int sum covers rows 2 to 4, the double
    // sum rows 1 to 5.
    struct Case {
        int from, to, sum, sumF;
    } cases[] = {
        {2, 3, 110, 110},       {3, -1, 11100, 11100},   {-2, -2, 1110, 11111}, {0, 5, 11111, 11111},
        {-1, -1, 11111, 11111}, {4, 99, 110999, 110999}, {1, 0, 11111, 11111},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dm1().SumGridColumn(grid, 1, c.from, c.to), c.sum) << c.from << "," << c.to;
        EXPECT_DOUBLE_EQ(dm1().SumGridColumnF(grid, 1, c.from, c.to), c.sumF) << c.from << "," << c.to;
    }
    grid.SetCells(2, 1, QStringLiteral("1.5"));
    grid.SetCells(2, 2, QStringLiteral("-4.2"));
    // The fractions are added first and cut once at the end: 1.5 - 4.2 = -2.7 gives -2, whereas
    // cutting each cell would give 1 - 4 = -3.
    EXPECT_EQ(dm1().SumGridColumn(grid, 2, 1, 2), -2); // -2.7 toward zero
    EXPECT_DOUBLE_EQ(dm1().SumGridColumnF(grid, 2, 1, 2), -2.7);
    EXPECT_EQ(dm1().SumGridColumn(grid, 9, 1, 5), 0);
}

TEST_F(CellAccess, WritersLeaveRowsOutsideTheGridAlone) {
    StringGrid grid(QStringLiteral("g"), 32);
    Fill(grid, 3, {"a", "b"});
    // A copy of the whole cell, so that the comparison at the end covers more than its text.
    const StringGrid::Cell before = grid.CellAt(1, 1);
    for (const int row : {-1, 3}) {
        dm1().SetCellText(grid, row, QStringLiteral("x"), 1);
        dm1().SetCellVar(grid, row, Variant::FromInt(1), 1);
        // A range starting at -1 could reach into the grid, but a start row outside drops the
        // whole range: row 1 must still hold "a".
        dm1().SetCellTextRange(grid, row, QStringLiteral("x"), 5, 1);
        dm1().SetCellInt(grid, row, 1, 1);
        dm1().AddCellInt(grid, row, 1, 1);
        dm1().SetCellCode(grid, row, 1, 2);
    }
    EXPECT_EQ(grid.Cells(1, 1), QStringLiteral("a"));
    EXPECT_EQ(grid.Cells(1, 2), QStringLiteral("b"));
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(grid.CellAt(1, 1), before);
}

TEST_F(CellAccess, TextsAndValuesGoIntoCells) {
    StringGrid grid(QStringLiteral("g"), 32);
    Fill(grid, 3, {"", "", "", ""});
    dm1().SetCellTextRange(grid, 2, QStringLiteral("r"), 10, 1); // runs past the end
    EXPECT_EQ(grid.Cells(1, 1), QString());
    EXPECT_EQ(grid.Cells(1, 4), QStringLiteral("r"));
    // The overlong range is cut at the last row and does not make the grid grow.
    EXPECT_EQ(grid.RowCount(), 5);
    // A length argument of 0 still writes the start row, and only that one.
    dm1().SetCellTextRange(grid, 1, QStringLiteral("one"), 0, 2);
    EXPECT_EQ(grid.Cells(2, 1), QStringLiteral("one"));
    EXPECT_EQ(grid.Cells(2, 2), QString());

    // Full-width letters pass through unchanged and an empty Variant clears the cell. A currency
    // count is in ten-thousandths, so 12345 becomes 1.2345.
    struct Case {
        Variant value;
        const char* text;
    } cases[] = {
        {Variant::FromInt(-42), "-42"},
        {Variant::FromDouble(2.5), "2.5"},
        {Variant::FromText(U("ａｂ")), "ａｂ"},
        {Variant(), ""},
        {Variant::FromCurrencyCount(12345), "1.2345"},
    };
    for (const auto& c : cases) {
        dm1().SetCellVar(grid, 3, c.value, 1);
        EXPECT_EQ(grid.Cells(1, 3), U(c.text));
    }
    dm1().SetCellText(grid, 3, QStringLiteral("12.5"), 1);
    // The cell is read as a whole number before adding, so 12.5 + 3 is 12 + 3 = 15 and not 15.5.
    dm1().AddCellInt(grid, 3, 3, 1);
    EXPECT_EQ(grid.Cells(1, 3), QStringLiteral("15"));
}

TEST_F(CellAccess, IntoColumnTwoOfAChoiceRowTheShownTextFollows) {
    StringGrid grid(QStringLiteral("tmsC345"), 345);
    Fill(grid, 5, {"", "", ""});
    // Column 2 holds the index into this list, counted from zero, and column 1 shows the item, so
    // writing 1 brings up the second text.
    ServeList(dm1(), 345, 1, {U("水道直結式 "), U("直結増圧ﾎﾟﾝﾌﾟ式 ")});
    ServeList(dm1(), 345, 4, {U("15A "), U("20A ")});
    grid.SetCells(2, 2, QStringLiteral("-1")); // a numeric row: column 2 marks it
    grid.SetCells(2, 3, QStringLiteral("abc"));

    dm1().SetCellInt(grid, 1, 1, 2);
    EXPECT_EQ(grid.Cells(2, 1), QStringLiteral("1"));
    EXPECT_EQ(grid.Cells(1, 1), U("直結増圧ﾎﾟﾝﾌﾟ式 "));
    // Row 2 has no list, so the number is stored in column 2 and column 1 stays empty.
    dm1().SetCellInt(grid, 2, 7, 2);
    EXPECT_EQ(grid.Cells(2, 2), QStringLiteral("7"));
    EXPECT_EQ(grid.Cells(1, 2), QString());
    dm1().SetCellInt(grid, 3, 0, 2);
    EXPECT_EQ(grid.Cells(2, 3), QStringLiteral("0"));
    EXPECT_EQ(grid.Cells(1, 3), QString());
    dm1().SetCellInt(grid, 1, 9, 1); // another column: the number only
    EXPECT_EQ(grid.Cells(1, 1), QStringLiteral("9"));
    EXPECT_EQ(grid.Cells(2, 1), QStringLiteral("1"));

    grid.SetCells(2, 2, QStringLiteral("-1"));
    dm1().SetCellCode(grid, 2, 1, 2); // SetCellCode sets the choice whatever column 2 held
    EXPECT_EQ(grid.Cells(2, 2), QStringLiteral("1"));
    EXPECT_EQ(grid.Cells(1, 2), QString()); // row 2 has no list
    // The list has only two items. The code 5 is stored all the same, and the shown text is
    // cleared so that it cannot contradict the code.
    dm1().SetCellCode(grid, 1, 5, 2);       // past the end of the list
    EXPECT_EQ(grid.Cells(2, 1), QStringLiteral("5"));
    EXPECT_EQ(grid.Cells(1, 1), QString());
}

TEST_F(CellAccess, AMergedCellOpensItsChoiceCellForTheWriteAndGreysItAgain) {
    StringGrid grid(QStringLiteral("tmsC362"), 362);
    Fill(grid, 5, {"", "", ""});
    dm1().RegisterGrid(grid);
    ServeList(dm1(), 362, 2, {U("なし"), U("有り")});
    // Joins the index cell in column 2 of row 2 with its neighbour; row 1 stays unmerged for
    // comparison.
    grid.MergeCells(2, 2, 2, 1);
    dm1().SetCellInt(grid, 2, 1, 2);
    EXPECT_EQ(grid.Cells(2, 2), QStringLiteral("1"));
    EXPECT_EQ(grid.Cells(1, 2), U("有り"));
    // After the write the shown cell must be read-only and grey again, even though its text has
    // changed.
    EXPECT_TRUE(grid.CellReadOnly(1, 2));
    EXPECT_EQ(grid.CellFontColor(1, 2), QColor(192, 192, 192));
    EXPECT_FALSE(grid.CellReadOnly(1, 1)); // other rows keep their look
}

TEST_F(CellAccess, AValueWrittenIntoAHiddenZeroShows) {
    // An open row holding 0 hides it in white; the pump head the program writes there later shows.
    StringGrid grid(QStringLiteral("tmsC371"), 371);
    Fill(grid, 5, {"0", "0", "0", "0", "0", "0"});
    // SetChoiceRowState is given only the tag 371, so the grid has to be registered before that
    // call.
    dm1().RegisterGrid(grid);
    dm1().SetChoiceRowState(371, 3, true, 6, 1);
    const QColor white(255, 255, 255), text(0, 0, 0);
    // Without this white start the colour checks below would prove nothing, hence an assertion
    // that ends the test.
    ASSERT_EQ(grid.CellFontColor(1, 5), white);
    // Three different writers are used on purpose of coverage: each has to bring the text colour
    // back when the new value is not zero.
    dm1().SetCellText(grid, 3, QStringLiteral("80"), 1);
    dm1().SetCellInt(grid, 4, 150, 1);
    dm1().AddCellInt(grid, 5, 5, 1);
    dm1().SetCellText(grid, 6, QStringLiteral("0"), 1);
    for (int row : {3, 4, 5})
        EXPECT_EQ(grid.CellFontColor(1, row), text) << row;
    EXPECT_EQ(grid.CellFontColor(1, 6), white); // a zero stays hidden
}

TEST_F(CellAccess, TotalRowTotalsTheTaggedColumns) {
    StringGrid grid(QStringLiteral("MOGrid54"), 54);
    grid.SetColCount(6);
    grid.SetRowCount(5);
    grid.SetFixedFooters(1);
    // "(4)" counts as -4 in the total: 1200 + 34.6 - 4 = 1230.6. In the second column "1,000" is
    // read with its comma, giving 5 + 7 + 1000 = 1012.
    const char* cells[3][3] = {{"1200", "5", "x"}, {"34.6", "7", "y"}, {"(4)", "1,000", ""}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            grid.SetCells(c + 1, r + 1, QString::fromUtf8(cells[r][c]));
    // Both 1 and -1 mark a column for totalling. Column 3 has no tag, so its old footer text is
    // cleared and it gets no total and no colour.
    grid.SetColumnTag(1, 1);
    grid.SetColumnTag(2, -1);
    for (int c = 0; c < 6; ++c)
        grid.SetCells(c, 4, QStringLiteral("old"));

    dm1().WriteTotalRow(grid, 54);
    EXPECT_EQ(grid.Cells(0, 4), U("　　　動力 計 [kw]"));
    EXPECT_EQ(grid.Cells(1, 4), QStringLiteral("1,231")); // 1230.6, "#,##0"
    EXPECT_EQ(grid.Cells(2, 4), QStringLiteral("1,012"));
    EXPECT_EQ(grid.Cells(3, 4), QString());
    EXPECT_EQ(grid.CellFontColor(1, 4), QColor(0, 78, 155));
    EXPECT_FALSE(grid.CellFontColor(3, 4).isValid());

    const struct {
        int kind;
        const char* caption;
    } captions[] = {{57, "　　　負荷 計 [kw]"}, {0, ".計"}, {54 + 900, ".計"}};
    // The kind passed in selects the caption, whatever tag the grid has; kinds without a caption
    // of their own, here 0 and 954, fall back to ".計" and show no message.
    for (const auto& c : captions) {
        dm1().WriteTotalRow(grid, c.kind);
        EXPECT_EQ(grid.Cells(0, 4), U(c.caption));
    }
    EXPECT_TRUE(services().messages.Shown().empty());

    // Puts the selection on a data cell first, because ClearTotalRow also moves it: afterwards it
    // is in the last column of row 1.
    grid.SetCurrentCell(1, 3);
    dm1().ClearTotalRow(&grid);
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(grid.Cells(c, 4), QString());
    EXPECT_EQ(grid.Cells(1, 3), QStringLiteral("(4)"));
    EXPECT_EQ(grid.Col(), 5);
    EXPECT_EQ(grid.Row(), 1);
    // A null grid must be accepted without a crash.
    dm1().ClearTotalRow(nullptr);
}

TEST(CellNumbers, RoundingToDigits) {
    // The sign of digits does not matter: -1 and 1 both work in tens, -3 in thousands. Halves go
    // away from zero, so -2.5 gives -3. Rounding up needs at least a tenth of a step: 3.1 gives 4
    // but 3.0999 gives 3, and in tens 1201 gives 1210. For negative values both down and up go
    // toward zero. Extreme digit counts give 0.
    struct Case {
        int digits;
        long double value;
        int to, down, up;
    } cases[] = {
        {0, 2.5L, 3, 2, 3},
        {0, 3.5L, 4, 3, 4},
        {0, -2.5L, -3, -2, -2},
        {-1, 14.9999L, 10, 10, 20},
        {2, -250, -300, -200, -200},
        {2, 250, 300, 200, 300},
        {1, 15, 20, 10, 20},
        {1, 25, 30, 20, 30},
        {0, 3.05L, 3, 3, 3},
        {0, 3.1L, 3, 3, 4},
        {0, 3.0999L, 3, 3, 3},
        {1, 1201, 1200, 1200, 1210},
        {0, -2.7L, -3, -2, -2},
        {1, 1299, 1300, 1290, 1300},
        {-3, 1500, 2000, 1000, 2000},
        // taken to four decimals before rounding
        {0, 2.49999L, 3, 2, 3},
        {0, 3.09999L, 3, 3, 4},
        {0, 0, 0, 0, 0},
        {40, 5, 0, 0, 0},
        {std::numeric_limits<int>::min(), 7, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.digits << ", " << double(c.value));
        EXPECT_EQ(TDM1::RoundToDigits(c.digits, c.value), c.to);
        EXPECT_EQ(TDM1::RoundDownToDigits(c.digits, c.value), c.down);
        EXPECT_EQ(TDM1::RoundUpToDigits(c.digits, c.value), c.up);
    }
    EXPECT_THROW(TDM1::RoundToDigits(0, 3e9L), RangeError);
    // 2.5e9 is two and a half steps of 10^9; rounded up it would be 3,000,000,000, which does not
    // fit an int.
    EXPECT_THROW(TDM1::RoundUpToDigits(9, 2.5e9L), RangeError);
    EXPECT_THROW(TDM1::RoundDownToDigits(0, 1e300L), RangeError);
}

TEST(CellNumbers, RangeTestsAndNumberTexts) {
    // The last argument decides about the limits: true leaves both out, false includes both.
    EXPECT_FALSE(TDM1::InRange(5, 5, 10, true));
    EXPECT_TRUE(TDM1::InRange(5, 5, 10, false));
    EXPECT_TRUE(TDM1::InRange(10, 5, 10, false));
    EXPECT_FALSE(TDM1::InRange(10, 5, 10, true));
    EXPECT_TRUE(TDM1::InRange(7.5, 5, 10, true));

    // With 0 decimals halves go to the even number, but 1.25 with one decimal becomes 1.3. A value
    // of 0 gives an empty text, as does 0.4 at 0 decimals, while 0.001 at two still shows 0.00.
    // Decimals of 6, 9 and -1 give six places, and there 0 is written out.
    struct Case {
        long double value;
        int decimals;
        const char* text;
    } cases[] = {
        {0, 2, ""},         {2.5L, 0, "2"},      {3.5L, 0, "4"},      {0.4L, 0, ""},
        {-7, 0, "-7"},      {1.25L, 1, "1.3"},   {-1.5L, 2, "-1.50"}, {0.001L, 2, "0.00"},
        {3, 9, "3.000000"}, {2, -1, "2.000000"}, {0, 6, "0.000000"},  {1.23456L, 5, "1.23456"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TDM1::FormatNumber(c.value, c.decimals), U(c.text)) << double(c.value) << " " << c.decimals;
}

TEST(CellTexts, CleaningAndTakingNumbersOutOfTexts) {
    // Mode 1 trims the left side, mode 2 the right, mode 0 both, and the line breaks go in each
    // case shown. Full-width blanks stay, unlike in TextToValue. A character that takes two UTF-16
    // units becomes a single question mark.
    struct Clean {
        const char* text;
        int mode;
        const char* clean;
    } cleans[] = {
        {"  ab c \r\n", 1, "ab c "}, {"  ab c \r\n", 2, "  ab c"}, {"  ab c \r\n", 0, "ab c"},
        {"a\r\nb\nc", 3, "abc"},     {"　全角　", 0, "　全角　"},  {"①ｱ", 0, "①ｱ"},
        {"x\U0001F600y", 0, "x?y"},
    };
    for (const auto& c : cleans)
        EXPECT_EQ(TDM1::CleanText(U(c.text), c.mode), U(c.clean)) << c.text;

    // Numbers are counted from one, and 0 or a count past the last number gives 0. A decimal point
    // separates, so the second number of "1.5" is 5, and full-width digits are not counted.
    struct Nth {
        const char* text;
        int n, value;
    } nths[] = {
        {"汚水P 自交 50φ×300L×13m", 2, 300},
        {"汚水P 自交 50φ×300L×13m", 4, 0},
        {"汚水P 自交 50φ×300L×13m", 1, 50},
        {"汚水P 自交 50φ×300L×13m", 0, 0},
        {"1.5", 2, 5},
        {"５０ と 7", 1, 7},
    };
    for (const auto& c : nths)
        EXPECT_EQ(TDM1::NthNumberInText(U(c.text), c.n), c.value) << c.text << c.n;

    // The text before the first separator is trimmed into head, and the number behind it is
    // returned: "継手$2$5" gives 2. An empty text or an empty separator returns 0 and leaves head
    // alone, which the preset "unchanged" makes visible.
    struct Split {
        const char* text;
        const char* sep;
        int value;
        const char* head;
    } splits[] = {
        {"ﾎﾟﾝﾌﾟ 40A $3", "$", 3, "ﾎﾟﾝﾌﾟ 40A"}, {" 排水管 ", "$", 0, "排水管"}, {"管$", "$", 0, "管"},
        {"継手$2$5", "$", 2, "継手"},          {"", "$", 0, "unchanged"},      {"a$1", "", 0, "unchanged"},
        {"器具$12.5", "$", 12, "器具"},
    };
    for (const auto& c : splits) {
        QString head = QStringLiteral("unchanged");
        EXPECT_EQ(TDM1::SplitTextNum(U(c.text), U(c.sep), head), c.value) << c.text;
        EXPECT_EQ(head, U(c.head)) << c.text;
    }

    // The code is taken from the first five characters, so 1234567 gives 12345. A leading blank,
    // letter or minus sign gives 0, while a shorter number such as 12 is accepted.
    struct Code {
        const char* text;
        int code;
    } codes[] = {
        {"37752              MCB100AF ", 37752},
        {"ELCB", 0},
        {" 1234 x", 0},
        {"", 0},
        {"12", 12},
        {"1234567", 12345},
        {"-1234", 0},
    };
    for (const auto& c : codes)
        EXPECT_EQ(TDM1::GetCodeOfText(U(c.text)), c.code) << c.text;
}

} // namespace
