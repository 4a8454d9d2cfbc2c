// The real window, offscreen: the apartment sample walked through the outline and the areas shows
// its fire protection on the sanitary page's "／消火設備" tab.
#include "app/view/MainWindow.h"
#include "building/BuildingModel.h"
#include "platform/qt/GridTableModel.h"
#include "platform/qt/GridView.h"
#include "SampleWalkFixture.h"

#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using FireProtectionWalk = SampleWalk;

// A column of a grid as its view shows it, by grid row.
QStringList ShownColumn(GridView& view, int col, int fromRow, int toRow) {
    QStringList cells;
    for (int r = fromRow; r <= toRow; ++r)
        cells << view.model()->index(view.model()->ModelRow(r), col).data().toString();
    return cells;
}

TEST_F(FireProtectionWalk, TheAreasCommitShowsTheApartmentSamplesFireBoxes) {
    WalkSample(0);
    MainWindow& window = *this->window;
    ASSERT_TRUE(fm1().PageControl3.UserSelectTab(7));
    QApplication::processEvents();
    auto* boxes = window.findChild<GridView*>(QStringLiteral("MOGridBou"));
    auto* hydrants = window.findChild<GridView*>(QStringLiteral("tmsC371"));
    ASSERT_NE(boxes, nullptr);
    ASSERT_NE(hydrants, nullptr);
    // Nine storeys of one hydrant box each; from the third storey one standpipe outlet in the box.
    EXPECT_EQ(ShownColumn(*boxes, 1, 1, 10), QStringList({"1", "1", "1", "1", "1", "1", "1", "1", "1", "9"}));
    EXPECT_EQ(ShownColumn(*boxes, 2, 1, 3), QStringList({"", "", "1*"}));
    EXPECT_EQ(ShownColumn(*boxes, 0, 10, 10), QStringList({".計"}));
    // Easy-operation class 1 with a 65A main, one riser of each.
    EXPECT_EQ(ShownColumn(*hydrants, 1, 1, 2), QStringList({"易操作1号栓  (主管65A)", "1 [系統]"}));
    EXPECT_EQ(ShownColumn(*hydrants, 1, 10, 10), QStringList({"1 [系統]"}));
}

} // namespace
