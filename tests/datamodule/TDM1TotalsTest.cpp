/*
 * Checks the money side of the summaries, from rounding a single unit cost to the total row of a
 * trade. Amounts stand in column 7 of a summary grid; dividing them by the basis named in the
 * header of column 6 and rounding the result gives the unit cost written beside them. Only rows
 * switched on with "Y" take part. A frame's total enters the same chain through PostFrameTotal,
 * which finds the summary row of its work item and refreshes the unit cost there. Several cases
 * use amounts too large for 32 bits.
 */
#include "support/ProgramFixture.h"

#include "app/TFrameMu.h"
#include "platform/StringGrid.h"

namespace {

// Positive values round half up to the unit: 16 with step 10 is 1.6 units and gives 20. A positive
// value that would round to nothing gives one unit, so 200 with step 1000 becomes 1000, while 0
// stays 0. Negative values only lose their fraction. A step that is no power of ten uses the one
// below it: 250 rounds 1234 to hundreds, 1200.
TEST(RoundUnitCost, UnitFollowsTheStepAndNeverGoesBelowIt) {
    struct Case {
        int step;
        long double value;
        qint64 result;
    } cases[] = {
        {10, 4.9L, 10},
        {10, 16, 20},
        {10, 14, 10},
        {100, 149.9L, 100},
        {1000, 2600, 3000},
        {1000, 2400, 2000},
        {1000, 200, 1000},
        {1000, 0, 0},
        {1000, -2500.7L, -2500},
        {250, 1234, 1200},
        {1, 0.4L, 1},
        {1, 2.5L, 3},
        {0, 0.3L, 0},
        {10000, 15000, 20000},
        {100000, 149999, 100000},
        {-5, 250000, 300000},
        {1000, 180500, 181000},
        {10, 0.05L, 10},
        // Amounts of a large building, beyond 2^31 yen.
        {1000, 2955429499.5L, 2955429000},
        {1000, 3652492600, 3652493000},
        {1, -3e9L, -3000000000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TDM1::RoundUnitCost(c.step, c.value), c.result) << c.step << " " << double(c.value);
}

class Totals : public ProgramFixture {
protected:
    Totals() {
        // An area of 1000 keeps the m2 figures easy to follow: the unit cost is the amount divided
        // by 1000, then rounded.
        fm1().gEt_HoMen = 1000;
        StringGrid& g = fm1().MOGrid30;
        // The text of this header cell selects the basis; the tests replace it to change the
        // divisor.
        g.SetCells(6, 0, "m2単価");
        // Work items 321 (on), 322 (off), 325 (on).
        const struct {
            int row;
            const char* code;
            const char* yn;
            const char* amount;
        } rows[] = {{3, "3217", "Y", "1234567"}, {4, "3227", "N", "500000"}, {5, "3257", "Y", "0"}};
        for (const auto& r : rows) {
            g.SetCells(0, r.row, r.code);
            g.SetCells(1, r.row, r.yn);
            g.SetCells(7, r.row, r.amount);
        }
    }
    QString UnitCost(int amount, int trade) {
        QString text;
        dm1().FormatUnitCost(amount, trade, text);
        return text;
    }
};

TEST_F(Totals, UnitCostByTheBasisOfTheHeader) {
    // 1234567 / 1000 is 1234.567, rounded to tens.
    EXPECT_EQ(UnitCost(1234567, 3), "1,230");
    fm1().MOGrid30.SetCells(6, 0, "坪単価");
    // 1000 m² are about 302.5 tsubo, so the result is about 10928, rounded here to hundreds.
    EXPECT_EQ(UnitCost(3305800, 3), "10,900");
    fm1().MOGrid30.SetCells(6, 0, "戸単価");
    EXPECT_EQ(UnitCost(3305800, 3), "0"); // no dwellings
    fm1().Label_ko.SetCaption("40戸");
    // 3305800 / 40 dwellings is 82645, rounded to thousands. The count is read from the text of
    // the label.
    EXPECT_EQ(UnitCost(3305800, 3), "83,000");
    // A zero amount gives an empty text, whereas a missing basis gives "0".
    EXPECT_EQ(UnitCost(0, 3), "");
    EXPECT_EQ(UnitCost(3305800, 6), "0");
    fm1().gEt_HoMen = 0;
    EXPECT_EQ(UnitCost(1000, 4), "0");
}

TEST_F(Totals, SummaryTotalsTheSwitchedOnRows) {
    StringGrid& g = fm1().MOGrid30;
    // Row 4 is off, so its 500000 is left out of the sum.
    EXPECT_EQ(dm1().CalcSummaryUnitCosts(g, 7), 1234567);
    EXPECT_EQ(g.Cells(6, 3), "1,230");
    EXPECT_EQ(g.Cells(6, 4), ""); // switched off: untouched
    EXPECT_EQ(g.Cells(6, 5), ""); // a zero amount has no unit cost
    EXPECT_EQ(g.Cells(7, 31), "1,234,567");
    EXPECT_EQ(g.Cells(6, 31), "1,230");
    // Without its floating footer the last row is an ordinary row.
    g.SetFloatingFooterVisible(false);
    g.SetCells(7, 31, "");
    g.SetCells(0, 31, "5997");
    g.SetCells(1, 31, "Y");
    g.SetCells(7, 31, "10000");
    // Row 31 now counts as an item: 1234567 + 10000. Its own unit cost is 10000 / 1000.
    EXPECT_EQ(dm1().CalcSummaryUnitCosts(g, 7), 1244567);
    EXPECT_EQ(g.Cells(6, 31), "10");
    // Below one m² nothing is changed.
    fm1().gEt_HoMen = 0;
    g.SetCells(6, 3, "kept");
    EXPECT_EQ(dm1().CalcSummaryUnitCosts(g, 7), 0);
    EXPECT_EQ(g.Cells(6, 3), "kept");
}

// A large building's work items pass 2^31 yen: their totals, unit costs and the trade's total row.
TEST_F(Totals, AmountsBeyondTwoToThe31) {
    StringGrid& g = fm1().MOGrid30;
    g.SetCells(7, 3, "2955429000");
    g.SetCells(7, 5, "3652493000");
    EXPECT_EQ(dm1().CalcSummaryUnitCosts(g, 7), 6607922000);
    EXPECT_EQ(g.Cells(7, 31), "6,607,922,000");
    EXPECT_EQ(g.Cells(6, 3), "2,955,430");
    EXPECT_EQ(g.Cells(6, 31), "6,607,920");

    StringGrid& frame = fm1().FrameMu304.tmsCGridMu;
    frame.SetRowCount(4);
    // Each of the two amounts fits into a signed 32-bit integer, but their sum of 2955429123 does
    // not, so the adding itself has to be done in a wider type.
    frame.SetCells(TFrameMu::ColKin, 1, "2,000,000,000");
    frame.SetCells(TFrameMu::ColKin, 2, "955,429,123");
    dm1().PostFrameTotal(frame, 304, 1); // 321
    EXPECT_EQ(g.Cells(7, 3), "2955429123");
    EXPECT_EQ(g.Cells(6, 3), "2,955,430");
}

TEST_F(Totals, WorkItemRowsByCode) {
    // Row 0 is the answer for "not found", which covers items switched off as well as codes
    // without a row.
    EXPECT_EQ(dm1().GetSummaryItemRow(3217), 3);
    EXPECT_EQ(dm1().GetSummaryItemRow(3227), 0); // switched off
    EXPECT_FALSE(dm1().IsSummaryItemOn(3227));
    dm1().SetSummaryItemYN(3227, "Y");
    EXPECT_TRUE(dm1().IsSummaryItemOn(3227));
    EXPECT_EQ(dm1().GetSummaryItemRow(3227), 4);
    // "yes" is not taken as "Y": the row ends up as "N", so the cell keeps to the two states.
    dm1().SetSummaryItemYN(3227, "yes");
    EXPECT_EQ(fm1().MOGrid30.Cells(1, 4), "N");
    EXPECT_EQ(dm1().GetSummaryItemRow(2217), 0);
    EXPECT_EQ(dm1().GetSummaryItemRow(4217), 0);
}

TEST_F(Totals, FrameTotalGoesToItsSummaryRow) {
    StringGrid& grid = fm1().FrameMu304.tmsCGridMu;
    grid.SetRowCount(4);
    grid.SetCells(TFrameMu::ColKin, 1, "1,000,000");
    grid.SetCells(TFrameMu::ColKin, 2, "234,567");
    dm1().PostFrameTotal(grid, 304, 1); // 321
    // The amount is stored as plain digits, without the separators it had in the frame, and the
    // unit cost next to it is renewed in the same call.
    EXPECT_EQ(fm1().MOGrid30.Cells(7, 3), "1234567");
    EXPECT_EQ(fm1().MOGrid30.Cells(6, 3), "1,230");
    // The last argument selects the work item within frame 304: 1 means 321 and 0 means 322. As
    // 322 is off, its old amount must stay.
    dm1().PostFrameTotal(grid, 304, 0); // 322 is switched off
    EXPECT_EQ(fm1().MOGrid30.Cells(7, 4), "500000");
    dm1().PostFrameTotal(grid, 304, 2); // no work item
}

} // namespace
