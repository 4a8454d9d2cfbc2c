// The real window, offscreen: the apartment sample's areas committed, a right press on the floor
// table opens the grid-file menu over the area columns and the dwelling-plan menu over the
// dwellings, whose mirror command reverses the plan.
#include "app/view/FloorTableView.h"
#include "app/view/MainWindow.h"
#include "building/BuildingModel.h"
#include "platform/qt/GridTableModel.h"
#include "platform/qt/GridView.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

class FloorTableMenus : public StartedProgramFixture {
protected:
    FloorTableMenus() : StartedProgramFixture(false) {}
};

TEST_F(FloorTableMenus, ARightPressOnADwellingOpensThePlanMenuWhoseMirrorReversesIt) {
    MainWindow::PrepareApplication();
    MainWindow window(fm1());
    startProgram({}, [&window] { window.show(); });
    SetSampleBuken(fm1(), 0);
    QApplication::processEvents();
    for (const char* step : {"shBtn2", "shBtn3"}) {
        QPushButton* button = window.button(QString::fromUtf8(step));
        ASSERT_NE(button, nullptr) << step;
        button->click();
        QApplication::processEvents();
    }
    // Back to the floor-area page, where the committed table stands, wide enough to show the first
    // dwelling columns unscrolled.
    window.resize(3000, 900);
    fm1().WizTb1.SetActivePage(&fm1().WizTb1Men);
    QApplication::processEvents();
    auto* floor = window.findChild<FloorTableView*>();
    ASSERT_NE(floor, nullptr);
    ASSERT_TRUE(floor->isVisible());
    QTableView* table = floor->table()->table();
    GridTableModel* model = floor->table()->model();
    auto* planMenu = window.findChild<QMenu*>(QStringLiteral("PopupMenu2"));
    auto* gridMenu = window.findChild<QMenu*>(QStringLiteral("PopupMenu1"));
    ASSERT_NE(planMenu, nullptr);
    ASSERT_NE(gridMenu, nullptr);

    // Presses at a cell of a column, with the keys held: which menu shows.
    auto press = [&](int col, Qt::KeyboardModifiers keys) {
        const QModelIndex index = model->index(model->ModelRow(2), col);
        table->scrollTo(index);
        QApplication::processEvents();
        const QPoint at = table->visualRect(index).center();
        QMouseEvent event(QEvent::MouseButtonPress, at, table->viewport()->mapToGlobal(at), Qt::RightButton,
                          Qt::RightButton, keys);
        QApplication::sendEvent(table->viewport(), &event);
        QApplication::processEvents();
        const QString shown = planMenu->isVisible()   ? QStringLiteral("2")
                              : gridMenu->isVisible() ? QStringLiteral("1")
                                                      : QString();
        planMenu->hide();
        gridMenu->hide();
        return shown;
    };
    EXPECT_EQ(press(5, Qt::NoModifier), QStringLiteral("1"));
    // Well inside the dwellings: the view lays the hidden button columns out unlike the grid, which
    // puts a press on the first dwelling column into the column before it.
    EXPECT_EQ(press(33, Qt::ShiftModifier), QString());
    EXPECT_EQ(press(33, Qt::NoModifier), QStringLiteral("2"));

    StringGrid& g = fm1().MOGrid1;
    fm1().kFlgMe = false;
    QAction* mirror = planMenu->findChild<QAction*>(QStringLiteral("REV_LR"));
    ASSERT_NE(mirror, nullptr);
    EXPECT_EQ(mirror->text(), QStringLiteral("分布図左右反転"));
    mirror->trigger();
    QApplication::processEvents();
    EXPECT_EQ(g.Header(30), QStringLiteral("<"));
    EXPECT_TRUE(fm1().kFlgMe);
}

} // namespace
