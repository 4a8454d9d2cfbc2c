// The trunk-line grid in the real window, offscreen: on the office sample walked to ⑤, a feeder's
// load mark dragged with the mouse to a higher floor takes the feeder's riser, and its run, there.
#include "SampleWalkFixture.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"
#include "platform/qt/GridTableModel.h"
#include "platform/qt/GridView.h"

#include <QApplication>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST_F(SampleWalk, ALoadMarkDraggedWithTheMouseToAnotherFloorChangesTheFeedersRun) {
    WalkSample(1);
    Press("shBtn5");
    TFm1& f = fm1();
    ASSERT_TRUE(f.PageControl5.UserSelectTab(8));
    QApplication::processEvents();
    auto* view = window->findChild<GridView*>(QStringLiteral("MOGrid55"));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->isVisible());
    StringGrid& g = f.MOGrid55;
    const auto value = [&g](int col, int row) { return TruncInt(TDM1::TextToValue(g.Cells(col, row))); };
    const int r = 1;
    int c = -1;
    for (int col = 8; col < g.ColCount() - 1 && c < 0; ++col)
        if (value(col, r) > 0) c = col;
    ASSERT_GT(c, 0);
    const int higher = c + 2;
    ASSERT_LT(higher, g.ColCount() - 1);
    const QString load = g.Cells(2, r);
    const int vertical = value(5, r);

    QTableView* table = view->table();
    QWidget* viewport = table->viewport();
    const QModelIndex from = view->model()->index(view->model()->ModelRow(r), c);
    const QModelIndex to = view->model()->index(view->model()->ModelRow(r), higher);
    table->scrollTo(from);
    QApplication::processEvents();
    const QPoint a = table->visualRect(from).center(), b = table->visualRect(to).center();
    // The pointer over the mark, the button down, the pointer carried over to the higher floor.
    QTest::mouseMove(viewport, a);
    QTest::mousePress(viewport, Qt::LeftButton, {}, a);
    QTest::mouseMove(viewport, a + QPoint(10, 0));
    QTest::mouseMove(viewport, b);
    EXPECT_TRUE(g.Dragging());
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, b);
    QApplication::processEvents();

    EXPECT_FALSE(g.Dragging());
    EXPECT_EQ(g.Cells(higher, r), load);
    EXPECT_EQ(value(c, r), 0);
    int floors = 0;
    EXPECT_EQ(value(5, r), f.DM1->CalcRiserLength(higher - 7, floors, 51));
    EXPECT_NE(value(5, r), vertical);
    // The drag's picture is gone with it.
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("DragImage")), nullptr);
}

} // namespace
