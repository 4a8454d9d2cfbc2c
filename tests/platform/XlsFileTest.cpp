// Workbooks of the older binary format: the reader takes what earlier versions of the program and
// office suites wrote, and refuses a damaged file with a message instead of reading past its end.
#include "platform/ByteText.h"
#include "platform/Errors.h"
#include "platform/XlsFile.h"
#include "support/TestFolder.h"

#include <QFile>
#include <QtEndian>

#include <cstring>
#include <functional>

#include <gtest/gtest.h>

namespace {

QByteArray U16(quint16 v) {
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray U32(quint32 v) {
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray F64(double v) {
    QByteArray b(8, '\0');
    std::memcpy(b.data(), &v, 8);
    return b;
}

// A record is its type, the length of its data and the data, so an empty one is 4 bytes long. The
// length has 16 bits: data must stay below 65536 bytes.
QByteArray Rec(quint16 type, const QByteArray& data) {
    return U16(type) + U16(quint16(data.size())) + data;
}

QByteArray Bof(quint16 version, quint16 kind) {
    return Rec(0x0809, U16(version) + U16(kind) + QByteArray(version == 0x0600 ? 12 : 4, '\0'));
}

QByteArray Eof() {
    return Rec(0x000A, {});
}

// The first 6 bytes of a cell record. The default xf 15 has number format 0 in the workbooks built
// here; xf 16 is the one whose number format is a date.
QByteArray Cell(quint16 row, quint16 col, quint16 xf = 15) {
    return U16(row) + U16(col) + U16(xf);
}

// A text of version 8 in 16-bit characters.
QByteArray Wide(const QString& text) {
    QByteArray b;
    for (QChar c : text)
        b += U16(c.unicode());
    return b;
}

// Marks in the allocation table: the last sector of a chain, an unused sector, and a sector that
// holds the table itself.
constexpr quint32 kEnd = 0xFFFFFFFEu, kFree = 0xFFFFFFFFu, kFatSector = 0xFFFFFFFDu;

// A compound document holding one stream, as workbook writers lay it out: the allocation table
// first, then the stream in sectors of 512 bytes, padded to the 4096 bytes below which a stream
// would go to the small-stream area; or, when `small`, the stream in 64-byte sectors of that area
// and its own table. Tests spoil it afterwards.
struct Compound {
    QByteArray bytes;
    // Sectors are counted from the one after the 512-byte header, so sector n starts at byte (n +
    // 1) * 512. The table takes the first fatSectors of them and the stream starts right after.
    int streamSectors = 0;
    int fatSectors = 0;
    int dirSector = 0;
    // The table starts in sector 0, at byte 512, and runs on without gaps at 4 bytes an entry:
    // sector 8 has its entry at 512 + 32 = 544.
    qint64 FatEntry(int sector) const { return 512 + qint64(sector) * 4; }
    // The stream's entry is the second in the directory, 128 bytes in; the + 1 skips the header.
    // With dirSector 9 that is 5120 + 128 = 5248.
    qint64 StreamEntry() const { return qint64(dirSector + 1) * 512 + 128; }

    // Settles the sector numbers first, since the table, the header and the directory all name
    // them, and joins the parts last in the same order. When small, the area's own table is one
    // sector of 128 entries, which limits the stream to 128 * 64 = 8192 bytes, and the stream must
    // be under the 4096 bytes given in the header for a reader to look for it there.
    Compound(const QString& name, QByteArray stream, bool small = false) {
        quint32 size = quint32(stream.size());
        QByteArray miniFat;
        if (small) {
            const int miniSectors = int((size + 63) / 64);
            stream.append(QByteArray(miniSectors * 64 - stream.size(), '\0'));
            for (int i = 0; i < miniSectors; ++i)
                miniFat += U32(i + 1 < miniSectors ? quint32(i + 1) : kEnd);
            while (miniFat.size() < 512)
                miniFat += U32(kFree);
        } else if (size < 4096) {
            // The length is raised along with the data, so the zeros count as part of the stream.
            size = 4096;
            stream.append(QByteArray(4096 - stream.size(), '\0'));
        }
        const quint32 containerSize = quint32(stream.size());
        streamSectors = int((stream.size() + 511) / 512);
        stream.append(QByteArray(streamSectors * 512 - stream.size(), '\0'));
        const int extra = small ? 1 : 0;
        fatSectors = 1;
        // The table needs entries for its own sectors too, so adding one may call for another.
        // With 300 stream sectors and no small area: 128 < 302, 256 < 303, 384 >= 304, so 3
        // sectors.
        while (fatSectors * 128 < fatSectors + streamSectors + extra + 1)
            ++fatSectors;
        dirSector = fatSectors + streamSectors + extra;
        QByteArray fat;
        for (int i = 0; i < fatSectors; ++i)
            fat += U32(kFatSector);
        for (int i = 0; i < streamSectors; ++i)
            fat += U32(i + 1 < streamSectors ? quint32(fatSectors + i + 1) : kEnd);
        // One end mark for the directory and, when small, one before it for the small area's
        // table: each is a chain of a single sector.
        for (int i = 0; i <= extra; ++i)
            fat += U32(kEnd);
        while (fat.size() < fatSectors * 512)
            fat += U32(kFree);

        QByteArray header("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
        header += QByteArray(16, '\0') + U16(0x3E) + U16(3) + U16(0xFFFE) + U16(9) + U16(6);
        header += QByteArray(10, '\0') + U32(quint32(fatSectors)) + U32(quint32(dirSector)) + U32(0);
        header += U32(4096) + U32(small ? quint32(fatSectors + streamSectors) : kEnd) + U32(small ? 1 : 0);
        header += U32(kEnd) + U32(0);
        for (int i = 0; i < 109; ++i)
            header += U32(i < fatSectors ? quint32(i) : kFree);

        // Makes one directory entry of 128 bytes. The name has 64 bytes with its closing zero, so
        // at most 31 characters; the start sector lies at 0x74 and the length at 0x78.
        auto entry = [](const QString& entryName, quint8 type, quint32 start, quint32 length) {
            QByteArray e = Wide(entryName) + U16(0);
            e.append(QByteArray(64 - e.size(), '\0'));
            e += U16(quint16(2 * entryName.size() + 2));
            e += QByteArray(1, char(type)) + QByteArray(1, '\1');
            e += U32(kFree) + U32(kFree) + U32(type == 5 ? 1 : kFree);
            e.append(QByteArray(0x74 - e.size(), '\0'));
            return e + U32(start) + U32(length) + U32(0);
        };
        QByteArray directory = entry(QStringLiteral("Root Entry"), 5, small ? quint32(fatSectors) : kEnd,
                                     small ? containerSize : 0) +
                               entry(name, 2, small ? 0 : quint32(fatSectors), size);
        directory.append(QByteArray(512 - directory.size(), '\0'));
        bytes = header + fat + stream + miniFat + directory;
    }
};

// A version 8 workbook: the sheet list, shared strings and formats, then the sheets.
QByteArray Biff8(const QByteArray& sst, const QByteArray& sheetCells, bool chartSheetFirst = false) {
    const QByteArray formats = Rec(0x041E, U16(0xA4) + U16(8) + QByteArray(1, '\0') + "yyyy/m/d");
    QByteArray xfs;
    for (int i = 0; i < 16; ++i)
        xfs += Rec(0x00E0, U16(0) + U16(0) + QByteArray(16, '\0'));
    xfs += Rec(0x00E0, U16(0) + U16(0xA4) + QByteArray(16, '\0')); // xf 16: a date
    auto sheetEntry = [](quint32 at, quint8 type, const QString& name) {
        return Rec(0x0085, U32(at) + QByteArray(1, '\0') + QByteArray(1, char(type)) +
                               QByteArray(1, char(name.size())) + QByteArray(1, '\1') + Wide(name));
    };
    auto globals = [&](quint32 chartAt, quint32 sheetAt) {
        QByteArray g = Bof(0x0600, 0x0005) + Rec(0x0042, U16(1200)) + formats + xfs;
        if (chartSheetFirst) g += sheetEntry(chartAt, 2, QStringLiteral("グラフ"));
        return g + sheetEntry(sheetAt, 0, QStringLiteral("明細")) + sst + Eof();
    };
    const QByteArray chart = Bof(0x0600, 0x0020) + Eof();
    // The sheet list comes before the sheets yet holds their offsets in the stream. An offset
    // always takes 4 bytes, so a first pass with zeros gives the length of the globals, and the
    // second pass writes the real places: the chart at head, the worksheet after it.
    const int head = int(globals(0, 0).size());
    const int chartAt = head, sheetAt = head + (chartSheetFirst ? int(chart.size()) : 0);
    return globals(quint32(chartAt), quint32(sheetAt)) + (chartSheetFirst ? chart : QByteArray()) +
           Bof(0x0600, 0x0010) + sheetCells + Eof();
}

// Three shared strings: an 8-bit one; one with formatting runs and phonetic data whose
// characters go on in a CONTINUE record in 16-bit form, its runs and phonetic data after them;
// a 16-bit one.
QByteArray SharedStrings() {
    QByteArray first = U32(3) + U32(3) + U16(5) + QByteArray(1, '\0') + "ABCDE";
    // The flag 0x0C is 8 for runs plus 4 for phonetic data, whose sizes stand before the
    // characters. Only 3 of the 6 characters are placed in this record.
    first += U16(6) + QByteArray(1, '\x0C') + U16(2) + U32(6) + "abc";      // runs 2, phonetic 6
    QByteArray next = QByteArray(1, '\1') + Wide(QStringLiteral("設備費")); // the rest, 16-bit
    // Two runs of 4 bytes and the 6 phonetic bytes must be skipped in full, or the third string
    // would be read from the wrong place.
    next += QByteArray(8, 'r') + QByteArray(6, 'p');
    next += U16(3) + QByteArray(1, '\1') + Wide(QStringLiteral("照明器"));
    return Rec(0x00FC, first) + Rec(0x003C, next);
}

QByteArray SheetCells() {
    QByteArray c;
    // Claims 60000 rows and 200 columns where the test expects 5 and 6, so the size has to come
    // from the cells.
    c += Rec(0x0200, U32(0) + U32(60000) + U16(0) + U16(200) + U16(0)); // dimensions say nothing
    c += Rec(0x00FD, Cell(0, 0) + U32(0));
    c += Rec(0x00FD, Cell(0, 1) + U32(1));
    c += Rec(0x00FD, Cell(0, 2) + U32(2));
    c += Rec(0x0203, Cell(1, 0) + F64(1234.5));
    // The low two bits tell how to read the rest: 2 for an integer, 1 for a division by 100, so
    // 12345 comes to 123.45.
    c += Rec(0x027E, Cell(1, 1) + U32((12345u << 2) | 2 | 1)); // 123.45
    // Several numbers of one row in one record: row 1, first column 2, then an xf and a number for
    // each cell, and last column 3. The upper 30 bits are signed, which gives -3.
    c += Rec(0x00BD,
             U16(1) + U16(2) + U16(15) + U32((7u << 2) | 2) + U16(15) + U32(quint32(-3 << 2) | 2) + U16(3));
    c += Rec(0x0203, Cell(2, 0, 16) + F64(45366));                        // a date
    // This block stands among the sheet's own cells. A reader has to skip to its end record and go
    // on from there: otherwise cell (9, 9) would appear, or the block's end would be taken for the
    // sheet's and the cells below be lost.
    c += Bof(0x0600, 0x0020) + Rec(0x0203, Cell(9, 9) + F64(99)) + Eof(); // an embedded chart's own records
    // A result that starts with 0 and ends in FF FF is a text, held in the string record after the
    // formula.
    c += Rec(0x0006, Cell(2, 1) + QByteArray("\0\0\0\0\0\0\xFF\xFF", 8) + QByteArray(6, '\0'));
    c += Rec(0x0207, U16(3) + QByteArray(1, '\0') + "x=1");
    c += Rec(0x0006, Cell(2, 2) + F64(24) + QByteArray(6, '\0'));
    c += Rec(0x0205, Cell(2, 3) + QByteArray("\1\0", 2));   // TRUE
    c += Rec(0x0205, Cell(2, 4) + QByteArray("\x07\1", 2)); // #DIV/0!
    c += Rec(0x0204, Cell(3, 0) + U16(2) + QByteArray(1, '\1') + Wide(QStringLiteral("配管")));
    // At row 4, column 5, this cell alone makes the grid 5 rows by 6 columns.
    c += Rec(0x0201, Cell(4, 5)); // a blank cell still counts for the size
    return c;
}

struct Check {
    int row, col;
    const char* value;
};

void ExpectCells(const WorkbookReadSheet& sheet, std::initializer_list<Check> checks) {
    for (const Check& c : checks)
        EXPECT_EQ(sheet.Value(c.row, c.col), QString::fromUtf8(c.value)) << c.row << "," << c.col;
}

TEST(XlsFile, ReadsTheFirstWorksheetOfAVersion8Workbook) {
    TestFolder folder;
    const QString path =
        folder.writeFile("a.xls", Compound("Workbook", Biff8(SharedStrings(), SheetCells(), true)).bytes);
    const WorkbookReadSheet sheet = xlsfile::ReadFirstSheet(path);
    EXPECT_EQ(sheet.name, QStringLiteral("明細"));
    EXPECT_EQ(sheet.rows.size(), 5u);
    EXPECT_EQ(sheet.colCount, 6);
    ExpectCells(sheet, {{0, 0, "ABCDE"},
                        {0, 1, "abc設備費"},
                        {0, 2, "照明器"},
                        {1, 0, "1234.5"},
                        {1, 1, "123.45"},
                        {1, 2, "7"},
                        {1, 3, "-3"},
                        {2, 0, "2024-03-15"},
                        {2, 1, "x=1"},
                        {2, 2, "24"},
                        {2, 3, "1"},
                        {2, 4, ""},
                        {3, 0, "配管"},
                        {9, 9, ""}});
}

TEST(XlsFile, ReadsWhatTheOfficeSuiteWrites) {
    const WorkbookReadSheet sheet =
        xlsfile::ReadFirstSheet(TestFolder::sourcePath("tests/platform/golden/OfficeSuite.xls"));
    EXPECT_EQ(sheet.name, QStringLiteral("明細一覧"));
    EXPECT_EQ(sheet.rows.size(), 4u);
    EXPECT_EQ(sheet.colCount, 6);
    ExpectCells(sheet, {{0, 0, "品名"},
                        {0, 2, "12"},
                        {0, 3, "3.25"},
                        {0, 4, "-7"},
                        {0, 5, "123456789.125"},
                        {1, 0, "ｶﾀｶﾅ半角"},
                        {1, 2, "0.01"},
                        {1, 3, "1e+20"},
                        {1, 5, "-0.5"},
                        {2, 0, "2024-03-15"},
                        {2, 1, "13:45:30"},
                        {2, 2, "2024-03-15 08:05:09"},
                        {2, 3, "1"},
                        {2, 4, "24"},
                        {2, 5, "x品名"},
                        {3, 2, "タブと改行\n入り"},
                        {3, 3, ""},
                        {3, 4, "0.1"},
                        {3, 5, "0.333333333333333"}});
    // Shared strings longer than a record go on in the records after it.
    EXPECT_EQ(sheet.Value(1, 1), QStringLiteral("abc").repeated(5000));
    // These 10,000 characters take 20,000 bytes in 16-bit form, while the data of one record hold
    // at most 8224, so the text spans at least three records.
    EXPECT_EQ(sheet.Value(3, 0), QStringLiteral("長い文字列").repeated(2000));
}

// Version 5 differs in more than the encoding: lengths count bytes, texts have no flag byte, a
// format's length takes one byte and the xf records are 4 bytes shorter. The label's text is 6
// characters but 11 bytes.
TEST(XlsFile, ReadsVersion5TextsInTheirCodePage) {
    const QByteArray name = cp932::Encode(QStringLiteral("ｼｰﾄ1"));
    const QByteArray text = cp932::Encode(QStringLiteral("ダクト 保温"));
    QByteArray globals = Bof(0x0500, 0x0005) + Rec(0x0042, U16(932));
    globals += Rec(0x041E, U16(0xA4) + QByteArray(1, char(8)) + "yyyy/m/d");
    for (int i = 0; i < 16; ++i)
        globals += Rec(0x00E0, U16(0) + U16(0) + QByteArray(12, '\0'));
    globals += Rec(0x00E0, U16(0) + U16(0xA4) + QByteArray(12, '\0'));
    // The entry is its 4-byte header, 6 bytes of offset and flags, the name's length byte and the
    // name, here 15 bytes in all. The sheet starts after it and the 4-byte end record, so 19 bytes
    // past the globals written so far.
    const int sheetEntry = 4 + 6 + 1 + int(name.size());
    const quint32 at = quint32(globals.size() + sheetEntry + 4);
    globals += Rec(0x0085, U32(at) + U16(0) + QByteArray(1, char(name.size())) + name) + Eof();
    QByteArray sheet = Bof(0x0500, 0x0010);
    sheet += Rec(0x0204, Cell(0, 0) + U16(quint16(text.size())) + text);
    sheet += Rec(0x0203, Cell(0, 1, 16) + F64(36526.5));
    sheet += Rec(0x0006, Cell(0, 2) + QByteArray("\0\0\0\0\0\0\xFF\xFF", 8) + QByteArray(6, '\0'));
    sheet += Rec(0x0207, U16(quint16(text.size())) + text) + Eof();
    TestFolder folder;
    // The stream is stored in 64-byte sectors here, so this test also covers the reading of the
    // small-stream area.
    const QString path = folder.writeFile("b.xls", Compound("Book", globals + sheet, true).bytes);
    const WorkbookReadSheet read = xlsfile::ReadFirstSheet(path);
    EXPECT_EQ(read.name, QStringLiteral("ｼｰﾄ1"));
    ExpectCells(read, {{0, 0, "ダクト 保温"}, {0, 1, "2000-01-01"}, {0, 2, "ダクト 保温"}});
}

// The stream up to the end of the first `record` in it, then `tail`.
QByteArray CutAfter(const QByteArray& stream, const QByteArray& record, const QByteArray& tail) {
    const qsizetype at = stream.indexOf(record);
    EXPECT_GE(at, 0);
    return stream.left(at + record.size()) + tail;
}

// Each spoils a good workbook in one place; every one is refused with the damaged-file message.
TEST(XlsFile, RefusesDamagedFilesWithoutReadingPastThem) {
    const QByteArray stream = Biff8(SharedStrings(), SheetCells());
    const struct {
        const char* what;
        std::function<QByteArray()> bytes;
    } cases[] = {
        {"no compound document", [] { return QByteArray("PK\3\4 not this kind of file"); }},
        {"no workbook stream", [&] { return Compound("Other", stream).bytes; }},
        {"a chain in a circle",
         [&] {
             Compound c("Workbook", stream);
             // The stream has sectors 1 to 8; the entry of the last, at byte 544, points back to
             // sector 1 in place of the end mark.
             c.bytes.replace(c.FatEntry(c.fatSectors + c.streamSectors - 1), 4, U32(quint32(c.fatSectors)));
             return c.bytes;
         }},
        {"a chain into sectors past the end",
         [&] {
             Compound c("Workbook", stream);
             c.bytes.replace(c.FatEntry(c.fatSectors), 4, U32(90000));
             return c.bytes;
         }},
        {"a stream longer than its chain",
         [&] {
             Compound c("Workbook", stream);
             // The length in the directory entry now claims 1 GiB, while the chain still has 8
             // sectors of 512 bytes.
             c.bytes.replace(c.StreamEntry() + 0x78, 4, U32(1u << 30));
             return c.bytes;
         }},
        {"a file cut short", [&] { return Compound("Workbook", stream).bytes.left(3000); }},
        {"a record running past the stream",
         [&] {
             return Compound("Workbook", stream.left(stream.size() - 4) + Rec(0x0203, Cell(0, 0)).left(8))
                 .bytes;
         }},
        {"a shared string that does not exist",
         [&] {
             return Compound("Workbook", Biff8(SharedStrings(), Rec(0x00FD, Cell(0, 0) + U32(3)))).bytes;
         }},
        {"shared strings cut inside a character",
         [&] {
             // Four 16-bit characters need 8 bytes but only 2 follow, and the next record is no
             // CONTINUE.
             return Compound("Workbook", Biff8(Rec(0x00FC, U32(1) + U32(1) + U16(4) + "\1ab"), {})).bytes;
         }},
        {"no worksheet", [&] { return Compound("Workbook", Bof(0x0600, 5) + Eof()).bytes; }},
        // Two or three bytes of a CONTINUE record's type left at the stream's end, after each kind
        // of record that takes the CONTINUE records following it.
        {"a continuation header cut after the shared strings",
         [&] { return Compound("Workbook", CutAfter(stream, SharedStrings(), "\x3C\x00")).bytes; }},
        {"a continuation header cut after a format",
         [&] {
             const QByteArray format = Rec(0x041E, U16(0xA4) + U16(8) + QByteArray(1, '\0') + "yyyy/m/d");
             return Compound("Workbook", CutAfter(stream, format, "\x3C\x00\x01")).bytes;
         }},
        {"a continuation header cut after a label",
         [&] {
             const QByteArray label =
                 Rec(0x0204, Cell(0, 0) + U16(2) + QByteArray(1, '\1') + Wide(QStringLiteral("配管")));
             QByteArray s = Biff8(SharedStrings(), label);
             return Compound("Workbook", s.left(s.size() - 4) + "\x3C\x00\x05").bytes;
         }},
        {"a continuation header cut after a formula's text",
         [&] {
             const QByteArray text =
                 Rec(0x0006, Cell(0, 0) + QByteArray("\0\0\0\0\0\0\xFF\xFF", 8) + QByteArray(6, '\0')) +
                 Rec(0x0207, U16(1) + QByteArray(1, '\0') + "x");
             QByteArray s = Biff8(SharedStrings(), text);
             return Compound("Workbook", s.left(s.size() - 4) + "\x3C\x00").bytes;
         }},
        {"the reproducer of the endless read",
         [&] {
             return TestFolder::readFile(
                 TestFolder::sourcePath("fuzz/crashes/xls/continue-header-at-stream-end"));
         }},
        {"a sheet that never ends", [&] {
             // The four bytes cut off are the sheet's end record; only zeros follow, up to the
             // 4096 bytes of the stream, so no end record is met.
             QByteArray s = Biff8(SharedStrings(), SheetCells());
             return Compound("Workbook", s.left(s.size() - 4)).bytes;
         }}};
    TestFolder folder;
    for (const auto& c : cases) {
        const QString path = folder.writeFile("damaged.xls", c.bytes());
        // The message is checked as well as the type; an exception of another type leaves the loop
        // and fails the test, with the later cases untried.
        try {
            xlsfile::ReadFirstSheet(path);
            ADD_FAILURE() << c.what << ": read";
        } catch (const ConvertError& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("ﾜｰｸﾌﾞｯｸを読み込めません｡"))) << c.what;
        }
    }
}

// Blank cells cost no bytes of the file but a cell each in memory: a sheet that would take more
// cells than a grid loads is refused before it does.
TEST(XlsFile, RefusesASheetOfMoreCellsThanAGridLoads) {
    QByteArray cells;
    // The only cell of each row is in column 255, so a record of 10 bytes asks for 256 cells:
    // 16000 rows take 160,000 bytes in the file but 4,096,000 cells in memory.
    for (int row = 0; row < 16000; ++row)
        cells += Rec(0x0201, Cell(quint16(row), 255));
    TestFolder folder;
    const QString path =
        folder.writeFile("big.xls", Compound("Workbook", Biff8(SharedStrings(), cells)).bytes);
    // A file larger than any grid file is refused before it is read.
    const QString huge = folder.writeFile("huge.xls", Compound("Workbook", Biff8(SharedStrings(), {})).bytes);
    {
        // The good workbook stays at the front of the file, so nothing but the size gives a reason
        // to refuse it.
        QFile file(huge);
        ASSERT_TRUE(file.resize(257ll * 1024 * 1024)); // sparse: no disk is written
    }
    for (const QString& p : {path, huge}) {
        try {
            xlsfile::ReadFirstSheet(p);
            ADD_FAILURE() << p.toStdString() << ": read";
        } catch (const ConvertError& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("グリッドが大き過ぎて読み込めません｡")))
                << p.toStdString();
        }
    }
}

} // namespace
