// The materials page in the real window, offscreen: the mechanical master shown by its button, one
// wheel notch over its list moving the current record by exactly one, and the picture panel's
// controls each in a place of its own.
#include "app/view/MainWindow.h"
#include "platform/qt/DBGridView.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

// Each test creates its MainWindow first and then calls startProgram with a callback that shows
// it. The callback holds the window by reference, so the window must outlive that call.
class MaterialsView : public StartedProgramFixture {
protected:
    MaterialsView() : StartedProgramFixture(false) {}
};

// Sends one wheel turn to the middle of the target. The delta is in eighths of a degree, 120 being
// one notch of a usual mouse; negative turns towards the user, which moves down a list. The pixel
// delta is left empty, so only the angle counts.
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
    // The record is set on the dataset, not in the list, and the events let the view catch up
    // before the wheel turns. Starting at 10 leaves room in both directions.
    master.SetRecNo(10);
    QApplication::processEvents();

    // The viewport is the target because a scroll area receives its wheel events there. One notch
    // down goes from 10 to 11, and two up then go to 9.
    Wheel(list->table()->viewport(), -120);
    EXPECT_EQ(master.RecNo(), 11);
    Wheel(list->table()->viewport(), 120);
    Wheel(list->table()->viewport(), 120);
    EXPECT_EQ(master.RecNo(), 9);
    // Half notches add up to one.
    Wheel(list->table()->viewport(), -60);
    // The first -60 must move nothing but be remembered; the second completes -120 and takes the
    // record from 9 to 10.
    EXPECT_EQ(master.RecNo(), 9);
    Wheel(list->table()->viewport(), -60);
    EXPECT_EQ(master.RecNo(), 10);
}

TEST_F(MaterialsView, ThePictureOfARecordIsShownWholeBesideItsButtons) {
    MainWindow::PrepareApplication();
    MainWindow window(fm1());
    startProgram({}, [&window] { window.show(); });
    window.showStep(8);
    // Both master buttons are tried in the same window, so the layout must also hold after
    // switching from one to the other.
    for (const char* master : {"ShineBtn5", "ShineBtn6"}) {
        SCOPED_TRACE(master);
        auto* button = window.findChild<QPushButton*>(QString::fromLatin1(master));
        ASSERT_NE(button, nullptr);
        button->click();
        QApplication::processEvents();
        auto* panel = window.findChild<QWidget*>(QStringLiteral("PanelGazo"));
        auto* picture = window.findChild<QLabel*>(QStringLiteral("DBImage2"));
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(picture, nullptr);
        ASSERT_TRUE(picture->isVisible());
        EXPECT_EQ(picture->size(), QSize(140, 140));
        // No control of the panel lies over another, and each lies inside the panel.
        const QList<QWidget*> controls = panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        // Only direct children are compared, since their geometries share the panel's coordinates.
        // Hidden ones are skipped because they cover nothing on screen.
        for (QWidget* a : controls) {
            if (!a->isVisible()) continue;
            EXPECT_TRUE(panel->rect().contains(a->geometry())) << a->objectName().toStdString();
            for (QWidget* b : controls)
                if (a != b && b->isVisible())
                    EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                        << a->objectName().toStdString() << " over " << b->objectName().toStdString();
        }
        for (const char* name : {"BitBtn2", "BitBtn1"}) {
            auto* control = window.findChild<QPushButton*>(QString::fromLatin1(name));
            ASSERT_NE(control, nullptr) << name;
            EXPECT_TRUE(control->isVisible()) << name;
            // bottom() is y + height - 1: a picture at y 10 and 140 high gives 149, and the button
            // must start there or lower.
            EXPECT_GE(control->y(), picture->geometry().bottom()) << name;
        }
    }
}

} // namespace
