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

} // namespace
