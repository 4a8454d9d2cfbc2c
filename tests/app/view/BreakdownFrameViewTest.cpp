// The breakdowns as the estimator reads them in the real window: the apartment sample's sanitary
// trade generated, its water-supply breakdown shown on its tab.
#include "app/view/FrameMuView.h"
#include "app/view/MainWindow.h"
#include "building/BuildingModel.h"
#include "platform/qt/GridTableModel.h"
#include "platform/qt/GridView.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPushButton>
#include <QTableView>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

class BreakdownFrameView : public StartedProgramFixture {
protected:
    BreakdownFrameView() : StartedProgramFixture(false) {
        MainWindow::PrepareApplication();
        window = std::make_unique<MainWindow>(fm1());
        startProgram({}, [this] { window->show(); });
        SetSampleBuken(fm1(), 0);
        QApplication::processEvents();
        for (const char* name : {"shBtn2", "shBtn3", "ShBtn300"}) {
            auto* button = window->findChild<QPushButton*>(QString::fromLatin1(name));
            EXPECT_NE(button, nullptr) << name;
            if (button) button->click();
            QApplication::processEvents();
        }
    }
    ~BreakdownFrameView() override { window.reset(); }

    // The water-supply tab with its breakdown shown by the frame's own button.
    QTableView* ShowWaterSupplyBreakdown() {
        fm1().PageControl3.UserSelectTab(4);
        QApplication::processEvents();
        auto* frame = window->findChild<FrameMuView*>(QStringLiteral("FrameMu304"));
        if (!frame) return nullptr;
        frame->findChild<QPushButton*>(QStringLiteral("ShBtnMu"))->click();
        QApplication::processEvents();
        auto* view = frame->findChild<GridView*>(QStringLiteral("tmsCGridMu"));
        return view ? view->table() : nullptr;
    }

    // Whether the texts of a column are shown whole in its cells, as the view's font draws them.
    static void ExpectWhole(const QTableView& table, int col) {
        const QFontMetrics metrics(table.font());
        int texts = 0;
        for (int r = 0; r < table.model()->rowCount(); ++r) {
            const QString text = table.model()->index(r, col).data().toString();
            if (text.trimmed().isEmpty() || table.isRowHidden(r) || table.columnSpan(r, col) > 1) continue;
            ++texts;
            EXPECT_LE(metrics.horizontalAdvance(text) + 4, table.columnWidth(col))
                << table.parentWidget()->objectName().toStdString() << " column " << col << ": "
                << text.toStdString();
        }
        EXPECT_GT(texts, 0) << "column " << col;
    }

    // The hint the cell shows when the pointer rests on it.
    static QString HintOf(QTableView& table, const QModelIndex& index) {
        QToolTip::hideText();
        const QPoint at = table.visualRect(index).center();
        QHelpEvent help(QEvent::ToolTip, at, table.viewport()->mapToGlobal(at));
        QApplication::sendEvent(table.viewport(), &help);
        return QToolTip::text();
    }

    std::unique_ptr<MainWindow> window;
};

TEST_F(BreakdownFrameView, NamesAndSpecificationsAreShownWholeAndDragging) {
    QTableView* table = ShowWaterSupplyBreakdown();
    ASSERT_NE(table, nullptr);
    ASSERT_GT(table->model()->rowCount(), 10);
    for (int col : {2, 3, 10})
        ExpectWhole(*table, col);

    // The user drags the name column narrow: it stays so, and a name it cuts is in the cell's hint.
    StringGrid& grid = fm1().FrameMu304.tmsCGridMu;
    table->horizontalHeader()->resizeSection(2, 40);
    QApplication::processEvents();
    EXPECT_EQ(grid.ColWidth(2), 40);
    EXPECT_EQ(table->columnWidth(2), 40);
    QModelIndex cut;
    for (int r = 0; r < table->model()->rowCount() && !cut.isValid(); ++r)
        if (table->model()->index(r, 2).data().toString().size() > 8) cut = table->model()->index(r, 2);
    ASSERT_TRUE(cut.isValid());
    table->scrollTo(cut);
    EXPECT_EQ(HintOf(*table, cut), cut.data().toString().trimmed());
    // A cell that shows its text whole keeps the grid's own hint.
    EXPECT_EQ(HintOf(*table, cut.siblingAtColumn(4)), grid.Hint());
}

TEST_F(BreakdownFrameView, AShownBreakdownTakesTheTabsHeight) {
    QTableView* table = ShowWaterSupplyBreakdown();
    ASSERT_NE(table, nullptr);
    // At the program's first window size more than a dozen lines are in view, and a taller window
    // gives them the height it adds.
    const int shown = table->viewport()->height() / 18;
    EXPECT_GE(shown, 12);
    window->resize(window->width(), window->height() + 180);
    QApplication::processEvents();
    EXPECT_GE(table->viewport()->height() / 18, shown + 4);
    // Hidden again, the frame is its button bar and the input grid takes the room.
    auto* frame = window->findChild<FrameMuView*>(QStringLiteral("FrameMu304"));
    frame->findChild<QPushButton*>(QStringLiteral("ShBtnMu"))->click();
    for (int i = 0; i < 5; ++i) // the grid hides, then the tab lays itself out again
        QApplication::processEvents();
    EXPECT_LT(frame->height(), 60);
}

TEST_F(BreakdownFrameView, SummaryRemarksAndSpecificationValuesAreShownWhole) {
    auto* summary = window->findChild<GridView*>(QStringLiteral("MOGrid30"));
    ASSERT_NE(summary, nullptr);
    for (int col : {2, 8, 9})
        ExpectWhole(*summary->table(), col);

    // A long note in a value cell of the pump grid: the narrow grid keeps its caption column in
    // view; the cell's hint shows the note whole.
    fm1().PageControl3.UserSelectTab(4);
    QApplication::processEvents();
    auto* pumps = window->findChild<GridView*>(QStringLiteral("tmsC346"));
    ASSERT_NE(pumps, nullptr);
    int row = 0;
    while (row < pumps->model()->rowCount() && pumps->table()->isRowHidden(row))
        ++row;
    ASSERT_LT(row, pumps->model()->rowCount());
    const QString message = QStringLiteral(
        "性能ﾃﾞｰﾀ未登録のため選定から外した機種: 18053, 18054, 18075, 18071, 18072 ほか16機種");
    fm1().tmsC346.SetCells(1, pumps->model()->GridRow(row), message);
    QApplication::processEvents();
    const QModelIndex cell = pumps->model()->index(row, 1);
    ASSERT_EQ(cell.data().toString(), message);
    ASSERT_LT(pumps->table()->columnWidth(1),
              QFontMetrics(pumps->table()->font()).horizontalAdvance(message));
    EXPECT_EQ(HintOf(*pumps->table(), cell), message);
}

} // namespace
