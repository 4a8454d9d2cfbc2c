/*
 * Saves the grid with tag 51 as CSV or as a workbook, loads it back and compares the whole grid
 * with a snapshot. The file dialog and the message box are replaced by queues: a test queues the
 * path and, where a question is expected, the answer before the call, then reads from the same
 * services what was asked and shown. Between saving and loading the cells are overwritten, so a
 * load that does nothing cannot pass. Refusals and failures must leave the grid, or the file
 * already on disk, as it was.
 */
#include "support/ProgramFixture.h"

#include "platform/ByteText.h"
#include "platform/FileBytes.h"
#include "platform/StringGrid.h"
#include "support/ReadOnlyFolder.h"

#include <QFile>
#include <QFileInfo>

namespace {

class GridFiles : public ProgramFixture {
protected:
    // This refers to the form's own grid, not a copy, because LoadGridCsv finds its target by the
    // number 51 and the tests must see that grid change.
    GridFiles() : grid(*dm1().GridByTag(51)) {
        grid.SetColCount(4);
        grid.SetRowCount(5);
        // Cells that a careless writer or reader would damage: quotes, a comma, a line break
        // inside a cell, empty cells at the start and end of a row, special characters and a text
        // that looks like a formula.
        const char* cells[5][4] = {
            {"", "列1", "列2", "列3"},      {"1", "say \"yes\"", "a,b", "line 1\r\nline 2"},
            {"2", "", "", "last col"},      {"3", "①㍑～", "=SUM(A1)", ""},
            {"4", "", "", "the last line"},
        };
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 4; ++c)
                grid.SetCells(c, r, cells[r][c]);
        before = Snapshot();
    }
    // The two sizes come first, so cell (0, 0) is entry 2; the workbook test relies on that
    // position.
    QStringList Snapshot() const {
        QStringList all;
        all << QString::number(grid.RowCount()) << QString::number(grid.ColCount());
        for (int r = 0; r < grid.RowCount(); ++r)
            for (int c = 0; c < grid.ColCount(); ++c)
                all << grid.Cells(c, r);
        return all;
    }
    // The header row is spared because a CSV does not hold it and a load could not bring it back.
    void Scramble() {
        for (int r = 1; r < grid.RowCount(); ++r)
            for (int c = 0; c < grid.ColCount(); ++c)
                grid.SetCells(c, r, "x");
    }

    StringGrid& grid;
    QStringList before;
};

TEST_F(GridFiles, CsvRoundTripKeepsQuotesCommasLineBreaksAndTheLastLine) {
    // The chosen name ends in .txt, but the file is written as .csv.
    services().files.QueuePath(folder().filePath("Grid51_a.txt"));
    dm1().SaveGridCsv(grid);
    EXPECT_EQ(services().files.Requests()[0].request.fileName, "Grid51_.csv");
    EXPECT_TRUE(services().files.Requests()[0].request.overwritePrompt);
    const QString path = folder().filePath("Grid51_a.csv");
    const QByteArray bytes = filebytes::Read(path);
    // Rows 1..4, the header not written, inner quotes doubled, CR LF line ends, code page 932.
    EXPECT_EQ(cp932::Decode(bytes), "\"1\",\"say \"\"yes\"\"\",\"a,b\",\"line 1\r\nline 2\"\r\n"
                                    "\"2\",\"\",\"\",\"last col\"\r\n"
                                    "\"3\",\"①㍑～\",\"=SUM(A1)\",\"\"\r\n"
                                    "\"4\",\"\",\"\",\"the last line\"\r\n");
    EXPECT_TRUE(services().messages.Texts().isEmpty());

    Scramble();
    services().files.QueuePath(path);
    EXPECT_TRUE(dm1().LoadGridCsv(51, 1));
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(services().messages.Texts().isEmpty()); // same size: no question
}

TEST_F(GridFiles, ACsvOfAnotherSizeIsAskedForAndAWrongNameRefused) {
    const QString path = folder().filePath("Grid51_b.csv");
    services().files.QueuePath(path);
    dm1().SaveGridCsv(grid);
    // The file fills five rows with the header, so seven rows make the sizes differ and the load
    // has to ask.
    grid.SetRowCount(7);
    const QStringList sized = Snapshot();
    services().files.QueuePath(path);
    services().messages.QueueAnswer(ModalResult::No);
    EXPECT_FALSE(dm1().LoadGridCsv(51, 1));
    EXPECT_EQ(Snapshot(), sized);
    const MessageRequest& asked = services().messages.Shown().back();
    // The path is shortened to its tail: four characters before the slash and the 13 of
    // "/Grid51_b.csv".
    EXPECT_EQ(asked.text, "《 " + path.mid(path.indexOf("/Grid51_b") - 4, 20) +
                              " 》を\r\n読み込みます｡ よろしいですか？");
    EXPECT_EQ(asked.captions, (QStringList{"はい", "いいえ"}));
    EXPECT_EQ(asked.defaultButton, 1);
    // After Yes the grid takes the size of the file, going from seven rows back to five.
    services().files.QueuePath(path);
    services().messages.QueueAnswer(ModalResult::Yes);
    EXPECT_TRUE(dm1().LoadGridCsv(51, 1));
    EXPECT_EQ(Snapshot(), before);
    // A path without "Grid" is refused with why; a cancelled dialog silently.
    const QString other = folder().filePath("list.csv");
    // The content is the same valid CSV, so the refusal can come from the name alone.
    QFile::copy(path, other);
    grid.SetCells(1, 1, "x");
    const QStringList kept = Snapshot();
    services().files.QueuePath(other);
    EXPECT_FALSE(dm1().LoadGridCsv(51, 1));
    // No path is left in the queue, which acts as a cancelled dialog and adds no message: the
    // three shown are two questions and one refusal.
    EXPECT_FALSE(dm1().LoadGridCsv(51, 1));
    ASSERT_EQ(services().messages.Shown().size(), 3u);
    EXPECT_EQ(services().messages.Shown().back().text,
              "読込みファイルが違うようなので中止します｡\r\nファイル名に「Grid」が有りません｡\r\n( " + other +
                  " )");
    EXPECT_EQ(Snapshot(), kept);
}

TEST_F(GridFiles, ACellWithoutAShiftJisFormIsRefusedAndTheOldFileKept) {
    const QString path = folder().writeFile("Grid51_c.csv", "old");
    // The first character has no code in code page 932. The save must fail before the old file is
    // touched, not write a substitute.
    grid.SetCells(2, 2, "𠮷野家");
    services().files.QueuePath(path);
    dm1().SaveGridCsv(grid);
    EXPECT_EQ(filebytes::Read(path), "old");
    ASSERT_EQ(services().messages.Texts().size(), 1);
    EXPECT_TRUE(services().messages.Texts()[0].startsWith("書き込めませんでした｡\r\n"));
}

TEST_F(GridFiles, WorkbookRoundTripAndTheNameCheck) {
    grid.SetCells(2, 2, "𠮷野家"); // a workbook holds any character
    // Taken again because the cell changed after the constructor made its snapshot.
    before = Snapshot();
    services().files.QueuePath(folder().filePath("Grid51_.xls"));
    dm1().SaveGridXls(grid);
    EXPECT_EQ(services().files.Requests()[0].request.fileName, "Grid51_.xlsx");
    EXPECT_EQ(grid.Cells(0, 0), " "); // an empty corner header is given a blank
    before[2] = " ";
    const QString path = folder().filePath("Grid51_.xlsx");
    ASSERT_TRUE(QFile::exists(path));
    const QString copy = folder().filePath("Grid51_copy.xlsx");
    QFile::copy(path, copy);
    // The lower-case "grid" is refused: the name check minds the case.
    const QString wrong = folder().filePath("grid51.xlsx");
    QFile::copy(path, wrong);

    Scramble();
    services().files.QueuePath(wrong);
    EXPECT_FALSE(dm1().LoadGridXls(grid, 51));
    services().files.QueuePath(""); // cancelled: nothing said
    EXPECT_FALSE(dm1().LoadGridXls(grid, 51));
    services().files.QueuePath(copy);
    EXPECT_TRUE(dm1().LoadGridXls(grid, 51));
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(
        services().messages.Texts(),
        (QStringList{"書き込みました｡", "読込みファイルが違うようなので中止します｡", "読み込みました｡"}));
    // The outline grid's mode loads without the message; a damaged file leaves the grid.
    Scramble();
    const QStringList scrambled = Snapshot();
    const QString damaged = folder().writeFile("Grid51_bad.xlsx", "PK not really");
    services().files.QueuePath(damaged);
    // The number 10 selects the mode while the grid passed in stays the same. The name contains
    // "Grid", so it is the content that fails here.
    EXPECT_FALSE(dm1().LoadGridXls(grid, 10));
    EXPECT_EQ(Snapshot(), scrambled);
    services().files.QueuePath(copy);
    EXPECT_TRUE(dm1().LoadGridXls(grid, 10));
    EXPECT_EQ(Snapshot(), before);
    // Three texts from before and one for the damaged file; the load that succeeded in this mode
    // added none.
    EXPECT_EQ(services().messages.Texts().size(), 4);
}

// A grid saved into a folder that takes no file: the message names the file and why, and the
// file already there stays.
TEST_F(GridFiles, AGridSavedIntoAReadOnlyFolderNamesTheFileAndTheReason) {
    StringGrid& breakdown = grid;
    struct Case {
        const char* file;
        // The save is kept as a function so that it runs after the folder has been locked.
        std::function<void()> save;
    } cases[] = {{"Locked/Grid51_.xlsx", [&] { dm1().SaveGridXls(breakdown); }},
                 {"Locked/Grid51_.csv", [&] { dm1().SaveGridCsv(breakdown); }}};
    for (const Case& c : cases) {
        // The old file must exist before the lock. The lock ends with each pass of the loop, or
        // the second case could not write its file into the same folder.
        const QString path = folder().writeFile(c.file, "old");
        const ReadOnlyFolder locked(QFileInfo(path).absolutePath());
        // An account with full rights may write in spite of the lock, and then the failure cannot
        // be provoked.
        if (!locked.Effective()) GTEST_SKIP() << "this machine lets every folder be written";
        // Without this the message of the first case would still be there and the second would
        // count two.
        services().messages.Clear();
        services().files.QueuePath(path);
        c.save();
        ASSERT_EQ(services().messages.Texts().size(), 1) << c.file;
        EXPECT_EQ(services().messages.Texts()[0],
                  QStringLiteral("書き込めませんでした｡\r\nファイルに書き込めません｡\r\n( ") + path +
                      QStringLiteral(" )\r\n書き込みが許可されていません｡"));
        EXPECT_EQ(filebytes::Read(path), "old");
    }
}

} // namespace
