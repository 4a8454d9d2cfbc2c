// The popup menus of the input grids: which commands each grid offers, the press that opens which
// menu, the grid-file commands saving and loading a grid, the dwelling-plan commands of the
// apartment's floor table, the master grids' exports and the siamese-connection header.
#include "app/TFm1.h"
#include "building/BuildingModel.h"
#include "datamodule/TDM1.h"
#include "platform/DBGrid.h"
#include "platform/Errors.h"
#include "platform/XlsxFile.h"
#include "support/PrintedPages.h"
#include "support/ProgramFixture.h"
#include "support/SpecialFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

class GridMenu : public StartedProgramFixture {
protected:
    QString Offered() {
        QStringList items;
        for (MenuItem* i : {&fm1().pp01save_XLS, &fm1().pp02save_CSV, &fm1().pp04Print, &fm1().pp06load_XLS,
                            &fm1().CSV_Load, &fm1().menSaveO, &fm1().menLoadO})
            if (i->Visible()) items << i->Name() + (i->Enabled() ? QString() : QStringLiteral("(off)"));
        return items.join(u' ');
    }
    // The apartment sample's outline and areas committed: the floor table holds its dwelling plan.
    void CommitAreas() {
        SetSampleBuken(fm1(), 0);
        fm1().shBtn2.Click();
        fm1().shBtn3.Click();
    }
    // The dwelling columns of the floor rows, one text a row.
    QStringList Plan() {
        const StringGrid& g = fm1().MOGrid1;
        QStringList rows;
        for (int r = 1; r <= g.RowCount() - 2; ++r) {
            QStringList cells{g.Cells(0, r)};
            for (int c = 31; c < g.ColCount(); ++c)
                cells << g.Cells(c, r);
            rows << cells.join(u'|');
        }
        return rows;
    }
    // A right press on a cell of the grid, which makes its menu the grid menu of that grid.
    void Press(StringGrid& grid) {
        const QPoint at = grid.CellRect(grid.FixedCols(), grid.FixedRows()).center();
        grid.UserMouseDown(StringGrid::MouseButton::Right, 0, at.x(), at.y());
        ASSERT_EQ(fm1().gGrdTag, grid.Tag());
    }
    static QStringList Cells(const StringGrid& g) {
        QStringList cells{QStringLiteral("%1x%2").arg(g.ColCount()).arg(g.RowCount())};
        for (int r = 0; r < g.RowCount(); ++r)
            for (int c = 0; c < g.ColCount(); ++c)
                cells << g.Cells(c, r);
        return cells;
    }
    QStringList Lengths() {
        QStringList cells;
        for (int c = 31; c < fm1().MOGrid1_b.ColCount(); ++c)
            cells << fm1().MOGrid1_b.Cells(c, 1) + u'/' +
                         fm1().MOGrid1.Cells(c, fm1().MOGrid1.RowCount() - 1);
        return cells;
    }
};

TEST_F(GridMenu, CommandsOfferedByGrid) {
    const struct {
        int tag;
        const char* offered;
    } cases[] = {
        {20, "pp01save_XLS pp02save_CSV pp04Print"}, // the apartment's floor table
        {81, "pp01save_XLS pp02save_CSV pp04Print pp06load_XLS"},
        {83, "pp01save_XLS pp02save_CSV pp04Print(off)"},
        {84, "pp01save_XLS pp02save_CSV pp04Print(off)"},
        {99, "pp01save_XLS pp02save_CSV pp04Print pp06load_XLS CSV_Load menSaveO menLoadO"},
        {345, "pp01save_XLS pp02save_CSV pp04Print CSV_Load"},
    };
    for (const auto& c : cases) {
        fm1().gGrdTag = c.tag;
        fm1().PopupMenu1Popup();
        EXPECT_EQ(Offered(), QString::fromLatin1(c.offered)) << c.tag;
    }
    // The office's floor table keeps the area-file commands in the grid-file menu.
    SetSampleBuken(fm1(), 1);
    fm1().gGrdTag = 20;
    fm1().PopupMenu1Popup();
    EXPECT_EQ(Offered(), QStringLiteral("pp01save_XLS pp02save_CSV pp04Print menSaveO menLoadO"));

    // The dwelling-plan menu, in its order; pasting waits for a recording.
    QStringList plan;
    for (int i = 0; i < fm1().PopupMenu2.Count(); ++i) {
        const MenuItem& item = *fm1().PopupMenu2.Items(i);
        plan << item.Name() + u' ' + item.Caption() + (item.Enabled() ? QString() : QStringLiteral("(off)"));
    }
    EXPECT_EQ(plan, (QStringList{"XLS1 XLS形式 簡易出力", "CSV1 CSV形式 出力", "REV_LR 分布図左右反転",
                                 "REV_UD 分布図上下反転", "MODIF 変更有りチェック",
                                 "H_COPY 現在の水平亘長mを記録", "H_PAST 記録中の水平亘長mをペースト(off)",
                                 "menSave 面積概要Gridの保存", "menLoad 面積概要Gridの読込"}));
}

TEST_F(GridMenu, APressOpensTheMenuOfItsGridAndCell) {
    CommitAreas();
    QString opened;
    fm1().OnPopupMenu1 = [&](int, int) { opened += u'1'; };
    fm1().OnPopupMenu2 = [&](int, int) { opened += u'2'; };
    using B = StringGrid::MouseButton;
    const struct {
        StringGrid& grid;
        int col, row;
        B button;
        StringGrid::ShiftState keys;
        const char* opens;
    } cases[] = {
        {fm1().tmsC345, 1, 2, B::Right, 0, "1"},
        {fm1().tmsC345, 1, 2, B::Right, StringGrid::ssShift, ""}, // other shortcuts of the grids
        {fm1().tmsC345, 1, 2, B::Right, StringGrid::ssCtrl, ""},
        {fm1().tmsC345, 1, 0, B::Right, 0, ""}, // a column header
        {fm1().tmsC345, 1, 2, B::Left, 0, ""},
        {fm1().MOGrid1, 5, 2, B::Right, 0, "1"},  // the areas of the apartment's floor table
        {fm1().MOGrid1, 31, 2, B::Right, 0, "2"}, // its dwelling plan
        {fm1().MOGrid1, 31, 0, B::Right, 0, ""},
    };
    for (const auto& c : cases) {
        opened.clear();
        fm1().gGrdTag = -1;
        c.grid.SetTopLeft(c.col > 20 ? c.col : c.grid.FixedCols(), c.grid.TopRow());
        const QPoint at = c.grid.CellRect(c.col, c.row).center();
        ASSERT_GE(at.x(), 30) << c.grid.Name().toStdString() << " " << c.col;
        c.grid.UserMouseDown(c.button, c.keys, at.x(), at.y());
        EXPECT_EQ(opened, QString::fromLatin1(c.opens))
            << c.grid.Name().toStdString() << " " << c.col << "," << c.row;
        EXPECT_EQ(fm1().gGrdTag, c.grid.Tag());
    }
    // The first 30 pixels belong to the floor names: no menu, and the pressed grid stays as it was.
    fm1().gGrdTag = 345;
    fm1().MOGrid1.UserMouseDown(B::Right, 0, 20, fm1().MOGrid1.CellRect(1, 2).center().y());
    EXPECT_EQ(fm1().gGrdTag, 345);
    // The area-file commands of the apartment come with the dwelling plan only.
    fm1().gGrdTag = 20;
    fm1().PopupMenu1Popup();
    EXPECT_FALSE(fm1().menSaveO.Visible());
    fm1().OnPopupMenu1 = nullptr;
    fm1().OnPopupMenu2 = nullptr;
}

TEST_F(GridMenu, GridsSaveAndLoadBackThroughTheGridFiles) {
    CommitAreas();
    const struct {
        int tag;
        MenuItem& save;
        MenuItem& load;
        const char* file;
    } cases[] = {
        {345, fm1().pp02save_CSV, fm1().CSV_Load, "Grid345_a.csv"},
        {81, fm1().pp01save_XLS, fm1().pp06load_XLS, "Grid81_a.xlsx"},
        {20, fm1().CSV1, fm1().CSV_Load, "Grid20_a.csv"}, // the dwelling-plan menu saves the floor table
    };
    for (const auto& c : cases) {
        StringGrid& g = *dm1().GridByTag(c.tag);
        fm1().gGrdTag = c.tag;
        const QString kept = g.Cells(1, 2);
        const QString path = folder().filePath(QString::fromLatin1(c.file));
        services().files.QueuePath(path);
        c.save.Click();
        ASSERT_TRUE(QFile::exists(path)) << c.file;
        g.SetCells(1, 2, QStringLiteral("changed"));
        services().files.QueuePath(path);
        c.load.Click();
        EXPECT_EQ(g.Cells(1, 2), kept) << c.file;
    }

    // A cancelled workbook dialog says nothing and leaves the grid as it was.
    StringGrid& g = fm1().MOGrid1;
    g.SetCells(0, 0, QString());
    const size_t shown = services().messages.Shown().size();
    fm1().gGrdTag = 20;
    for (MenuItem* item : {&fm1().XLS1, &fm1().pp06load_XLS}) {
        services().files.QueuePath(QString());
        item->Click();
    }
    EXPECT_EQ(services().messages.Shown().size(), shown);
    EXPECT_EQ(g.Cells(0, 0), QString());

    // The outline saved as an apartment house does not load into an office's outline.
    StringGrid& outline = fm1().tmsCGrid0;
    fm1().gGrdTag = 10;
    const QString outlinePath = folder().filePath(QStringLiteral("Grid10_a.csv"));
    services().files.QueuePath(outlinePath);
    fm1().pp02save_CSV.Click();
    outline.SetCells(1, 1, QStringLiteral("事務所ビル"));
    outline.SetCells(1, 3, QStringLiteral("この物件"));
    services().files.QueuePath(outlinePath);
    fm1().CSV_Load.Click();
    EXPECT_EQ(outline.Cells(1, 1), QStringLiteral("事務所ビル"));
    EXPECT_EQ(outline.Cells(1, 3), QStringLiteral("この物件"));
    EXPECT_TRUE(services().messages.Shown().back().text.contains(QStringLiteral("読込み用途の種類に相違")));
}

// A file chosen to load is read as the start files are: a pipe would hold the window in its
// open for good and a device would be read without end, so each is refused at once by what it is,
// and a loop of links in the program's words; the grid stays as it was.
TEST_F(GridMenu, ALoadOfAPathThatIsNoPlainFileIsRefusedAtOnceByWhatItIs) {
    CommitAreas();
    const QString pipe81 = folder().filePath(QStringLiteral("Grid81_pipe.xlsx"));
    const QString pipe345 = folder().filePath(QStringLiteral("Grid345_pipe.csv"));
    const QString zero81 = folder().filePath(QStringLiteral("Grid81_zero.xls"));
    const QString zero345 = folder().filePath(QStringLiteral("Grid345_zero.csv"));
    ASSERT_TRUE(PutSpecialFile(pipe81, SpecialFile::Pipe));
    ASSERT_TRUE(PutSpecialFile(pipe345, SpecialFile::Pipe));
    ASSERT_TRUE(PutSpecialFile(zero81, SpecialFile::DeviceLink));
    ASSERT_TRUE(PutSpecialFile(zero345, SpecialFile::DeviceLink));
    const QString loop = folder().filePath(QStringLiteral("Grid345_loop.csv"));
    const QString back = folder().filePath(QStringLiteral("Grid81_loop.xlsx"));
    ASSERT_TRUE(QFile::link(back, loop));
    ASSERT_TRUE(QFile::link(loop, back));
    const QString pipeText = QStringLiteral("ファイルではなく名前付きパイプです｡");
    const QString deviceText = QStringLiteral("ファイルではなくデバイスです｡");
    const QString loopText = QStringLiteral("シンボリックリンクが循環しています｡");
    const struct {
        StringGrid& grid;
        MenuItem& load;
        QString path, reason;
    } cases[] = {
        {fm1().MOGrid81, fm1().pp06load_XLS, pipe81, pipeText},
        {fm1().MOGrid81, fm1().pp06load_XLS, zero81, deviceText},
        {fm1().MOGrid81, fm1().pp06load_XLS, back, loopText},
        {fm1().tmsC345, fm1().CSV_Load, pipe345, pipeText},
        {fm1().tmsC345, fm1().CSV_Load, zero345, deviceText},
        {fm1().tmsC345, fm1().CSV_Load, loop, loopText},
    };
    for (const auto& c : cases) {
        Press(c.grid);
        const QStringList before = Cells(c.grid);
        services().messages.Clear();
        services().files.QueuePath(c.path);
        {
            const HangGuard guard(std::chrono::seconds(10), "a grid load of a path that is no plain file");
            c.load.Click();
            EXPECT_LT(guard.Elapsed(), std::chrono::milliseconds(500)) << c.path.toStdString();
        }
        ASSERT_EQ(services().messages.Shown().size(), 1u) << c.path.toStdString();
        EXPECT_EQ(services().messages.Shown()[0].text,
                  QStringLiteral("読み込めませんでした｡\r\nファイルを読み込めません｡\r\n( ") + c.path +
                      QStringLiteral(" )\r\n") + c.reason);
        EXPECT_EQ(services().messages.Shown()[0].icon, MsgIcon::Warning);
        EXPECT_EQ(Cells(c.grid), before) << c.path.toStdString();
    }
}

// The dialogs list the grid's own files by the pattern of their names, and a save proposes a plain
// name: a name typed as a pattern is refused, not written. A CSV whose name lacks "Grid" is
// refused with why.
TEST_F(GridMenu, TheDialogsListTheGridsFilesByPatternAndNoPatternBecomesAFile) {
    CommitAreas();
    const QString csvFilter = QStringLiteral(
        "Grid345_ (Grid345_*.csv)|Grid345_*.csv|CSV (*.csv)|*.csv|Files (*.xlsx)|*.xlsx|All Files (*.*)|*.*");
    const QString xlsFilter =
        QStringLiteral("Grid81_ (Grid81_*.xlsx;Grid81_*.xls)|Grid81_*.xlsx;Grid81_*.xls|"
                       "Files (*.xlsx)|*.xlsx;*.xls|CSV (*.csv)|*.csv|All Files (*.*)|*.*");
    using Kind = FakeFileDialogs::Kind;
    const struct {
        StringGrid& grid;
        MenuItem& item;
        Kind kind;
        QString filter, name;
    } dialogs[] = {
        {fm1().tmsC345, fm1().pp02save_CSV, Kind::Save, csvFilter, QStringLiteral("Grid345_.csv")},
        {fm1().tmsC345, fm1().CSV_Load, Kind::Open, csvFilter, QString()},
        {fm1().MOGrid81, fm1().pp01save_XLS, Kind::Save, xlsFilter, QStringLiteral("Grid81_.xlsx")},
        {fm1().MOGrid81, fm1().pp06load_XLS, Kind::Open, xlsFilter, QString()},
    };
    for (const auto& d : dialogs) {
        Press(d.grid);
        services().files.QueuePath(QString());
        d.item.Click();
        const FakeFileDialogs::Shown& shown = services().files.Requests().back();
        EXPECT_EQ(shown.kind, d.kind) << d.item.Name().toStdString();
        EXPECT_EQ(shown.request.filter, d.filter) << d.item.Name().toStdString();
        EXPECT_EQ(shown.request.fileName, d.name) << d.item.Name().toStdString();
    }

    // The pattern itself answered to a save: refused with why, and no file written.
    for (const auto& d : {dialogs[0], dialogs[2]}) {
        Press(d.grid);
        const QString typed =
            folder().filePath(QStringLiteral("Grid%1_*.").arg(d.grid.Tag()) + QFileInfo(d.name).suffix());
        services().messages.Clear();
        services().files.QueuePath(typed);
        d.item.Click();
        EXPECT_EQ(services().messages.Texts(),
                  QStringList{QStringLiteral("ファイル名に使えない文字 ( * ? ) が有ります｡\r\n( ") + typed +
                              QStringLiteral(" )")});
        const QStringList names = QDir(folder().path()).entryList(QDir::Files | QDir::Hidden);
        EXPECT_TRUE(std::none_of(names.cbegin(), names.cend(), [](const QString& name) {
            return name.contains(u'*');
        })) << names.join(u' ').toStdString();
    }

    // A CSV saved by the grid and renamed without "Grid" says why it is not taken.
    Press(fm1().tmsC345);
    const QString saved = folder().filePath(QStringLiteral("Grid345_a.csv"));
    services().files.QueuePath(saved);
    fm1().pp02save_CSV.Click();
    const QString renamed = folder().filePath(QStringLiteral("list.csv"));
    ASSERT_TRUE(QFile::copy(saved, renamed));
    fm1().tmsC345.SetCells(1, 2, QStringLiteral("changed"));
    const QStringList before = Cells(fm1().tmsC345);
    services().messages.Clear();
    services().files.QueuePath(renamed);
    fm1().CSV_Load.Click();
    EXPECT_EQ(
        services().messages.Texts(),
        QStringList{
            QStringLiteral(
                "読込みファイルが違うようなので中止します｡\r\nファイル名に「Grid」が有りません｡\r\n( ") +
            renamed + QStringLiteral(" )")});
    EXPECT_EQ(Cells(fm1().tmsC345), before);
}

TEST_F(GridMenu, TheDwellingPlanMirrorsAndFlips) {
    CommitAreas();
    TFm1& f = fm1();
    StringGrid& g = f.MOGrid1;
    // The sample's plan reads the same both ways; one smaller dwelling on the second floor does not.
    g.SetCells(31, 2, QStringLiteral("1LDK"));
    const QStringList before = Plan();
    // The used block of the sample: the columns some floor fills.
    int last = 31;
    for (int c = 31; c < g.ColCount(); ++c)
        for (int r = 1; r <= g.RowCount() - 2; ++r)
            if (!g.Cells(c, r).isEmpty()) last = std::max(last, c);
    ASSERT_GT(last, 32);
    QStringList mirrored;
    for (int r = 1; r <= g.RowCount() - 2; ++r) {
        QStringList cells{g.Cells(0, r)};
        for (int c = last; c >= 31; --c)
            cells << g.Cells(c, r);
        for (int c = last + 1; c < g.ColCount(); ++c)
            cells << g.Cells(c, r);
        mirrored << cells.join(u'|');
    }
    ASSERT_NE(mirrored, before);

    f.kFlgMe = false;
    f.StatusBar1.SetSimpleText(QString());
    f.REV_LR.Click();
    EXPECT_EQ(Plan(), mirrored);
    EXPECT_EQ(g.Header(30), QStringLiteral("<"));
    EXPECT_TRUE(f.kFlgMe);
    EXPECT_EQ(f.StatusBar1.SimpleText(), QStringLiteral("変更あり"));

    // Upside down: the top floor first, and no change marked.
    f.kFlgMe = false;
    f.REV_UD.Click();
    QStringList flipped = mirrored;
    std::reverse(flipped.begin(), flipped.end());
    EXPECT_EQ(Plan(), flipped);
    EXPECT_EQ(g.Header(30), QStringLiteral("<U"));
    EXPECT_FALSE(f.kFlgMe);
    f.REV_UD.Click();
    f.REV_LR.Click();
    EXPECT_EQ(Plan(), before);
    EXPECT_EQ(g.Header(30), QString());

    f.kFlgMe = false;
    f.MODIF.Click();
    EXPECT_TRUE(f.kFlgMe);
}

TEST_F(GridMenu, FeederLengthsAreRecordedAndPasted) {
    CommitAreas();
    TFm1& f = fm1();
    StringGrid& b = f.MOGrid1_b;
    ASSERT_GT(b.ColCount(), 36);
    auto setLengths = [&](const QStringList& texts) {
        for (int c = 31; c < b.ColCount(); ++c)
            b.SetCells(c, 1, texts.value(c - 31));
    };
    // Nothing recorded: the paste is not offered.
    setLengths({"9"});
    f.H_PAST.Click();
    EXPECT_EQ(b.Cells(31, 1), QStringLiteral("9"));

    const QStringList lengths{"12", "", "15", "18", "20"};
    setLengths(lengths);
    f.H_COPY.Click();
    EXPECT_TRUE(f.H_PAST.Enabled());
    setLengths({"1", "1", "1", "1", "1", "1"});
    f.H_PAST.Click();
    // Each column takes its recorded length, and the table's footer the length in m.
    QStringList expected;
    for (int c = 31; c < b.ColCount(); ++c) {
        const QString text = lengths.value(c - 31);
        expected << text + u'/' + (text.isEmpty() ? QString() : text + u'm');
    }
    EXPECT_EQ(Lengths(), expected);

    // Lengths adding up to 3 m or less in the first five columns are not pasted.
    setLengths({"1", "1", "1", "", "", "30"});
    f.H_COPY.Click();
    setLengths({"7"});
    f.H_PAST.Click();
    EXPECT_EQ(b.Cells(31, 1), QStringLiteral("7"));
    EXPECT_EQ(b.Cells(36, 1), QString());
}

TEST_F(GridMenu, TheSiameseHeaderMarksAndUnmarksTheCounts) {
    CommitAreas();
    StringGrid& g = fm1().MOGridBou;
    ASSERT_GE(g.RowCount(), 5);
    const struct {
        const char* standpipes;
        const char* connections;
        const char* marked;
    } rows[] = {{"2", "1", "1*"}, {"", "1", "1"}, {"1", "0", "0"}};
    for (int r = 0; r < 3; ++r) {
        g.SetCells(1, r + 1, QString::fromLatin1(rows[r].standpipes));
        g.SetCells(2, r + 1, QString::fromLatin1(rows[r].connections));
    }
    g.SetCells(2, 0, QStringLiteral("連送放水"));
    g.SetTopLeft(g.FixedCols(), g.TopRow());
    const QPoint at = g.CellRect(2, 0).center();
    ASSERT_GE(at.x(), 30);
    g.UserMouseDown(StringGrid::MouseButton::Left, 0, at.x(), at.y());
    EXPECT_EQ(g.Cells(2, 0), QStringLiteral("連送 *併設"));
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(g.Cells(2, r + 1), QString::fromLatin1(rows[r].marked)) << r;
    g.UserMouseDown(StringGrid::MouseButton::Left, 0, at.x(), at.y());
    EXPECT_EQ(g.Cells(2, 0), QStringLiteral("連送放水"));
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(g.Cells(2, r + 1), QString::fromLatin1(rows[r].connections)) << r;
}

// "簡易 Gridの印刷" of a grid's menu: the property name stands at the top right of every page, and
// a grid wider than the page between its margins of 10 mm shrinks to that width, its lines and
// texts with it; the floor table's hidden columns are hidden in the print only. A narrow grid
// prints at its own size from the left margin.
TEST_F(GridMenu, AGridPrintFitsThePageUnderThePropertyName) {
    SetSampleBuken(fm1(), 0);
    const QString name = QStringLiteral("ｻﾝﾌﾟﾙ邸 新築工事");
    ASSERT_TRUE(fm1().tmsCGrid0.UserEditCell(1, 3, name));
    fm1().shBtn2.Click();
    fm1().shBtn3.Click();
    ASSERT_EQ(fm1().gEt_Bkn, name);
    const struct {
        StringGrid& grid;
        int col;
        bool shrunk;
    } cases[] = {{fm1().MOGrid1, 5, true}, {fm1().tmsC345, 1, false}};
    for (const auto& c : cases) {
        const std::string grid = c.grid.Name().toStdString();
        const int hiddenWidth = fm1().MOGrid1.ColWidth(28);
        c.grid.SetTopLeft(c.grid.FixedCols(), c.grid.TopRow());
        const QPoint at = c.grid.CellRect(c.col, 2).center();
        c.grid.UserMouseDown(StringGrid::MouseButton::Right, 0, at.x(), at.y());
        ASSERT_EQ(fm1().gGrdTag, c.grid.Tag()) << grid;
        const size_t before = services().printer.Previewed().size();
        fm1().pp04Print.Click();
        ASSERT_EQ(services().printer.Previewed().size(), before + 1) << grid;
        const PrintDocument& doc = services().printer.Previewed().back();
        ASSERT_GE(doc.PageCount(), 1) << grid;
        for (const PrintDocument::Page& page : doc.Pages()) {
            // The title in 9 pt, its top edge under the header of 10 mm, ending at the right margin.
            int titles = 0;
            for (const auto& op : printedpages::OpsOf(page, PrintDocument::OpKind::Text))
                if (op.text == name) {
                    ++titles;
                    EXPECT_EQ(op.x2, 2000) << grid;
                    EXPECT_EQ(op.align, PrintDocument::Align::Right) << grid;
                    EXPECT_EQ(op.y1, 100 + 28) << grid;
                    EXPECT_NEAR(op.font.heightMm, 9 * 0.35278, 1e-9) << grid;
                }
            EXPECT_EQ(titles, 1) << grid;
        }
        // The table from the left margin, 3 mm under the title.
        const auto rules = printedpages::OpsOf(doc.Pages()[0], PrintDocument::OpKind::Line);
        ASSERT_GE(rules.size(), 3u) << grid;
        EXPECT_EQ(rules[0].x1, 100) << grid;
        EXPECT_EQ(rules[0].y1, 162) << grid;
        const int pitch = rules[1].y1 - rules[0].y1;
        // The cell texts' height (a text too long for its cell is drawn smaller still).
        double textHeight = 0;
        for (const auto& op : printedpages::OpsOf(doc.Pages()[0], PrintDocument::OpKind::Text))
            if (op.text != name) textHeight = std::max(textHeight, op.font.heightMm);
        if (c.shrunk) {
            EXPECT_EQ(rules[0].x2, 2000) << grid;
            EXPECT_LT(pitch, 55) << grid;
            EXPECT_NEAR(textHeight / 3.0, pitch / 55.0, 0.02) << grid;
        } else {
            EXPECT_LT(rules[0].x2, 2000) << grid;
            EXPECT_EQ(pitch, 55) << grid;
            EXPECT_EQ(textHeight, 3.0) << grid;
        }
        EXPECT_EQ(fm1().MOGrid1.ColWidth(28), hiddenWidth) << grid;
    }
}

TEST_F(GridMenu, TheMasterGridsExportTheirMaster) {
    // The mechanical master's grid, as the materials page shows it.
    DBGrid& grid = fm1().MDBGrid2;
    grid.SetSource(&dm1().DSocNewM);
    ASSERT_GT(grid.RowCount(), 2);

    int opened = 0;
    fm1().OnPopupMenu1 = [&](int, int) { ++opened; };
    fm1().MDBGridMouseDown(grid, 83, Qt::RightButton, Qt::ShiftModifier, 100, 60, 1, 2);
    EXPECT_EQ(opened, 0);
    fm1().MDBGridMouseDown(grid, 83, Qt::RightButton, Qt::NoModifier, 100, 60, 1, 2);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(fm1().gGrdTag, 83);
    EXPECT_FALSE(fm1().pp04Print.Enabled());
    fm1().OnPopupMenu1 = nullptr;

    // An older file is replaced only by a complete workbook; a cancel leaves it and says nothing.
    const size_t shown = services().messages.Shown().size();
    const QString path = folder().writeFile(QStringLiteral("masters.xlsx"), "old");
    services().files.QueuePath(QString());
    fm1().pp01save_XLS.Click();
    EXPECT_EQ(TestFolder::readFile(path), QByteArray("old"));
    services().files.QueuePath(path);
    fm1().pp01save_XLS.Click();
    EXPECT_EQ(services().messages.Shown().size(), shown);
    const std::vector<WorkbookReadSheet> sheets = xlsxfile::Read(path);
    ASSERT_EQ(sheets.size(), 1u);
    ASSERT_EQ(int(sheets[0].rows.size()), grid.RowCount());
    for (int r : {0, 1, grid.RowCount() - 1})
        for (int c : {0, 1})
            EXPECT_EQ(sheets[0].Value(r, c), grid.Cells(c, r)) << r << "," << c;
    EXPECT_TRUE(
        QDir(folder().path()).entryList({QStringLiteral(".~*")}, QDir::Files | QDir::Hidden).isEmpty());

    // The CSV item writes the master's own CSV.
    const QString csv = folder().filePath(QStringLiteral("ZaiDatM.csv"));
    services().files.QueuePath(csv);
    fm1().pp02save_CSV.Click();
    EXPECT_TRUE(QFile::exists(csv));
}

} // namespace
