/*
 * Drives the form and the real window together and checks that they agree. TradePages puts two
 * work items in the sanitary summary and gives them routines with known amounts, so a click on a
 * widget has an exact result in the form's grids and in the views that show them. Input goes in
 * through buttons, header signals or the form's own controls, and events are processed where a
 * widget has to catch up before it is read. UserWalk instead starts the program inside the test,
 * with the window already built, and moves from page to page by the step buttons alone.
 */
#include "app/view/FrameMgView.h"
#include "app/view/FrameMuView.h"
#include "app/view/MainWindow.h"
#include "app/view/TradePageView.h"
#include "support/ProgramFixture.h"

#include "platform/qt/GridTableModel.h"
#include "platform/qt/GridView.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

// The real window with the sanitary summary holding two work items whose generate routines are the
// test's own.
class TradePages : public ProgramFixture {
protected:
    // The order matters: the window is built on the form before FormCreate, and shown before
    // FormShow. The summary rows are written after both, so nothing those two calls lay down can
    // replace them.
    TradePages() {
        MainWindow::PrepareApplication();
        window = std::make_unique<MainWindow>(fm1());
        fm1().FormCreate();
        window->show();
        fm1().FormShow();
        StringGrid& g = fm1().MOGrid30;
        // Rows 3 and 4 must be the ones GetModuleSummaryRow returns for 321 and 322, because the
        // routines set below write their amounts there. The code in column 0 is the module number
        // followed by a 7.
        for (int row : {3, 4}) {
            g.SetCells(0, row, row == 3 ? "3217" : "3227");
            g.SetCells(1, row, "Y");
            g.SetCells(2, row, row == 3 ? QString::fromUtf8("屋外給水") : QString::fromUtf8("屋内給水"));
        }
        for (int module : {321, 322})
            dm1().SetModuleRoutine(module, [this, module] {
                fm1().MOGrid30.SetCells(7, TDM1::GetModuleSummaryRow(module), QString::number(module * 1000));
            });
        window->showStep(3);
        // Leaving the outline took its floor area; the unit costs here are per 1000 m².
        fm1().gEt_HoMen = 1000;
        QApplication::processEvents();
    }
    // The window works on the form supplied by the base fixture, so it goes first.
    ~TradePages() override { window.reset(); }

    // A missing widget is recorded as a failure but null is still returned, since a fatal
    // assertion cannot be used in a function that returns a value. Callers therefore assert on the
    // result before they use it.
    template <class T> T* find(const QString& name) {
        T* found = window->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    std::unique_ptr<MainWindow> window;
};

TEST_F(TradePages, TheGenerateButtonOfTheSanitaryPageFillsItsSummary) {
    auto* page = find<TradePageView>("PageControl3");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->tabText(0), QString::fromUtf8("（工事項目の選択）"));
    EXPECT_EQ(page->tabText(4), QString::fromUtf8("／給水"));
    auto* generate = find<QPushButton>("ShBtn300");
    ASSERT_NE(generate, nullptr);
    EXPECT_EQ(generate->text(), QString::fromUtf8("明細 生成"));
    generate->click();
    QApplication::processEvents();
    EXPECT_EQ(fm1().MOGrid30.Cells(7, 3), "321000");
    // 322000 over the 1000 m² set in the fixture is 322, and the cell holds it rounded to 320.
    EXPECT_EQ(fm1().MOGrid30.Cells(6, 4), "320");
    // What the user sees: the amount in the summary grid's table, in the grid's number format
    // like the total row below it; the editor gets the text as written.
    auto* view = find<GridView>("MOGrid30");
    ASSERT_NE(view, nullptr);
    // The view's model does not count rows as the form's grid does: TopOffset is taken off grid
    // row 3 to reach the same work item.
    const QModelIndex amount = view->model()->index(3 - view->model()->TopOffset(), 7);
    EXPECT_EQ(view->model()->data(amount, Qt::DisplayRole).toString(), "321,000");
    EXPECT_EQ(view->model()->data(amount, Qt::EditRole).toString(), "321000");
    // The total row is a table of its own with a single row to read here: 321,000 + 322,000 =
    // 643,000.
    EXPECT_EQ(view->footer()->model()->index(0, 7).data().toString(), "643,000");
}

TEST_F(TradePages, EachInputTabCarriesItsBreakdownFrame) {
    auto* frame = find<FrameMuView>("FrameMu304");
    ASSERT_NE(frame, nullptr);
    auto* show = frame->findChild<QPushButton*>("ShBtnMu");
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->text(), QString::fromUtf8("明細表示"));
    auto* commands = frame->findChild<QWidget*>("PanelKei");
    // A widget counts as visible only when all its parents are, so the frame's tab is brought to
    // the front first. Otherwise the panel would read as hidden both before and after the click.
    fm1().PageControl3.SetActivePageIndex(4);
    QApplication::processEvents();
    EXPECT_FALSE(commands->isVisible());
    show->click();
    QApplication::processEvents();
    EXPECT_TRUE(commands->isVisible());
    EXPECT_EQ(show->text(), QString::fromUtf8("明細非表示"));
    EXPECT_NE(frame->findChild<QPushButton*>("ShBtnMu2"), nullptr);
    // The pickers stand on the tabs of the grids they serve, hidden until a cell calls them.
    auto* picker = find<FrameMgView>("FrameMg402");
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->parentWidget()->objectName(), "TabAC_kanki");
    // Asked relative to its parent, because the picker's tab is not the one in front and a plain
    // isVisible would be false whatever the picker's own state.
    EXPECT_FALSE(picker->isVisibleTo(picker->parentWidget()));
}

TEST_F(TradePages, TheHotWaterTabCarriesItsHeading) {
    auto* heading = find<QLabel>("Label147");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->parentWidget()->objectName(), "TabPip_yu_gas");
    EXPECT_EQ(heading->text(), QString::fromUtf8("給湯設備･ ガス配管設備"));
    // Offices have no gas piping: the heading says so once the building use is laid.
    fm1().Label147.SetCaption(QString::fromUtf8("給湯設備"));
    QApplication::processEvents();
    EXPECT_EQ(heading->text(), QString::fromUtf8("給湯設備"));
    ASSERT_NE(find<QLabel>("Label_rain"), nullptr);
}

TEST_F(TradePages, TheUnitCostBasisDropsDownFromTheSummaryHeader) {
    auto* view = find<GridView>("MOGrid30");
    ASSERT_NE(view, nullptr);
    // The header's signal is emitted directly, which spares the test from finding the pixel
    // position of the unit cost column, 6.
    emit view->table()->horizontalHeader()->sectionClicked(6);
    auto* menu = view->findChild<QMenu*>("HeaderChoices");
    ASSERT_NE(menu, nullptr);
    QStringList items;
    for (QAction* a : menu->actions())
        items << a->text();
    // The extra parentheses keep the commas of the list from being read as separate macro
    // arguments.
    EXPECT_EQ(items, (QStringList{"m2単価", "坪単価", "戸単価"}));
    menu->actions().at(1)->trigger();
    // The choice was made on MOGrid30 but is read from MOGrid50: the basis is common to both
    // summaries.
    EXPECT_EQ(fm1().MOGrid50.Cells(6, 0), QString::fromUtf8("坪単価"));
}

} // namespace

namespace {

class UserWalk : public StartedProgramFixture {
protected:
    UserWalk() : StartedProgramFixture(false) {}
};

TEST_F(UserWalk, OutlineThenAreasThenTheSanitaryPageByTheButtons) {
    MainWindow::PrepareApplication();
    MainWindow window(fm1());
    // The window is only shown from the callback, so it exists, hidden, before the program starts.
    startProgram({}, [&window] { window.show(); });
    QApplication::processEvents();
    auto* areas = window.button("shBtn2");
    auto* sanitary = window.button("shBtn3");
    ASSERT_NE(areas, nullptr);
    EXPECT_FALSE(sanitary->isEnabled());
    areas->click();
    QApplication::processEvents();
    EXPECT_EQ(window.currentPage(), 1);
    EXPECT_TRUE(areas->isChecked());
    // The apartment sample's floor table: its storeys and the total row.
    auto* table = window.findChild<GridView*>("MOGrid1");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(fm1().MOGrid1.Cells(0, 1), QString::fromUtf8("1 F"));
    EXPECT_GT(table->model()->rowCount(), 8);
    // Visiting the areas page is what enabled this button. It is asserted first because a click on
    // a disabled button does nothing, and the page check below would then fail for a less obvious
    // reason.
    ASSERT_TRUE(sanitary->isEnabled());
    sanitary->click();
    QApplication::processEvents();
    EXPECT_EQ(window.currentPage(), 2);
    EXPECT_TRUE(window.button("spBtnPrev")->isEnabled());
    window.button("spBtnPrev")->click();
    EXPECT_EQ(window.currentPage(), 1);
}

} // namespace
