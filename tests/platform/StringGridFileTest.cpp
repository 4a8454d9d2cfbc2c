/*
 * Checks the two file forms of a string grid: CSV in code page 932, and a text file holding the
 * size, the column widths and the filled cells. Grids are saved into a temporary folder and the
 * bytes compared, or prepared bytes are loaded and the cells compared. A shared helper turns a
 * grid into a list, so one comparison covers size and contents. The failure tests hold both
 * directions to the same rule: a refused load leaves the grid as it was, a refused save leaves the
 * file.
 */
#include "platform/StringGrid.h"

#include "GridTestSupport.h"
#include "platform/Errors.h"
#include "support/TestFolder.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// 3 columns: a header row and two lines with Japanese text, a quote and a comma in their cells.
void FillSample(StringGrid& g) {
    g.SetColCount(3);
    g.SetRowCount(3);
    // The table is laid out row by row, while SetCells takes the column first.
    const char* texts[3][3] = {{"名称", "仕様", "備考"}, {"配管", "12\"A", "a,b"}, {"", "1,200", "ｴｺｷｭｰﾄ"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            g.SetCells(c, r, U(texts[r][c]));
}

// Puts the size in front of the cells, such as "3x3", so grids with equal texts but another shape
// compare as different.
QStringList AllCells(const StringGrid& g) {
    QStringList out;
    out << QString("%1x%2").arg(g.ColCount()).arg(g.RowCount());
    for (int r = 0; r < g.RowCount(); ++r)
        for (int c = 0; c < g.ColCount(); ++c)
            out << g.Cells(c, r);
    return out;
}

// The two lines below the header row of FillSample. A quote inside a cell is doubled, and empty
// cells are quoted too.
const QByteArray kSampleCsv = "\"\x94\x7A\x8A\xC7\",\"12\"\"A\",\"a,b\"\r\n"
                              "\"\",\"1,200\",\"\xB4\xBA\xB7\xAD\xB0\xC4\"\r\n";

TEST(StringGridCsv, WritesEveryCellQuotedInCodePage932) {
    TestFolder folder;
    StringGrid g;
    FillSample(g);
    const QString path = folder.filePath("Grid51_a.csv");
    // The second argument is the first row to write, so the header in row 0 is left out. Without
    // it the file has all three rows.
    g.SaveToCSV(path, 1);
    EXPECT_EQ(TestFolder::readFile(path), kSampleCsv);
    g.SaveToCSV(path);
    EXPECT_TRUE(TestFolder::readFile(path).endsWith(kSampleCsv));
    EXPECT_EQ(TestFolder::readFile(path).count("\r\n"), 3);
}

TEST(StringGridCsv, ReadsBackIntoTheRowsItWasWrittenFrom) {
    TestFolder folder;
    const QString path = folder.writeFile("Grid51_a.csv", kSampleCsv);
    StringGrid saved, loaded;
    FillSample(saved);
    // Larger than the file on purpose: the load has to shrink the grid to 3 columns and to 1 + 2
    // rows, keeping the header above the starting row.
    loaded.SetRowCount(9);
    loaded.SetColCount(8);
    loaded.SetCells(0, 0, U("名称"));
    loaded.SetCells(1, 0, U("仕様"));
    loaded.SetCells(2, 0, U("備考"));
    loaded.SetFilterCondition(0, "x");
    loaded.SetFilterActive(true);
    loaded.LoadFromCSV(path, 1);
    EXPECT_EQ(AllCells(loaded), AllCells(saved));
    EXPECT_FALSE(loaded.FilterActive());
    loaded.LoadFromCSV(path);
    EXPECT_EQ(loaded.RowCount(), 2) << "from row 0: one row per line";
    EXPECT_EQ(loaded.Cells(1, 0), "12\"A");
}

TEST(StringGridCsv, ReadsTheFormsOtherWritersLeave) {
    // The expected cells have the form of AllCells, size first. The longest line sets the column
    // count and shorter lines are filled with empty cells: lines of 1, 0 and 3 cells give "3x3". A
    // line break at the very end adds no row.
    struct Case {
        QByteArray bytes;
        QStringList cells;
    } cases[] = {
        {"a,b\r\nc", {"2x2", "a", "b", "c", ""}},
        {"\"12\"A\",x\n\"\",\n", {"2x2", "12\"A", "x", "", ""}}, // an unescaped quote inside a cell
        {"\"two\r\nlines\",z\r\n", {"2x1", "two\r\nlines", "z"}},
        {"a\r\n\r\nb,c,d\r\n", {"3x3", "a", "", "", "", "", "", "b", "c", "d"}},
        {"\"\"\"\"", {"1x1", "\""}},
    };
    TestFolder folder;
    for (const auto& c : cases) {
        StringGrid g;
        g.LoadFromCSV(folder.writeFile("in.csv", c.bytes));
        EXPECT_EQ(AllCells(g), c.cells) << c.bytes.toStdString();
    }
}

TEST(StringGridCsv, AFileThatCannotBeReadLeavesTheGridAsItWas) {
    TestFolder folder;
    StringGrid g;
    FillSample(g);
    const QStringList before = AllCells(g);
    EXPECT_THROW(g.LoadFromCSV(folder.filePath("missing.csv")), FileError);
    EXPECT_THROW(g.LoadFromCSV(folder.writeFile("open.csv", "\"a\",\"never closed\r\n")), ConvertError);
    // In code page 932 the byte 0x82 begins a two-byte character, which a quote cannot complete.
    EXPECT_THROW(g.LoadFromCSV(folder.writeFile("bytes.csv", QByteArray("\"\x82\"\r\n", 4))), ConvertError);
    EXPECT_EQ(AllCells(g), before);
}

TEST(StringGridCsv, AFailedSaveLeavesThePreviousFile) {
    TestFolder folder;
    const QString path = folder.writeFile("Grid10_a.csv", "old");
    StringGrid g;
    // The euro sign has no place in code page 932.
    g.SetCells(1, 1, U("€"));
    try {
        g.SaveToCSV(path);
        FAIL() << "no error";
    } catch (const ConvertError& e) {
        // The message names the cell by column and row, both counted from 0.
        EXPECT_EQ(e.Message(), U("書き込めない文字が有ります｡\r\n( 列 1, 行 1 )"));
    }
    EXPECT_EQ(TestFolder::readFile(path), "old");
    g.SetCells(1, 1, "x");
    EXPECT_THROW(g.SaveToCSV(folder.filePath("no/such/folder/x.csv")), FileError);
}

// The first line gives columns and rows, then comes one "cw" line per column, then column, row and
// text of each filled cell. The text runs from the second comma to the end of the line, so
// "1,1,3,00" is the cell text "3,00" without quoting. A line break within a cell is stored as tab
// and backspace.
const QByteArray kSampleText = "3,2\r\n"
                               "cw 0,30\r\ncw 1,0\r\ncw 2,64\r\n"
                               "0,0,\x8F\xB0\x92\x67\t\b\x8B\x8F\x8A\xD4\r\n"
                               "2,0,\x8C\x76\r\n"
                               "1,1,3,00\r\n";

TEST(StringGridTextFile, WritesSizesWidthsAndTheFilledCells) {
    TestFolder folder;
    StringGrid g;
    g.SetColCount(3);
    g.SetRowCount(2);
    g.SetColWidth(0, 30);
    g.SetColWidth(1, 0);
    g.SetCells(0, 0, U("床暖\r\n居間"));
    g.SetCells(2, 0, U("計"));
    g.SetCells(1, 1, "3,00");
    const QString path = folder.filePath("a.men");
    g.SaveToFile(path);
    EXPECT_EQ(TestFolder::readFile(path), kSampleText);

    StringGrid loaded;
    // One old cell lies outside the 3 by 2 grid of the file, the other inside it at a place the
    // file does not mention; neither may survive the load.
    loaded.SetCells(4, 4, "old");
    loaded.SetCells(1, 0, "old");
    loaded.LoadFromFile(path);
    EXPECT_EQ(AllCells(loaded), AllCells(g)) << "cells the file does not name are emptied";
    EXPECT_EQ(loaded.ColWidth(0), 30);
    EXPECT_EQ(loaded.ColWidth(1), 0);
}

TEST(StringGridTextFile, LineBreaksComeBackAsTheyWere) {
    TestFolder folder;
    StringGrid g;
    // A lone line feed and a carriage return with line feed must stay distinct through the file.
    g.SetCells(1, 1, "a\nb");
    g.SetCells(2, 1, "c\r\nd");
    g.SetCells(3, 1, U("改行\r\n\r\n"));
    const QString path = folder.filePath("b.men");
    g.SaveToFile(path);
    StringGrid loaded;
    loaded.LoadFromFile(path);
    EXPECT_EQ(AllCells(loaded), AllCells(g));
}

TEST(StringGridTextFile, TabsNulsAndBreaksReadAsEarlierVersionsWroteThem) {
    // In a line with a backspace, a tab turns into a carriage return, a backspace into a line feed
    // and byte 1 into a NUL. The strings with a NUL are given their length, as they would
    // otherwise end there.
    const struct {
        QByteArray line;
        QString text;
    } cases[] = {
        {"a\tb", "a\tb"},                                 // no backspace: taken as it stands
        {"a\t\bb\x01", QString::fromUtf8("a\r\nb\0", 5)}, // a backspace: every #9, #8, #1 turned back
        {"\bx", "\nx"},
        {QByteArray("n\0ul", 4), QString::fromUtf8("n\0ul", 4)},
    };
    TestFolder folder;
    for (const auto& c : cases) {
        StringGrid g;
        g.LoadFromFile(folder.writeFile("old.men", "1,1\r\ncw 0,64\r\n0,0," + c.line + "\r\n"));
        EXPECT_EQ(g.Cells(0, 0), c.text) << c.line.toStdString();
    }
}

TEST(StringGridTextFile, ATextThatWouldComeBackChangedIsRefusedAndThePreviousFileKept) {
    TestFolder folder;
    const QString path = folder.writeFile("a.men", "previous");
    // Each text would be read back as another one. A lone carriage return stored as a tab has no
    // backspace beside it and would stay a tab; a real tab next to a line break would turn into a
    // carriage return; a real backspace would become a line feed, and byte 1 beside a line feed a
    // NUL.
    const QString texts[] = {"a\rb", "a\tb\r\nc", "a\r\n\tb", "a\bb", QString::fromUtf8("x\x01\ny")};
    for (const QString& text : texts) {
        StringGrid g;
        g.SetCells(1, 2, text);
        try {
            g.SaveToFile(path);
            // Records the failure and goes on, so the remaining texts are still tried.
            ADD_FAILURE() << "written: " << text.toStdString();
        } catch (const ConvertError& e) {
            EXPECT_EQ(e.Message(),
                      U("改行やタブを含み､そのままでは書き込めない文字列が有ります｡\r\n( 列 1, 行 2 )"));
        }
        EXPECT_EQ(TestFolder::readFile(path), "previous");
    }
}

TEST(StringGridTextFile, ASizeTheFileCannotHoldOrTooLargeIsRefused) {
    // A few bytes can claim millions of cells, so the size line is weighed against the contents
    // and refused with a message of its own.
    const QByteArray cases[] = {
        "2000,2000",                // 2000 columns without a width line each
        "521622,1",                 //
        "1,4000000\r\ncw 0,64\r\n", // four million rows of one column
        "2,50001\r\ncw 0,64\r\ncw 1,64\r\n",
        "0,2147483647\r\n", // rows without a column
    };
    TestFolder folder;
    StringGrid g;
    g.SetCells(1, 1, "kept");
    const QStringList before = AllCells(g);
    for (const QByteArray& bytes : cases) {
        const QString path = folder.writeFile("big.men", bytes);
        try {
            g.LoadFromFile(path);
            ADD_FAILURE() << "loaded: " << bytes.toStdString();
        } catch (const ConvertError& e) {
            // Cuts the size line at the comma and the carriage return: "2,50001" gives "2" and
            // "50001" for the message, and later parts are ignored.
            const QStringList size = QString::fromLatin1(bytes).split(QRegularExpression("[,\r]"));
            EXPECT_EQ(e.Message(),
                      U("グリッドファイルの大きさ ( %1 列 × %2 行 ) が､ファイルの内容に合わないか大き過ぎる"
                        "ため読み込めません｡\r\n( %3 )")
                          .arg(size[0], size[1], path));
        }
        EXPECT_EQ(AllCells(g), before) << bytes.toStdString();
    }
    // With two columns, 50000 rows still load, where 50001 were refused above.
    g.LoadFromFile(folder.writeFile("largest.men", "2,50000\r\ncw 0,64\r\ncw 1,64\r\n1,49999,last\r\n"));
    EXPECT_EQ(g.RowCount(), 50000);
    EXPECT_EQ(g.Cells(1, 49999), "last");
}

TEST(StringGridTextFile, ADamagedFileLeavesTheGridAsItWas) {
    // Among these are a size that is missing, no number or negative, cells and widths outside the
    // size, a cell line without its text part, and a broken character.
    const QByteArray cases[] = {
        "",
        "3\r\n",
        "x,2\r\n",
        "-1,2\r\n",
        "3,2\r\ncw 0,1\r\ncw 1,1\r\ncw 2,1\r\n4,0,beyond the columns\r\n",
        "3,2\r\ncw 0,1\r\ncw 1,1\r\ncw 2,1\r\n0,2,beyond the rows\r\n",
        "3,2\r\ncw 0,1\r\ncw 1,1\r\ncw 2,1\r\n0,0\r\n",
        "2000,2000\r\ncw 0,1\r\n0,0,x\r\n", // more columns than the file has lines
        "3,2\r\ncw 3,10\r\n",
        "3,2\r\ncw 0,wide\r\n",
        "100000,100000\r\n",
        QByteArray("1,1\r\n0,0,\x82\r\n", 11),
    };
    TestFolder folder;
    StringGrid g;
    g.SetCells(1, 1, "kept");
    const QStringList before = AllCells(g);
    for (const QByteArray& bytes : cases) {
        EXPECT_THROW(g.LoadFromFile(folder.writeFile("bad.men", bytes)), ConvertError) << bytes.toStdString();
        // Compared after each file, so that a partly applied load shows up with the bytes that
        // caused it.
        EXPECT_EQ(AllCells(g), before) << bytes.toStdString();
    }
    // A file that cannot be opened is a FileError, apart from the ConvertError for bad contents.
    EXPECT_THROW(g.LoadFromFile(folder.filePath("missing.men")), FileError);
}

} // namespace
