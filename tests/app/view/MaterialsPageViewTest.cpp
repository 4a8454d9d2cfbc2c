// The materials page in the real window, offscreen: the mechanical master shown by its button, and
// one wheel notch over its list moving the current record by exactly one.
#include "app/view/MainWindow.h"
#include "platform/qt/DBGridView.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

class MaterialsView : public StartedProgramFixture {
protected:
    MaterialsView() : StartedProgramFixture(false) {}
};

void Wheel(QWidget* target, int delta) {
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
    QApplication::processEvents();
}

TEST_F(MaterialsView, OneWheelNotchMovesTheMasterListByOneRecord) {
    MainWindow::PrepareApplication();
    MainWindow window(fm1());
    startProgram({}, [&window] { window.show(); });
    window.showStep(8);
    auto* mechanical = window.findChild<QPushButton*>(QStringLiteral("ShineBtn5"));
    ASSERT_NE(mechanical, nullptr);
    mechanical->click();
    QApplication::processEvents();
    auto* list = window.findChild<DBGridView*>(QStringLiteral("MDBGrid2"));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible());
    ClientDataSet& master = dm1().CDSetNewM;
    master.SetRecNo(10);
    QApplication::processEvents();

    Wheel(list->table()->viewport(), -120);
    EXPECT_EQ(master.RecNo(), 11);
    Wheel(list->table()->viewport(), 120);
    Wheel(list->table()->viewport(), 120);
    EXPECT_EQ(master.RecNo(), 9);
    // Half notches add up to one.
    Wheel(list->table()->viewport(), -60);
    EXPECT_EQ(master.RecNo(), 9);
    Wheel(list->table()->viewport(), -60);
    EXPECT_EQ(master.RecNo(), 10);
}

} // namespace
