// A drag of a grid's cells as the platform runs it: begun by a press in automatic mode, over a
// target that decides whether it takes the drop, ended by the release with the keys held then.
#include "platform/StringGrid.h"

#include <gtest/gtest.h>

namespace {

class GridDrag : public ::testing::Test {
protected:
    void SetUp() override {
        g.SetRowCount(5);
        g.SetColCount(5);
        g.OnStartDrag = [this](int x, int y, std::unique_ptr<DragControlObject>&) {
            log << QString("start %1,%2").arg(x).arg(y);
        };
        g.OnDragOver = [this](DragControlObject& source, int x, int y, bool& accept) {
            log << QString("over %1,%2").arg(x).arg(y);
            EXPECT_EQ(&source.Control(), &g);
            accept = x < 200;
        };
        g.OnDragDrop = [this](DragControlObject&, int x, int y, StringGrid::ShiftState shift) {
            log << QString("drop %1,%2 keys %3").arg(x).arg(y).arg(shift);
        };
        g.OnEndDrag = [this](StringGrid* target, int x, int y) {
            log << QString("end %1 %2,%3").arg(target ? target->Name() : "none").arg(x).arg(y);
        };
    }

    StringGrid g{"MOGrid55", 55};
    QStringList log;
};

TEST_F(GridDrag, ADragRunsFromThePressToTheDropOnATargetThatTakesIt) {
    // In manual mode a press is only a press.
    EXPECT_FALSE(g.UserBeginDrag(70, 30));
    g.SetDragMode(StringGrid::DragMode::Automatic);
    ASSERT_TRUE(g.UserBeginDrag(70, 30));
    // The platform's own drag object stands for the grid, and shows its drag cursor where the drop
    // is taken, crNoDrop elsewhere.
    ASSERT_NE(g.DragObject(), nullptr);
    EXPECT_FALSE(g.UserBeginDrag(70, 30));
    EXPECT_TRUE(g.UserDragOver(&g, 150, 60));
    EXPECT_EQ(g.ShownDragCursor(), crDrag);
    EXPECT_FALSE(g.UserDragOver(&g, 250, 60));
    EXPECT_EQ(g.ShownDragCursor(), crNoDrop);
    g.UserEndDrag(&g, StringGrid::ssCtrl | StringGrid::ssShift, 150, 90);
    EXPECT_EQ(log, QStringList({"start 70,30", "over 150,60", "over 250,60", "over 150,90",
                                "drop 150,90 keys 5", "end MOGrid55 150,90"}));
    EXPECT_FALSE(g.Dragging());
}

TEST_F(GridDrag, ADragEndingWhereNoGridTakesItDropsNothing) {
    StringGrid other{"MOGrid54", 54};
    struct Case {
        StringGrid* target;
        int x;
    } cases[] = {{nullptr, 100}, {&other, 100}, {&g, 300}};
    for (const Case& c : cases) {
        log.clear();
        g.SetDragMode(StringGrid::DragMode::Automatic);
        ASSERT_TRUE(g.UserBeginDrag(70, 30));
        g.UserEndDrag(c.target, StringGrid::ssCtrl, c.x, 40);
        EXPECT_EQ(log.back(), "end none 0,0") << c.x;
        EXPECT_FALSE(log.join(' ').contains("drop")) << c.x;
    }
    // Escape ends a drag the same way.
    ASSERT_TRUE(g.UserBeginDrag(70, 30));
    g.UserCancelDrag();
    EXPECT_EQ(log.back(), "end none 0,0");
    EXPECT_FALSE(g.Dragging());
    // A hidden grid starts no drag.
    g.SetVisible(false);
    EXPECT_FALSE(g.UserBeginDrag(70, 30));
}

} // namespace
