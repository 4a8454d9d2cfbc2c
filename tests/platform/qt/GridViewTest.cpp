#include "platform/StringGrid.h"
#include "platform/qt/GridItemDelegate.h"
#include "platform/qt/GridTableModel.h"
#include "platform/qt/GridView.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A breakdown-like grid: header row, five data rows, a fixed footer row.
void makeGrid(StringGrid& g) {
    g.SetColCount(4);
    g.SetRowCount(7);
    g.SetFixedFooters(1);
    g.SetHeader(1, QStringLiteral("名  称"));
    for (int r = 1; r <= 5; ++r) {
        g.SetCells(1, r, QStringLiteral("行%1").arg(r));
        g.SetCells(2, r, QString::number(r * 10));
        g.SetCells(3, r, QString::number(3210 + r % 2));
    }
    g.SetCells(1, 6, QStringLiteral(".計"));
}

// Column 2 opens a drop-down of two choices.
void GiveColumn2AChoice(StringGrid& g) {
    g.OnGetEditorType = [&g](int col, int, TEditorType& kind) {
        if (col != 2) return;
        kind = edComboList;
        g.ClearEditorItems();
        g.AddEditorItem(QStringLiteral("なし"));
        g.AddEditorItem(QStringLiteral("あり"));
    };
}

TEST(GridView, ShowsTheGridWithItsHeaderRowHiddenPartsAndFooter) {
    StringGrid g(QStringLiteral("tmsCGridMu"), 301);
    makeGrid(g);
    g.SetColWidth(0, 0);
    g.SetRowHeight(2, 0);
    g.MergeCells(1, 3, 2, 1);
    g.SetFloatingFooterVisible(true);
    GridView view(g);
    auto* table = view.table();
    // The header row is the view's header; the footer row is drawn below the table.
    EXPECT_EQ(view.model()->rowCount(), 5);
    EXPECT_EQ(view.model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("名  称"));
    EXPECT_EQ(view.model()->index(0, 1).data().toString(), QStringLiteral("行1"));
    EXPECT_TRUE(table->isColumnHidden(0));
    EXPECT_TRUE(table->isRowHidden(1));
    EXPECT_EQ(table->columnSpan(2, 1), 2);
    ASSERT_FALSE(view.footer()->isHidden());
    EXPECT_EQ(view.footer()->model()->index(0, 1).data().toString(), QStringLiteral(".計"));

    // A change of the grid shows after the work that made it has finished.
    g.SetFilterCondition(3, QStringLiteral(">=3211 & <=3211"));
    g.SetFilterActive(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(view.model()->rowCount(), 3); // rows 1, 3, 5
    EXPECT_EQ(view.model()->index(1, 1).data().toString(), QStringLiteral("行3"));
}

TEST(GridView, EditsGoThroughTheGridsGestures) {
    StringGrid g(QStringLiteral("tmsC345"), 345);
    makeGrid(g);
    g.SetColumnEditor(2, edComboList);
    std::vector<QString> validated;
    GiveColumn2AChoice(g);
    g.OnCellValidate = [&](int col, int row, QString& value, bool&) {
        validated.push_back(QStringLiteral("%1,%2=%3").arg(col).arg(row).arg(value));
    };
    int comboChanges = 0;
    g.OnComboChange = [&](int, int, int index, const QString&) { comboChanges += index; };
    GridView view(g);
    auto* model = view.model();

    // Typing into a free-text cell.
    ASSERT_TRUE(model->setData(model->index(0, 1), QStringLiteral("新しい名前"), Qt::EditRole));
    EXPECT_EQ(g.Cells(1, 1), QStringLiteral("新しい名前"));

    // The drop-down editor of a choice cell holds the items the owner filled in.
    GridItemDelegate delegate(*model);
    QWidget parent;
    QStyleOptionViewItem option;
    std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, option, model->index(1, 2)));
    auto* combo = qobject_cast<QComboBox*>(editor.get());
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 2);
    combo->setCurrentIndex(1);
    delegate.setModelData(combo, model, model->index(1, 2));
    EXPECT_EQ(g.Cells(2, 2), QStringLiteral("あり"));
    EXPECT_EQ(comboChanges, 1);
    EXPECT_EQ(validated,
              (std::vector<QString>{QStringLiteral("1,1=新しい名前"), QStringLiteral("2,2=あり")}));

    // A read-only cell opens no editor.
    g.SetCellReadOnly(1, 4, true);
    std::unique_ptr<QWidget> none(delegate.createEditor(&parent, option, model->index(3, 1)));
    EXPECT_EQ(none, nullptr);
}

TEST(GridView, CheckBoxCellsToggleThroughTheGrid) {
    StringGrid g(QStringLiteral("MOGrid30"), 30);
    makeGrid(g);
    g.AddCheckBox(1, 2, true);
    int clicks = 0;
    g.OnCheckBoxClick = [&](int, int, bool checked) { clicks += checked ? 10 : 1; };
    GridView view(g);
    auto* model = view.model();
    EXPECT_EQ(model->index(1, 1).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    model->setData(model->index(1, 1), Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_EQ(g.Cells(1, 2), QStringLiteral("N"));
    EXPECT_EQ(clicks, 1);
}

} // namespace

namespace {

TEST(GridView, EnterReachesTheGridsKeyPressHandler) {
    StringGrid g(QStringLiteral("MOGrid34"), 34);
    makeGrid(g);
    int pressed = 0;
    g.OnKeyPress = [&](QChar& key) {
        if (key == QLatin1Char('\r')) ++pressed;
        key = QChar(); // moves on instead of editing
        g.SetRow(g.Row() + 1);
    };
    GridView view(g);
    view.show();
    g.SetCurrentCell(1, 1);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(view.table(), &enter);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(g.Row(), 2);
}

} // namespace

namespace {

// A press on the view's viewport at the centre of a shown cell.
void PressCell(GridView& view, int col, int modelRow) {
    QTableView* table = view.table();
    const QPoint at = table->visualRect(view.model()->index(modelRow, col)).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, table->viewport()->mapToGlobal(at), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(table->viewport(), &press);
}

} // namespace

TEST(GridView, APressReachesTheGridOnTheCellTheUserSees) {
    // Wide grid lines and scrolling both move the view's cells away from where the grid would
    // place them by its own column widths; the press must still name the cell under the pointer.
    StringGrid g(QStringLiteral("MOGrid1"), 1);
    g.SetColCount(40);
    g.SetRowCount(30);
    g.SetGridLineWidth(8);
    for (int c = 0; c < 40; ++c)
        g.SetColWidth(c, c == 2 ? 0 : 64);
    int col = -1, row = -1;
    g.OnMouseDown = [&](StringGrid::MouseButton, StringGrid::ShiftState, int x, int y) {
        g.MouseToCell(x, y, col, row);
    };
    GridView view(g);
    view.resize(400, 300);
    view.show();
    const struct {
        int col, modelRow;
        bool scroll;
    } presses[] = {{1, 0, false}, {6, 3, false}, {31, 20, true}, {38, 25, true}, {3, 1, true}};
    for (const auto& p : presses) {
        if (p.scroll) view.table()->scrollTo(view.model()->index(p.modelRow, p.col));
        QCoreApplication::processEvents();
        col = row = -1;
        PressCell(view, p.col, p.modelRow);
        EXPECT_EQ(col, p.col) << p.col << "," << p.modelRow;
        EXPECT_EQ(row, view.model()->GridRow(p.modelRow)) << p.col << "," << p.modelRow;
    }
}

TEST(GridView, AChoiceCellDropsItsListDownOnOneClickF2OrAltDown) {
    StringGrid g(QStringLiteral("tmsC345"), 345);
    makeGrid(g);
    GiveColumn2AChoice(g);
    int picked = -1;
    g.OnComboChange = [&](int, int, int index, const QString&) { picked = index; };
    GridView view(g);
    view.resize(400, 300);
    view.show();
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    QTableView* table = view.table();
    const auto click = [&](int col, int row) {
        const QModelIndex index = view.model()->index(view.model()->ModelRow(row), col);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(index).center());
        QCoreApplication::processEvents();
    };
    const auto shownList = [&]() -> QComboBox* {
        QCoreApplication::processEvents();
        for (auto* combo : table->findChildren<QComboBox*>())
            if (combo->view()->isVisible()) return combo;
        return nullptr;
    };

    // A text cell becomes current and opens nothing on a click.
    click(1, 2);
    EXPECT_EQ(std::make_pair(g.Col(), g.Row()), std::make_pair(1, 2));
    EXPECT_EQ(table->findChild<QLineEdit*>(), nullptr);
    EXPECT_EQ(shownList(), nullptr);

    // One click on a choice cell shows its list; the pick lands in the cell at once.
    click(2, 3);
    QComboBox* list = shownList();
    ASSERT_NE(list, nullptr);
    list->view()->setCurrentIndex(list->model()->index(1, 0));
    QTest::keyClick(list->view(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(g.Cells(2, 3), QStringLiteral("あり"));
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(shownList(), nullptr);

    // F2 and Alt+Down show it from the keyboard; the current cell stays.
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_F2, Qt::NoModifier}, std::pair{Qt::Key_Down, Qt::AltModifier}}) {
        QTest::keyClick(table, key, modifiers);
        list = shownList();
        ASSERT_NE(list, nullptr) << key;
        EXPECT_EQ(std::make_pair(g.Col(), g.Row()), std::make_pair(2, 3));
        QTest::keyClick(list->view(), Qt::Key_Escape);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCoreApplication::processEvents();
    }
}
