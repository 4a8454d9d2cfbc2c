// The real window, offscreen: on the apartment sample's dwelling-fixture tab a press on a fixture
// cell opens the picker beside the grid, and a double click on a record writes it into the cell.
#include "app/view/FrameMgView.h"
#include "app/view/MainWindow.h"
#include "building/BuildingModel.h"
#include "platform/qt/DBGridView.h"
#include "platform/qt/GridTableModel.h"
#include "platform/qt/GridView.h"
#include "PickerWalk.h"
#include "SampleWalkFixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using FixturePickerWalk = PickerWalk;

TEST_F(FixturePickerWalk, APressOnAFixtureCellOpensThePickerAndADoubleClickWritesTheRecord) {
    WalkSample(0);
    MainWindow& window = *this->window;
    TFm1& f = fm1();
    ASSERT_TRUE(f.PageControl3.UserSelectTab(1));
    QApplication::processEvents();

    auto* grid = window.findChild<GridView*>(QStringLiteral("MOGrid31"));
    auto* picker = window.findChild<FrameMgView*>(QStringLiteral("FrameMg1"));
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->isHidden());
    int col = -1;
    for (int c = 2; c <= 22 && col < 0; c += 2)
        if (f.MOGrid31.ColWidth(c) > 0) col = c;
    ASSERT_GE(col, 2);
    const int row = 11; // 台所水栓
    f.MOGrid31.SetCells(col + 1, row, QStringLiteral("1"));

    ClickCell("MOGrid31", col, row);

    ASSERT_FALSE(picker->isHidden());
    EXPECT_EQ(picker->findChild<QLabel*>(QStringLiteral("LabelM1"))->text(),
              QString::fromUtf8("台所水栓   "));
    auto* list = picker->findChild<DBGridView*>(QStringLiteral("tmsDBGridMg"));
    ASSERT_NE(list, nullptr);
    QTableView& records = *list->table();
    // The list holds the blank record and the kitchen taps.
    ASSERT_GT(records.model()->rowCount(), 1);
    int tapRow = -1;
    for (int r = 0; r < records.model()->rowCount() && tapRow < 0; ++r)
        if (records.model()->index(r, 1).data().toString().left(5) == QLatin1String("20151")) tapRow = r;
    ASSERT_GE(tapRow, 0);
    const QModelIndex tap = records.model()->index(tapRow, 1);
    records.scrollTo(tap);
    // A double click, as the platform delivers it: the first click, then the double click.
    const QPoint at = records.visualRect(tap).center();
    QTest::mouseClick(records.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(records.viewport(), Qt::LeftButton, {}, at);
    QApplication::processEvents();

    QString expected;
    dm1().LookupZaiPmei(20151, true, expected);
    EXPECT_EQ(f.MOGrid31.Cells(col, row), expected);
    EXPECT_EQ(grid->table()->model()->index(grid->model()->ModelRow(row), col).data().toString(), expected);
    EXPECT_EQ(f.MOGrid31.Cells(col + 1, row), "1");
    EXPECT_TRUE(services().messages.Shown().empty()) << services().messages.Texts().join('\n').toStdString();
}

} // namespace
