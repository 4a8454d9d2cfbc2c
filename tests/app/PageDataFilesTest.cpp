// Page data files: the input grids of one trade page saved and loaded on their own.
#include "catalogue/TDataList.h"
#include "platform/FileBytes.h"
#include "support/ProgramFixture.h"

#include <QBuffer>
#include <QDir>

namespace {

// Exercises saving and loading the input grids of one trade page through the form's own click
// handlers, Grid2Click to save and Grid3Click to load. gGrdTag selects the page, and the path that
// answers the file dialog is queued before the click. The tests compare grid cells and the
// recorded messages and dialog requests, and they build damaged files by reading a good one into a
// TDataList and writing an altered copy back. Those records pile up within a test, so a check
// either looks at the latest entry or clears them first.
class PageDataFiles : public StartedProgramFixture {
protected:
    PageDataFiles() {
        fm1().shBtn2.Click();
        fm1().shBtn3.Click(); // the areas committed: every page has its defaults
    }
    // The path comes back whether or not the write succeeded; a failure shows only in the recorded
    // messages.
    QString Save(int page, const QString& name) {
        const QString path = folder().filePath(name);
        fm1().gGrdTag = page;
        services().files.QueuePath(path);
        fm1().Grid2Click();
        return path;
    }
    void Load(int page, const QString& path) {
        fm1().gGrdTag = page;
        services().files.QueuePath(path);
        fm1().Grid3Click();
    }
    // QBuffer works on the array it is pointed at, so bytes has to outlive buffer; the list is
    // filled before both go.
    static TDataList Read(const QString& path) {
        QByteArray bytes = filebytes::Read(path);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        TDataList list;
        list.LoadFromStream(buffer);
        return list;
    }
    // Goes through the same stream code as a real list, so an altered list still reads back item
    // by item and only its content is wrong.
    static void Write(const QString& path, const TDataList& list) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        list.SaveToStream(buffer);
        filebytes::Write(path, buffer.data());
    }
    // Both places are filled in one arg call, so a "%2" inside the path would not be taken for the
    // reason's place. An empty reason leaves just the head of the message.
    static QString Refusal(const QString& path, const QString& reason) {
        return QStringLiteral("保存ファイルを読み込めませんでした｡\r\n( %1 )\r\n\r\n%2")
            .arg(QDir::toNativeSeparators(path), reason);
    }
    // Every cell of the grid but its captions.
    static QStringList Cells(const StringGrid& g) {
        // The sizes go first so that grids of different shape cannot compare equal. A grid of 3
        // columns and 2 rows gives "3", "2" and then two cells, (1,1) and (2,1).
        QStringList cells{QString::number(g.ColCount()), QString::number(g.RowCount())};
        for (int r = 1; r < g.RowCount(); ++r)
            for (int c = 1; c < g.ColCount(); ++c)
                cells << g.Cells(c, r);
        return cells;
    }
};

TEST_F(PageDataFiles, EachPageRoundTripsItsInputGrids) {
    struct Case {
        int page;
        StringGrid& probe;
        const char* proposed;
    } cases[] = {{30, fm1().tmsC345, "GrdDat_P_Ju_.dat"},
                 {40, fm1().tmsC471, "GrdDat_K_Ju_.dat"},
                 {50, fm1().tmsC511, "GrdDat_E_Ju_.dat"}};
    for (const Case& c : cases) {
        const QStringList before = Cells(c.probe);
        const QString path = Save(c.page, QStringLiteral("page%1.dat").arg(c.page));
        EXPECT_EQ(services().files.Requests().back().request.fileName, QString::fromLatin1(c.proposed));
        EXPECT_EQ(services().files.Requests().back().request.filter,
                  QStringLiteral("Files (*.dat)|*.dat|All Files(*.*)|*.*"));
        // Row 1 is still there after the cut to two rows below, so its caption can be compared
        // after the load.
        const QString caption = c.probe.Cells(0, 1);
        for (int r = 1; r < c.probe.RowCount(); ++r)
            c.probe.SetCells(1, r, QStringLiteral("changed"));
        // Dropping rows as well as changing text makes the load restore the row count, not just
        // the cells.
        c.probe.SetRowCount(2);
        Load(c.page, path);
        EXPECT_EQ(Cells(c.probe), before) << c.page;
        EXPECT_EQ(c.probe.Cells(0, 1), caption); // captions are not stored
        EXPECT_EQ(services().files.Requests().back().request.fileName,
                  QString::fromLatin1(c.proposed).chopped(5)); // the open proposal has no "_.dat"
        // Saving again gives the same bytes.
        EXPECT_EQ(filebytes::Read(Save(c.page, QStringLiteral("again.dat"))), filebytes::Read(path));
    }
    // A successful save or load is silent.
    EXPECT_TRUE(services().messages.Shown().empty());
}

TEST_F(PageDataFiles, TheFileHoldsAHeaderAndTheCellsOfEachGrid) {
    StringGrid& g = fm1().tmsC471;
    const TDataList list = Read(Save(40, QStringLiteral("k.dat")));
    // The cells carry the grid's name too, so this finds the header because the header stands
    // before them.
    const int at = list.IndexOfName(QStringLiteral("tmsC471"));
    ASSERT_GE(at, 0);
    TDataItem header, first;
    list.GetItem(at, header);
    list.GetItem(at + 1, first);
    // The stated size counts the caption row and column, though the first stored cell is (1,1).
    EXPECT_EQ(header.Int2, g.ColCount());
    EXPECT_EQ(header.Int3, g.RowCount());
    EXPECT_EQ(first.Name, "tmsC471");
    EXPECT_EQ(first.Value.TextValue(), g.Cells(1, 1));
    // A page that is none of the three writes a file of no items.
    EXPECT_EQ(Read(Save(0, QStringLiteral("none.dat"))).Count(), 0);
}

TEST_F(PageDataFiles, ASaveThatCannotBeWrittenNamesTheFileAndWhy) {
    const QString taken = folder().filePath(QStringLiteral("taken.dat"));
    ASSERT_TRUE(QDir().mkpath(taken)); // a folder stands where the file should go
    Save(30, QStringLiteral("taken.dat"));
    EXPECT_EQ(services().messages.Texts(),
              QStringList{QStringLiteral("保存ファイルを書き込めませんでした｡\r\n( %1 )\r\n\r\nフォルダです｡")
                              .arg(QDir::toNativeSeparators(taken))});
}

TEST_F(PageDataFiles, ADamagedFileChangesNoGridAndSaysWhy) {
    const QString path = Save(30, QStringLiteral("p.dat"));
    const TDataList good = Read(path);
    const QStringList before345 = Cells(fm1().tmsC345);
    fm1().tmsC345.SetCells(1, 1, QStringLiteral("edited"));
    // The state a refused load must leave behind; it differs from the saved one, so a partial
    // restore would show.
    const QStringList edited345 = Cells(fm1().tmsC345);
    // The file ends in the middle of the last grid.
    TDataList cut;
    for (int i = 0; i < good.Count() - 3; ++i) {
        TDataItem item;
        good.GetItem(i, item);
        cut.Add(item);
    }
    const QString cutPath = folder().filePath(QStringLiteral("cut.dat"));
    Write(cutPath, cut);
    // A grid whose stated size is far beyond what any file holds.
    TDataList bad;
    for (int i = 0; i < good.Count(); ++i) {
        TDataItem item;
        good.GetItem(i, item);
        // Header and cells share the name; the integer value picks out the header, whose Int2 is
        // the column count.
        if (item.Name == "tmsC346" && item.Value.IsInteger()) item.Int2 = 100000;
        bad.Add(item);
    }
    const QString badPath = folder().filePath(QStringLiteral("bad.dat"));
    Write(badPath, bad);
    QByteArray truncated = filebytes::Read(path);
    // Unlike the cut list, this breaks off inside the last item, so the item stream itself is
    // incomplete.
    truncated.chop(7);
    const QString truncatedPath = folder().filePath(QStringLiteral("trunc.dat"));
    filebytes::Write(truncatedPath, truncated);

    const QString emptyPath = folder().filePath(QStringLiteral("empty.dat"));
    filebytes::Write(emptyPath, QByteArray());
    for (const QString& p : {cutPath, badPath, truncatedPath, emptyPath}) {
        services().messages.Clear();
        Load(30, p);
        ASSERT_EQ(services().messages.Texts().size(), 1) << p.toStdString();
        // The file first, then the reason.
        const QString head = Refusal(p, QString());
        const QString text = services().messages.Texts().first();
        EXPECT_TRUE(text.startsWith(head) && text.size() > head.size()) << text.toStdString();
        // The cut and oversized files still hold tmsC345 intact, so this would fail if the load
        // filled grids before finding the fault elsewhere in the file.
        EXPECT_EQ(Cells(fm1().tmsC345), edited345) << p.toStdString();
        EXPECT_NE(Cells(fm1().tmsC345), before345);
    }
    services().messages.Clear();
    // The loop accepted any reason; here the exact wording is checked, with the grid that ran out
    // of cells.
    Load(30, cutPath);
    EXPECT_EQ(services().messages.Texts(),
              QStringList{Refusal(cutPath, QStringLiteral("tmsC372 のセルが途中で終わっています"))});
    // A file that is not there, or cannot be read (a folder stands in its place).
    const QString unreadable = folder().filePath(QStringLiteral("folder.dat"));
    ASSERT_TRUE(QDir().mkpath(unreadable));
    const struct {
        QString path;
        QString reason;
    } unread[] = {{folder().filePath(QStringLiteral("missing.dat")), QStringLiteral("ファイルがありません｡")},
                  {unreadable, QStringLiteral("フォルダです｡")}};
    for (const auto& c : unread) {
        services().messages.Clear();
        Load(30, c.path);
        EXPECT_EQ(services().messages.Texts(), QStringList{Refusal(c.path, c.reason)});
        EXPECT_EQ(Cells(fm1().tmsC345), edited345);
    }
    // A grid missing from the file keeps its content; the others are restored.
    TDataList without;
    for (int i = 0; i < good.Count(); ++i) {
        TDataItem item;
        good.GetItem(i, item);
        // Matching by name drops the header together with its cells, so no stray part of the grid
        // is left in the file.
        if (item.Name != "tmsC372") without.Add(item);
    }
    const QString withoutPath = folder().filePath(QStringLiteral("without.dat"));
    Write(withoutPath, without);
    // Set after the save, so this text survives only if the load leaves the grid alone.
    fm1().tmsC372.SetCells(1, 2, QStringLiteral("kept"));
    Load(30, withoutPath);
    EXPECT_EQ(Cells(fm1().tmsC345), before345);
    EXPECT_EQ(fm1().tmsC372.Cells(1, 2), "kept");
}

} // namespace
