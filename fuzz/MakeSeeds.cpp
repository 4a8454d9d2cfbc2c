// Writes the seed corpus of every fuzz target with the program's own writers, a few small files
// each: `vam_fuzz_seeds fuzz/corpus`. The program writes no .xls workbook; the .xls seed is its
// .xlsx seed converted by the office suite when one is installed.
#include "FuzzProgram.h"

#include "app/ProjectFile.h"
#include "catalogue/TDataList.h"
#include "catalogue/TDataRecList.h"
#include "platform/ByteText.h"
#include "platform/DataPacket.h"
#include "platform/FileBytes.h"
#include "platform/MemIniFile.h"
#include "platform/StringGrid.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <cstdio>

namespace {

// Folder given on the command line. main sets it before the first writer runs, as every seed path
// is resolved against it.
QDir g_root;

// Makes the target's folder as a side effect of naming the file, so a path from here can go
// straight to a saver or be queued as a dialog answer before anything exists there.
QString Seed(const QString& target, const QString& name) {
    g_root.mkpath(target);
    return g_root.filePath(target + QLatin1Char('/') + name);
}

void WriteSeed(const QString& target, const QString& name, const QByteArray& bytes) {
    filebytes::Write(Seed(target, name), bytes);
}

// A small grid with the texts a grid file must carry: numbers, Japanese, quotes, commas, a break.
void FillSmallGrid(StringGrid& grid) {
    grid.SetColCount(4);
    grid.SetRowCount(3);
    // Indexed by row first, while SetCells takes the column first: "120.5" stands at texts[1][1],
    // "備考" at texts[0][3] and so in column 3 of row 0.
    const char* texts[3][4] = {{"", "階", "面積", "備考"},
                               {"1F", "120.5", "\"A\",B", "１行目\r\n２行目"},
                               {"計", "", "ｶﾅ ①～㍑", ""}};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            grid.SetCells(col, row, QString::fromUtf8(texts[row][col]));
    grid.SetColWidth(2, 96);
}

void Cp932Seeds() {
    // Mixes two-byte characters with one-byte kana and ASCII, so that the byte counts the target
    // cuts at can fall inside a character.
    WriteSeed(QStringLiteral("cp932"), QStringLiteral("texts"),
              cp932::Encode(QStringLiteral("ＶＰ管 ２０Ａ ｶﾀｶﾅ ①～㍑ 給水･給湯 \"abc\",123\r\n")));
}

void DataPacketSeeds() {
    const std::vector<FieldDef> fields{{QStringLiteral("code"), FieldType::Integer},
                                       {QStringLiteral("mei"), FieldType::String, 20},
                                       {QStringLiteral("tan"), FieldType::Currency},
                                       {QStringLiteral("bu"), FieldType::Float},
                                       {QStringLiteral("pic"), FieldType::Blob, 0, false, true}};
    // The values of a row stand in the order of the fields above. The second row leaves mei, tan
    // and pic empty and pairs them with a negative integer and a very large float, so the seed
    // holds both filled and empty fields.
    const std::vector<std::vector<FieldValue>> rows{
        {FieldValue(qint32(10503)), FieldValue(QStringLiteral("ＶＰ管 ２０Ａ")),
         FieldValue(Currency::FromText(QStringLiteral("1200.5"))), FieldValue(0.05),
         FieldValue(QByteArray("\x89PNG\r\n", 6))},
        {FieldValue(qint32(-1)), FieldValue(), FieldValue(), FieldValue(1e20), FieldValue()}};
    WriteSeed(QStringLiteral("datapacket"), QStringLiteral("types.xml"), DataPacket::Write(fields, rows));
    // The first records of the shipped master.
    DataPacket master = DataPacket::Read(
        filebytes::Read(TestFolder::sourcePath(QStringLiteral("data/Vam_Data/ZaiDatM.xml"))));
    // The minimum keeps resize from growing a shorter master with empty rows: 500 rows become 3,
    // but 2 stay 2.
    master.rows.resize(std::min<size_t>(master.rows.size(), 3));
    WriteSeed(QStringLiteral("datapacket"), QStringLiteral("master.xml"),
              DataPacket::Write(master.fields, master.rows));
}

void IniSeeds() {
    const QString path = Seed(QStringLiteral("ini"), QStringLiteral("QX_vam.ini"));
    // Must come before the MemIniFile is made, because that reads the file at its path: keys left
    // by an earlier run would otherwise be carried into the new seed.
    QFile::remove(path);
    MemIniFile ini(path);
    ini.WriteInteger(QStringLiteral("Form"), QStringLiteral("Top"), 12);
    ini.WriteInteger(QStringLiteral("Form"), QStringLiteral("Left"), -4);
    ini.WriteBool(QStringLiteral("Form"), QStringLiteral("InitMax"), true);
    ini.WriteString(QStringLiteral("Yoto"), QStringLiteral("Cap"), QStringLiteral("集合住宅"));
    ini.WriteInteger(QStringLiteral("Yoto"), QStringLiteral("Tag"), 0);
    ini.WriteString(QStringLiteral("Help"), QStringLiteral("URL"),
                    QStringLiteral("https://example.com/help"));
    // The values written above reach the disk only here; a failure is reported and the other seeds
    // are still made.
    if (!ini.UpdateFile()) std::fprintf(stderr, "ini: %s\n", qPrintable(ini.ErrorText()));
}

void GridSeeds(TFm1& fm1) {
    StringGrid grid(QStringLiteral("MOGrid30"), 30);
    FillSmallGrid(grid);
    grid.SaveToCSV(Seed(QStringLiteral("gridcsv"), QStringLiteral("small.csv")));
    fm1.tmsC345.SaveToCSV(Seed(QStringLiteral("gridcsv"), QStringLiteral("tmsC345.csv")), 1);
    grid.SaveToFile(Seed(QStringLiteral("gridtext"), QStringLiteral("small.txt")));
    fm1.tmsC345.SaveToFile(Seed(QStringLiteral("gridtext"), QStringLiteral("tmsC345.txt")));
}

void ValueStreamSeeds(TFm1& fm1) {
    TDataList items;
    // One item for each kind of value: narrow text, integer, float, boolean, wide text and null.
    // The last also has no name and a negative number.
    items.Add({QStringLiteral("Edit1"), Variant::FromText(QStringLiteral("ＶＰ管")), 1, 2, 3});
    items.Add({QStringLiteral("gEt_HoMen"), Variant::FromInt(1234567), 0, 0, 0});
    items.Add({QStringLiteral("f"), Variant::FromDouble(0.05), 0, 0, 0});
    items.Add({QStringLiteral("b"), Variant::FromBool(true), 0, 0, 0});
    items.Add({QStringLiteral("w"), Variant::FromWideText(QStringLiteral("ｶﾅ")), 0, 0, 0});
    items.Add({QString(), Variant::Null(), -1, 0, 0});
    TDataRecList records;
    // Takes up to three records from the running program; a shorter list gives what it has.
    for (int i = 0; i < std::min(3, fm1.DList.Count()); ++i)
        records.Add(fm1.DList.GetItem(i));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // Items first, then records, in one buffer: the target loads the two lists from the same
    // stream in this order.
    items.SaveToStream(buffer);
    records.SaveToStream(buffer);
    WriteSeed(QStringLiteral("valuestream"), QStringLiteral("items-and-records"), buffer.data());
}

void FilterSeeds() {
    // Filters as the material pickers and the price grids build them.
    WriteSeed(QStringLiteral("filter"), QStringLiteral("picker"),
              "((([Code]>=36111) and ([Code]<=36128) and ([cd]>1)) OR ([Code]='36101'))");
    // Covers what the picker's filter lacks: not, <>, a bare field name, and a bracketed name with
    // a blank in it. The names in both filters are fields the target binds to, so these seeds get
    // past Bind to the matching of rows.
    WriteSeed(QStringLiteral("filter"), QStringLiteral("series"),
              "(([Code]>=30101) and ([Code]<=30199)) OR ([Code]='30989') OR not (mei = 'ＶＰ管' or [Tan Ka] "
              "<> 0.5)");
}

// The least project with a small rate grid, one of whose cells holds its text in code page 932
// under the UTF-8 tag: a file the program refuses as damaged.
QByteArray Cp932CellProject(const QByteArray& least) {
    QBuffer in;
    in.setData(least);
    in.open(QIODevice::ReadOnly);
    TDataList items;
    // Reads just the item list; the record list behind it in the project is left unread and
    // replaced by an empty one below.
    items.LoadFromStream(in);
    // The 2 and 2 of this item give the grid's size, and the nameless items after it must agree:
    // two for the columns, then 2 x 2 = 4 for the cells.
    items.Add({QStringLiteral("MOGrid8282"), Variant::FromInt(0), 0, 2, 2});
    for (int col = 0; col < 2; ++col)
        items.Add({QString(), Variant::FromInt(0), 0, 80, 0});
    for (const char* text : {"単価", "名称", "1500", "配管"})
        items.Add({QString(), Variant::FromText(QString::fromUtf8(text)), 0, 80, 0});
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    items.SaveToStream(out);
    // A project holds a record list after its items, so an empty one is written to complete the
    // stream.
    TDataRecList().SaveToStream(out);
    // "配管" in code page 932 and two blanks: as long as its UTF-8 form, so the length stays.
    QByteArray bytes = out.data();
    // Six bytes are exchanged for 4 + 2 = 6. The search relies on the cell being stored as UTF-8;
    // in another encoding nothing would match and the seed would stay an undamaged project.
    return bytes.replace(QByteArray("\xE9\x85\x8D\xE7\xAE\xA1"), QByteArray("\x94\x7A\x8A\xC7  "));
}

// The shipped pump tables, and a short one with a model by its code alone.
void PumpTableSeeds() {
    for (const char* name :
         {"PumpBooster.csv", "PumpParallel.csv", "PumpUnitCtrl.csv", "PumpLift.csv", "PumpFire.csv"})
        WriteSeed(QStringLiteral("pumptable"), QString::fromLatin1(name),
                  filebytes::Read(
                      TestFolder::sourcePath(QStringLiteral("data/Vam_Data/") + QString::fromLatin1(name))));
    WriteSeed(
        QStringLiteral("pumptable"), QStringLiteral("short.csv"),
        QByteArray("code,hmin,hmax,qmax,slope,intercept\r\n17901,7,19,0.2,-50.658,24.763\r\n17902\r\n"));
}

void ProgramSeeds(FuzzProgram& program) {
    TFm1& fm1 = program.fm1();
    // The answer is queued before the command, which takes its path from the file dialog. The same
    // order holds for each save below.
    program.AnswerFileDialog(Seed(QStringLiteral("project"), QStringLiteral("apartment.vam")));
    if (!FileCommand(fm1, 1)) std::fprintf(stderr, "project: not saved\n");
    QByteArray saved;
    // Read back from disk because the next two seeds are derived from this saved project.
    filebytes::TryRead(Seed(QStringLiteral("project"), QStringLiteral("apartment.vam")), saved);
    WriteSeed(QStringLiteral("project"), QStringLiteral("least.vam"), LeastProject(saved));
    WriteSeed(QStringLiteral("project"), QStringLiteral("cp932-cell.vam"),
              Cp932CellProject(LeastProject(saved)));
    for (int page : {30, 40, 50}) {
        // Selects the page whose grids Grid2Click saves, so it is set before each click; the files
        // become page30.dat, page40.dat and page50.dat.
        fm1.gGrdTag = page;
        program.AnswerFileDialog(Seed(QStringLiteral("pagedata"), QStringLiteral("page%1.dat").arg(page)));
        fm1.Grid2Click();
    }
    program.AnswerFileDialog(Seed(QStringLiteral("areafile"), QStringLiteral("apartment.men")));
    fm1.menSaveClick();

    StringGrid grid(QStringLiteral("MOGrid30"), 30);
    FillSmallGrid(grid);
    const QString xlsx = Seed(QStringLiteral("xlsx"), QStringLiteral("Grid30_.xlsx"));
    program.AnswerFileDialog(xlsx);
    program.dm1().SaveGridXls(grid);
    program.ResetServices();

    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty()) {
        std::fprintf(stderr, "xls: no office suite to convert the .xlsx seed\n");
        // The conversion is the last step, so without an office suite only the .xls seed is
        // missing.
        return;
    }
    const QString out = g_root.filePath(QStringLiteral("xls"));
    g_root.mkpath(QStringLiteral("xls"));
    // Waits for the converter to end. A profile folder of its own keeps the run apart from an
    // office session the user may have open, which could otherwise take over the call.
    QProcess::execute(office, {QStringLiteral("-env:UserInstallation=file://") + QDir::tempPath() +
                                   QStringLiteral("/vam_fuzz_seeds_office"),
                               QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                               QStringLiteral("xls"), QStringLiteral("--outdir"), out, xlsx});
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
        return 2;
    }
    g_root = QDir(QString::fromLocal8Bit(argv[1]));
    // Started only after the arguments are checked, so a wrong call does not pay for the program's
    // start, and after the application object, which has to exist first.
    FuzzProgram& program = FuzzProgram::Instance();
    Cp932Seeds();
    DataPacketSeeds();
    IniSeeds();
    GridSeeds(program.fm1());
    ValueStreamSeeds(program.fm1());
    FilterSeeds();
    PumpTableSeeds();
    ProgramSeeds(program);
    return 0;
}
