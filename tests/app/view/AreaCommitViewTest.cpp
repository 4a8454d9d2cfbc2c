// The office sample started as a user starts it: committing its areas lists the work items of the
// three trades in the window.
#include "app/view/MainWindow.h"
#include "platform/ByteText.h"
#include "platform/qt/GridTableModel.h"
#include "platform/qt/GridView.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QFile>
#include <QTableView>

namespace {

class AreaCommitView : public StartedProgramFixture {
protected:
    AreaCommitView() : StartedProgramFixture(false) {
        QFile ini(fm1().IniPath());
        EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(cp932::Encode(QString::fromUtf8("[Yoto]\r\nCap=【事務所】\r\nTag=1\r\n")));
        ini.close();
        startProgram({}, [this] {
            MainWindow::PrepareApplication();
            window = std::make_unique<MainWindow>(fm1());
            window->show();
        });
        QApplication::processEvents();
    }
    ~AreaCommitView() override { window.reset(); }

    // The name shown in a summary grid's row, and whether the row is shown at all.
    QString shownName(const char* grid, int row, bool& shown) {
        auto* view = window->findChild<GridView*>(QString::fromLatin1(grid));
        EXPECT_NE(view, nullptr) << grid;
        if (!view) return {};
        const int r = row - view->model()->TopOffset();
        shown = !view->table()->isRowHidden(r);
        return view->model()->data(view->model()->index(r, 2), Qt::DisplayRole).toString();
    }

    std::unique_ptr<MainWindow> window;
};

TEST_F(AreaCommitView, TheOfficeSampleListsTheWorkItemsOfItsThreeTrades) {
    ASSERT_EQ(dm1().GetYotoKind(), 1);
    fm1().shBtn2.Click();
    fm1().shBtn5.Click(); // leaving the area page commits it
    QApplication::processEvents();
    struct Case {
        const char* grid;
        int row;
        const char* name;
        bool shown;
    } cases[] = {
        {"MOGrid30", 3, " # 屋外給水設備工事      ", true},
        {"MOGrid30", 9, " # ガス設備工事          ", false},
        {"MOGrid40", 7, " # 自動制御設備工事 ", true},
        {"MOGrid40", 8, " # 床暖房設備工事   ", false},
        {"MOGrid50", 10, " # 電話設備工事        ", true},
        {"MOGrid50", 25, " # 入退出管理設備工事  ", true},
    };
    for (const Case& c : cases) {
        bool shown = false;
        EXPECT_EQ(shownName(c.grid, c.row, shown), QString::fromUtf8(c.name)) << c.grid << " " << c.row;
        EXPECT_EQ(shown, c.shown) << c.grid << " " << c.row;
    }
    EXPECT_EQ(fm1().MOGrid50.Cells(1, 3), "Y");
}

} // namespace
