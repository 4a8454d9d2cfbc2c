// The real window, offscreen, on the HVAC page of the samples: the header rows show every line of
// their texts, the common rooms head their columns, and the equipment models are shown whole, while
// the grids keep the widths and heights a project saves.
#include "SampleWalkFixture.h"

#include "app/TFm1.h"
#include "platform/qt/GridItemDelegate.h"
#include "platform/qt/GridView.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>

namespace {

class HvacGridHeaders : public SampleWalk {
protected:
    GridView* OpenHvacTab(int kind, int tab, const char* grid) {
        WalkSample(kind);
        Press("shBtn4");
        EXPECT_TRUE(fm1().PageControl4.UserSelectTab(tab));
        QApplication::processEvents();
        auto* view = window->findChild<GridView*>(QString::fromLatin1(grid));
        EXPECT_NE(view, nullptr) << grid;
        return view;
    }
    // The width that a cell's text takes in the view's font.
    static int TextWidth(const GridView& view, const QString& text) {
        return GridItemDelegate::TextWidth(view.table(), view.table()->font(), text);
    }
};

// The common rooms of the apartment sample: each room over its equipment, its area over the
// count, the hidden room-name column; the entrance hall's cassette shown whole.
TEST_F(HvacGridHeaders, TheCommonRoomsHeadTheirColumnsAndTheirModelsShowWhole) {
    GridView* view = OpenHvacTab(0, 1, "MOGrid41b");
    ASSERT_NE(view, nullptr);
    const StringGrid& g = fm1().MOGrid41b;
    const auto header = [&](int col) {
        return view->table()->model()->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString();
    };
    EXPECT_EQ(header(2), QStringLiteral("ｴﾝﾄﾗﾝｽﾎｰﾙ"));
    EXPECT_EQ(header(4), QStringLiteral("各階ELVﾎｰﾙ"));
    EXPECT_EQ(header(12), QStringLiteral("その他"));
    EXPECT_EQ(header(3), QStringLiteral("106")); // the entrance hall's area
    // Every room's name is read whole over its column.
    for (int c = 2; c <= 12; c += 2)
        EXPECT_GE(view->table()->columnWidth(c), TextWidth(*view, header(c)) - 8) << c;

    const QString cassette = g.Cells(2, 1);
    ASSERT_TRUE(cassette.startsWith(QStringLiteral("24363 "))) << cassette.toStdString();
    EXPECT_GE(view->table()->columnWidth(2), TextWidth(*view, cassette));
    EXPECT_EQ(g.ColWidth(2), 64);
}

// The office's air-conditioning grid: the two-line headers ("屋外機" over "kw") are read whole; the
// indoor units are shown whole, in the strip's columns too; a width the user drags stays and is the
// grid's, which the project saves.
TEST_F(HvacGridHeaders, TheOfficeGridShowsItsTwoLineHeadersAndItsModelsWhole) {
    GridView* view = OpenHvacTab(1, 4, "MOGrid44");
    ASSERT_NE(view, nullptr);
    StringGrid& g = fm1().MOGrid44;
    ASSERT_EQ(g.Cells(3, 0), QStringLiteral("屋外機\nkw"));
    const QHeaderView* header = view->table()->horizontalHeader();
    EXPECT_GE(header->height(), 2 * QFontMetrics(header->font()).lineSpacing());
    EXPECT_EQ(g.RowHeight(0), 24);

    const QString unit = g.Cells(12, 1);
    ASSERT_TRUE(unit.startsWith(QStringLiteral("22789 "))) << unit.toStdString();
    const int shown = view->table()->columnWidth(12);
    EXPECT_GE(shown, TextWidth(*view, unit));
    EXPECT_EQ(g.ColWidth(12), 92);
    auto* strip = window->findChild<GridView*>(QStringLiteral("MOGrid44_b"));
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->table()->columnWidth(12), shown);
    EXPECT_EQ(fm1().MOGrid44_b.ColWidth(12), 92);

    view->table()->horizontalHeader()->resizeSection(12, 120);
    QApplication::processEvents();
    EXPECT_EQ(g.ColWidth(12), 120);
    view->Refresh();
    EXPECT_EQ(view->table()->columnWidth(12), 120);
}

} // namespace
