#include "support/ProgramFixture.h"

#include "platform/FileBytes.h"
#include "platform/StringGrid.h"
#include "platform/XlsxFile.h"

#include <QStringList>

namespace {

// A sanitary block as the line writer leaves it in a frame: heading, a pipe with its fittings and
// supports, a fixture, the consumables, the labour, site expenses and overheads, the total row.
// Columns 1..12: code, name, specification, unit, quantity, price, amount, factor, man-days,
// remarks, line number, key.
const std::vector<QStringList> kFrameLines = {
    {"10020", " # 給水設備工事", "", "", "", "", "", "", "", "【26.12.16 10:00】", "1", "3210"},
    {"", "", "", "", "", "", "", "", "", " (cd)､掛率､他", "2", "3211"},
    {"11001", "硬質塩ビ管", "20A", "ｍ", "10", "500", "5,000", "0.0500", "0.500", " (11) 0.85 b", "3",
     "3212"},
    {"11002", "同上継手・接合材", "", "式", "1", "1,000", "1,000", "", "", " (21)  0.20 b", "4", "3212"},
    {"11003", "同上支持材", "", "式", "1", "500", "500", "", "", " (22)  0.10 b", "5", "3212"},
    {"14001", "=HYPERLINK(\"x\")", "", "組", "2", "20,000", "40,000", "1.2000", "2.400", " (41) 0.90 A", "6",
     "3212"},
    {"10761", "雑材料消耗品", "", "式", "1", "3,000", "3,000", "40000.0000", "6500.000", " A:0.050,B:0.100",
     "7", "3213"},
    {"10761", "", "", "", "", "", "", "", "", "", "8", "3212"},
    {"10790", "配管工", "", "人", "1", "73,000", "73,000", "2.9000", "2.900", " @ 25,000", "9", "3213"},
    {"10845", "現場経費", "", "式", "1", "10,000", "10,000", "", "", " (  ) 0.080", "10", "3212"},
    {"10850", "一般管理費", "", "式", "1", "9,000", "9,000", "", "", " (  ) 0.070", "11", "3212"},
    {"10850", "", "", "", "", "", "", "", "", "", "12", "3216"},
};

class Excel : public ProgramFixture {
protected:
    // The frame grid: header, the lines, the total row.
    void FillFrame(StringGrid& grid, const std::vector<QStringList>& lines = kFrameLines) {
        grid.SetColCount(13);
        grid.SetRowCount(int(lines.size()) + 2);
        for (size_t i = 0; i < lines.size(); ++i)
            for (int c = 0; c < 12; ++c)
                grid.SetCells(c + 1, int(i) + 1, lines[i][c]);
        // The frame's total of its lines' amounts, as the program shows it.
        qint64 total = 0;
        for (const QStringList& line : lines)
            total += QString(line[6]).remove(',').toLongLong();
        grid.SetCells(1, grid.RowCount() - 1, ".計");
        grid.SetCells(7, grid.RowCount() - 1, QString::number(total));
    }
    // Exports through the save dialog and reads the file back.
    std::vector<WorkbookReadSheet> Export(StringGrid& grid, int tag, const QString& name = "book.xlsx") {
        const QString path = folder().filePath(name);
        services().files.QueuePath(path);
        dm1().ExportExcel(grid, tag);
        return xlsxfile::Read(path);
    }
};

TEST_F(Excel, AFrameWorkbookCarriesTheFormulasOfItsLines) {
    StringGrid grid("tmsCGridMu", 301);
    FillFrame(grid);
    dm1().ExcelFileName = "Pip3_";
    const auto sheets = Export(grid, 301);
    EXPECT_EQ(services().files.Requests().back().request.fileName, "Pip3_.xlsx");
    EXPECT_EQ(services().messages.Texts(), QStringList{"書き込みました｡"});
    ASSERT_EQ(sheets.size(), 1u);
    const WorkbookReadSheet& s = sheets[0];
    EXPECT_EQ(s.name, "明細 1");
    auto f = [&](const char* cell) {
        int col = cell[0] - 'A';
        int row = QString(cell + 1).toInt() - 1;
        return s.Formula(row, col);
    };
    EXPECT_EQ(s.Value(0, 1), "名 称");
    EXPECT_EQ(s.Value(0, 11), "kno");
    struct Case {
        const char* cell;
        const char* formula;
    };
    const Case cases[] = {
        {"I4", "ROUND(E4*H4, 3)"},
        {"G4", "E4*F4"},
        {"F5", "ROUNDUP(SUM(G4:G4)*K5,-1)"},
        {"F6", "ROUNDUP(SUM(G4:G4)*K6,-1)"},
        {"G7", "E7*F7"},
        {"F8",
         "ROUND(SUM(G7)*0.05+SUM(G4:G6)*0.1,-3)+IF(MOD(SUM(G4:G7),1000)<>0,1000-MOD(SUM(G4:G7),1000), 0)"},
        {"I8", ""}, // the consumables' man-days column holds money, not a formula
        {"I10", "SUM(I4:I9)-I8"},
        {"F10", "ROUND(I10*K10,-3)"},
        {"G10", "ROUND(F10*E10,-3)"},
        {"F11", "ROUND(SUM(G4:G10)*K11, -3)"},
        {"F12", "ROUND(SUM(G4:G10)*K12, -3)"},
        {"G14", "SUM(G4:G13)"},
        {"B7", ""}, // a name that looks like a formula is a text
    };
    for (const Case& c : cases)
        EXPECT_EQ(f(c.cell), c.formula) << c.cell;
    // Rates in K, the mark state in L; cached results are the program's numbers.
    EXPECT_EQ(s.Value(3, 10), "0.85");
    EXPECT_EQ(s.Value(4, 10), "0.2");
    EXPECT_EQ(s.Value(6, 10), "0.9");
    EXPECT_EQ(s.Value(7, 10), "0.06451613"); // 3,000 / 46,500
    EXPECT_EQ(s.Value(7, 11), "3");
    EXPECT_EQ(s.Value(9, 10), "25000");
    EXPECT_EQ(s.Value(10, 10), "0.08");
    EXPECT_EQ(s.Value(6, 1), "=HYPERLINK(\"x\")");
    EXPECT_EQ(s.Value(13, 6), "141500");
    EXPECT_EQ(s.Value(7, 5), "3000");
}

// A block in two parts: the equipment up to its labour total, then the pipes up to the
// consumables and the labour line. When the module writes no blank line after the labour total, a
// line with man-days follows it directly; the program's labour line counts it, and so does Excel.
TEST_F(Excel, ALabourLineTakesTheManDaysOfEveryLineAfterTheLabourTotal) {
    const std::vector<QStringList> lines = {
        {"10020", " # 給水設備工事", "", "", "", "", "", "", "", "", "1", "3220"},
        {"", "", "", "", "", "", "", "", "", " (cd)､掛率､他", "2", "3221"},
        {"18611", "給水ﾎﾟﾝﾌﾟ", "", "台", "1", "100,000", "100,000", "2.0000", "2.000", " (41) 1.00 A", "3",
         "3222"},
        {"10790", "機器取付調整費", "", "式", "1", "50,000", "50,000", "2.0000", "2.000", " @ 25,000", "4",
         "3222"},
        {"11501", "給水管", "20A", "ｍ", "5", "1,000", "5,000", "0.1000", "0.500", " (11) 1.00 b", "5",
         "3222"},
        {"10933", "( 屋内給水管 )", "", "", "", "", "", "", "", "", "6", "3222"},
        {"11501", "給水管", "20A", "ｍ", "10", "1,000", "10,000", "0.1000", "1.000", " (11) 1.00 b", "7",
         "3222"},
        {"10760", "雑材消耗品", "", "式", "1", "1,000", "1,000", "", "", " A:0.050,B:0.100", "8", "3223"},
        {"10771", "労務費2", "", "式", "1", "38,000", "38,000", "1.5000", "1.500", " @ 25,000", "9", "3223"},
    };
    StringGrid grid("tmsCGridMu", 301);
    FillFrame(grid, lines);
    const auto sheets = Export(grid, 301);
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].Formula(4, 8), "SUM(I4:I4)");
    // 0.5 + 1.0, as the program: the material lines of the block and no other line before the
    // labour total.
    EXPECT_EQ(sheets[0].Formula(9, 8), "ROUND(SUMIF(J4:J8,\"* b*\",I4:I8)+SUMIF(J6:J8,\"* A*\",I6:I8), 3)");
}

// Two electrical blocks, the second under a heading without "工事": its labour line takes the
// material lines' man-days of its own block only, not the equipment before the cable terminations;
// the earthwork line keeps its metres, which it is priced by.
TEST_F(Excel, LabourAndEarthworkLinesFollowTheirOwnBlock) {
    const std::vector<QStringList> lines = {
        {"30270", " # 【テレビ共聴設備工事】", "", "", "", "", "", "", "", "", "1", "5550"},
        {"", "", "", "", "", "", "", "", "", " (cd)､掛率､他", "2", "5551"},
        {"39841", "UHFｱﾝﾃﾅ", "", "台", "1", "42,000", "42,000", "0.8400", "0.840", " (41)  1.00 A", "3",
         "5552"},
        {"30775", "消耗品雑材料", "", "式", "1", "1,000", "1,000", "", "", " A:0.050,B:0.030", "4", "5552"},
        {"30780", "労務費1", "", "人", "1", "18,000", "18,000", "", "0.840", " @ 22,000", "5", "5555"},
        {"30304", " # 【WAN_LAN配線設備】", "", "", "", "", "", "", "", "", "6", "5680"},
        {"", "", "", "", "", "", "", "", "", " (cd)､掛率､他", "7", "5681"},
        {"35213", "埋込TEL", "", "個", "10", "1,080", "10,800", "0.0600", "0.600", " (21)  0.60 b", "8",
         "5682"},
        {"30800", "機器取付調整費", "", "人", "1", "", "", "", "", " @ 23,000", "9", "5683"},
        {"38085", "MDF", "", "面", "1", "286,000", "286,000", "3.5000", "3.500", " (41)  0.65 A", "10",
         "5682"},
        {"34441", "ｹｰﾌﾞﾙ成端費", "", "箇所", "1", "22,000", "22,000", "0.0400", "1.000", " @ 22,000", "11",
         "5683"},
        {"33812", "ICT", "", "ｍ", "100", "105", "10,500", "0.0100", "1.000", " (13)  0.75 b", "12", "5682"},
        {"30775", "消耗品雑材料", "", "式", "1", "2,000", "2,000", "", "", " A:0.050,B:0.030", "13", "5682"},
        {"30775", "", "", "", "", "", "", "", "", "", "14", "5682"},
        {"30780", "労務費1", "", "人", "1", "35,000", "35,000", "", "1.600", " @ 22,000", "15", "5685"},
        {"30790", "土工費", "", "ｍ", "1", "225,000", "225,000", "", "50", " @ 4,500/m", "16", "5682"},
    };
    StringGrid grid("tmsCGridMu", 501);
    FillFrame(grid, lines);
    const auto sheets = Export(grid, 501);
    ASSERT_EQ(sheets.size(), 1u);
    const WorkbookReadSheet& s = sheets[0];
    EXPECT_EQ(s.Formula(5, 8), "ROUND(SUMIF(J4:J4,\"* b*\",I4:I4)+SUMIF(J4:J4,\"* A*\",I4:I4), 3)");
    // 0.6 + 1.0, as the program: the equipment's 3.5 went to the cable terminations.
    EXPECT_EQ(s.Formula(15, 8), "ROUND(SUMIF(J9:J13,\"* b*\",I9:I13)+SUMIF(J13:J13,\"* A*\",I13:I13), 3)");
    EXPECT_EQ(s.Formula(16, 8), "");
    EXPECT_EQ(s.Value(16, 8), "50");
    EXPECT_EQ(s.Value(16, 10), "4500");
    EXPECT_EQ(s.Formula(16, 5), "ROUND(I17*K17,-3)");
}

// The fittings of a pipe take the pipes since the fittings above them, also a pipe whose name does
// not say 管.
TEST_F(Excel, FittingsTakeThePipesSinceTheLastFittings) {
    const std::vector<QStringList> lines = {
        {"10135", " # 【ガス設備工事】", "", "", "", "", "", "", "", "", "1", "3350"},
        {"", "", "", "", "", "", "", "", "", " (cd)､掛率､他", "2", "3351"},
        {"13816", "ｶﾞｽ被覆管PLS 50", "", "ｍ", "88", "3,360", "295,680", "0.1250", "11.000", " (13)  0.70 b",
         "3", "3352"},
        {"13831", "同上継手・接合材", "", "式", "1", "88,710", "88,710", "", "", " (811)  0.30 b", "4",
         "3352"},
        {"11953", "SGP 25", "", "ｍ", "164", "1,624", "266,336", "0.0980", "16.072", " (13)  0.70 b", "5",
         "3352"},
        {"11971", "同上継手・接合材", "", "式", "1", "79,910", "79,910", "", "", " (811)  0.30 b", "6",
         "3352"},
    };
    StringGrid grid("tmsCGridMu", 301);
    FillFrame(grid, lines);
    const auto sheets = Export(grid, 301);
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].Formula(4, 5), "ROUNDUP(SUM(G4:G4)*K5,-1)");
    EXPECT_EQ(sheets[0].Formula(6, 5), "ROUNDUP(SUM(G6:G6)*K7,-1)");
}

TEST_F(Excel, InRowOnlyKeepsTheValuesOfTheCrossRowCells) {
    StringGrid grid("tmsCGridMu", 301);
    FillFrame(grid);
    dm1().SecondPumpFlag = 1;
    const auto sheets = Export(grid, 301);
    ASSERT_EQ(sheets.size(), 1u);
    const WorkbookReadSheet& s = sheets[0];
    for (int row : {4, 5, 7, 10, 11}) {
        EXPECT_EQ(s.Formula(row, 5), "") << row;
        EXPECT_NE(s.Value(row, 5), "") << row;
    }
    EXPECT_EQ(s.Formula(3, 6), "E4*F4");
    EXPECT_EQ(s.Formula(3, 8), "ROUND(E4*H4, 3)");
    EXPECT_EQ(s.Formula(9, 8), "SUM(I4:I9)-I8");
}

TEST_F(Excel, ACancelIsSilentAndAWriteFailureIsReported) {
    StringGrid grid("tmsCGridMu", 301);
    FillFrame(grid);
    services().files.QueuePath("");
    dm1().ExportExcel(grid, 301);
    services().files.QueuePath(folder().filePath("missing/book"));
    dm1().ExportExcel(grid, 301);
    const QStringList texts = services().messages.Texts();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].startsWith("書き込めませんでした｡\r\n")) << texts[0].toStdString();
    EXPECT_TRUE(texts[0].contains("missing/book.xlsx")) << texts[0].toStdString();
}

TEST_F(Excel, TheSummaryWorkbookIsTheWorkGridsFourColumns) {
    StringGrid& work = fm1().tmsCGridWork;
    work.SetColCount(5);
    work.SetRowCount(90);
    work.SetCells(2, 0, "単価[円/m2]");
    work.SetCells(1, 1, "給排水衛生設備");
    work.SetCells(0, 3, " 1");
    work.SetCells(1, 3, "給水設備");
    work.SetCells(2, 3, "1,230");
    work.SetCells(3, 3, "1,234,567");
    work.SetCells(4, 3, "=remarks");
    work.SetCells(1, 70, "row 70");
    StringGrid summary("MOGrid30", 30);
    const auto sheets = Export(summary, 8);
    ASSERT_EQ(sheets.size(), 1u);
    const WorkbookReadSheet& s = sheets[0];
    EXPECT_EQ(s.name, "中項目");
    EXPECT_EQ((QStringList{s.Value(0, 0), s.Value(0, 1), s.Value(0, 2), s.Value(0, 3)}),
              (QStringList{"名 称", "単価[円/m2]", "金額[円]", "概 要"}));
    EXPECT_EQ(s.Value(1, 0), "給排水衛生設備");
    EXPECT_EQ((QStringList{s.Value(3, 0), s.Value(3, 1), s.Value(3, 2), s.Value(3, 3)}),
              (QStringList{"給水設備", "1230", "1234567", "=remarks"}));
    EXPECT_EQ(s.Formula(3, 3), "");
    EXPECT_EQ(s.Value(70, 0), "row 70"); // rows beyond the usual 51 are kept
}

} // namespace
