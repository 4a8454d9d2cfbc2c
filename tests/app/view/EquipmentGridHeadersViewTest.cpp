// The real window, offscreen, on the equipment tabs of the samples' trade pages: the header rows
// show every line of their texts, the common rooms head their columns, and the models and fixtures
// picked from the masters are shown whole, while the grids keep the widths and heights a project
// saves.
#include "SampleWalkFixture.h"

#include "app/TFm1.h"
#include "platform/qt/GridItemDelegate.h"
#include "platform/qt/GridView.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTableView>

namespace {

class EquipmentGridHeaders : public SampleWalk {
protected:
    // The tab of a trade page (its step button: "shBtn3" sanitary, "shBtn4" air conditioning,
    // "shBtn5" electrical) on which a grid stands, reached as the user reaches it.
    GridView* OpenTab(const char* pageButton, int tab, const char* grid) {
        Press(pageButton);
        PageControl& pages = QByteArray(pageButton) == "shBtn3"   ? fm1().PageControl3
                             : QByteArray(pageButton) == "shBtn4" ? fm1().PageControl4
                                                                  : fm1().PageControl5;
        EXPECT_TRUE(pages.UserSelectTab(tab)) << grid;
        QApplication::processEvents();
        auto* view = window->findChild<GridView*>(QString::fromLatin1(grid));
        EXPECT_NE(view, nullptr) << grid;
        return view;
    }
    GridView* OpenHvacTab(int kind, int tab, const char* grid) {
        WalkSample(kind);
        return OpenTab("shBtn4", tab, grid);
    }
    // The width that a cell's text takes in the view's font.
    static int TextWidth(const GridView& view, const QString& text) {
        return GridItemDelegate::TextWidth(view.table(), view.table()->font(), text);
    }
};

// The common rooms of the apartment sample: each room over its equipment, its area over the
// count, the hidden room-name column; the entrance hall's cassette shown whole.
TEST_F(EquipmentGridHeaders, TheCommonRoomsHeadTheirColumnsAndTheirModelsShowWhole) {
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
TEST_F(EquipmentGridHeaders, TheOfficeGridShowsItsTwoLineHeadersAndItsModelsWhole) {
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

// The equipment grids of each sample's trade pages, on the tab that shows them, with the strip under
// the grid that keeps its columns under the grid's.
struct EquipmentTab {
    int kind;
    const char* pageButton;
    int tab;
    const char* grid;
    const char* strip;
};

constexpr EquipmentTab kEquipmentTabs[] = {
    {0, "shBtn3", 1, "MOGrid31", nullptr},      {0, "shBtn3", 6, "MOGrid36", "MOGrid36_b"},
    {0, "shBtn4", 1, "MOGrid41", nullptr},      {0, "shBtn4", 1, "MOGrid41b", nullptr},
    {0, "shBtn5", 1, "MOGrid51", nullptr},      {0, "shBtn5", 3, "MOGrid53", "MOGrid53_b"},
    {1, "shBtn3", 3, "MOGrid33", "MOGrid33_b"}, {1, "shBtn3", 6, "MOGrid36", "MOGrid36_b"},
    {1, "shBtn4", 2, "MOGrid42", "MOGrid42_b"}, {1, "shBtn4", 3, "MOGrid43", "MOGrid43_b"},
    {1, "shBtn4", 4, "MOGrid44", "MOGrid44_b"}, {1, "shBtn4", 5, "MOGrid45", "MOGrid45_b"},
    {1, "shBtn5", 2, "MOGrid52", "MOGrid52_b"}, {1, "shBtn5", 3, "MOGrid53", "MOGrid53_b"},
};

class EquipmentModelsOfTheSample : public EquipmentGridHeaders, public testing::WithParamInterface<int> {};

// Every model the sample writes into a shown cell ("NNNNN name", from the masters) is read whole in
// the view's font; the grids keep their narrower layout widths, and the strips show their columns
// as wide as their grid's.
TEST_P(EquipmentModelsOfTheSample, EveryModelOfAnEquipmentGridIsShownWhole) {
    const int kind = GetParam();
    WalkSample(kind);
    const QRegularExpression model(QStringLiteral("^\\d{5}\\s"));
    for (const EquipmentTab& t : kEquipmentTabs) {
        if (t.kind != kind) continue;
        GridView* view = OpenTab(t.pageButton, t.tab, t.grid);
        ASSERT_NE(view, nullptr) << t.grid;
        const StringGrid& g = view->grid();
        int widened = 0;
        for (int c = 0; c < g.ColCount(); ++c) {
            if (g.ColWidth(c) == 0) continue;
            const int shown = view->table()->columnWidth(c);
            for (int r = g.FixedRows(); r < g.RowCount(); ++r) {
                const QString text = g.Cells(c, r);
                if (g.RowHeight(r) == 0 || g.CellAt(c, r).spanX > 1 || !model.match(text).hasMatch())
                    continue;
                const int needed = TextWidth(*view, text);
                EXPECT_GE(shown, needed) << t.grid << " col " << c << ": " << text.toStdString();
                if (needed > g.ColWidth(c)) ++widened;
            }
        }
        // The sample fills the grid with models longer than its layout's columns.
        EXPECT_GT(widened, 0) << t.grid;
        if (!t.strip) continue;
        auto* strip = window->findChild<GridView*>(QString::fromLatin1(t.strip));
        ASSERT_NE(strip, nullptr) << t.strip;
        for (int c = 0; c < g.ColCount(); ++c) {
            if (g.ColWidth(c) == 0 || strip->grid().ColWidth(c) == 0) continue;
            EXPECT_EQ(strip->table()->columnWidth(c), view->table()->columnWidth(c))
                << t.strip << " col " << c;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ApartmentAndOffice, EquipmentModelsOfTheSample, testing::Values(0, 1));

} // namespace
