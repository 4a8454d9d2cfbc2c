// The sanitary page's choices in the real window, offscreen: a water-supply method picked from the
// list of its cell reaches the pump, the indoor water supply's remark and its amount.
#include "app/TFrameMu.h"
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

class SanitaryChoices : public SampleWalk {
protected:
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

class SanitaryHandlersView : public SanitaryChoices {
protected:
    SanitaryHandlersView() { WalkSample(0); }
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

class PumpedMethods : public SanitaryChoices, public ::testing::WithParamInterface<int> {};

// Every pumped way of water supply that the estimator picks books its chosen pump unit in the
// indoor water supply, priced, and loads the power list with its motor.
TEST_P(PumpedMethods, EachBooksItsPumpAndLoadsThePowerList) {
    WalkSample(GetParam());
    TFm1& f = fm1();
    ASSERT_TRUE(f.PageControl3.UserSelectTab(4));
    QApplication::processEvents();
    for (int method = 1; method <= 4; ++method) {
        PickFromList("tmsC345", 1, method);
        const int code = f.tmsC346.Cells(2, 3).toInt();
        const int units = f.tmsC346.Cells(2, 5).toInt() + 1;
        EXPECT_TRUE((code >= 17901 && code <= 17942) || (code >= 18051 && code <= 18411))
            << method << ": " << code;
        EXPECT_GT(f.MOGrid54.Cells(1, 1).toDouble(), 0) << method;

        Press("ShBtn300");
        const StringGrid& frame = f.FrameMu304.tmsCGridMu;
        int booked = 0;
        qint64 amount = 0;
        for (int r = 1; r < frame.RowCount() - 1; ++r)
            if (frame.Cells(TFrameMu::ColCode, r).trimmed().toInt() == code) {
                booked += frame.Cells(TFrameMu::ColSu, r).toInt();
                amount += TFm1::NumTextToInt(frame.Cells(TFrameMu::ColKin, r));
            }
        EXPECT_EQ(booked, units) << method << ": " << code;
        EXPECT_GT(amount, 0) << method << ": " << code;
    }
    EXPECT_TRUE(services().messages.Texts().isEmpty())
        << services().messages.Texts().join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(ApartmentAndOffice, PumpedMethods, ::testing::Values(0, 1));

// The office with every sanitary work item ticked books a model for each of its fire pumps: the
// hydrant pump and the sprinkler pump (its car park needs no foam, its height no standpipe
// booster).
TEST_F(SanitaryChoices, EveryFirePumpOfTheOfficeBooksAModel) {
    WalkSample(1);
    TFm1& f = fm1();
    StringGrid& summary = f.MOGrid30;
    for (int row = 1; row < summary.RowCount() - 1; ++row)
        if (summary.Cells(0, row).endsWith(u'7') && summary.Cells(1, row) != QLatin1String("Y"))
            summary.UserClickCheckBox(1, row);
    Press("ShBtn300");
    const struct {
        int module;
        const StringGrid& grid;
        int row;
    } pumps[] = {{341, f.tmsC371, 7}, {343, f.tmsC372, 7}};
    for (const auto& p : pumps) {
        const int code = p.grid.Cells(2, p.row).toInt();
        EXPECT_NE(code, 10980) << p.module;
        EXPECT_GE(f.GetDListQty(p.module, code, 0), 1) << p.module << ": " << code;
    }
}

} // namespace
