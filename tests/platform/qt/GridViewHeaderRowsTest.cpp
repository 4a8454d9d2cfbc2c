// The view gives a header row, and a fixed row under it, the height that its lines need in the
// window's font, while the grid keeps the height of its layout: a project saves the same whatever
// the window showed. A strip under a grid keeps its columns under the grid's view.
#include "platform/StringGrid.h"
#include "platform/qt/GridView.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

// Two lines of the font as the view draws them.
int TwoLines(const QWidget* widget) {
    return 2 * QFontMetrics(widget->font()).lineSpacing();
}

TEST(GridViewHeaderRows, TheHeaderRowGrowsForItsLinesOnlyInTheView) {
    struct Case {
        const char* name;
        int height;       // the layout's height of row 0
        const char* text; // its header text
        bool grows;
    } cases[] = {
        {"two lines over a low row", 24, "屋外機\nkw", true},
        {"one line that fits", 24, "室数", false},
        {"a thin empty row", 8, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StringGrid g(QStringLiteral("MOGrid44"), 44);
        g.SetColCount(3);
        g.SetRowCount(3);
        g.SetFixedRows(1);
        g.SetRowHeight(0, c.height);
        g.SetHeader(1, QString::fromUtf8(c.text));
        GridView view(g);
        view.show();
        QApplication::processEvents();
        const QHeaderView* header = view.table()->horizontalHeader();
        if (c.grows)
            EXPECT_GE(header->height(), TwoLines(header));
        else
            EXPECT_EQ(header->height(), c.height + 1);
        EXPECT_EQ(g.RowHeight(0), c.height);
    }
}

TEST(GridViewHeaderRows, AFixedRowUnderTheHeaderGrowsForItsLines) {
    StringGrid g(QStringLiteral("MOGrid33"), 33);
    g.SetColCount(3);
    g.SetRowCount(4);
    g.SetFixedRows(2);
    g.SetRowHeight(1, 20);
    g.SetCells(1, 1, QStringLiteral("洋風\n便器"));
    g.SetRowHeight(2, 20);
    g.SetCells(1, 2, QStringLiteral("洋風\n便器")); // a data row keeps the grid's height
    GridView view(g);
    view.show();
    QApplication::processEvents();
    EXPECT_GE(view.table()->rowHeight(0), TwoLines(view.table()));
    EXPECT_EQ(view.table()->rowHeight(1), 20);
    EXPECT_EQ(g.RowHeight(1), 20);
}

TEST(GridViewHeaderRows, AStripFollowsTheWidenedColumnsAndTheScrollingOfItsGrid) {
    StringGrid g(QStringLiteral("MOGrid44"), 44), strip(QStringLiteral("MOGrid44_b"), 944);
    for (StringGrid* grid : {&g, &strip}) {
        grid->SetColCount(30);
        grid->SetRowCount(2);
        grid->SetFixedRows(1);
        for (int c = 0; c < 30; ++c)
            grid->SetColWidth(c, 92);
    }
    g.SetCells(12, 1, QStringLiteral("22789 ﾏﾙﾁ天ｶｾ4方 7.1kw/8.0kw 天井埋込ｶｾｯﾄ形"));
    GridView view(g), stripView(strip);
    view.resize(400, 200);
    stripView.resize(400, 80);
    view.SetFittedColumns({12});
    stripView.FollowColumnsOf(view);
    view.show();
    stripView.show();
    QApplication::processEvents();
    const int widened = view.table()->columnWidth(12);
    ASSERT_GT(widened, 92);
    EXPECT_EQ(stripView.table()->columnWidth(12), widened);
    EXPECT_EQ(strip.ColWidth(12), 92);

    // The user drags the grid's column: the grid keeps that width and the strip follows it.
    view.table()->horizontalHeader()->resizeSection(12, 150);
    QApplication::processEvents();
    EXPECT_EQ(g.ColWidth(12), 150);
    EXPECT_EQ(stripView.table()->columnWidth(12), 150);
    EXPECT_EQ(strip.ColWidth(12), 92);

    view.table()->horizontalScrollBar()->setValue(5);
    EXPECT_EQ(stripView.table()->horizontalScrollBar()->value(), 5);
}

} // namespace
