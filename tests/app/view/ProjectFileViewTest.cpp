// The project file in the real window: save, start a new project, open the file again.
#include "app/view/MainWindow.h"
#include "platform/qt/GridTableModel.h"
#include "platform/qt/GridView.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>

namespace {

class ProjectFileView : public StartedProgramFixture {
protected:
    ProjectFileView() : StartedProgramFixture(false) {}
};

TEST_F(ProjectFileView, SaveNewOpenBringsBackTheOutlineAndABreakdown) {
    MainWindow::PrepareApplication();
    MainWindow window(fm1());
    startProgram({}, [&window] { window.show(); });
    QApplication::processEvents();
    const QString name = QStringLiteral("保存して開く物件");
    fm1().tmsCGrid0.SetCells(1, 1, name);
    window.button("shBtn2")->click();
    window.button("shBtn3")->click();
    QApplication::processEvents();
    StringGrid& breakdown = fm1().FrameMu301.tmsCGridMu;
    breakdown.SetCells(2, 1, QStringLiteral("保存した明細"));

    const QString path = folder().filePath(QStringLiteral("window.vam"));
    services().files.QueuePath(path);
    window.action(QStringLiteral("FileSave1"))->trigger();
    services().messages.QueueAnswer(ModalResult::Yes); // the new project's question
    window.action(QStringLiteral("FileNew1"))->trigger();
    QApplication::processEvents();
    ASSERT_NE(fm1().tmsCGrid0.Cells(1, 1), name);

    services().files.QueuePath(path);
    window.action(QStringLiteral("FileOpen1"))->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(fm1().ProjectOpened);
    EXPECT_EQ(services().messages.Shown().back().text, QStringLiteral("ファイルを、オープンしました。"));
    auto* outline = window.findChild<GridView*>(QStringLiteral("tmsCGrid0"));
    ASSERT_NE(outline, nullptr);
    const int row = 1 - outline->model()->TopOffset();
    EXPECT_EQ(outline->model()->data(outline->model()->index(row, 1), Qt::DisplayRole).toString(), name);
    EXPECT_EQ(breakdown.Cells(2, 1), QStringLiteral("保存した明細"));
    EXPECT_EQ(window.currentPage(), 0);
}

} // namespace
