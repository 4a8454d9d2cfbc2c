// The project file in the real window: save, start a new project, open the file again.
#include "app/ProjectFileItems.h"
#include "app/TFrameMu.h"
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
    // A line of the fixtures' work item, which the frame shows.
    breakdown.SetCells(2, 1, QStringLiteral("保存した明細"));
    breakdown.SetCells(TFrameMu::ColKno, 1, QStringLiteral("3272"));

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

// Everything the project file keeps of the grids (sizes, column widths and Tags, every cell),
// the change flags, the catalogue's quantities and the property line.
QStringList ProjectSnapshot(TFm1& f) {
    QStringList s{f.Label2.Caption(), f.Label227.Caption(), f.Label_ko.Caption(), f.Panel_yoto.Caption()};
    for (bool flag : {f.kFlgSt, f.kFlgMd, f.kFlgLt, f.kFlgCL, f.kFlgMe})
        s << (flag ? QStringLiteral("T") : QStringLiteral("F"));
    for (const auto& group : projectfile::GridGroups(f))
        for (const StringGrid* g : group) {
            s << QStringLiteral("%1 %2x%3").arg(g->Name()).arg(g->ColCount()).arg(g->RowCount());
            for (int c = 0; c < g->ColCount(); ++c)
                s << QStringLiteral("%1/%2").arg(g->ColumnTag(c)).arg(g->ColWidth(c));
            for (int r = 0; r < g->RowCount(); ++r)
                for (int c = 0; c < g->ColCount(); ++c)
                    s << g->Cells(c, r);
        }
    for (int i = 0; i < f.DList.Count(); ++i)
        s << QStringLiteral("%1 %2").arg(f.DList.GetItem(i).Qty).arg(f.DList.GetItem(i).Name);
    return s;
}

// The first entry where two snapshots part, for the failure message.
std::string FirstDifference(const QStringList& a, const QStringList& b) {
    QString grid;
    for (int i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i].startsWith(QStringLiteral("MOGrid")) || a[i].startsWith(QStringLiteral("tms"))) grid = a[i];
        if (a[i] != b[i])
            return QStringLiteral("%1 (in %2): '%3' / '%4'").arg(i).arg(grid, a[i], b[i]).toStdString();
    }
    return QStringLiteral("sizes %1 / %2").arg(a.size()).arg(b.size()).toStdString();
}

// A refused file leaves the open project as it was, also once the user goes on: the apartment
// sample with one dwelling more on 2F and its sanitary trade generated, a text file named .vam
// opened through File → Open, then the next pages through the step buttons.
TEST_F(ProjectFileView, ARefusedFileLeavesTheProjectAsItWasAcrossTheNextPageChanges) {
    MainWindow::PrepareApplication();
    MainWindow window(fm1());
    startProgram({}, [&window] { window.show(); });
    QApplication::processEvents();
    const auto click = [&window](const char* name) {
        QPushButton* button = window.button(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->isEnabled()) << name;
        button->click();
        QApplication::processEvents();
    };
    TFm1& f = fm1();
    click("shBtn2");
    StringGrid& floors = f.MOGrid1;
    int row2F = -1;
    for (int r = 1; r < floors.RowCount() - 1 && row2F < 0; ++r)
        if (floors.Cells(0, r).remove(u' ') == QStringLiteral("2F")) row2F = r;
    ASSERT_GT(row2F, 0);
    int dwellings = 1; // the dwelling count of the first dwelling type
    while (dwellings < floors.ColCount() && floors.Header(dwellings) != QStringLiteral("戸数"))
        ++dwellings;
    const int before2F = floors.Cells(dwellings, row2F).toInt();
    ASSERT_GT(before2F, 0) << floors.Cells(dwellings, row2F).toStdString();
    floors.UserEditCell(dwellings, row2F, QString::number(before2F + 1));
    click("shBtn3");
    auto* generate = window.findChild<QPushButton*>(QStringLiteral("ShBtn300"));
    ASSERT_NE(generate, nullptr);
    generate->click();
    QApplication::processEvents();
    ASSERT_GT(TFm1::NumTextToInt(f.MOGrid30.Cells(7, 4)), 0);
    // What the next steps give when no file is opened in between (after one round, which
    // writes the floor table's total row as the area page shows it).
    for (const char* step : {"shBtn1", "shBtn2", "shBtn3", "shBtn1"})
        click(step);
    const QStringList onOutline = ProjectSnapshot(f);
    click("shBtn2");
    click("shBtn3");
    const QStringList onSanitary = ProjectSnapshot(f);
    ASSERT_EQ(floors.Cells(dwellings, row2F).toInt(), before2F + 1);
    click("shBtn1");
    ASSERT_TRUE(ProjectSnapshot(f) == onOutline) << FirstDifference(onOutline, ProjectSnapshot(f));
    // The file is opened from the sanitary page, as the user did.
    click("shBtn2");
    click("shBtn3");
    ASSERT_TRUE(ProjectSnapshot(f) == onSanitary) << FirstDifference(onSanitary, ProjectSnapshot(f));

    const QString text = folder().writeFile(QStringLiteral("notes.vam"), "2F dwellings: 7\r\n");
    services().files.QueuePath(text);
    window.action(QStringLiteral("FileOpen1"))->trigger();
    QApplication::processEvents();
    const QStringList texts = services().messages.Texts();
    ASSERT_GE(texts.size(), 2);
    EXPECT_TRUE(
        texts[texts.size() - 2].startsWith(QStringLiteral("プロジェクトファイルを読み込めませんでした｡")));
    EXPECT_EQ(texts.back(), QStringLiteral("目的のファイルを、オープンできませんでした。"));
    EXPECT_EQ(window.currentPage(), 0);
    EXPECT_TRUE(ProjectSnapshot(f) == onOutline) << FirstDifference(onOutline, ProjectSnapshot(f));

    click("shBtn2");
    click("shBtn3");
    EXPECT_TRUE(ProjectSnapshot(f) == onSanitary) << FirstDifference(onSanitary, ProjectSnapshot(f));
    EXPECT_EQ(floors.Cells(dwellings, row2F).toInt(), before2F + 1);
    EXPECT_GT(TFm1::NumTextToInt(f.MOGrid30.Cells(7, 4)), 0);
}

} // namespace
