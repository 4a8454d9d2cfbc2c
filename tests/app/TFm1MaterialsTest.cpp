// The materials page: its sub-pages, the master CSV files (export, import and the merge by code),
// writing a master back, and the pictures of the master records.
#include "app/TFm1.h"
#include "datamodule/MasterCsv.h"
#include "datamodule/MeiLineWriter.h"
#include "datamodule/TDM1.h"
#include "platform/ByteText.h"
#include "platform/Colors.h"
#include "platform/FileBytes.h"
#include "platform/Format.h"
#include "support/ProgramFixture.h"
#include "support/ReadOnlyFolder.h"
#include "support/WriteProtectedFile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace {

// Drives the materials page through its buttons, grids and dialogs, then compares the live master
// dataset, the master's XML file and the messages shown. The helpers work on the dataset the
// program itself uses and share its one cursor: Go, CodeAt, RecordOf and Snapshot move it, while
// Text reads whichever record is current. File names and answers wait in queues, so they must be
// queued before the click that asks for them. A confirmed import writes the master by itself,
// whereas typed names and pictures reach the file through the write button. A failed write puts
// the dataset back to what the file holds.
class MaterialsPage : public StartedProgramFixture {
protected:
    // The base fixture is constructed first, so the program already runs here. The test bodies
    // therefore begin on the mechanical master, and those that need the electrical one must press
    // its button themselves.
    MaterialsPage() {
        fm1().GoToStep(8);
        fm1().ShineBtn5.Click(); // the mechanical master
    }
    ClientDataSet& masterM() { return dm1().CDSetNewM; }
    QString Text(ClientDataSet& ds, const char* field) {
        return ds.FieldByName(QString::fromLatin1(field)).AsString();
    }
    // Moves the master to the record of the code.
    void Go(ClientDataSet& master, int code) {
        // A failed ASSERT in a void helper leaves only the helper, not the test that called it.
        // The caller then goes on with whatever record is current, so later failures may merely
        // follow from this one.
        ASSERT_TRUE(master.Locate(QStringLiteral("code"), code)) << code;
    }
    // Changes the record through the dataset, without grid or button. The fields may be set only
    // between Edit and Post, and Go comes first because Edit acts on the current record.
    void SetTexts(ClientDataSet& master, int code, const QString& mei, const QString& siyo,
                  const QString& tan) {
        Go(master, code);
        master.Edit();
        master.FieldByName(QStringLiteral("mei")).SetAsString(mei);
        master.FieldByName(QStringLiteral("siyo")).SetAsString(siyo);
        master.FieldByName(QStringLiteral("tan")).SetAsString(tan);
        master.Post();
    }
    QString csvPath() { return folder().filePath(QStringLiteral("master.csv")); }
    // Plays one whole import: the path answers the file dialog and the answer meets the question
    // before the merge. With No the import stops at that question, which lets a test see whether a
    // file was accepted without merging it.
    void Import(const QString& path, ModalResult answer = ModalResult::Yes) {
        services().files.QueuePath(path);
        services().messages.QueueAnswer(answer);
        fm1().SpBtnZaiCsI.Click();
    }
    void WriteCp932(const QString& path, const QString& text) { filebytes::Write(path, cp932::Encode(text)); }
    // Every record of the master as the export writes it.
    std::vector<QStringList> Snapshot(ClientDataSet& master) {
        // Leaves the cursor at the end of the master, so a test that needs a certain record
        // afterwards has to locate it again. The picture is not among the nine texts of a record,
        // so a comparison of snapshots does not cover it.
        std::vector<QStringList> records;
        for (master.First(); !master.Eof(); master.Next())
            records.push_back(mastercsv::RecordTexts(master));
        return records;
    }
    // Returns the texts in the column order of the CSV: code, cd, pmei, mei, siyo, tai, tan, bu,
    // biko. Index 3 is therefore the name. Taken before and after an import, two such lists show
    // whether a refused line touched its record.
    QStringList RecordOf(ClientDataSet& master, int code) {
        Go(master, code);
        return mastercsv::RecordTexts(master);
    }
    // The code of the master's record at a position.
    int CodeAt(ClientDataSet& master, int recNo) {
        // Positions count from 1. Taking the code from a position gives a code that the loaded
        // master is sure to have, and the tests then find the record by code, since imports and
        // exports move the cursor.
        master.SetRecNo(recNo);
        return master.FieldByName(QStringLiteral("code")).AsInteger();
    }
};

TEST_F(MaterialsPage, SubPagesShowTheirToolsAndAMasterKeepsItsRecord) {
    TFm1& f = fm1();
    EXPECT_EQ(f.WizTb1.ActivePage(), &f.WizTb6Zai);
    EXPECT_EQ(f.WizTbZai.ActivePage(), &f.TabZaiMstM);
    EXPECT_TRUE(f.PanelGazo.Visible());
    EXPECT_TRUE(f.SpBtnZaiCsI.Visible());
    EXPECT_FALSE(f.SpBtnZaiRd.Visible());
    EXPECT_EQ(f.MDBGrid2.Col(), 7);
    EXPECT_EQ(f.DBEdit1.Text(), Text(masterM(), "code"));

    f.MDBGrid2.UserClickCell(3, 40);
    EXPECT_EQ(dm1().ZaiRecNoM, 40);
    f.ShineBtn1.Click();
    EXPECT_EQ(f.WizTbZai.ActivePage(), &f.TabZaiM);
    EXPECT_FALSE(f.PanelGazo.Visible());
    EXPECT_TRUE(f.SpBtnZaiRd.Visible());
    EXPECT_EQ(f.MOGrid81.Col(), 5);
    // Moves the cursor away while the other sub-page is open. Without this, finding record 40 on
    // return would prove nothing, as the cursor might never have left it.
    masterM().First();
    f.ShineBtn5.Click();
    EXPECT_EQ(masterM().RecNo(), 40);

    // One wheel notch moves the list by one record, in the wheel's direction.
    EXPECT_TRUE(f.MDBGrid2.UserMouseWheel(-120));
    EXPECT_EQ(masterM().RecNo(), 41);
    // Two notches up from record 41 must end at 39, one before the record the wheel started from,
    // so the step is counted from the current record and not from the remembered 40.
    f.MDBGrid2.UserMouseWheel(120);
    f.MDBGrid2.UserMouseWheel(120);
    EXPECT_EQ(masterM().RecNo(), 39);
}

TEST_F(MaterialsPage, CsvRoundTripKeepsQuotesCommasAndInchMarks) {
    const int code = CodeAt(masterM(), 30);
    // The name ends in a quote, and the specification begins with one and holds a quote followed
    // by a comma. These are the places where a reader could take a character of the text for the
    // end of a field.
    SetTexts(masterM(), code, QStringLiteral("ﾊﾞﾙﾌﾞ 1/2\""), QStringLiteral("\"JIS\",10K"),
             QStringLiteral("1234.5"));
    services().files.QueuePath(csvPath());
    fm1().SpBtnZaiCsO.Click();
    EXPECT_EQ(services().messages.Texts().back(), QStringLiteral("CSVファイルへ保存しました。"));
    EXPECT_EQ(services().files.Requests().back().request.fileName,
              QDir(fm1().ProgramFolder()).filePath(QStringLiteral("ZaiDatM.csv")));
    // The export goes through the whole master and leaves it on the first record, so the record
    // under test has to be located again before its fields are read.
    EXPECT_EQ(masterM().RecNo(), 1);

    const QByteArray bytes = filebytes::Read(csvPath());
    const QStringList lines = cp932::Decode(bytes).split(QStringLiteral("\r\n"));
    // The last line ends with a line break too, so the split yields one empty piece after it: 100
    // records would give 101 pieces. There is no line of field names, and the count holds only
    // while no text contains a line break.
    EXPECT_EQ(lines.size(), masterM().RecordCount() + 1);
    Go(masterM(), code);
    // Inner quotes are doubled and the field is then enclosed, so 1/2" becomes "1/2""" and
    // "JIS",10K becomes """JIS"",10K". The code is filled in first and the five field texts in one
    // call, so a percent sign inside a text cannot be taken for a place marker.
    const QString expected =
        QStringLiteral(
            "\"%1\",\"%2\",\"%3\",\"ﾊﾞﾙﾌﾞ 1/2\"\"\",\"\"\"JIS\"\",10K\",\"%4\",\"1234.5\",\"%5\",\"%6\"")
            .arg(code)
            .arg(Text(masterM(), "cd"), Text(masterM(), "pmei"), Text(masterM(), "tai"),
                 Text(masterM(), "bu"), Text(masterM(), "biko"));
    EXPECT_TRUE(lines.contains(expected)) << expected.toStdString();

    // Changed in the program, then the file merged back: every record as it was exported.
    SetTexts(masterM(), code, QStringLiteral("changed"), QStringLiteral("x"), QStringLiteral("1"));
    Import(csvPath());
    Go(masterM(), code);
    EXPECT_EQ(Text(masterM(), "mei"), QStringLiteral("ﾊﾞﾙﾌﾞ 1/2\""));
    EXPECT_EQ(Text(masterM(), "siyo"), QStringLiteral("\"JIS\",10K"));
    EXPECT_EQ(Text(masterM(), "tan"), QStringLiteral("1234.5"));
    EXPECT_EQ(
        services().messages.Texts().back(),
        QStringLiteral("更新処理を完了しました。\r\n更新 %1 件、読み込めない行 0 件").arg(lines.size() - 1));
    // Records without a price or factor keep them empty.
    Go(masterM(), 10010);
    // An empty column must come back as null and not as 0. The import has just updated this record
    // too, so a reader that turned empty text into a number would show here.
    EXPECT_TRUE(masterM().FieldByName(QStringLiteral("tan")).IsNull());
    EXPECT_TRUE(masterM().FieldByName(QStringLiteral("bu")).IsNull());
    // The merged master is on disk, the file before it beside as ".bak".
    ClientDataSet onDisk;
    // A separate dataset loads the file afresh, so this check cannot pass on values that exist
    // only in the program's memory.
    onDisk.LoadFromFile(dataPath(QStringLiteral("ZaiDatM.xml")));
    ASSERT_TRUE(onDisk.Locate(QStringLiteral("code"), code));
    EXPECT_EQ(Text(onDisk, "siyo"), QStringLiteral("\"JIS\",10K"));
    EXPECT_TRUE(QFile::exists(dataPath(QStringLiteral("ZaiDatM.xml.bak"))));
}

// The expected values are those of cutting at the sequence quote, comma, quote. The first line
// then gives nine columns, among them 1/2" and 3/4",10", because the quote and comma before the 10
// are not followed by another quote. Reading "" as one escaped quote would run the name into the
// next column, and ending a field at the first quote and comma would cut the specification after
// 3/4; either way the price would come from the wrong column.
TEST_F(MaterialsPage, OlderFilesWithBareQuotesMergeTheRightPrices) {
    const int first = CodeAt(masterM(), 30), second = CodeAt(masterM(), 31);
    // Written as earlier versions did: inner quotes as they were.
    WriteCp932(csvPath(),
               QStringLiteral("\"%1\",\"5\",\"p\",\"管 1/2\"\",\"3/4\",10\"\",\"m\",\"700\",\"0.5\",\"\"\r\n"
                              "\"%2\",\"6\",\"q\",\"継手 a\"b\",\"s\",\"個\",\"800\",\"0.25\",\"備\"\r\n")
                   .arg(first)
                   .arg(second));
    Import(csvPath());
    Go(masterM(), first);
    EXPECT_EQ(Text(masterM(), "mei"), QStringLiteral("管 1/2\""));
    EXPECT_EQ(Text(masterM(), "siyo"), QStringLiteral("3/4\",10\""));
    EXPECT_EQ(Text(masterM(), "tan"), QStringLiteral("700"));
    EXPECT_EQ(Text(masterM(), "bu"), QStringLiteral("0.5"));
    Go(masterM(), second);
    EXPECT_EQ(Text(masterM(), "mei"), QStringLiteral("継手 a\"b"));
    EXPECT_EQ(Text(masterM(), "tan"), QStringLiteral("800"));
    EXPECT_EQ(Text(masterM(), "biko"), QStringLiteral("備"));
}

TEST_F(MaterialsPage, MergeSkipsAndCountsCodesTheMasterLacksAndRestoresEverything) {
    const int known = CodeAt(masterM(), 50);
    // Four lines with three outcomes: the first updates its record, 29998 and 29999 are valid
    // codes that the master lacks, and 1000 lies below the lowest material code. The missing codes
    // are counted apart from the unreadable lines, so the message reports 1 updated, 1 unreadable
    // and 2 not in the master.
    WriteCp932(csvPath(),
               QStringLiteral("\"%1\",\"7\",\"p\",\"new name\",\"s\",\"m\",\"99\",\"1.5\",\"b\"\r\n"
                              "\"29998\",\"0\",\"\",\"nowhere\",\"\",\"\",\"1\",\"0\",\"\"\r\n"
                              "\"29999\",\"0\",\"\",\"nowhere\",\"\",\"\",\"1\",\"0\",\"\"\r\n"
                              "\"1000\",\"0\",\"\",\"low\",\"\",\"\",\"1\",\"0\",\"\"\r\n")
                   .arg(known));
    const int records = masterM().RecordCount();
    Import(csvPath());
    Go(masterM(), known);
    EXPECT_EQ(Text(masterM(), "mei"), QStringLiteral("new name"));
    EXPECT_EQ(Text(masterM(), "tan"), QStringLiteral("99"));
    // The merge updates by code and never adds: the two unknown codes must not become new records.
    EXPECT_EQ(masterM().RecordCount(), records);
    EXPECT_EQ(services().messages.Texts().back(),
              QStringLiteral("更新処理を完了しました。\r\n更新 1 件、読み込めない行 1 件 (行 4)"
                             "\r\n  行 4: コード 1000 は材料データのコードではありません (1001 以上)"
                             "\r\n\r\n  材料データに無いコードの 2 件は、更新していません。"));
    // Cursor, controls and the button's colour as before the import.
    EXPECT_EQ(services().waits.begun, services().waits.ended);
    EXPECT_FALSE(masterM().Updating());
    EXPECT_FALSE(fm1().ClientDataSet3.Updating());
    EXPECT_EQ(fm1().SpBtnZaiCsI.ColorsColor(), ColorFromBgr(clBtnFace));
    // The staging dataset holds the lines that passed reading: the known code and the two the
    // master lacks. The line with code 1000 was refused earlier and never got there.
    EXPECT_EQ(fm1().ClientDataSet3.RecordCount(), 3);

    // A second import holds only the rows of its own file.
    WriteCp932(
        csvPath(),
        QStringLiteral("\"%1\",\"7\",\"p\",\"again\",\"s\",\"m\",\"98\",\"1.5\",\"b\"\r\n").arg(known));
    Import(csvPath());
    // With rows left over from the first import this would be 4, and the older rows would be
    // merged again.
    EXPECT_EQ(fm1().ClientDataSet3.RecordCount(), 1);
    Go(masterM(), known);
    EXPECT_EQ(Text(masterM(), "mei"), QStringLiteral("again"));
}

TEST_F(MaterialsPage, RowsThatCannotBeReadAreRefusedByLineAndLeaveTheirRecords) {
    const int first = CodeAt(masterM(), 50), last = CodeAt(masterM(), 51);
    const int strayQuote = CodeAt(masterM(), 60), missingClose = CodeAt(masterM(), 61),
              missingOpen = CodeAt(masterM(), 62), secondPrice = CodeAt(masterM(), 63);
    // The codes whose lines must be refused. Their texts are recorded before the import and
    // compared afterwards in the same order.
    const int untouched[] = {10330, 10521, strayQuote, missingClose, missingOpen, secondPrice};
    std::vector<QStringList> before;
    for (int code : untouched)
        before.push_back(RecordOf(masterM(), code));
    // The good lines stand first and last, so a bad line must neither stop the import nor shift
    // the lines after it. Between them come a price that is no number, a line of three fields,
    // text after a closing quote, a missing closing quote, a missing opening quote and a price
    // with a thousands comma. The markers are filled by number, not by place: the second argument
    // goes into %2, which stands in the last line.
    WriteCp932(csvPath(),
               QStringLiteral("\"%1\",\"7\",\"p\",\"first\",\"s\",\"m\",\"99\",\"1.5\",\"b\"\r\n"
                              "\"10330\",\"471\",\"p\",\"bad price\",\"s\",\"m\",\"7x7\",\"0.5\",\"\"\r\n"
                              "\"10521\",\"21\",\"10521 弁・継手類 掛率\"\r\n"
                              "\"%3\",\"0\",\"p\",\"名前\"x,\"s\",\"m\",\"800\",\"0.5\",\"\"\r\n"
                              "\"%4\",\"0\",\"p\",\"名前,\"s\",\"m\",\"800\",\"0.5\",\"\"\r\n"
                              "\"%5\",\"0\",\"p\",名前\",\"s\",\"m\",\"800\",\"0.5\",\"\"\r\n"
                              "\"%6\",\"0\",\"p\",\"q\",\"s\",\"m\",\"1,200\",\"0.5\",\"\"\r\n"
                              "\"%2\",\"8\",\"p\",\"last\",\"s\",\"m\",\"98\",\"0.25\",\"b\"\r\n")
                   .arg(first)
                   .arg(last)
                   .arg(strayQuote)
                   .arg(missingClose)
                   .arg(missingOpen)
                   .arg(secondPrice));
    Import(csvPath());

    for (size_t i = 0; i < std::size(untouched); ++i)
        EXPECT_EQ(RecordOf(masterM(), untouched[i]), before[i]) << untouched[i];
    Go(masterM(), first);
    EXPECT_EQ(Text(masterM(), "mei"), QStringLiteral("first"));
    Go(masterM(), last);
    EXPECT_EQ(Text(masterM(), "mei"), QStringLiteral("last"));
    EXPECT_EQ(Text(masterM(), "bu"), QStringLiteral("0.25"));
    EXPECT_EQ(
        services().messages.Texts().back(),
        QStringLiteral("更新処理を完了しました。\r\n更新 2 件、読み込めない行 6 件 (行 2, 3, 4, 5, 6, ...)"
                       "\r\n  行 2: 「単価」の「7x7」は数値ではありません"
                       "\r\n  行 3: 項目が 3 個で、9 個ではありません"
                       "\r\n  行 4: 引用符 (\") の位置が正しくありません"
                       "\r\n  行 5: 引用符 (\") の位置が正しくありません"
                       "\r\n  行 6: 引用符 (\") の位置が正しくありません"
                       "\r\n  ..."));
    // Only what was read waited for the merge.
    EXPECT_EQ(fm1().ClientDataSet3.RecordCount(), 2);
}

TEST_F(MaterialsPage, TextsLongerThanTheMasterKeepsAndRepeatedCodesAreRefusedByLine) {
    // The master keeps 30 bytes of code page 932 in its texts and 6 in its unit: a kanji takes two.
    const int fits = CodeAt(masterM(), 50), longName = CodeAt(masterM(), 51),
              longSpec = CodeAt(masterM(), 52), longUnit = CodeAt(masterM(), 53),
              longNote = CodeAt(masterM(), 54);
    // Both texts fill the 30 bytes exactly: 15 kanji at two bytes and 30 half-width kana at one
    // byte. The refused note is kanji15 plus one letter, 31 bytes, and the refused unit has four
    // kanji, 8 bytes against 6, so the limits are tested close to their edge and in bytes, not in
    // characters.
    const QString kanji15 = QString(15, QChar(u'管'));
    const QString kana30 = QString(30, QChar(u'ｶ'));
    std::vector<QStringList> before;
    for (int code : {longName, longSpec, longUnit, longNote})
        before.push_back(RecordOf(masterM(), code));
    const QString line = QStringLiteral("\"%1\",\"7\",\"%2\",\"%3\",\"%4\",\"%5\",\"99\",\"1.5\",\"%6\"\r\n");
    WriteCp932(csvPath(),
               line.arg(QString::number(fits), kana30, kanji15, QString(30, QChar(u'x')),
                        QStringLiteral("立方米"), kanji15) +
                   line.arg(QString::number(longName), QStringLiteral("p"), QString(40, QChar(u'管')),
                            QStringLiteral("s"), QStringLiteral("m"), QStringLiteral("b")) +
                   line.arg(QString::number(longSpec), QStringLiteral("p"), QStringLiteral("n"),
                            QString(45, QChar(u'x')), QStringLiteral("m"), QStringLiteral("b")) +
                   line.arg(QString::number(longUnit), QStringLiteral("p"), QStringLiteral("n"),
                            QStringLiteral("s"), QStringLiteral("立方米米"), QStringLiteral("b")) +
                   line.arg(QString::number(longNote), QStringLiteral("p"), QStringLiteral("n"),
                            QStringLiteral("s"), QStringLiteral("m"), kanji15 + QStringLiteral("x")) +
                   // A code again, the second time after a line that fits and after one refused.
                   line.arg(QString::number(fits), QStringLiteral("p"), QStringLiteral("again"),
                            QStringLiteral("s"), QStringLiteral("m"), QStringLiteral("b")) +
                   line.arg(QString::number(longName), QStringLiteral("p"), QStringLiteral("short"),
                            QStringLiteral("s"), QStringLiteral("m"), QStringLiteral("b")));
    Import(csvPath());

    // Texts that fit are kept whole, to the last byte.
    EXPECT_EQ(RecordOf(masterM(), fits),
              (QStringList{QString::number(fits), "7", kana30, kanji15, QString(30, QChar(u'x')), "立方米",
                           "99", "1.5", kanji15}));
    int i = 0;
    // The index runs alongside the codes, so this list must keep the order in which the records
    // were saved above.
    for (int code : {longName, longSpec, longUnit, longNote})
        EXPECT_EQ(RecordOf(masterM(), code), before[size_t(i++)]) << code;
    EXPECT_EQ(
        services().messages.Texts().back(),
        QStringLiteral("更新処理を完了しました。\r\n更新 1 件、読み込めない行 6 件 (行 2, 3, 4, 5, 6, ...)"
                       "\r\n  行 2: 「名称・項目」が長過ぎます (全角 15 文字・半角 30 文字まで)"
                       "\r\n  行 3: 「仕様・他」が長過ぎます (全角 15 文字・半角 30 文字まで)"
                       "\r\n  行 4: 「単位」が長過ぎます (全角 3 文字・半角 6 文字まで)"
                       "\r\n  行 5: 「備考」が長過ぎます (全角 15 文字・半角 30 文字まで)"
                       "\r\n  行 6: コード %1 は行 1 と重複しています"
                       "\r\n  ...")
            .arg(fits));

    // A master whose names are kept wider (a master of another release) takes a long name whole.
    const QString widened = folder().filePath(QStringLiteral("wide.xml"));
    QByteArray packet = masterM().SaveToBytes();
    // Replacing text that is not found changes nothing and reports nothing. This stops the test if
    // the packet spells the field differently, instead of letting it go on with a master of the
    // old width.
    ASSERT_TRUE(packet.contains(R"(attrname="mei" fieldtype="string" WIDTH="30")"));
    packet.replace(R"(attrname="mei" fieldtype="string" WIDTH="30")",
                   R"(attrname="mei" fieldtype="string" WIDTH="80")");
    filebytes::Write(widened, packet);
    // The program now works on a master whose name field is 80 bytes wide. The same 40 kanji
    // refused above need exactly 80 bytes, so taking them shows that the limit comes from the
    // loaded master and not from a fixed number.
    masterM().LoadFromFile(widened);
    WriteCp932(csvPath(), line.arg(QString::number(longName), QStringLiteral("p"), QString(40, QChar(u'管')),
                                   QStringLiteral("s"), QStringLiteral("m"), QStringLiteral("b")));
    Import(csvPath());
    Go(masterM(), longName);
    EXPECT_EQ(Text(masterM(), "mei"), QString(40, QChar(u'管')));
    EXPECT_EQ(services().messages.Texts().back(),
              QStringLiteral("更新処理を完了しました。\r\n更新 1 件、読み込めない行 0 件"));
}

TEST_F(MaterialsPage, EveryLineIsTakenOrCountedWithWhyAndTheMasterIsWritten) {
    const int known = CodeAt(masterM(), 50), code = CodeAt(masterM(), 60);
    const QString line = QStringLiteral("\"%1\",\"7\",\"p\",\"%2\",\"s\",\"m\",\"%3\",\"0.5\",\"b\"");
    // Builds one CSV line from a code, a name and a price, with the other columns fixed. The price
    // has a default because only one case needs a bad one.
    const auto record = [&line](int c, const QString& mei, const QString& tan = QStringLiteral("99")) {
        return line.arg(QString::number(c), mei, tan);
    };
    // After a first line that is always taken, the lines of each case; the message after its
    // first line, and the name of the record of code afterwards (none: the record as it was).
    const struct {
        const char* what;
        QStringList lines;
        QString report;
        QString mei = {};
    } cases[] = {
        {"a control character",
         {record(code, QStringLiteral("名\x01前"))},
         QStringLiteral("更新 1 件、読み込めない行 1 件 (行 2)"
                        "\r\n  行 2: 「名称・項目」に制御文字 (コード 1) が有ります")},
        {"a tab and a line break in quotes are kept",
         {record(code, QStringLiteral("名\t前\r\n2行"))},
         QStringLiteral("更新 2 件、読み込めない行 0 件"),
         QStringLiteral("名\t前\r\n2行")},
        {"a code again after its line was refused",
         {record(code, QStringLiteral("x"), QStringLiteral("7x7")), record(code, QStringLiteral("again"))},
         QStringLiteral(
             "更新 1 件、読み込めない行 2 件 (行 2, 3)\r\n  行 2: 「単価」の「7x7」は数値ではありません"
             "\r\n  行 3: コード %1 は行 2 と重複しています")
             .arg(code)},
        {"no material code",
         {record(1000, QStringLiteral("x")), record(0, QStringLiteral("y"))},
         QStringLiteral("更新 1 件、読み込めない行 2 件 (行 2, 3)"
                        "\r\n  行 2: コード 1000 は材料データのコードではありません (1001 以上)"
                        "\r\n  行 3: コード 0 は材料データのコードではありません (1001 以上)")},
        {"a code the master lacks",
         {record(29998, QStringLiteral("x"))},
         QStringLiteral(
             "更新 1 件、読み込めない行 0 件\r\n\r\n  材料データに無いコードの 1 件は、更新していません。")},
        {"no code",
         {QStringLiteral("\"\",\"0\",\"p\",\"n\",\"s\",\"m\",\"1\",\"0\",\"\"")},
         QStringLiteral("更新 1 件、読み込めない行 1 件 (行 2)\r\n  行 2: 「code」が空です")},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        // Read anew for each case, because the cases run on the same master and the one with the
        // tab and line break leaves its new name behind.
        const QStringList before = RecordOf(masterM(), code);
        WriteCp932(
            csvPath(),
            (QStringList{record(known, QStringLiteral("first"))} + k.lines).join(QStringLiteral("\r\n")) +
                QStringLiteral("\r\n"));
        Import(csvPath());
        EXPECT_EQ(services().messages.Texts().back(),
                  QStringLiteral("更新処理を完了しました。\r\n") + k.report);
        if (k.mei.isEmpty())
            EXPECT_EQ(RecordOf(masterM(), code), before);
        else
            EXPECT_EQ(RecordOf(masterM(), code)[3], k.mei);
        // What the program uses is what its file holds.
        ClientDataSet onDisk;
        onDisk.LoadFromFile(dataPath(QStringLiteral("ZaiDatM.xml")));
        ASSERT_TRUE(onDisk.Locate(QStringLiteral("code"), code));
        // Compared in refused cases too: the good first line is merged each time, so the file is
        // written again, and the record of the case must be the same in memory and on disk.
        EXPECT_EQ(mastercsv::RecordTexts(onDisk), RecordOf(masterM(), code));
    }
    fm1().SpBtnZaiWrite.Click();
    EXPECT_EQ(services().messages.Texts().back(), QStringLiteral("書き込みました。"));
}

TEST_F(MaterialsPage, AFileThatIsNotTheMastersCsvChangesNothing) {
    const QString missing = folder().filePath(QStringLiteral("none.csv"));
    // The cases fall into four groups: nothing but blanks and commas, no line that reads as a
    // record, bytes that are not code page 932, and no file at all. In the fifth case 0x81 opens a
    // two-byte character, but the quote after it cannot be its second byte.
    const struct {
        QByteArray bytes;
        QString reason;
        bool exists = true;
    } cases[] = {
        {QByteArray(""), QStringLiteral("ファイルが空です｡\r\n( %1 )")},
        {QByteArray("\r\n \r\n,,,,,,,,\r\n"), QStringLiteral("ファイルが空です｡\r\n( %1 )")},
        {QByteArray("name,qty\r\npipe,3\r\nvalve,2\r\n"),
         QStringLiteral("材料データのCSVファイルではありません｡ 読み込める行が有りません｡\r\n( %1 )")},
        {QByteArray("code,cd,pmei,mei,siyo,tai,tan,bu,biko\r\nx,y,p,m,s,t,price,factor,b\r\n"),
         QStringLiteral("材料データのCSVファイルではありません｡ 読み込める行が有りません｡\r\n( %1 )")},
        {QByteArray("\"10330\",\"0\",\"\x81\",\"\",\"\",\"\",\"1\",\"0\",\"\"\r\n"),
         QStringLiteral("行 1: 読み込めない文字が有ります｡\r\n( %1 )")},
        // A byte past code page 932 in a later line, after a field that holds a line break.
        {QByteArray("\"10330\",\"0\",\"p\",\"m\",\"s\",\"t\",\"1\",\"0\",\"a\r\nb\"\r\n"
                    "\"10331\",\"0\",\"p\",\"m\xFF\",\"s\",\"t\",\"1\",\"0\",\"\"\r\n"),
         QStringLiteral("行 3: 読み込めない文字が有ります｡\r\n( %1 )")},
        {QByteArray(), QStringLiteral("ファイルを読み込めません｡\r\n( %1 )\r\nファイルがありません｡"), false},
    };
    const std::vector<QStringList> records = Snapshot(masterM());
    // Memory and disk are both kept for comparison, since a refused file must neither alter a
    // record nor cause the master to be written.
    const QByteArray file = filebytes::Read(dataPath(QStringLiteral("ZaiDatM.xml")));
    for (const auto& c : cases) {
        const QString path = c.exists ? csvPath() : missing;
        if (c.exists) filebytes::Write(path, c.bytes);
        services().messages.Clear();
        // Only the path is queued, without the answer that Import would add, because these files
        // must be turned away before the question.
        services().files.QueuePath(path);
        fm1().SpBtnZaiCsI.Click();
        // One warning naming the file and the reason, and no question about a merge.
        ASSERT_EQ(services().messages.Shown().size(), 1u) << c.bytes.toStdString();
        EXPECT_EQ(services().messages.Shown().front().text,
                  QStringLiteral("CSVファイルを読み込めませんでした。\r\n") + c.reason.arg(path));
        EXPECT_EQ(services().messages.Shown().front().icon, MsgIcon::Warning);
        EXPECT_EQ(Snapshot(masterM()), records) << c.bytes.toStdString();
        EXPECT_EQ(filebytes::Read(dataPath(QStringLiteral("ZaiDatM.xml"))), file);
        EXPECT_EQ(fm1().SpBtnZaiCsI.ColorsColor(), ColorFromBgr(clBtnFace));
    }
}

TEST_F(MaterialsPage, NoToTheMergeLeavesTheMasterAndTheButtonAsBefore) {
    const int known = CodeAt(masterM(), 50);
    const QString mei = Text(masterM(), "mei");
    WriteCp932(
        csvPath(),
        QStringLiteral("\"%1\",\"7\",\"p\",\"new name\",\"s\",\"m\",\"99\",\"1.5\",\"b\"\r\n").arg(known));
    const QByteArray file = filebytes::Read(dataPath(QStringLiteral("ZaiDatM.xml")));
    Import(csvPath(), ModalResult::No);
    Go(masterM(), known);
    EXPECT_EQ(Text(masterM(), "mei"), mei);
    EXPECT_EQ(filebytes::Read(dataPath(QStringLiteral("ZaiDatM.xml"))), file);
    EXPECT_EQ(fm1().SpBtnZaiCsI.ColorsColor(), ColorFromBgr(clBtnFace));
    // The question is still the last message shown, so after No the program reports no result.
    EXPECT_TRUE(
        services().messages.Shown().back().text.contains(QStringLiteral("実行しても、よろしいですか。？")));
}

TEST_F(MaterialsPage, AFileOfTheOtherMasterIsRefused) {
    // The first code decides: the mechanical master refuses 31001 and the electrical one refuses
    // 29999, while both accept 30000. The two cases with a line of field names show that this line
    // is passed over and the record after it still decides.
    const struct {
        TShineBtn* page;
        const char* firstCode;
        const char16_t* refusal; // none: accepted
        bool headerLine = false; // a line of field names before the first record
    } cases[] = {
        {&fm1().ShineBtn5, "31001", u"機械データと不一致なので中止します"},
        {&fm1().ShineBtn5, "30000", nullptr},
        {&fm1().ShineBtn6, "29999", u"電気データと不一致なので中止します"},
        {&fm1().ShineBtn6, "30000", nullptr},
        // The master is told by the first record, not by a line that cannot be read.
        {&fm1().ShineBtn6, "30000", nullptr, true},
        {&fm1().ShineBtn5, "31001", u"機械データと不一致なので中止します", true},
    };
    for (const auto& c : cases) {
        c.page->Click();
        services().messages.Clear();
        WriteCp932(csvPath(), QLatin1String(c.headerLine ? "code,cd,pmei,mei,siyo,tai,tan,bu,biko\r\n" : "") +
                                  QStringLiteral("\"%1\",\"0\",\"\",\"x\",\"\",\"\",\"1\",\"0\",\"\"\r\n")
                                      .arg(QLatin1String(c.firstCode)));
        // Answering No ends an accepted file at the question, so no case changes a master for the
        // next one.
        Import(csvPath(), ModalResult::No);
        // The first message is either the refusal or the question. If nothing was shown, value(0)
        // gives an empty text, and the check fails instead of reading past the list.
        const QString shown = services().messages.Texts().value(0);
        const QString expected =
            c.refusal ? QString::fromUtf16(c.refusal) : QStringLiteral(" 材料データの更新を実行します。");
        EXPECT_TRUE(shown.startsWith(expected)) << c.firstCode << " " << shown.toStdString();
    }
}

TEST_F(MaterialsPage, AFailedWriteIsReportedAndTheProgramGoesOnWithWhatTheFileHolds) {
    const QString path = dataPath(QStringLiteral("ZaiDatM.xml"));
    const QByteArray file = filebytes::Read(path);
    const int recNo = 30, code = CodeAt(masterM(), recNo);
    const QStringList before = RecordOf(masterM(), code);
    // The price is looked up through the data module as well as read from the record, so a
    // rollback that left the lookup with the imported 4321 would be noticed.
    const long double price = MeiLineWriter::LookupZai(dm1(), code).tan;
    // The master changed as the estimator changes it: a name typed into the list, or a file of
    // new prices imported.
    const auto typeName = [&](const QString& name) {
        fm1().MDBGrid2.UserEditCell(4, recNo, name);
        EXPECT_EQ(Text(masterM(), "mei"), name);
    };
    WriteCp932(
        csvPath(),
        QStringLiteral("\"%1\",\"7\",\"p\",\"imported\",\"s\",\"m\",\"4321\",\"0.5\",\"b\"\r\n").arg(code));
    const QString backup = path + QStringLiteral(".bak");
    using Block = std::optional<std::shared_ptr<void>>;
    const struct {
        const char* what;
        // What keeps the file from being written while it lives; nothing when this machine cannot
        // set it up.
        std::function<Block()> block;
        QString typed; // the name typed before "書込実行"; none: the import's write
        QString failedFile;
        QString reason;
    } cases[] = {
        // Where the copy of the old file should go stands a folder.
        {"a folder in the backup's place",
         [&]() -> Block {
             QDir().mkpath(backup);
             // A shared_ptr made from a null pointer and a deleter still runs the deleter when its
             // last owner goes, so this handle removes the folder although it points to nothing.
             return std::shared_ptr<void>(nullptr, [&](void*) { QDir(backup).removeRecursively(); });
         },
         QStringLiteral("edited"), backup, QStringLiteral("フォルダです｡")},
        {"a read-only folder",
         [&]() -> Block {
             // Here the file reported as failed is the backup, while with only the master
             // write-protected it is the master itself: the copy of the old file is made before
             // the new one is written.
             auto locked = std::make_shared<ReadOnlyFolder>(QFileInfo(path).absolutePath());
             return locked->Effective() ? Block(locked) : std::nullopt;
         },
         QString(), backup, QStringLiteral("書き込みが許可されていません｡")},
        {"a write-protected file",
         [&]() -> Block {
             auto locked = std::make_shared<WriteProtectedFile>(path);
             return locked->Effective() ? Block(locked) : std::nullopt;
         },
         QString(), path, QStringLiteral("書き込みが許可されていません｡")},
        // A character that the file cannot keep, named by its record and its field.
        {"a control character typed", [] { return Block(std::shared_ptr<void>()); },
         QStringLiteral("名\x01前"), path,
         QStringLiteral("コード %1 の「名称・項目」に制御文字 (コード 1) が有ります").arg(code)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // The obstacle lives only to the end of this block. It is gone before the files are
            // read for the checks and before the next case sets up its own.
            const Block blocked = c.block();
            if (!blocked) continue;
            // An import writes the master without the write button, so the cases without a typed
            // name test the failure on that path.
            if (c.typed.isEmpty()) {
                Import(csvPath());
            } else {
                typeName(c.typed);
                fm1().SpBtnZaiWrite.Click();
            }
        }
        EXPECT_EQ(services().messages.Texts().back(),
                  QStringLiteral("書き込めませんでした。！！\r\n( %1 )\r\n\r\n%2\r\n\r\n"
                                 "材料データは、ファイルの内容に戻しました。")
                      .arg(QDir::toNativeSeparators(c.failedFile), c.reason));
        EXPECT_EQ(filebytes::Read(path), file);
        // The program prices with the record as the file holds it, and the list shows it.
        EXPECT_EQ(MeiLineWriter::LookupZai(dm1(), code).tan, price);
        EXPECT_EQ(RecordOf(masterM(), code), before);
    }

    // After all the failures an ordinary edit must still be written, which shows that no obstacle
    // or error state was left behind. The backup then equals the file as it was at the start.
    typeName(QStringLiteral("edited"));
    fm1().SpBtnZaiWrite.Click();
    EXPECT_EQ(services().messages.Texts().back(), QStringLiteral("書き込みました。"));
    EXPECT_EQ(filebytes::Read(backup), file);
    EXPECT_NE(filebytes::Read(path), file);
}

TEST_F(MaterialsPage, PicturesComeFromADialogOrOneDroppedFileAndAreCleared) {
    const QString picture = folder().filePath(QStringLiteral("p.png"));
    ASSERT_TRUE(QImage(8, 6, QImage::Format_RGB32).save(picture, "PNG"));
    const QString notPicture = folder().filePath(QStringLiteral("n.jpg"));
    WriteCp932(notPicture, QStringLiteral("text"));
    // The reference follows the cursor and reads the picture of whichever record is current. The
    // checks below hold only while the master stays on this record, which the check of the code
    // after the first load confirms.
    Field& gazo = masterM().FieldByName(QStringLiteral("gazo"));
    const int code = CodeAt(masterM(), 12);

    services().files.QueuePath(notPicture);
    fm1().BitBtn2.Click();
    EXPECT_TRUE(gazo.IsNull());
    EXPECT_TRUE(services().messages.Texts().back().startsWith(
        QStringLiteral("画像ファイルを読み込めませんでした。")));

    services().files.QueuePath(picture);
    fm1().BitBtn2.Click();
    // The record keeps the bytes of the picture file as they are, not an image encoded again.
    EXPECT_EQ(gazo.AsBytes(), filebytes::Read(picture));
    EXPECT_EQ(fm1().DBImage2.Picture().width(), 8);
    EXPECT_EQ(masterM().FieldByName(QStringLiteral("code")).AsInteger(), code);

    // Clearing a picture asks first, so the answer has to wait in the queue before the button is
    // pressed.
    services().messages.QueueAnswer(ModalResult::OK);
    fm1().BitBtn1.Click();
    EXPECT_TRUE(gazo.IsNull());

    // Dropped: only over the picture panel, and only one file.
    fm1().WMDropFiles({picture});
    EXPECT_TRUE(gazo.IsNull());
    fm1().AdvPanel1.UserMouseEnter();
    services().messages.Clear();
    // The pointer is now over the panel, so it is the number of files that stops this drop. The
    // refusal leaves the panel ready, as the single file below is taken without entering again;
    // after that drop the mark is cleared.
    fm1().WMDropFiles({picture, notPicture});
    EXPECT_EQ(services().messages.Texts(),
              QStringList{QStringLiteral("ドロップするファイルは１個にしてください。")});
    EXPECT_TRUE(gazo.IsNull());
    fm1().WMDropFiles({picture});
    EXPECT_EQ(gazo.AsBytes(), filebytes::Read(picture));
    EXPECT_FALSE(fm1().PanelMouseOver);

    // Written with "書込実行".
    fm1().SpBtnZaiWrite.Click();
    ClientDataSet onDisk;
    onDisk.LoadFromFile(dataPath(QStringLiteral("ZaiDatM.xml")));
    ASSERT_TRUE(onDisk.Locate(QStringLiteral("code"), code));
    EXPECT_EQ(onDisk.FieldByName(QStringLiteral("gazo")).AsBytes(), filebytes::Read(picture));
}

// The master is read at start up to its limit: a picture that would take its file past it is
// refused when it is taken into the record, and a master past it is not written, each with the
// sizes; what is written reads back. The limit is lowered to a few kilobytes above the shipped
// master, which a small picture fits and a larger one does not.
TEST_F(MaterialsPage, NoPictureOrMasterIsTakenThatTheNextStartCouldNotRead) {
    const QString path = dataPath(QStringLiteral("ZaiDatM.xml")), backup = path + QStringLiteral(".bak");
    const QByteArray shipped = filebytes::Read(path);
    const qint64 limit = shipped.size() + 4000;
    const QString small = folder().filePath(QStringLiteral("small.png"));
    ASSERT_TRUE(QImage(8, 6, QImage::Format_RGB32).save(small, "PNG"));
    const QString large = folder().filePath(QStringLiteral("large.png"));
    QImage noise(64, 64, QImage::Format_RGB32);
    quint32 state = 2463534242u; // pixels that no compression shrinks
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // A shift-and-xor generator with a fixed start gives the same picture on each run. The
            // start must not be zero, because zero would stay zero and the plain picture would
            // compress to almost nothing. At three colour bytes a pixel, 64 × 64 pixels hold
            // 12,288 bytes, far above the room of 4,000.
            state ^= state << 13, state ^= state >> 17, state ^= state << 5;
            noise.setPixel(x, y, state);
        }
    ASSERT_TRUE(noise.save(large, "PNG"));
    const qint64 largeSize = QFileInfo(large).size();
    ASSERT_GT(largeSize, 3000);
    Field& gazo = masterM().FieldByName(QStringLiteral("gazo"));
    const int code = CodeAt(masterM(), 12);
    masterM().SetFileLimit(limit);
    const auto takePicture = [&](const QString& picture) {
        services().files.QueuePath(picture);
        fm1().BitBtn2.Click();
    };
    const auto onDisk = [&] {
        ClientDataSet read;
        // Reads under the lowered limit, as the next start would, so a file that had grown past it
        // would not pass as readable.
        read.SetFileLimit(limit);
        read.LoadFromFile(path);
        EXPECT_TRUE(read.Locate(QStringLiteral("code"), code));
        return read.FieldByName(QStringLiteral("gazo")).AsBytes();
    };

    // A picture of ordinary size is taken and written, and the master reads back under the limit.
    takePicture(small);
    ASSERT_EQ(gazo.AsBytes(), filebytes::Read(small));
    fm1().SpBtnZaiWrite.Click();
    EXPECT_EQ(services().messages.Texts().back(), QStringLiteral("書き込みました。"));
    EXPECT_EQ(onDisk(), filebytes::Read(small));
    const QByteArray written = filebytes::Read(path);

    // One that cannot fit is refused at once and the record keeps its picture.
    takePicture(large);
    // Kept for later: the message gives the size the file would have with the picture, and this is
    // known only once such a file has really been written at the end.
    const QString refusedPicture = services().messages.Texts().back();
    EXPECT_EQ(gazo.AsBytes(), filebytes::Read(small));

    // Taken where the limit allowed it, the master is not written once the limit is back: the
    // files stay as they were and the program goes on with what the file holds.
    masterM().SetFileLimit(filebytes::kDefaultReadLimit);
    takePicture(large);
    ASSERT_EQ(gazo.AsBytes(), filebytes::Read(large));
    masterM().SetFileLimit(limit);
    fm1().SpBtnZaiWrite.Click();
    const QString refusedWrite = services().messages.Texts().back();
    EXPECT_EQ(filebytes::Read(path), written);
    // The backup is still the shipped master. Had the refused write already made its copy, the
    // master with the small picture would stand here.
    EXPECT_EQ(filebytes::Read(backup), shipped);
    EXPECT_EQ(gazo.AsBytes(), filebytes::Read(small));
    // Going back to the file's content reloads the records, yet the cursor must stay on the same
    // code, or the next picture would go into another record.
    EXPECT_EQ(masterM().FieldByName(QStringLiteral("code")).AsInteger(), code);

    // The size both messages give is the size the master's file has with the picture.
    masterM().SetFileLimit(filebytes::kDefaultReadLimit);
    // The limit is raised and the same picture is written for good, which gives the true size to
    // hold against both messages: the one worked out when the picture was chosen and the one from
    // the refused write.
    takePicture(large);
    fm1().SpBtnZaiWrite.Click();
    const qint64 withLarge = QFileInfo(path).size();
    ASSERT_GT(withLarge, limit);
    EXPECT_EQ(refusedPicture,
              QStringLiteral("画像が大き過ぎて取り込めません｡\r\n( %1 )\r\n画像 %2 ﾊﾞｲﾄを入れると"
                             "材料ﾃﾞｰﾀのﾌｧｲﾙが %3 ﾊﾞｲﾄになり､読み込める上限 %4 ﾊﾞｲﾄを超えます｡")
                  .arg(large, FormatN(largeSize, 0), FormatN(withLarge, 0), FormatN(limit, 0)));
    EXPECT_EQ(
        refusedWrite,
        QStringLiteral(
            "書き込めませんでした。！！\r\n( %1 )\r\n\r\nﾌｧｲﾙが大き過ぎて､書き込むと読み込めなくなります "
            "(%2 ﾊﾞｲﾄ､上限 %3 ﾊﾞｲﾄ)｡\r\n\r\n材料データは、ファイルの内容に戻しました。")
            .arg(QDir::toNativeSeparators(path), FormatN(withLarge, 0), FormatN(limit, 0)));
}

TEST_F(MaterialsPage, WorkbookOfTheMasterOrTheCancelledDialog) {
    // The cancelled dialog is checked by the number of messages, because earlier ones may already
    // be in the list and only a new one would matter.
    const size_t before = services().messages.Shown().size();
    fm1().SpBtnZaiXLS.Click(); // no answer queued: cancelled, nothing written and nothing said
    EXPECT_EQ(services().messages.Shown().size(), before);
    const QString path = folder().filePath(QStringLiteral("m.xlsx"));
    services().files.QueuePath(path);
    fm1().SpBtnZaiXLS.Click();
    EXPECT_EQ(services().messages.Texts().back(), QStringLiteral("書き込みました。"));
    EXPECT_TRUE(QFile::exists(path));
}

} // namespace
