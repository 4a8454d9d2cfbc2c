#include "app/view/FloorTableView.h"
#include "platform/qt/GridView.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTableView>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

using FloorTableViewTest = StartedProgramFixture;

// A right press on the floor table opens the area-file commands, except over the storey names and
// with a modifier key held (those presses belong to other shortcuts).
TEST_F(FloorTableViewTest, ARightPressOnTheTableOpensTheAreaFileMenu) {
    FloorTableView view(fm1());
    view.resize(900, 500);
    view.show();
    QApplication::processEvents();
    QMenu* menu = view.areaFileMenu();
    QStringList captions;
    for (QAction* action : menu->actions())
        captions << action->text();
    EXPECT_EQ(captions,
              (QStringList{QStringLiteral("XLS形式 簡易出力"), QStringLiteral("CSV形式 出力"), QString(),
                           QStringLiteral("面積概要Gridの保存"), QStringLiteral("面積概要Gridの読込")}));

    QWidget* viewport = view.table()->table()->viewport();
    struct Case {
        int x;
        Qt::KeyboardModifiers keys;
        bool opens;
    } cases[] = {{20, Qt::NoModifier, false},
                 {120, Qt::ShiftModifier, false},
                 {120, Qt::ControlModifier, false},
                 {120, Qt::NoModifier, true}};
    for (const Case& c : cases) {
        const QPoint at(c.x, 40);
        QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::RightButton,
                          Qt::RightButton, c.keys);
        QApplication::sendEvent(viewport, &press);
        QApplication::processEvents();
        EXPECT_EQ(menu->isVisible(), c.opens) << c.x << " " << c.keys;
        menu->hide();
    }
    // Its items are the model's commands: a cancelled save dialog writes nothing.
    menu->findChild<QAction*>("menSaveO")->trigger();
    ASSERT_EQ(services().files.Requests().size(), 1u);
    EXPECT_EQ(services().files.Requests()[0].request.fileName, QStringLiteral("Name.men"));
    menu->findChild<QAction*>("pp01save_XLS")->trigger();
    ASSERT_EQ(services().files.Requests().size(), 2u);
    EXPECT_EQ(services().files.Requests()[1].request.fileName, QStringLiteral("Grid20_.xlsx"));
}

} // namespace
