/*
 * Checks the condition language of the grid's row filter and how the grid behaves while rows are
 * hidden. One table runs conditions against single texts without a grid. The other tests share a
 * fixture with keyed lines and a total row: they switch the filter on, read or change rows by
 * displayed index, and often switch it off again to see where the change landed among the real
 * rows.
 */
#include "platform/StringGrid.h"

#include "platform/GridFilterKeeper.h"

#include "GridTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Numbers compare by value, so 5.0 counts as 5; other texts compare without regard to case, and
// abc passes >=3210 because letters sort after digits. An empty text fails even <>5, though a bare
// = accepts it. The joined condition reads as (>=3210 & <=3216) | =9; if | were taken first, 9
// would fail at >=3210. ? stands for one character, so ?A takes 2A but not 20A.
TEST(GridFilter, ConditionsAgainstCellTexts) {
    struct Case {
        const char* condition;
        const char* text;
        bool passes;
    } cases[] = {
        {">=3210 & <=3216", "3210", true},
        {">=3210 & <=3216", "3216", true},
        {">=3210 & <=3216", "3217", false},
        {">=3210 & <=3216", "3209", false},
        {">=3210 & <=3216", " 3212 ", true},
        {">=3210 & <=3216", "", false},
        {"<>5", "6", true},
        {"<>5", "5.0", false},
        {"<>5", "", false},
        {">1,000", "1,500", true},
        {"<10", "9.5", true},
        {"<10", "10", false},
        {"1 | 3", "3", true},
        {"1 | 3", "2", false},
        {">=3210 & <=3216 | =9", "9", true},
        {"=abc", "ABC", true},
        {"配管*", "配管材", true},
        {"配管*", "鋼管", false},
        {"?A", "2A", true},
        {"?A", "20A", false},
        {"<>*kw", "2.2KW", false},
        {"<b", "a", true},
        {"<b", "c", false},
        {">=3210", "abc", true},
        {"", "anything", true},
        {"=", "", true},
        {"=", "x", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GridFilter::Matches(U(c.condition), U(c.text)), c.passes) << c.condition << " / " << c.text;
}

// A breakdown grid: header row, lines with their key in column 12, and the total row as the one
// fixed footer row.
class BreakdownGrid : public ::testing::Test {
protected:
    void SetUp() override {
        g.SetColCount(13);
        g.SetFixedFooters(1);
        Lines({"3210", "3220", "3212", "3222"});
    }

    // Switches the filter off first so that the row count and indexes below mean real rows. The
    // count is the keys plus header and total: four keys give 6 rows, with the total in row 5.
    // Each line gets the same 1,000, so a sum tells how many lines were counted.
    void Lines(const QStringList& keys) {
        g.SetFilterActive(false);
        g.SetRowCount(keys.size() + 2);
        g.SetCells(12, 0, "kno");
        for (int i = 0; i < keys.size(); ++i) {
            g.SetCells(2, i + 1, "line" + keys[i]);
            g.SetCells(12, i + 1, keys[i]);
            g.SetCells(7, i + 1, "1,000");
        }
        g.SetCells(2, keys.size() + 1, U(".計"));
    }

    // Passes 3210 and 3212 of the default lines, which leaves header, two lines and total as
    // displayed rows 0 to 3.
    void Show321() {
        g.SetFilterCondition(12, ">=3210 & <=3216");
        g.SetFilterActive(true);
    }

    QStringList Names() const {
        QStringList out;
        for (int r = 1; r < g.RowCount(); ++r)
            out << g.Cells(2, r);
        return out;
    }

    StringGrid g{"tmsCGridMu", 304};
};

TEST_F(BreakdownGrid, RowCountAndIndexesAddressTheDisplayedRows) {
    Show321();
    EXPECT_EQ(g.RowCount(), 4);
    EXPECT_EQ(Names(), QStringList({"line3210", "line3212", U(".計")}));
    EXPECT_EQ(g.LastDataRow(), 2);
    EXPECT_EQ(g.RealRowIndex(2), 3);
    EXPECT_EQ(g.DisplayRowIndex(3), 2);
    EXPECT_EQ(g.DisplayRowIndex(2), -1) << "hidden by the filter";
    EXPECT_EQ(g.RealRowIndex(4), -1);
    // Displayed row 2 is real row 3, so the text must turn up there once the filter is off.
    g.SetCells(5, 2, "8");
    g.SetFilterActive(false);
    EXPECT_EQ(g.Cells(5, 3), "8");
    EXPECT_EQ(Names(), QStringList({"line3210", "line3220", "line3212", "line3222", U(".計")}));
}

TEST_F(BreakdownGrid, AppendingWhileFilteredKeepsTheWorkItemsLinesTogether) {
    Show321();
    // The line writer: RowCount grows by one, the line goes into row RowCount - 2.
    for (const char* key : {"3212", "3212", "3216"}) {
        // Growing while filtered puts the new row above the footer: 4 displayed rows become 5, the
        // line is row 3 and the total row 4. The row stays displayed while its key is still empty,
        // otherwise the next writes would hit line3212.
        g.SetRowCount(g.RowCount() + 1);
        g.SetCells(2, g.RowCount() - 2, QString("new") + key);
        g.SetCells(12, g.RowCount() - 2, key);
    }
    EXPECT_EQ(g.Cells(2, g.RowCount() - 1), U(".計")) << "the total row stays last";
    g.SetFilterActive(false);
    EXPECT_EQ(Names(), QStringList({"line3210", "line3220", "line3212", "new3212", "new3212", "new3216",
                                    "line3222", U(".計")}));
}

TEST_F(BreakdownGrid, ARowInsertedWhileFilteredFollowsItsDisplayedRowUntilTheFilterIsApplied) {
    Show321();
    g.InsertRows(2, 1); // after line3210, before the hidden line3220
    g.SetCells(2, 2, "added");
    EXPECT_EQ(Names(), QStringList({"line3210", "added", "line3212", U(".計")}));
    g.SetFilterCondition(12, ">=3210 & <=3217"); // a changed condition applies the filter again
    EXPECT_EQ(Names(), QStringList({"line3210", "line3212", U(".計")})) << "no key: hidden now";
    g.SetFilterActive(false);
    EXPECT_EQ(Names(), QStringList({"line3210", "added", "line3220", "line3212", "line3222", U(".計")}));
}

TEST_F(BreakdownGrid, RemovingAndShrinkingWhileFilteredRemoveDisplayedRows) {
    Lines({"3210", "3220", "3212", "3222", "3214"});
    Show321();
    g.RemoveRows(2, 1); // line3212
    EXPECT_EQ(Names(), QStringList({"line3210", "line3214", U(".計")}));
    // Drops the last two displayed rows; line3222 lies between them in the real order but is
    // hidden, so it survives.
    g.SetRowCount(g.RowCount() - 2); // the total row and line3214
    g.SetFilterActive(false);
    EXPECT_EQ(Names(), QStringList({"line3210", "line3220", "line3222"}));
    EXPECT_EQ(g.Cells(2, g.RowCount() - 1), "line3222");
}

TEST_F(BreakdownGrid, FooterRowsAreNeverFilteredAndSumsCountDisplayedRowsOnly) {
    g.SetColumnTag(7, 1);
    Show321();
    EXPECT_EQ(g.Cells(2, g.RowCount() - 1), U(".計")) << "an empty key would fail the condition";
    EXPECT_EQ(g.ColumnSum(7, 1, g.LastDataRow()), 2000);
    EXPECT_EQ(g.FooterSum(7), 2000);
    g.SetFilterActive(false);
    EXPECT_EQ(g.FooterSum(7), 4000);
}

TEST_F(BreakdownGrid, ConditionsCanBeAddedChangedAndRemoved) {
    g.SetFilterCondition(12, ">=3220");
    EXPECT_EQ(g.RowCount(), 6) << "a condition alone hides nothing";
    g.SetFilterActive(true);
    // Conditions on different columns must both hold: line3220 passes >=3220 but not *3222.
    g.SetFilterCondition(2, "*3222");
    EXPECT_EQ(Names(), QStringList({"line3222", U(".計")}));
    EXPECT_EQ(g.Filter().Entries().size(), 2u);
    g.RemoveFilterCondition(2);
    EXPECT_EQ(Names(), QStringList({"line3220", "line3222", U(".計")}));
    // Clearing drops the conditions but leaves the filter switched on; with nothing to test, all 6
    // rows show.
    g.ClearFilter();
    EXPECT_EQ(g.RowCount(), 6);
    EXPECT_TRUE(g.FilterActive());
}

// A command that unfilters a grid, or filters it to another work item, leaves it showing what it
// showed: every condition and the on or off state come back, whatever the command left.
TEST_F(BreakdownGrid, AKeptFilterComesBackAsItWas) {
    Show321();
    g.SetFilterCondition(2, "<>line3212");
    {
        // Remembers the filter here and puts it back when the block ends, so the checks of the
        // restored state stand after the closing brace.
        const GridFilterKeeper kept(g);
        g.SetFilterActive(false);
        g.ClearFilter();
        g.SetFilterCondition(12, ">=3220");
        g.SetFilterActive(true);
        EXPECT_EQ(Names(), QStringList({"line3220", "line3222", U(".計")}));
    }
    EXPECT_TRUE(g.FilterActive());
    EXPECT_EQ(Names(), QStringList({"line3210", U(".計")}));

    // The same for a filter that was off: its two conditions stay, and switching it on inside the
    // block must not last.
    g.SetFilterActive(false);
    {
        const GridFilterKeeper kept(g);
        g.SetFilterActive(true);
    }
    EXPECT_FALSE(g.FilterActive());
    EXPECT_EQ(g.RowCount(), 6);
    EXPECT_EQ(g.Filter().Entries().size(), 2u);
}

} // namespace
