// The catalogue viewer of the debug mode: the whole catalogue in pages of three columns of entries,
// the current cell on the title line of the work item shown last, and its CSV and workbook files.
#include "app/CatalogueViewer.h"
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/ByteText.h"
#include "platform/FileBytes.h"
#include "support/ProgramFixture.h"

#include <QDir>

namespace {

// Place and Entry give the same five texts in the same order, one read from the grid and the other
// built from the catalogue list, so a test can compare a position with an entry directly.
class CatalogueViewer : public StartedProgramFixture {
protected:
    // The column must be the first of a group (0, 5 or 10), or the five cells would straddle two
    // entries.
    StringGrid& grid() { return fm1().tmsCGridHai; }
    // The five cells of an entry's place.
    QStringList Place(int col, int row) {
        QStringList cells;
        for (int c = col; c < col + kDListGroupCols; ++c)
            cells << grid().Cells(c, row);
        return cells;
    }
    QStringList Entry(int k) {
        const TDataRec& rec = fm1().DList.GetItem(k);
        return {QString::number(k), QString::number(rec.Serial), QString::number(rec.Code),
                QString::number(rec.Qty), rec.Name};
    }
};

TEST_F(CatalogueViewer, RowsCoverEveryPageAndItsMaskRow) {
    // Row 0 is the header and each page takes 93 entry rows plus one mask row, so 280 entries need
    // two pages: 1 + 2 * 94 = 189. An empty list still gives 2 rows, and the count stops growing
    // at 100 pages, 1 + 100 * 94 = 9401.
    const struct {
        int entries, rows;
    } cases[] = {{0, 2}, {1, 95}, {279, 95}, {280, 189}, {27900, 9401}, {40000, 9401}};
    for (const auto& c : cases)
        EXPECT_EQ(DListGridRowCount(c.entries), c.rows) << c.entries;
}

TEST_F(CatalogueViewer, EntriesStandThreeAbreastInPagesOf93Rows) {
    const int n = fm1().DList.Count();
    // The checks below read entry 279, the first of the second page, so the list must reach past
    // one page.
    ASSERT_GT(n, 300);
    ShowDListPage(fm1());
    EXPECT_EQ(grid().RowCount(), DListGridRowCount(n));
    EXPECT_EQ(grid().ColCount(), 15);
    EXPECT_EQ(Place(0, 1), Entry(0));
    // A page fills downwards before it moves right: entry 93 heads the second group, and entry 278
    // (2 * 93 + 92) ends the third.
    EXPECT_EQ(Place(5, 1), Entry(93));
    EXPECT_EQ(Place(10, 93), Entry(278));
    EXPECT_EQ(Place(0, 95), Entry(279));
    EXPECT_EQ(Place(0, 94),
              (QStringList{QStringLiteral("xxxxxx"), QStringLiteral("xxxxxxxxx"), QStringLiteral("xxxxxxxxx"),
                           QStringLiteral("xxxxxxxxx"), QStringLiteral("xxxxxxxxxxxxxxxxxxxxxxxxxxxxx")}));
    // The last entry, and nothing after it on its page.
    const int last = n - 1, page = last / kDListPageEntries, inPage = last % kDListPageEntries;
    // The division must come before the multiplication, as it truncates to the group number. Entry
    // 400, for example, is number 121 of page 1: row 94 + 1 + 28 = 123, column 1 * 5 = 5.
    const int row = page * 94 + 1 + inPage % kDListPageRows, col = inPage / kDListPageRows * kDListGroupCols;
    EXPECT_EQ(Place(col, row), Entry(last));
    // Pages are allocated whole, so the grid ends on a mask row even when the last page is only
    // partly filled.
    EXPECT_EQ(grid().Cells(0, grid().RowCount() - 1), QStringLiteral("xxxxxx"));

    // Zero values show empty, the index "0" stays; the mask rows are blue.
    EXPECT_EQ(grid().Cells(3, 1), QStringLiteral("0"));
    // Only the displayed text is blank; the cell keeps its "0", which is also what the CSV test
    // expects in the file.
    EXPECT_EQ(grid().Look(3, 1).text, QString());
    EXPECT_EQ(grid().Look(0, 1).text, QStringLiteral("0"));
    EXPECT_EQ(grid().Look(4, 94).fontColor, QColor(Qt::blue));
    EXPECT_EQ(grid().Look(4, 2).fontColor, QColor(Qt::black));
}

TEST_F(CatalogueViewer, CurrentCellOnTheTitleOfTheWorkItemShownLast) {
    ShowDListPage(fm1());
    EXPECT_EQ(grid().Col(), 1);
    EXPECT_EQ(grid().Row(), 1);
    EXPECT_TRUE(grid().Focused());

    // The break leaves only the inner loop; the outer one stops because the tag is no longer 0.
    for (int tag = 301; tag <= 308 && fm1().ShownFrameTag == 0; ++tag)
        for (int index = 0; index < 10; ++index)
            if (TDM1::ModuleOfFrame(tag, index) == 322) {
                fm1().ShownFrameTag = tag;
                fm1().ShownFrameIndex = index;
                break;
            }
    ASSERT_NE(fm1().ShownFrameTag, 0);
    // The tag and index have to be set before this step, since the current cell is derived from
    // them.
    fm1().GoToStep(9);
    EXPECT_EQ(grid().Cells(grid().Col(), grid().Row()), QStringLiteral("322001"));
    EXPECT_EQ(grid().Col() % kDListGroupCols, 1);
}

TEST_F(CatalogueViewer, CsvFileHoldsTheWholeGridAndACancelWritesNothing) {
    ShowDListPage(fm1());
    // No path is queued, so the file dialog counts as cancelled, yet its request is still recorded
    // with the offered name.
    fm1().plCSVbtn.Click(); // cancelled
    EXPECT_TRUE(services().messages.Shown().empty());
    const QString offered = QDir(fm1().ProgramFolder()).filePath(QStringLiteral("DL［］data.csv"));
    EXPECT_EQ(services().files.Requests().back().request.fileName, offered);
    EXPECT_FALSE(QFile::exists(offered));

    const QString path = folder().filePath(QStringLiteral("dl.csv"));
    services().files.QueuePath(path);
    fm1().plCSVbtn.Click();
    const QByteArray bytes = filebytes::Read(path);
    const TDataRec& first = fm1().DList.GetItem(0);
    // The comparison is on bytes because the names are written in code page 932.
    const QByteArray head =
        "\"Num\",\"nid\",\"cod\",\"suu\",\"mei\",\"Num2\",\"nid\",\"cod\",\"suu\",\"mei\",\"Num3\","
        "\"nid\",\"cod\",\"suu\",\"mei\"\r\n\"0\",\"" +
        QByteArray::number(first.Serial) + "\",\"" + QByteArray::number(first.Code) + "\",\"" +
        QByteArray::number(first.Qty) + "\",\"" + cp932::Encode(first.Name) + "\",";
    EXPECT_TRUE(bytes.startsWith(head)) << bytes.left(200).toStdString();
    // Header and mask rows are exported too, and the last row also ends with a line break.
    EXPECT_EQ(bytes.count("\r\n"), grid().RowCount());

    services().files.QueuePath(folder().filePath(QStringLiteral("dl.xlsx")));
    fm1().plXLSbtn.Click();
    EXPECT_TRUE(QFile::exists(folder().filePath(QStringLiteral("dl.xlsx"))));
}

} // namespace
