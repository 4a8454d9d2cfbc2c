/*
 * Drives a picker frame from the program side and checks that its Qt view follows. The view is
 * built over the form's frame, opened through the data module's activation, then compared with the
 * frame and the data module's record set. One radio button is clicked to check the way back from
 * the view, and unbinding ends the run. Events are processed after each step before the view is
 * read.
 */
#include "app/view/FrameMgView.h"
#include "platform/qt/DBGridView.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include <gtest/gtest.h>

using FrameMgViewTest = StartedProgramFixture;

// The picker's view draws the frame through its bindings and is shown and hidden with it.
TEST_F(FrameMgViewTest, ShowsTheBoundPickerAndHidesWithIt) {
    QWidget page;
    // The page is passed as parent and lives on the stack, so the test does not delete the view
    // itself.
    auto* view = new FrameMgView(fm1().FrameMg404, &page);
    page.resize(400, 600);
    page.show();
    QApplication::processEvents();
    EXPECT_EQ(view->objectName(), "FrameMg404");
    EXPECT_TRUE(view->isHidden());

    fm1().gSdata = QStringLiteral("24281");
    dm1().ActivateFrameMg(fm1().FrameMg404, 4);
    QApplication::processEvents();
    EXPECT_FALSE(view->isHidden());
    EXPECT_EQ(view->findChild<QLabel*>("LabelM1")->text(), QStringLiteral("機器名"));
    EXPECT_EQ(view->findChild<QPushButton*>("ShineBtnMg1")->text(), QStringLiteral("選択"));
    EXPECT_EQ(view->findChild<QGroupBox*>("RadioGrp")->findChildren<QRadioButton*>().size(), 4);
    auto* list = view->findChild<DBGridView*>("tmsDBGridMg");
    // The lines below dereference the list, so a missing one has to end the test here.
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->table()->model()->rowCount(), dm1().CDSetNewM.RecordCount());
    // Model rows count from 0 and RecNo from 1, so row 0 stands for record 1.
    EXPECT_EQ(list->table()->currentIndex().row() + 1, dm1().CDSetNewM.RecNo());
    EXPECT_EQ(view->findChild<QPlainTextEdit*>("DBMemo1")->toPlainText(),
              QStringLiteral("壁掛RC 2.2kw/2.5kw"));
    EXPECT_EQ(view->findChild<QLineEdit*>("DBEdit1")->text(), fm1().FrameMg404.DBEdit1.Text());
    EXPECT_NE(view->findChild<QLabel*>("SaDBImageM"), nullptr);

    // A category chosen in the view filters the list.
    view->findChild<QGroupBox*>("RadioGrp")->findChildren<QRadioButton*>().at(3)->click();
    QApplication::processEvents();
    EXPECT_EQ(view->findChild<QLabel*>("LabelM1")->text(), QStringLiteral("壁掛ｴｱｺﾝ･他PAC "));
    EXPECT_EQ(list->table()->model()->rowCount(), dm1().CDSetNewM.RecordCount());
    // Equal counts would also hold for an unfiltered list, so the filter flag is checked as well.
    EXPECT_TRUE(dm1().CDSetNewM.Filtered());

    dm1().UnbindFrameMg(44);
    QApplication::processEvents();
    EXPECT_TRUE(view->isHidden());
}
