// The project file in the real window: save, start a new project, open the file again; a project
// named at the program's start shows as one opened from the menu.
#include "app/ProgramStart.h"
#include "app/ProjectFileItems.h"
#include "app/TFrameMu.h"
#include "app/view/MainWindow.h"
#include "app/view/SplashWindow.h"
#include "platform/qt/GridTableModel.h"
#include "platform/qt/GridView.h"
#include "platform/qt/QtMessageService.h"
#include "support/ProgramFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>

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

// A program of its own folder in a building use, started as QX_vam starts: its window shown
// offscreen, then the data module, which opens the project named on the command line. Messages go
// to the doubles unless a test gives a service of its own.
class Program {
public:
    Program(int kind, const QString& commandLineProject = {}, MessageService* messages = nullptr) {
        CopyShippedData(m_folder.path());
        Services services = m_services.services();
        if (messages) services.messages = messages;
        m_fm1 = std::make_unique<TFm1>(m_folder.path(), services);
        EXPECT_TRUE(WriteIniUse(m_fm1->IniPath(), kind)) << kind;
        StartProgram(
            *m_fm1,
            [this] {
                MainWindow::PrepareApplication();
                m_window = std::make_unique<MainWindow>(*m_fm1);
                m_window->show();
            },
            [this]() -> TDM1& {
                m_dm1 = std::make_unique<TDM1>(*m_fm1);
                return *m_dm1;
            },
            commandLineProject);
        QApplication::processEvents();
    }
    ~Program() {
        if (m_dm1) m_dm1->DataModuleDestroy();
        m_window.reset();
        m_fm1->DM1 = nullptr;
        m_dm1.reset();
        m_fm1.reset();
    }

    TFm1& fm1() { return *m_fm1; }
    FakeServices& services() { return m_services; }
    MainWindow& window() { return *m_window; }
    QString filePath(const QString& name) const { return m_folder.filePath(name); }
    QString lastMessage() const {
        return m_services.messages.Texts().value(m_services.messages.Texts().size() - 1);
    }

    void press(const char* name) {
        QPushButton* button = m_window->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->isEnabled()) << name;
        button->click();
        QApplication::processEvents();
    }
    void command(const char* name) {
        m_window->action(QString::fromLatin1(name))->trigger();
        QApplication::processEvents();
    }

private:
    TestFolder m_folder;
    FakeServices m_services;
    std::unique_ptr<TFm1> m_fm1;
    std::unique_ptr<TDM1> m_dm1;
    std::unique_ptr<MainWindow> m_window;
};

bool InsideGridView(const QWidget* w, const QWidget* page) {
    for (; w && w != page; w = w->parentWidget())
        if (qobject_cast<const GridView*>(w)) return true;
    return false;
}

// What a table shows: its header, which columns and rows show and how wide and high, and of each
// cell the text, check box, colours, font, alignment, button and whether it takes an edit.
void AddTable(QStringList& s, const QTableView& table) {
    const QAbstractItemModel* m = table.model();
    if (!m) return;
    for (int c = 0; c < m->columnCount(); ++c)
        s << QStringLiteral("col %1 '%2' %3 %4")
                 .arg(c)
                 .arg(m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString())
                 .arg(table.isColumnHidden(c))
                 .arg(table.columnWidth(c));
    for (int r = 0; r < m->rowCount(); ++r) {
        s << QStringLiteral("row %1 %2 %3").arg(r).arg(table.isRowHidden(r)).arg(table.rowHeight(r));
        for (int c = 0; c < m->columnCount(); ++c) {
            const QModelIndex i = m->index(r, c);
            QStringList cell{QStringLiteral("%1,%2").arg(r).arg(c)};
            for (int role : {int(Qt::DisplayRole), int(Qt::CheckStateRole), int(Qt::BackgroundRole),
                             int(Qt::ForegroundRole), int(Qt::FontRole), int(Qt::TextAlignmentRole),
                             GridTableModel::ButtonRole})
                cell << m->data(i, role).toString();
            cell << QString::number(int(m->flags(i)));
            s << cell.join(QLatin1Char('|'));
        }
    }
}

// What a page of the window shows: every grid as its view draws it (with its footer) and the
// texts and states of the page's other controls.
QStringList PageSnapshot(const QWidget* page) {
    QStringList s;
    for (const GridView* view : page->findChildren<GridView*>()) {
        s << QStringLiteral("%1 shown %2").arg(view->grid().Name()).arg(view->isVisibleTo(page));
        AddTable(s, *view->table());
        if (view->footer()) AddTable(s, *view->footer());
    }
    for (const QWidget* w : page->findChildren<QWidget*>()) {
        if (InsideGridView(w, page)) continue;
        QString state;
        if (auto* x = qobject_cast<const QLabel*>(w))
            state = x->text();
        else if (auto* x = qobject_cast<const QAbstractButton*>(w))
            state = x->text() + (x->isChecked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]"));
        else if (auto* x = qobject_cast<const QLineEdit*>(w))
            state = x->text();
        else if (auto* x = qobject_cast<const QComboBox*>(w))
            state = x->currentText();
        else if (auto* x = qobject_cast<const QSpinBox*>(w))
            state = x->text();
        else
            continue;
        s << QStringLiteral("%1 '%2' shown %3 enabled %4")
                 .arg(w->objectName(), state)
                 .arg(w->isVisibleTo(page))
                 .arg(w->isEnabled());
    }
    return s;
}

std::string PageDifference(const QStringList& a, const QStringList& b) {
    QString where;
    for (int i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i].contains(QStringLiteral(" shown "))) where = a[i];
        if (a[i] != b[i])
            return QStringLiteral("after '%1': '%2' / '%3'").arg(where, a[i], b[i]).toStdString();
    }
    return QStringLiteral("sizes %1 / %2").arg(a.size()).arg(b.size()).toStdString();
}

// Each sample's own saved project: the sample of the use with its outline and areas committed
// through the step buttons (an office with a windowless storey ticked in the floor table) and its
// sanitary trade generated, saved through the menu.
QString SaveSampleProject(Program& p, int kind) {
    p.press("shBtn2");
    if (kind == 1) {
        // The user's tick on 3F, through the view as a click gives it.
        auto* floors = p.window().findChild<GridView*>(QStringLiteral("MOGrid1"));
        EXPECT_NE(floors, nullptr);
        if (floors) {
            GridTableModel* m = floors->model();
            EXPECT_TRUE(m->setData(m->index(m->ModelRow(3), 6), Qt::Checked, Qt::CheckStateRole));
            EXPECT_EQ(p.fm1().MOGrid1.Cells(6, 3), QStringLiteral("Y"));
        }
    }
    p.press("shBtn3");
    p.press("ShBtn300");
    const QString path = p.filePath(QStringLiteral("sample.vam"));
    p.services().files.QueuePath(path);
    p.command("FileSave1");
    EXPECT_EQ(p.lastMessage(), QStringLiteral("作業データを保存しました。"));
    return path;
}

class ProjectAtStartView : public ::testing::TestWithParam<int> {};

// The same file opened two ways, in two programs of the sample's use: through File ▸ 開く after a
// plain start, and named on the command line (as the restart into another use does). Both show
// the outline and areas pages alike, the office's windowless storeys as check boxes on every
// floor, and reach the same state on each page as the user goes on through the step buttons.
TEST_P(ProjectAtStartView, AProjectOpenedAtTheStartShowsAsOneOpenedFromTheMenu) {
    const int kind = GetParam();
    Program saver(kind);
    const QString path = SaveSampleProject(saver, kind);

    Program menu(kind);
    menu.services().files.QueuePath(path);
    menu.command("FileOpen1");
    Program start(kind, path);
    for (Program* p : {&menu, &start}) {
        EXPECT_EQ(p->lastMessage(), QStringLiteral("ファイルを、オープンしました。"));
        EXPECT_EQ(p->window().currentPage(), 0);
        EXPECT_TRUE(p->fm1().ProjectOpened);
    }

    if (kind == 1) {
        const auto* floors = start.window().findChild<GridView*>(QStringLiteral("MOGrid1"));
        ASSERT_NE(floors, nullptr);
        const GridTableModel* m = floors->model();
        for (int r = 1; r <= start.fm1().MOGrid1.RowCount() - 2; ++r) {
            const QVariant check = m->data(m->index(m->ModelRow(r), 6), Qt::CheckStateRole);
            ASSERT_TRUE(check.isValid()) << "floor row " << r;
            EXPECT_EQ(check.toInt(), r == 3 ? Qt::Checked : Qt::Unchecked) << "floor row " << r;
        }
    }

    const auto same = [&](const char* where, const std::vector<int>& pages) {
        for (int page : pages) {
            const QStringList a = PageSnapshot(menu.window().page(page));
            const QStringList b = PageSnapshot(start.window().page(page));
            EXPECT_TRUE(a == b) << where << ", page " << page << ": " << PageDifference(a, b);
        }
        const QStringList a = ProjectSnapshot(menu.fm1());
        const QStringList b = ProjectSnapshot(start.fm1());
        EXPECT_TRUE(a == b) << where << ": " << FirstDifference(a, b);
    };
    same("opened", {0, 1});
    const std::pair<const char*, std::vector<int>> steps[] = {
        {"shBtn2", {0, 1}}, {"shBtn3", {2}}, {"shBtn4", {3}}, {"shBtn5", {4}}};
    for (const auto& [step, pages] : steps) {
        menu.press(step);
        start.press(step);
        ASSERT_EQ(menu.window().currentPage(), start.window().currentPage()) << step;
        same(step, pages);
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, ProjectAtStartView, ::testing::Values(0, 1, 2));

// The splash stays on top of every window while the program starts: the message that the project
// named on the command line was opened is shown with no splash left over it.
TEST(ProjectAtStartSplash, NoSplashStaysOverTheMessageOfTheStart) {
    Program saver(1);
    const QString path = SaveSampleProject(saver, 1);

    MainWindow::PrepareApplication();
    SplashWindow splash;
    splash.show();
    QApplication::processEvents();
    ASSERT_TRUE(splash.isVisible());
    QtMessageService boxes;
    struct Seen {
        QString text;
        bool splashShown;
    };
    std::vector<Seen> seen;
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        seen.push_back({box->text(), splash.isVisible()});
        box->buttons().first()->click();
    });
    answer.start();
    Program start(1, path, &boxes);
    answer.stop();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, QStringLiteral("ファイルを、オープンしました。"));
    EXPECT_FALSE(seen[0].splashShown);
    EXPECT_TRUE(start.fm1().ProjectOpened);
}

} // namespace
