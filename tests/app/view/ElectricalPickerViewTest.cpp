// The real window, offscreen: on the electrical page's lighting tab a press on a fixture cell opens
// the picker on the fixture's kind, and a double click on a record writes the fixture with its count.
#include "app/view/FrameMgView.h"
#include "app/view/MainWindow.h"
#include "platform/qt/DBGridView.h"
#include "platform/qt/GridTableModel.h"
#include "platform/qt/GridView.h"
#include "SampleWalkFixture.h"

#include <QApplication>
#include <QLabel>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class ElectricalPickerWalk : public SampleWalk {
protected:
    QTableView& Table(const char* gridName) {
        auto* grid = window->findChild<GridView*>(QString::fromLatin1(gridName));
        EXPECT_NE(grid, nullptr);
        return *grid->table();
    }
    void ClickCell(QTableView& table, int col, int tableRow) {
        const QModelIndex cell = table.model()->index(tableRow, col);
        table.scrollTo(cell);
        QApplication::processEvents();
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.visualRect(cell).center());
        QApplication::processEvents();
    }
    void DoubleClickRecord(FrameMgView& picker, int code) {
        auto* list = picker.findChild<DBGridView*>(QStringLiteral("tmsDBGridMg"));
        ASSERT_NE(list, nullptr);
        QTableView& records = *list->table();
        int at = -1;
        for (int r = 0; r < records.model()->rowCount() && at < 0; ++r)
            if (records.model()->index(r, 1).data().toString().left(5) == QString::number(code)) at = r;
        ASSERT_GE(at, 0) << code;
        const QModelIndex record = records.model()->index(at, 1);
        records.scrollTo(record);
        const QPoint point = records.visualRect(record).center();
        QTest::mouseClick(records.viewport(), Qt::LeftButton, {}, point);
        QTest::mouseDClick(records.viewport(), Qt::LeftButton, {}, point);
        QApplication::processEvents();
    }
};

TEST_F(ElectricalPickerWalk, AFixtureCellOpensItsKindAndADoubleClickWritesTheFixture) {
    WalkSample(1);
    Press("shBtn5");
    ASSERT_TRUE(fm1().PageControl5.UserSelectTab(2));
    QApplication::processEvents();
    TFm1& f = fm1();
    QTableView& table = Table("MOGrid52");
    int tableRow = -1;
    for (int r = 0; r < table.model()->rowCount() && tableRow < 0; ++r)
        if (table.model()->index(r, 7).data().toString().left(5).toInt() > 0) tableRow = r;
    ASSERT_GE(tableRow, 0);
    auto* picker = window->findChild<FrameMgView*>(QStringLiteral("FrameMg502"));
    ASSERT_NE(picker, nullptr);
    ClickCell(table, 7, tableRow);
    ASSERT_FALSE(picker->isHidden());
    const int row = f.gRow;
    const QString caption = picker->findChild<QLabel*>(QStringLiteral("LabelM1"))->text();
    EXPECT_TRUE(caption.startsWith(QStringLiteral("埋込器具")) ||
                caption.startsWith(QStringLiteral("直付器具")) ||
                caption.startsWith(QStringLiteral("ﾀﾞｳﾝﾗｲﾄ")))
        << caption.toStdString();
    // The recessed kind, then a recessed fixture of its list.
    f.FrameMg502.RadioGrp.UserClick(0);
    QApplication::processEvents();
    DoubleClickRecord(*picker, 36603);
    EXPECT_EQ(f.MOGrid52.Cells(7, row).left(5), QStringLiteral("36603"));
    EXPECT_GT(f.MOGrid52.Cells(8, row).toInt(), 0);
    EXPECT_TRUE(services().messages.Shown().empty()) << services().messages.Texts().join('\n').toStdString();
}

} // namespace
