// A column that the view widens to show its texts whole stays the grid's own width in the grid:
// what a project saves of a grid must not depend on what the window happened to show.
#include "platform/StringGrid.h"
#include "platform/qt/GridView.h"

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

} // namespace
