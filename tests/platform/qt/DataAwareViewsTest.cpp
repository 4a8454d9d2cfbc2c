/*
 * Exercises the grid view and the memo, edit and image bindings against a live data set. The
 * fixture fills 30 records and joins data set, source and grid; the tests then move the cursor or
 * send synthetic mouse, key and focus events and look at both the widgets and the data set. Record
 * numbers count from 1 and model rows from 0, so record 25 is row 24. The helpers deliver events
 * synchronously, so their effect can be checked on the next line.
 */
#include "platform/ClientDataSet.h"
#include "platform/DBEdit.h"
#include "platform/DBGrid.h"
#include "platform/DBImage.h"
#include "platform/DBMemo.h"
#include "platform/DataSource.h"
#include "platform/qt/DBGridModel.h"
#include "platform/qt/DBGridView.h"
#include "platform/qt/EditBinding.h"
#include "platform/qt/ImageBinding.h"
#include "platform/qt/MemoBinding.h"
#include "support/PickerMaster.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

// Sends one left-button event at a position local to the widget. On release the set of held
// buttons is empty, as Qt reports it, while the button that caused the event is still the left
// one.
void Mouse(QWidget& widget, QEvent::Type type, QPoint at) {
    QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton),
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// Sends a press without a release. The text is what a character handler gets to see, so Enter
// needs "\r", while the arrow and page keys are sent with none.
void Key(QWidget& widget, int key, const QString& text = {}) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&widget, &event);
}

// Hands the widget a focus event directly, so the test does not depend on the window being active.
// Qt's own record of the focused widget does not change.
void Focus(QWidget& widget, QEvent::Type type) {
    QFocusEvent event(type, Qt::OtherFocusReason);
    QApplication::sendEvent(&widget, &event);
}

class DataAwareViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        pickermaster::Define(ds);
        // Record i has the code 25400 + i, that code with a name as the list text, a numbered name
        // and the price 1000 * i. The fifth record thus reads "25405 換気扇" in the grid.
        for (int i = 1; i <= 30; ++i)
            pickermaster::Add(ds, 25400 + i, QStringLiteral("%1 換気扇").arg(25400 + i),
                              QStringLiteral("換気扇%1").arg(i), QString::number(1000 * i));
        // Adding records moves the cursor, so it is put back to the first one before the source is
        // attached.
        ds.First();
        source.SetDataSet(&ds);
        grid.SetColCount(2);
        // Column 0 is the fixed one and has no field here; the records show in column 1.
        grid.SetFixedCols(1);
        grid.SetHeader(1, "code 機器名");
        grid.SetColumnField(1, "pmei");
        grid.SetColWidth(0, 12);
        grid.SetColWidth(1, 185);
        grid.SetDefaultRowHeight(18);
        grid.SetScrollBars(DBGrid::ScrollStyle::Vertical);
        grid.SetScrollBarsAlways(true);
        grid.SetScrollBarWidth(12);
        grid.SetSource(&source);
    }

    // Declared in the order of dependence, so the grid is destroyed before its source and the
    // source before the data set.
    ClientDataSet ds{"CDSetNewM"};
    DataSource source{"DSocNewM"};
    DBGrid grid{"tmsDBGridMg"};
};

} // namespace

// The table shows the records under the grid's headers and follows the cursor; clicks, double
// clicks, Enter and the focus reach the grid's gestures.
TEST_F(DataAwareViewTest, ListShowsTheRecordsAndTurnsTheUsersActionsIntoGestures) {
    // Stands before the view, so it is still alive if destroying the view runs a handler.
    QStringList log;
    grid.OnEnter = [&] { log << "enter"; };
    grid.OnExit = [&] { log << "exit"; };
    grid.OnDblClickCell = [&](int col, int row) { log << QStringLiteral("dbl %1,%2").arg(col).arg(row); };
    grid.OnKeyPress = [&](QChar& key) {
        if (key == u'\r') {
            log << "enter key";
            // A null character tells the grid that the key is used up, so Enter does not move the
            // cursor.
            key = QChar();
        }
    };
    DBGridView view(grid);
    view.resize(240, 300);
    view.show();
    QApplication::processEvents();
    QTableView& table = *view.table();
    EXPECT_EQ(view.objectName(), "tmsDBGridMg");
    EXPECT_EQ(view.model()->rowCount(), 30);
    EXPECT_EQ(view.model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "code 機器名");
    EXPECT_EQ(view.model()->index(4, 1).data().toString(), "25405 換気扇");
    EXPECT_EQ(table.columnWidth(1), 185);
    EXPECT_EQ(table.verticalHeader()->defaultSectionSize(), 18);
    EXPECT_EQ(table.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(table.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(table.verticalScrollBar()->width(), 12);

    // A move of the cursor by the program shows as the current row, scrolled into view.
    ds.SetRecNo(25);
    QApplication::processEvents();
    EXPECT_EQ(table.currentIndex().row(), 24);
    EXPECT_TRUE(table.viewport()->rect().intersects(table.visualRect(table.currentIndex())));

    Focus(table, QEvent::FocusIn);
    const QModelIndex third = view.model()->index(2, 1);
    // The cursor has just been at record 25, so row 2 may lie outside the viewport; its rectangle
    // must be on screen before a click is aimed at it.
    table.scrollTo(third);
    const QPoint at = table.visualRect(third).center();
    Mouse(*table.viewport(), QEvent::MouseButtonPress, at);
    Mouse(*table.viewport(), QEvent::MouseButtonRelease, at);
    EXPECT_EQ(ds.RecNo(), 3);
    // A double click reaches a widget as press, release, double click, release. The plain click
    // before it moved the cursor from 25 to 3 without logging anything.
    Mouse(*table.viewport(), QEvent::MouseButtonPress, at);
    Mouse(*table.viewport(), QEvent::MouseButtonRelease, at);
    Mouse(*table.viewport(), QEvent::MouseButtonDblClick, at);
    Mouse(*table.viewport(), QEvent::MouseButtonRelease, at);
    Key(table, Qt::Key_Return, "\r");
    EXPECT_EQ(ds.RecNo(), 3); // the owner swallowed the Enter
    Key(table, Qt::Key_Down);
    EXPECT_EQ(ds.RecNo(), 4);
    Key(table, Qt::Key_PageDown); // by the rows the table shows
    // The bounds are loose because the page depends on the header's height. At 18 pixels a row,
    // 300 pixels hold at most 16 full rows, so from record 4 the cursor stays well short of 30.
    EXPECT_GT(ds.RecNo(), 8);
    EXPECT_LT(ds.RecNo(), 30);
    // The focus goes elsewhere (when the window had it, clearing it told the table already).
    table.clearFocus();
    Focus(table, QEvent::FocusOut);
    // The double click is logged as row 3 although the model row is 2: the grid counts its header
    // as row 0. One "exit" is expected even if the table was told twice that the focus left.
    EXPECT_EQ(log, QStringList({"enter", "dbl 1,3", "enter key", "exit"}));

    // The list's options show in how the table selects and edits.
    EXPECT_EQ(table.selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_TRUE(view.model()->flags(third) & Qt::ItemIsEditable);
    grid.SetEditing(false);
    grid.SetRangeSelect(true);
    QApplication::processEvents();
    EXPECT_EQ(table.selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(table.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_FALSE(view.model()->flags(third) & Qt::ItemIsEditable);

    // A filter changes the rows; hiding the grid hides the view.
    ds.SetFilter("code > 25420");
    ds.SetFiltered(true);
    grid.SetVisible(false);
    QApplication::processEvents();
    EXPECT_EQ(view.model()->rowCount(), 10);
    EXPECT_TRUE(view.isHidden());
}

// The data-aware memo, edit and picture show the current record; what the user leaves in the memo
// and the edit is written into it.
TEST_F(DataAwareViewTest, BindingsShowAndWriteTheCurrentRecord) {
    // Gives a picture to the first record alone, so moving to the second also tests that the label
    // is cleared.
    ds.Edit();
    ds.FieldByName("gazo").SetAsBytes(pickermaster::Png(30, 10));
    ds.Post();

    DBMemo memo("DBMemo1");
    DBEdit edit("DBEdit1");
    DBImage image("SaDBImageM");
    memo.SetDataField("mei");
    edit.SetDataField("tan");
    image.SetDataField("gazo");
    memo.SetSource(&source);
    edit.SetSource(&source);
    image.SetSource(&source);
    // Declared after the controls, so the widgets are destroyed while the controls still exist.
    QWidget window;
    auto* memoView = new QPlainTextEdit(&window);
    auto* editView = new QLineEdit(&window);
    auto* picture = new QLabel(&window);
    picture->resize(60, 40);
    new MemoBinding(memo, *memoView);
    new EditBinding(edit, *editView);
    new ImageBinding(image, *picture);
    EXPECT_EQ(memoView->toPlainText(), "換気扇1");
    // With a field and a source the memo can be edited, whereas the plain memo's widget is
    // read-only.
    EXPECT_FALSE(memoView->isReadOnly());
    EXPECT_EQ(editView->text(), "1000");
    EXPECT_FALSE(picture->pixmap().isNull());

    ds.Next();
    // No event loop runs after Next(), so the bindings have to update their widgets during the
    // cursor move itself.
    EXPECT_EQ(memoView->toPlainText(), "換気扇2");
    EXPECT_EQ(editView->text(), "2000");
    EXPECT_TRUE(picture->pixmap().isNull());

    memoView->setPlainText("換気扇 大");
    // Changing the text alone writes nothing that is checked here; leaving the memo is what
    // carries it into the field. The test never calls Edit() for this record, so the control has
    // to see to that.
    Focus(*memoView, QEvent::FocusOut);
    EXPECT_EQ(ds.FieldByName("mei").AsString(), "換気扇 大");
    editView->setText("2500");
    // setText() does not send editingFinished, so it is emitted by hand.
    emit editView->editingFinished();
    EXPECT_EQ(ds.FieldByName("tan").AsString(), "2500");
    // Writing the fields must leave the cursor on the record being edited.
    EXPECT_EQ(ds.RecNo(), 2);
}
