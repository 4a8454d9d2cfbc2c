// The outline page in the real window, offscreen, driven by the keys and presses the window system
// delivers: a value out of range keeps the user in its cell whichever way the cell is left, choice
// cells drop their lists down at once, and the program's own columns stay hidden.
#include "app/view/MainWindow.h"
#include "platform/qt/GridTableModel.h"
#include "platform/qt/GridView.h"
#include "SampleWalkFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int kFloorArea = 6;

class OutlinePageView : public SampleWalk {
protected:
    OutlinePageView() {
        ShowWindow();
        view = window->findChild<GridView*>(QStringLiteral("tmsCGrid0"));
        table = view->table();
        QApplication::processEvents();
    }

    QModelIndex cell(int row, int col = 1) const {
        return view->model()->index(view->model()->ModelRow(row), col);
    }
    void pressCell(int row) {
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell(row)).center());
        QApplication::processEvents();
    }
    // Keys go where the window sends them: to the widget that has the focus.
    void key(int k, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), modifiers);
        QApplication::processEvents();
    }
    void type(const QString& text) {
        for (QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QApplication::processEvents();
    }
    // The choice editor of the table with its list shown, if one is open.
    QComboBox* openList() const {
        QApplication::processEvents();
        for (auto* combo : table->findChildren<QComboBox*>())
            if (combo->view()->isVisible()) return combo;
        return nullptr;
    }

    GridView* view = nullptr;
    QTableView* table = nullptr;
};

TEST_F(OutlinePageView, AnOutOfRangeValueHoldsTheUserInItsCellWhicheverWayItIsLeft) {
    ASSERT_EQ(dm1().GetYotoKind(), 0);
    pressCell(kFloorArea);
    ASSERT_EQ(fm1().tmsCGrid0.Row(), kFloorArea);
    const int committedArea = fm1().gEt_HoMen;
    const QString floors = fm1().MOGrid1.Cells(1, 1);

    type(QStringLiteral("500000"));
    key(Qt::Key_Return);
    ASSERT_EQ(fm1().tmsCGrid0.Cells(1, kFloorArea), QStringLiteral("500000"));
    ASSERT_FALSE(fm1().gExitFlg);

    QCheckBox* open = window->findChild<QCheckBox*>(QStringLiteral("ChkBx_kai"));
    QRadioButton* core = window->findChild<QRadioButton*>(QStringLiteral("RBtn_4"));
    ASSERT_TRUE(open && core);
    const bool openChecked = open->isChecked();
    const auto click = [](QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
        QApplication::processEvents();
    };
    const struct Way {
        const char* name;
        std::function<void()> leave;
    } ways[] = {
        {"Enter", [&] { key(Qt::Key_Return); }},
        {"Tab", [&] { key(Qt::Key_Tab); }},
        {"Shift+Tab", [&] { key(Qt::Key_Backtab, Qt::ShiftModifier); }},
        {"Down", [&] { key(Qt::Key_Down); }},
        {"Up", [&] { key(Qt::Key_Up); }},
        {"a press on another row", [&] { pressCell(kFloorArea + 2); }},
        {"a press on another control", [&] { click(open); }},
        {"a press on a building type", [&] { click(core); }},
        {"the areas step", [&] { click(window->button(QStringLiteral("shBtn2"))); }},
        {"the materials step", [&] { click(window->button(QStringLiteral("shBtn8"))); }},
        {"Next", [&] { click(window->button(QStringLiteral("spBtnNext"))); }},
    };
    // Each way, once with the value already in the cell and once typed and still in the editor.
    for (const bool editing : {false, true})
        for (const Way& way : ways) {
            const QString value = editing ? QStringLiteral("600000") : QStringLiteral("500000");
            if (editing) {
                type(value);
                ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr) << way.name;
            }
            way.leave();
            QApplication::processEvents();
            const std::string at = std::string(way.name) + (editing ? ", typing" : "");
            EXPECT_EQ(fm1().tmsCGrid0.Cells(1, kFloorArea), value) << at;
            EXPECT_EQ(std::make_pair(fm1().tmsCGrid0.Col(), fm1().tmsCGrid0.Row()),
                      std::make_pair(1, kFloorArea))
                << at;
            EXPECT_EQ(table->currentIndex(), cell(kFloorArea)) << at;
            EXPECT_EQ(QApplication::focusWidget(), table) << at;
            EXPECT_EQ(window->currentPage(), 0) << at;
            // Neither the outline nor the areas were committed with it.
            EXPECT_EQ(fm1().gEt_HoMen, committedArea) << at;
            EXPECT_EQ(fm1().MOGrid1.Cells(1, 1), floors) << at;
        }
    EXPECT_EQ(open->isChecked(), openChecked);
    EXPECT_FALSE(core->isChecked());

    // A value in range lets the user go: Enter moves to the next row, Next commits the outline.
    type(QStringLiteral("5000"));
    key(Qt::Key_Return);
    EXPECT_TRUE(fm1().gExitFlg);
    EXPECT_EQ(fm1().tmsCGrid0.Row(), kFloorArea + 1);
    EXPECT_EQ(table->currentIndex(), cell(kFloorArea + 1));
    click(window->button(QStringLiteral("spBtnNext")));
    EXPECT_EQ(window->currentPage(), 1);
    EXPECT_EQ(fm1().gEt_HoMen, 5000);
}

TEST_F(OutlinePageView, ChoiceCellsOpenTheirListsAtOnceAndTheIndexColumnStaysHidden) {
    for (int col = 0; col < fm1().tmsCGrid0.ColCount(); ++col)
        EXPECT_EQ(table->isColumnHidden(col), col >= 2) << col;

    // One click on the region row drops its list down; the choice lands as it is picked.
    pressCell(4);
    QComboBox* region = openList();
    ASSERT_NE(region, nullptr);
    ASSERT_EQ(region->count(), 3);
    region->view()->setCurrentIndex(region->model()->index(0, 0));
    QTest::keyClick(region->view(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(fm1().tmsCGrid0.Cells(1, 4), QStringLiteral("寒冷地(盛岡..)"));
    EXPECT_EQ(fm1().tmsCGrid0.Cells(2, 4), QStringLiteral("0"));
    EXPECT_EQ(openList(), nullptr);

    // F2 and Alt+Down on a choice row drop the list down too, and Alt+Down stays on the row.
    for (const auto& [k, modifiers] :
         {std::pair{Qt::Key_F2, Qt::NoModifier}, std::pair{Qt::Key_Down, Qt::AltModifier}}) {
        key(Qt::Key_Down); // row 5, the structure
        ASSERT_EQ(fm1().tmsCGrid0.Row(), 5);
        key(k, modifiers);
        QComboBox* structure = openList();
        ASSERT_NE(structure, nullptr) << k;
        EXPECT_EQ(structure->count(), 5);
        EXPECT_EQ(fm1().tmsCGrid0.Row(), 5);
        QTest::keyClick(structure->view(), Qt::Key_Escape);
        key(Qt::Key_Escape);
        key(Qt::Key_Up);
    }

    // A click on a text row opens no editor: typing does.
    pressCell(2);
    EXPECT_EQ(QApplication::focusWidget(), table);
    EXPECT_EQ(table->findChild<QLineEdit*>(), nullptr);
}

} // namespace
