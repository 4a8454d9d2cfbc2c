#pragma once

#include "app/view/FrameMgView.h"
#include "app/view/MainWindow.h"
#include "platform/qt/DBGridView.h"
#include "platform/qt/GridTableModel.h"
#include "platform/qt/GridView.h"
#include "SampleWalkFixture.h"

#include <QApplication>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

// A sample walked in the real window with the presses of the material pickers: a click on a cell of
// an input grid, and a double click on a picker's record, as the platform delivers them.
class PickerWalk : public SampleWalk {
protected:
    void ClickCell(const char* gridName, int col, int row) {
        auto* grid = window->findChild<GridView*>(QString::fromLatin1(gridName));
        ASSERT_NE(grid, nullptr);
        QTableView& table = *grid->table();
        const QModelIndex cell = table.model()->index(grid->model()->ModelRow(row), col);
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
