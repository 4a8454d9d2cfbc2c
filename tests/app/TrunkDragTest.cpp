// Riser marks of the trunk-line grid MOGrid55 dragged as the user drags them: within one feeder
// system only, Ctrl copying and a plain drop moving, Shift and Alt stepping a count dropped on its
// own cell, and a drag that ends away from the grid changing and working out nothing; and the
// dwelling columns of the apartment floor table MOGrid1 dragged the same way.
#include "trades/electrical/TrunkGridFixture.h"

#include "platform/ByteText.h"
#include "platform/Numbers.h"

#include <gtest/gtest.h>

namespace {

class TrunkDragTest : public TrunkGridFixture {
protected:
    // The first floor column from `from` on whose riser cell holds a count or load.
    int MarkedColumn(int row, int from) {
        for (int c = from; c < grid().ColCount() - 1; ++c)
            if (Value(c, row) > 0) return c;
        return -1;
    }
    QList<QStringList> Rows() {
        QList<QStringList> rows;
        for (int r = 0; r < grid().RowCount(); ++r) {
            QStringList texts;
            for (int c = 0; c < grid().ColCount(); ++c)
                texts << Cell(c, r);
            rows << texts;
        }
        return rows;
    }
    QPoint At(int col, int row, StringGrid* g = nullptr) {
        const QRect cell = (g ? *g : grid()).CellRect(col, row);
        EXPECT_FALSE(cell.isEmpty()) << col << "," << row;
        return cell.center();
    }
    // The pointer over the cell, the press, a move over the target and the release there with the
    // keys held.
    void Drag(int fromCol, int fromRow, int toCol, int toRow, StringGrid::ShiftState keys = 0,
              StringGrid* g = nullptr) {
        StringGrid& on = g ? *g : grid();
        const QPoint from = At(fromCol, fromRow, &on), to = At(toCol, toRow, &on);
        on.UserMouseMove(0, from.x(), from.y());
        ASSERT_TRUE(on.UserBeginDrag(from.x(), from.y()));
        on.UserDragOver(&on, from.x(), from.y());
        on.UserDragOver(&on, to.x(), to.y());
        on.UserEndDrag(&on, keys, to.x(), to.y());
    }
};

TEST_F(TrunkDragTest, ApartmentRiserMarksMoveCopyAndStepWithinTheirSystem) {
    Commit(0);
    const int r = RowNamed(QStringLiteral("L01-"));
    ASSERT_GT(r, 0);
    const int c = MarkedColumn(r, 11);
    ASSERT_GT(c, 0);
    // Only a floor column of a dwelling row may be dragged: a press on the name is a press.
    const QPoint name = At(0, r);
    grid().UserMouseMove(0, name.x(), name.y());
    EXPECT_FALSE(grid().UserBeginDrag(name.x(), name.y()));

    // A count of three dwellings and one night-time panel, dropped on its own cell.
    grid().SetCells(c, r, QStringLiteral("3+1"));
    struct Step {
        StringGrid::ShiftState keys;
        const char* text;
    } steps[] = {{0, "3+1"},
                 {StringGrid::ssShift, "4+1"},
                 {StringGrid::ssShift | StringGrid::ssCtrl, "3+1"},
                 {StringGrid::ssAlt, "3+2"},
                 {StringGrid::ssAlt | StringGrid::ssCtrl, "3+1"}};
    for (const Step& s : steps) {
        // The load cell written over: the end of the drag works the system out again.
        grid().SetCells(1, r, QStringLiteral("999"));
        Drag(c, r, c, r, s.keys);
        EXPECT_EQ(Cell(c, r), QString::fromLatin1(s.text)) << s.keys;
        EXPECT_NE(Cell(1, r), QStringLiteral("999")) << s.keys;
    }
    const int load = Value(1, r);

    // Another system's row takes nothing.
    int other = -1;
    for (int row = 1; row < grid().ColumnTag(0) && other < 0; ++row)
        if (bytetext::Left(Cell(0, row), 3) != bytetext::Left(Cell(0, r), 3) && !Cell(0, row).isEmpty())
            other = row;
    ASSERT_GT(other, 0);
    const QList<QStringList> before = Rows();
    Drag(c, r, c, other);
    EXPECT_EQ(Rows(), before);

    // Ctrl copies the mark to the floor above; a plain drop moves it on to the next.
    const int above = c + 1;
    ASSERT_LT(above + 1, grid().ColCount() - 1);
    Drag(c, r, above, r, StringGrid::ssCtrl);
    EXPECT_EQ(Cell(c, r), QStringLiteral("3+1"));
    EXPECT_EQ(Cell(above, r), QStringLiteral("3+1"));
    Drag(above, r, above + 1, r);
    EXPECT_EQ(Value(above, r), 0);
    EXPECT_EQ(Cell(above + 1, r), QStringLiteral("3+1"));
    EXPECT_NE(Value(1, r), load);
}

TEST_F(TrunkDragTest, ADragEndingAwayFromTheGridPutsTheCursorBackAndWorksNothingOut) {
    Commit(0);
    const int r = RowNamed(QStringLiteral("L01-"));
    ASSERT_GT(r, 0);
    const int c = MarkedColumn(r, 11);
    ASSERT_GT(c, 0);
    fm1().ScreenCursor = crNoDrop;
    grid().SetCells(1, r, QStringLiteral("999"));
    const QList<QStringList> before = Rows();
    const QPoint from = At(c, r);
    grid().UserMouseMove(0, from.x(), from.y());
    ASSERT_TRUE(grid().UserBeginDrag(from.x(), from.y()));
    // While it runs the dragged text follows the pointer and the cursor is the default one.
    ASSERT_NE(fm1().DragImages, nullptr);
    EXPECT_EQ(fm1().DragImages->Text(), Cell(c, r));
    EXPECT_TRUE(fm1().DragImages->DragImageShown());
    EXPECT_EQ(fm1().ScreenCursor, crDefault);
    EXPECT_EQ(grid().ShownDragCursor(), crDefault);
    grid().UserDragOver(nullptr, from.x() + 40, -20);
    grid().UserEndDrag(nullptr, 0, from.x() + 40, -20);
    EXPECT_EQ(fm1().ScreenCursor, crNoDrop);
    EXPECT_EQ(fm1().DragImages, nullptr);
    EXPECT_EQ(grid().GetDragMode(), StringGrid::DragMode::Manual);
    EXPECT_EQ(Rows(), before);
}

TEST_F(TrunkDragTest, OfficeLoadDraggedToAnotherFloorTakesItsRiserThere) {
    Commit(1);
    const int r = 1;
    const int c = MarkedColumn(r, 8);
    ASSERT_GT(c, 0);
    const int higher = c + 2;
    ASSERT_LT(higher, grid().ColCount() - 1);
    const QString load = Cell(2, r);
    const int vertical = Value(5, r);
    Drag(c, r, higher, r);
    // The line's whole load is taken off at the higher floor, its riser measured to it.
    EXPECT_EQ(Cell(higher, r), load);
    EXPECT_EQ(Value(c, r), 0);
    EXPECT_EQ(Cell(2, r), load);
    int floors = 0;
    EXPECT_EQ(Value(5, r), dm1().CalcRiserLength(higher - 7, floors, 51));
    EXPECT_NE(Value(5, r), vertical);

    // Another feeder's row takes nothing, and nothing is worked out.
    int other = -1;
    for (int row = 2; row < grid().RowCount() - 1 && other < 0; ++row)
        if (bytetext::Left(Cell(0, row), 3) != bytetext::Left(Cell(0, r), 3)) other = row;
    ASSERT_GT(other, 0);
    const QList<QStringList> before = Rows();
    Drag(higher, r, higher, other);
    EXPECT_EQ(Rows(), before);
}

TEST_F(TrunkDragTest, ApartmentDwellingCellMovesAcrossTheFloorTable) {
    Commit(0);
    StringGrid& t = fm1().MOGrid1;
    // A floor row's dwelling cell with a count, and a shown dwelling column still free on that floor.
    int row = -1, from = -1, to = -1;
    for (int r = 1; r < t.RowCount() - 2 && row < 0; ++r) {
        if (!t.Cells(0, r).contains(QLatin1Char('F'))) continue;
        from = to = -1;
        for (int c = 31; c < t.ColCount(); ++c) {
            if (t.ColWidth(c) == 0) continue;
            if (from < 0 && TDM1::TextToValue(t.Cells(c, r)) > 0) from = c;
            if (to < 0 && t.Cells(c, r).trimmed().isEmpty()) to = c;
        }
        if (from > 0 && to > 0) row = r;
    }
    ASSERT_GT(row, 0);
    const QString text = t.Cells(from, row);
    // Dropped on its own cell the dwelling stays.
    Drag(from, row, from, row, 0, &t);
    EXPECT_EQ(t.Cells(from, row), text);
    Drag(from, row, to, row, 0, &t);
    EXPECT_EQ(t.Cells(to, row), text);
    EXPECT_TRUE(t.Cells(from, row).trimmed().isEmpty());
}

} // namespace
