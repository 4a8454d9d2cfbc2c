// The real window, offscreen: the office sample walked from the outline to the electrical page,
// where "明細 生成" writes the service entrance, the receiving equipment, the generator and the power
// wiring.
#include "app/view/MainWindow.h"
#include "app/view/SaNumEditView.h"
#include "building/BuildingModel.h"
#include "platform/qt/GridView.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

class ElectricalWalk : public StartedProgramFixture {
protected:
    ElectricalWalk() : StartedProgramFixture(false) {}
};

void Click(QWidget& widget, QPoint at) {
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton
                                                             : Qt::MouseButtons(Qt::LeftButton),
                          Qt::NoModifier);
        QApplication::sendEvent(&widget, &event);
    }
}

TEST_F(ElectricalWalk, OfficeSampleGeneratesItsFirstElectricalWorkItems) {
    MainWindow::PrepareApplication();
    MainWindow window(fm1());
    startProgram({}, [&window] { window.show(); });
    SetSampleBuken(fm1(), 1);
    QApplication::processEvents();
    for (const char* step : {"shBtn2", "shBtn3", "shBtn5"}) {
        QPushButton* button = window.button(QString::fromUtf8(step));
        ASSERT_NE(button, nullptr) << step;
        ASSERT_TRUE(button->isEnabled()) << step;
        button->click();
        QApplication::processEvents();
    }
    TFm1& f = fm1();
    // A cubicle with one 3φ 300 kVA transformer (the automatic power-factor control of the
    // defaults), a 50 kVA generator, three drain pumps.
    dm1().SetCellCode(f.tmsC511, 9, 1, 2);
    // The transformers the areas commit chose give way to the one set here.
    for (int row = 5; row <= 16; ++row) {
        dm1().SetCellCode(f.tmsC512, row, 0, 2);
        f.tmsC512.SetCells(5, row, QString());
    }
    dm1().SetCellCode(f.tmsC512, 9, 6, 2);
    f.tmsC512.SetCells(5, 9, QStringLiteral("1"));
    dm1().SetCellCode(f.tmsC521, 1, 4, 2);
    // The power-load list as its page lays it out.
    f.MOGrid54.SetRowCount(17);
    f.MOGrid54.SetColCount(4);
    for (int row = 1; row <= 7; ++row)
        for (int col = 0; col <= 3; ++col)
            f.MOGrid54.SetCells(col, row, QString());
    f.MOGrid54.SetCells(2, 2, QStringLiteral("3"));
    f.MOGrid54.SetCells(3, 2, QStringLiteral("2.3"));
    StringGrid& summary = f.MOGrid50;
    for (int row = 3; row <= summary.RowCount() - 2; ++row)
        summary.SetCells(
            1, row, row == 3 || row == 4 || row == 5 || row == 7 ? QStringLiteral("Y") : QStringLiteral("N"));

    auto* generate = window.findChild<QPushButton*>(QStringLiteral("ShBtn500"));
    ASSERT_NE(generate, nullptr);
    generate->click();
    QApplication::processEvents();

    for (int row : {3, 4, 5, 7})
        EXPECT_GT(TFm1::NumTextToInt(summary.Cells(7, row)), 0) << row;
    EXPECT_TRUE(summary.Cells(8, 5).contains(QStringLiteral("非常発電機")))
        << summary.Cells(8, 5).toStdString();
    EXPECT_EQ(summary.Cells(8, 4), QStringLiteral("屋外ｷｭｰﾋﾞｸﾙ 2面型(300kvA) /自動力率調整:有り"));
    EXPECT_EQ(summary.Cells(9, 4), QStringLiteral("3φ(油)300kvA×1"));
    EXPECT_EQ(summary.Cells(8, 7), QStringLiteral("動力盤1：6kw×3"));
    // The breakdowns stand in their frames, each with its heading.
    StringGrid& entrance = f.FrameMu506.tmsCGridMu;
    entrance.SetFilterActive(false);
    QStringList keys;
    for (int r = 1; r < entrance.RowCount() - 1; ++r)
        keys << entrance.Cells(12, r).trimmed();
    EXPECT_TRUE(keys.contains(QStringLiteral("5210")));
    EXPECT_TRUE(keys.contains(QStringLiteral("5220")));
    EXPECT_EQ(f.FrameMu504.tmsCGridMu.Cells(1, 1).trimmed(), QStringLiteral("30225"));
    EXPECT_EQ(f.FrameMu507.tmsCGridMu.Cells(1, 1).trimmed(), QStringLiteral("30215"));
}

// A click on a fixture cell of the room lighting grid shows the lumen calculator beside it; a click
// on another cell hides it again.
TEST_F(ElectricalWalk, ALightingCellShowsTheLumenCalculator) {
    MainWindow::PrepareApplication();
    MainWindow window(fm1());
    startProgram({}, [&window] { window.show(); });
    SetSampleBuken(fm1(), 1);
    QApplication::processEvents();
    for (const char* step : {"shBtn2", "shBtn3", "shBtn5"}) {
        window.button(QString::fromUtf8(step))->click();
        QApplication::processEvents();
    }
    fm1().PageControl5.UserSelectTab(2);
    QApplication::processEvents();
    auto* grid = window.findChild<GridView*>(QStringLiteral("MOGrid52"));
    auto* panel = window.findChild<QWidget*>(QStringLiteral("Panel_LCalc"));
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(panel, nullptr);
    QTableView& table = *grid->table();
    int fixtureRow = -1;
    for (int r = 0; r < table.model()->rowCount() && fixtureRow < 0; ++r)
        if (table.model()->index(r, 7).data().toString().left(5).toInt() > 0) fixtureRow = r;
    ASSERT_GE(fixtureRow, 0);

    fm1().Panel_LCalc.SetVisible(false);
    QApplication::processEvents();
    EXPECT_TRUE(panel->isHidden());
    for (int col : {7, 8}) {
        const QModelIndex cell = table.model()->index(fixtureRow, col);
        table.scrollTo(cell);
        Click(*table.viewport(), table.visualRect(cell).center());
        QApplication::processEvents();
        EXPECT_EQ(panel->isHidden(), col != 7) << col;
    }
    EXPECT_EQ(fm1().gCol, 7);
    // The calculator shows its values in the program's own numeric edits.
    auto* lux = panel->findChild<SaNumEditView*>(QStringLiteral("SaNum2_Lx"));
    EXPECT_NE(lux, nullptr);
}

} // namespace
