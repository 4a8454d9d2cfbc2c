// The sanitary page's choices in the real window, offscreen: a water-supply method picked from the
// list of its cell reaches the pump, the indoor water supply's remark and its amount.
#include "app/view/MainWindow.h"
#include "building/BuildingModel.h"
#include "platform/qt/GridTableModel.h"
#include "platform/qt/GridView.h"
#include "SampleWalkFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class SanitaryHandlersView : public SampleWalk {
protected:
    SanitaryHandlersView() { WalkSample(0); }

    // One click on a choice cell drops its list down; the item is taken as a click on it takes it.
    void PickFromList(const char* gridName, int row, int index) {
        auto* view = window->findChild<GridView*>(QString::fromLatin1(gridName));
        ASSERT_NE(view, nullptr) << gridName;
        QTableView* table = view->table();
        const QModelIndex cell = view->model()->index(view->model()->ModelRow(row), 1);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
        QApplication::processEvents();
        QComboBox* list = nullptr;
        for (auto* combo : table->findChildren<QComboBox*>())
            if (combo->view()->isVisible()) list = combo;
        ASSERT_NE(list, nullptr) << gridName << " row " << row;
        ASSERT_LT(index, list->count());
        list->view()->setCurrentIndex(list->model()->index(index, 0));
        QTest::keyClick(list->view(), Qt::Key_Return);
        QApplication::processEvents();
    }
};

TEST_F(SanitaryHandlersView, AnotherWaterSupplyMethodChangesThePumpTheRemarkAndTheAmount) {
    TFm1& f = fm1();
    Press("ShBtn300");
    const QString pump = f.tmsC346.Cells(1, 3), remark = f.MOGrid30.Cells(8, 4) + f.MOGrid30.Cells(9, 4),
                  amount = f.MOGrid30.Cells(7, 4);
    ASSERT_EQ(f.MOGrid30.Cells(1, 4), QStringLiteral("Y"));

    ASSERT_TRUE(f.PageControl3.UserSelectTab(4));
    QApplication::processEvents();
    const int method = f.tmsC345.Cells(2, 1).toInt();
    const int other = method == 1 ? 4 : 1; // a booster pump unit, or the elevated tank after it
    PickFromList("tmsC345", 1, other);
    EXPECT_EQ(f.tmsC345.Cells(2, 1), QString::number(other));
    EXPECT_EQ(f.tmsC345.Cells(4, 1), QString::number(other));
    EXPECT_NE(f.tmsC346.Cells(1, 3), pump);

    ASSERT_TRUE(f.PageControl3.UserSelectTab(0));
    QApplication::processEvents();
    Press("ShBtn300");
    EXPECT_NE(f.MOGrid30.Cells(8, 4) + f.MOGrid30.Cells(9, 4), remark);
    EXPECT_NE(f.MOGrid30.Cells(7, 4), amount);
}

} // namespace
