// A column that the view widens to show its texts whole stays the grid's own width in the grid:
// what a project saves of a grid must not depend on what the window happened to show.
#include "platform/StringGrid.h"
#include "platform/qt/GridView.h"
#include "platform/qt/GridTableModel.h"
#include "platform/qt/WholeTexts.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

TEST(GridViewFittedColumns, TheViewWidensTheColumnAndTheGridKeepsItsWidth) {
    StringGrid g(QStringLiteral("tmsCGridMu"), 301);
    g.SetColCount(3);
    g.SetRowCount(3);
    g.SetFixedRows(1);
    g.SetFixedFooters(1);
    g.SetColWidth(1, 60);
    g.SetFloatingFooterVisible(true);
    GridView view(g);
    view.SetFittedColumns({1});
    view.show();
    g.SetCells(1, 1, QStringLiteral("硬質塩化ﾋﾞﾆﾙﾗｲﾆﾝｸﾞ鋼管 SGP-VB 白 (ねじ接合)"));
    view.Refresh();
    QTableView* table = view.table();
    EXPECT_GT(table->columnWidth(1), 60);
    EXPECT_EQ(g.ColWidth(1), 60);

    // A width the user drags is the grid's: the project keeps it.
    table->horizontalHeader()->resizeSection(1, 45);
    QApplication::processEvents();
    EXPECT_EQ(g.ColWidth(1), 45);
    EXPECT_EQ(table->columnWidth(1), 45);
}

// Whatever the named columns, every header, row caption and figure reads whole: a header too wide
// for its column in two lines, broken at its space or between its characters; a caption or figure,
// in the table or in the footer, in a column as wide as it. A note in a value column keeps the
// layout's width (its cell's hint shows it). The grid keeps every width of its layout, and a width
// the user drags stays.
TEST(GridViewFittedColumns, HeadersCaptionsAndFiguresAreShownWholeInTheViewOnly) {
    StringGrid g(QStringLiteral("MOGridBou"), 37);
    g.SetColCount(9);
    g.SetRowCount(4);
    g.SetFixedRows(1);
    g.SetRowHeight(0, 24);
    const int widths[] = {40, 36, 36, 40, 40, 64, 14, 14, 20};
    const char* headers[] = {"", "屋内消火", "連送 *併設", "金額", "備考", "室数", "1274", "3,180", "ﾎﾟﾝﾌﾟ"};
    for (int c = 0; c < 9; ++c) {
        g.SetColWidth(c, widths[c]);
        g.SetHeader(c, QString::fromUtf8(headers[c]));
    }
    g.SetCells(0, 1, QStringLiteral(" 増圧ﾎﾟﾝﾌﾟ(ﾕﾆｯﾄ)"));
    g.SetCells(1, 1, QStringLiteral("12"));
    g.SetCells(3, 1, QStringLiteral("311,700,000"));
    g.SetCells(3, 2, QStringLiteral("383,125.5"));
    g.SetCells(4, 1, QStringLiteral("性能ﾃﾞｰﾀ未登録のため選定から外した機種"));
    g.SetColumnTag(3, 1);
    g.SetFloatingFooterVisible(true);
    GridView view(g);
    view.resize(600, 200);
    view.show();
    QApplication::processEvents();

    const auto header = [&](int col) {
        return view.model()->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString();
    };
    EXPECT_EQ(header(1), QStringLiteral("屋内\n消火"));
    EXPECT_EQ(header(2), QStringLiteral("連送\n*併設"));
    EXPECT_EQ(header(5), QStringLiteral("室数")); // one line has room
    // A number is never broken: its column widens. A voicing mark stays with its kana.
    EXPECT_EQ(header(6), QStringLiteral("1274"));
    EXPECT_EQ(header(7), QStringLiteral("3,180"));
    EXPECT_EQ(header(8).remove(QLatin1Char('\n')), QStringLiteral("ﾎﾟﾝﾌﾟ"));
    EXPECT_FALSE(header(8).contains(QStringLiteral("\nﾟ")));
    EXPECT_EQ(view.footer()->model()->index(0, 3).data().toString(), QStringLiteral("312,083,126"));
    EXPECT_EQ(CutTexts(view), QStringList());
    QTableView* table = view.table();
    EXPECT_GT(table->columnWidth(0), 40);
    EXPECT_GT(table->columnWidth(3), 40);
    EXPECT_EQ(table->columnWidth(4), 40);
    EXPECT_GT(table->columnWidth(6), 14);
    for (int c = 0; c < 9; ++c)
        EXPECT_EQ(g.ColWidth(c), widths[c]) << c;
    EXPECT_EQ(g.RowHeight(0), 24);
    EXPECT_EQ(g.Cells(1, 0), QStringLiteral("屋内消火"));

    table->horizontalHeader()->resizeSection(3, 30);
    QApplication::processEvents();
    view.Refresh();
    EXPECT_EQ(g.ColWidth(3), 30);
    EXPECT_EQ(table->columnWidth(3), 30);
    EXPECT_EQ(view.footer()->columnWidth(3), 30);
}

} // namespace
