// The HVAC page's choices in the real window, offscreen: the office sample walked from its outline
// to ④, where a choice taken from the list of a floor's outdoor-unit cell counts the floor's
// outdoor units again, and "no capacity" takes its building-multi units away.
#include "app/view/MainWindow.h"
#include "datamodule/TDM1.h"
#include "platform/qt/GridTableModel.h"
#include "platform/qt/GridView.h"
#include "trades/hvac/HvacEquipGrids.h"
#include "SampleWalkFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class HvacHandlersView : public SampleWalk {
protected:
    HvacHandlersView() {
        WalkSample(1);
        Press("shBtn4");
    }

    // One click on a choice cell drops its list down; the item is taken as a click on it takes it.
    void PickFromList(const char* gridName, int col, int row, int index) {
        auto* view = window->findChild<GridView*>(QString::fromLatin1(gridName));
        ASSERT_NE(view, nullptr) << gridName;
        QTableView* table = view->table();
        const QModelIndex cell = view->model()->index(view->model()->ModelRow(row), col);
        table->scrollTo(cell);
        QApplication::processEvents();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
        QApplication::processEvents();
        QComboBox* list = nullptr;
        for (auto* combo : table->findChildren<QComboBox*>())
            if (combo->view()->isVisible()) list = combo;
        ASSERT_NE(list, nullptr) << gridName << " " << col << "/" << row;
        ASSERT_LT(index, list->count());
        list->view()->setCurrentIndex(list->model()->index(index, 0));
        QTest::keyClick(list->view(), Qt::Key_Return);
        QApplication::processEvents();
    }
    // The building-multi units of a floor in its room groups.
    int MultiUnits(int row) {
        int units = 0;
        for (int g = 0; g < 6; ++g)
            for (int c : {12 + 8 * g, 14 + 8 * g}) {
                const int code = TDM1::GetCodeOfText(fm1().MOGrid44.Cells(c, row));
                if (code >= 22781 && code <= 23340)
                    units += TFm1::NumTextToInt(fm1().MOGrid44.Cells(c + 1, row));
            }
        return units;
    }
};

TEST_F(HvacHandlersView, AnOutdoorUnitChoiceCountsTheFloorAgain) {
    TFm1& f = fm1();
    ASSERT_TRUE(f.PageControl4.UserSelectTab(4));
    QApplication::processEvents();
    // The floors' models as the page chooses them from the floor table.
    SelectFloorAcModels(f);
    QApplication::processEvents();
    StringGrid& g = f.MOGrid44;
    int row = -1;
    for (int r = 1; r < g.RowCount() && row < 0; ++r)
        if (MultiUnits(r) > 0 && TFm1::NumTextToInt(g.Cells(4, r)) > 0) row = r;
    ASSERT_GT(row, 0) << "a floor with building-multi units";
    const QString capacity = g.Cells(3, row), units = g.Cells(4, row);

    // Heat recovery instead of switching: the text lands and the floor keeps its units.
    PickFromList("MOGrid44", 5, row, 1);
    EXPECT_EQ(g.Cells(5, row), QStringLiteral("2.ﾋﾞﾙ用ﾏﾙﾁ (冷暖ﾌﾘｰ)"));
    EXPECT_EQ(g.Cells(3, row), capacity);
    EXPECT_EQ(g.Cells(4, row), units);

    // No capacity for the outdoor units: the floor's building-multi units go, and with them its
    // outdoor units.
    PickFromList("MOGrid44", 3, row, 0);
    EXPECT_EQ(MultiUnits(row), 0);
    EXPECT_EQ(g.Cells(3, row), QStringLiteral("0"));
    EXPECT_EQ(g.Cells(4, row), QStringLiteral("0"));
}

} // namespace
