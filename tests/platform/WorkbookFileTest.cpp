#include "platform/Errors.h"
#include "platform/FileBytes.h"
#include "platform/Workbook.h"
#include "platform/XlsFile.h"
#include "platform/XlsxFile.h"
#include "support/TestFolder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(WorkbookFile, CellsFormulasAndSheetsReadBackAsWritten) {
    TestFolder folder;
    Workbook book;
    WorkbookSheet& first = book.AddSheet("材料 2");
    first.SetText(0, 0, "=SUM(A1:A9)"); // a data text that looks like a formula stays a text
    first.SetData(1, 0, "1,234,567");
    first.SetData(1, 1, "007");
    first.SetData(1, 2, "0.85");
    first.SetData(1, 3, "20A");
    first.SetText(2, 0, "行1\n\"行2\", 𠮷");
    WorkbookSheet& second = book.AddSheet("明細 1");
    second.SetNumber(0, 0, 3);
    second.SetNumber(0, 1, 4);
    second.SetFormula(0, 2, "=A1*B1", 12);
    second.SetFormulaText(0, 3, "=IF(A1>0,\"yes\",\"\")", "yes");
    second.SetColumn(4, 0);
    const QString path = folder.filePath("book.xlsx");
    xlsxfile::Write(book, path);

    const std::vector<WorkbookReadSheet> sheets = xlsxfile::Read(path);
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[0].name, "材料 2");
    EXPECT_EQ(sheets[1].name, "明細 1");
    const WorkbookReadSheet& a = sheets[0];
    EXPECT_EQ(a.Value(0, 0), "=SUM(A1:A9)");
    EXPECT_EQ(a.Formula(0, 0), "");
    EXPECT_EQ(a.Value(1, 0), "1234567");
    EXPECT_EQ(a.Value(1, 1), "007");
    EXPECT_EQ(a.Value(1, 2), "0.85");
    EXPECT_EQ(a.Value(1, 3), "20A");
    EXPECT_EQ(a.Value(2, 0), "行1\n\"行2\", 𠮷");
    const WorkbookReadSheet& b = sheets[1];
    EXPECT_EQ(b.Formula(0, 2), "A1*B1");
    EXPECT_EQ(b.Value(0, 2), "12");
    EXPECT_EQ(b.Formula(0, 3), "IF(A1>0,\"yes\",\"\")");
    EXPECT_EQ(b.Value(0, 3), "yes");
}

TEST(WorkbookFile, AFailedWriteKeepsTheOldFile) {
    TestFolder folder;
    const QString path = folder.filePath("keep.xlsx");
    filebytes::Write(path, "old");
    Workbook book;
    book.AddSheet("a:b?").SetText(0, 0, "x"); // a sheet name no workbook allows
    EXPECT_THROW(xlsxfile::Write(book, path), FileError);
    EXPECT_EQ(filebytes::Read(path), "old");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    EXPECT_THROW(xlsxfile::Write(book, folder.filePath("missing/x.xlsx")), FileError);

    // A workbook whose texts would unpack beyond what a reading takes is not written.
    constexpr qint64 limit = 20'000;
    Workbook large;
    large.AddSheet("Sheet1").SetText(0, 0, QString(30'000, u'x'));
    try {
        xlsxfile::Write(large, path, limit);
        ADD_FAILURE() << "written";
    } catch (const FileError& e) {
        EXPECT_TRUE(e.Message().startsWith(
            QString::fromUtf8("ファイルに書き込めません｡\r\n( ") + path +
            QString::fromUtf8(" )\r\nﾌｧｲﾙが大き過ぎて､書き込むと読み込めなくなります (")))
            << e.Message().toStdString();
        EXPECT_TRUE(e.Message().endsWith(QString::fromUtf8(" ﾊﾞｲﾄ､上限 20,000 ﾊﾞｲﾄ)｡")));
    }
    EXPECT_EQ(filebytes::Read(path), "old");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    Workbook small;
    small.AddSheet("Sheet1").SetText(0, 0, "x");
    xlsxfile::Write(small, path, limit);
    EXPECT_EQ(xlsxfile::Read(path).front().Value(0, 0), "x");
}

TEST(WorkbookFile, DamagedOrForeignFilesAreRefused) {
    TestFolder folder;
    const QString text = folder.filePath("text.xlsx");
    filebytes::Write(text, "not a workbook");
    EXPECT_THROW(xlsxfile::Read(text), ConvertError);
    EXPECT_THROW(xlsxfile::Read(folder.filePath("none.xlsx")), FileError);
    EXPECT_THROW(xlsfile::ReadFirstSheet(text), ConvertError);
    EXPECT_THROW(xlsfile::ReadFirstSheet(folder.filePath("none.xls")), FileError);
}

// A figure too wide for its column shows in a spreadsheet as "###", and a text is cut by the cell
// beside it: a column is widened to its widest cell as shown in the column's number format and font
// size, and never narrowed; a hidden column stays hidden.
TEST(WorkbookFile, ColumnsWidenToTheirWidestShownCell) {
    Workbook book;
    WorkbookStyle factor;
    factor.numFormat = "0.0000";
    WorkbookStyle amount;
    amount.numFormat = "#,##0";
    WorkbookStyle small;
    small.fontSize = 8;
    WorkbookSheet& sheet = book.AddSheet("明細 1");
    sheet.SetColumn(0, 37, book.AddStyle(factor));
    sheet.SetColumn(1, 80, book.AddStyle(amount));
    sheet.SetColumn(2, 138);
    sheet.SetColumn(3, 107, book.AddStyle(small));
    sheet.SetColumn(4, 0);
    sheet.SetNumber(1, 0, 400000);                          // "400000.0000": 11 bytes
    sheet.SetFormula(2, 1, "=A2*2", 123456789012.0);        // "123,456,789,012": 15 bytes
    sheet.SetText(1, 2, "# 【ﾃﾞｨｽﾎﾟｰｻﾞ排水処理設備工事】"); // 31 bytes
    sheet.SetText(2, 2, "短い");
    sheet.SetText(1, 3, "(11) 0.85 b 屋外露出部は保温の上ラッキング仕上げ"); // 48 bytes at 8 pt
    sheet.SetText(1, 4, "hidden, however long it is");
    book.WidenColumnsToContents();
    const auto& columns = sheet.Columns();
    const struct {
        int col, bytes;
        double points;
    } cases[] = {{0, 11, 11}, {1, 15, 11}, {2, 31, 11}, {3, 48, 8}};
    for (const auto& c : cases) {
        // About 7 pixels a byte at 11 pt, and a blank on either side.
        EXPECT_GE(columns[size_t(c.col)].widthPx, c.bytes * 7 * c.points / 11 + 4) << c.col;
        EXPECT_LE(columns[size_t(c.col)].widthPx, c.bytes * 8 * c.points / 11 + 8) << c.col;
    }
    EXPECT_EQ(columns[0].style, 0);
    EXPECT_EQ(columns[4].widthPx, 0);

    // A column whose cells fit keeps its width.
    Workbook narrow;
    WorkbookSheet& fits = narrow.AddSheet("中項目");
    fits.SetColumn(0, 160);
    fits.SetText(0, 0, "名 称");
    narrow.WidenColumnsToContents();
    EXPECT_EQ(fits.Columns()[0].widthPx, 160);
}

} // namespace
