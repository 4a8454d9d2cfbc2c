// The data module's start and end: the masters, the breakdown and work datasets and their files.
#include "support/HandMadeProject.h"
#include "support/ProgramFixture.h"
#include "support/ReadOnlyFolder.h"

#include "platform/DataPacket.h"
#include "platform/ExceptionSink.h"

#include <QDir>
#include <QFile>

namespace {

QString U(const char* s) {
    return QString::fromUtf8(s);
}

// The order matters: tests pick single files by index, 0 for UchiNew_Pip.xml, 1 for
// UchiNew_Den.xml and 2 for UchiWork.xml.
const QStringList kWorkFiles{QStringLiteral("UchiNew_Pip.xml"), QStringLiteral("UchiNew_Den.xml"),
                             QStringLiteral("UchiWork.xml")};

// The thirteen stored fields of a breakdown line, as every work file holds them.
void ExpectEmptyBreakdownPacket(const QByteArray& bytes) {
    // The bytes are parsed, not compared, so the check rests on the field names, their order and
    // the absence of rows, whatever else the packet contains.
    const DataPacket packet = DataPacket::Read(bytes);
    QStringList names;
    for (const FieldDef& f : packet.fields)
        names << f.name;
    EXPECT_EQ(names.join(u','), QStringLiteral("No,code,kno,sno,mei,siyo,tai,su,tan,kin,bu,nin,biko"));
    EXPECT_TRUE(packet.rows.empty());
}

// Builds the bytes of a breakdown file with one line through a separate ClientDataSet, so a test
// can place the file before the program starts. kin stays unset: the amount expected later, 12 x
// 1500 = 18000, has to come from su and tan.
QByteArray OneBreakdownRow() {
    ClientDataSet ds;
    // Names and order repeat the stored layout, because the bytes must come back identical after a
    // start and an exit. The size applies to the strings and is 0 for the other types.
    for (const auto& [name, type, size] :
         std::vector<std::tuple<const char*, FieldType, int>>{{"No", FieldType::Integer, 0},
                                                              {"code", FieldType::Integer, 0},
                                                              {"kno", FieldType::Integer, 0},
                                                              {"sno", FieldType::Integer, 0},
                                                              {"mei", FieldType::String, 30},
                                                              {"siyo", FieldType::String, 30},
                                                              {"tai", FieldType::String, 6},
                                                              {"su", FieldType::Currency, 0},
                                                              {"tan", FieldType::Currency, 0},
                                                              {"kin", FieldType::Currency, 0},
                                                              {"bu", FieldType::Float, 0},
                                                              {"nin", FieldType::Float, 0},
                                                              {"biko", FieldType::String, 30}})
        ds.AddFieldDef(QString::fromLatin1(name), type, size);
    // The field definitions have to be complete before the dataset is created from them, and the
    // row must be posted below before it belongs to the saved bytes.
    ds.CreateDataSet();
    ds.Append();
    ds.FieldByName(QStringLiteral("No")).SetAsInteger(321001);
    ds.FieldByName(QStringLiteral("code")).SetAsInteger(11951);
    ds.FieldByName(QStringLiteral("mei")).SetAsString(U("SGP 15"));
    ds.FieldByName(QStringLiteral("tai")).SetAsString(U("ｍ"));
    ds.FieldByName(QStringLiteral("su")).SetAsCurrency(Currency::FromInteger(12));
    ds.FieldByName(QStringLiteral("tan")).SetAsCurrency(Currency::FromInteger(1500));
    ds.Post();
    return ds.SaveToBytes();
}

using DataModuleStart = StartedProgramFixture;

TEST_F(DataModuleStart, OpensBothMastersOrderedByCodeAndTheyRefuseNewRecords) {
    for (ClientDataSet* master : {&dm1().CDSetNewM, &dm1().CDSetNewE}) {
        ASSERT_TRUE(master->Active()) << master->Name().toStdString();
        EXPECT_FALSE(master->LogChanges());
        EXPECT_GT(master->RecordCount(), 1000);
        // Starting from 0 and asking for a strictly greater code at each step proves three things
        // in one walk: the codes are positive, in ascending order and without duplicates.
        int previous = 0;
        for (master->First(); !master->Eof(); master->Next()) {
            const int code = master->FieldByName(QStringLiteral("code")).AsInteger();
            ASSERT_GT(code, previous);
            previous = code;
        }
        const int count = master->RecordCount();
        // A refused Append returns false and leaves the dataset in Browse with the same count, so
        // no half-entered record stays behind.
        EXPECT_FALSE(master->Append());
        EXPECT_EQ(master->State(), DataSetState::Browse);
        EXPECT_EQ(master->RecordCount(), count);
    }
    // The walk above left CDSetNewM on its last record, so this compares its largest code;
    // CDSetNewE is moved to its first record, the smallest. Together they show that 30000
    // separates the two code ranges.
    EXPECT_LT(dm1().CDSetNewM.FieldByName(QStringLiteral("code")).AsInteger(), 30000);
    dm1().CDSetNewE.First();
    EXPECT_GE(dm1().CDSetNewE.FieldByName(QStringLiteral("code")).AsInteger(), 30000);
    EXPECT_EQ(dm1().CDSetNewM.Tag(), 83);
    EXPECT_EQ(dm1().CDSetNewE.Tag(), 84);
    EXPECT_TRUE(services().messages.Shown().empty());
}

TEST_F(DataModuleStart, FirstStartCreatesTheThreeWorkFilesAndWritesThemEmptyAtExit) {
    for (const QString& name : kWorkFiles) {
        ASSERT_TRUE(QFile::exists(workPath(name))) << name.toStdString();
        ExpectEmptyBreakdownPacket(TestFolder::readFile(workPath(name)));
    }
    EXPECT_EQ(dm1().WorkFolder(), folder().filePath(QStringLiteral("Vam_Work")) + u'/');
    // The files from the start are removed so that finding them after DataModuleDestroy proves
    // that the exit wrote them.
    for (const QString& name : kWorkFiles)
        QFile::remove(workPath(name));

    dm1().DataModuleDestroy();
    for (ClientDataSet* ds :
         {&dm1().CDSetNewM, &dm1().CDSetNewE, &dm1().CDSUchiNewM, &dm1().CDSUchiNewE, &dm1().cdsWork})
        EXPECT_FALSE(ds->Active()) << ds->Name().toStdString();
    for (const QString& name : kWorkFiles)
        ExpectEmptyBreakdownPacket(TestFolder::readFile(workPath(name)));
    // The shared helper objects are released together with the datasets and must test as empty
    // afterwards.
    EXPECT_FALSE(dm1().SharedRegExp);
    EXPECT_FALSE(dm1().SubMatchList);
    // A second destruction (the fixture's) finds everything closed and writes nothing.
    for (const QString& name : kWorkFiles)
        QFile::remove(workPath(name));
    dm1().DataModuleDestroy();
    EXPECT_FALSE(QFile::exists(workPath(kWorkFiles[0])));
}

TEST_F(DataModuleStart, AWorkFileThatCannotBeWrittenAtExitIsReportedAndTheOthersAreSaved) {
    // A folder in the file's place cannot be replaced by the saved file.
    QFile::remove(workPath(QStringLiteral("UchiWork.xml")));
    QDir().mkpath(workPath(QStringLiteral("UchiWork.xml")));
    // With the copy from the start gone, the check at the end can succeed only through a write at
    // exit. UchiWork.xml is saved first, so this file is written after the failure, which shows
    // that one failed save does not stop the next.
    QFile::remove(workPath(QStringLiteral("UchiNew_Pip.xml")));
    dm1().DataModuleDestroy();
    ASSERT_EQ(services().messages.Shown().size(), 1u);
    // The text is compared by its beginning, so the reason that follows may vary.
    EXPECT_TRUE(services().messages.Shown().front().text.startsWith(
        QStringLiteral("\"") + QDir::toNativeSeparators(workPath(QStringLiteral("UchiWork.xml"))) +
        U("\" ﾌｧｲﾙの書込みに失敗しました｡\r\n\r\n  ")));
    // The dataset is closed even though its file could not be written.
    EXPECT_FALSE(dm1().cdsWork.Active());
    ExpectEmptyBreakdownPacket(TestFolder::readFile(workPath(QStringLiteral("UchiNew_Pip.xml"))));
}

TEST_F(DataModuleStart, AReadOnlyWorkFolderAtExitNamesEachFileAndTheReasonAndKeepsThem) {
    QStringList paths;
    for (const QString& name : kWorkFiles)
        paths << workPath(name);
    const QByteArray before = TestFolder::readFile(paths[0]);
    // An empty name gives the work folder itself. Once the lock takes effect no file in it can be
    // replaced, so all three saves fail and each reports on its own.
    const ReadOnlyFolder locked(workPath(QString()));
    // Whether the lock holds depends on the machine and the rights of the account; without it the
    // saves would succeed and the expectations below would not apply.
    if (!locked.Effective()) GTEST_SKIP() << "this machine lets every folder be written";
    dm1().DataModuleDestroy();
    // Saved in the order work file, electrical, then mechanical breakdown.
    const QStringList order{paths[2], paths[1], paths[0]};
    ASSERT_EQ(services().messages.Texts().size(), 3);
    for (int i = 0; i < 3; ++i) {
        const QString& path = order[i];
        // The path appears twice: the heading shows it with native separators, the reason as Qt
        // holds it, with forward slashes. The two differ on Windows.
        EXPECT_EQ(services().messages.Texts()[i],
                  QStringLiteral("\"") + QDir::toNativeSeparators(path) +
                      U("\" ﾌｧｲﾙの書込みに失敗しました｡\r\n\r\n  ファイル \"") + path +
                      U("\" に書き込めません: 書き込みが許可されていません｡"));
    }
    // A failed save leaves the earlier contents byte for byte, checked here on UchiNew_Pip.xml.
    EXPECT_EQ(TestFolder::readFile(paths[0]), before);
}

// Covers two states at exit: an edit posted to CDSetNewM, whose file must stay exactly as it was,
// and one still open in CDSetNewE, which must not hold up the closing.
TEST_F(DataModuleStart, MasterEditsNotWrittenOnTheMaterialsPageAreNotSavedAtExit) {
    const QByteArray before = TestFolder::readFile(dataPath(QStringLiteral("ZaiDatM.xml")));
    ClientDataSet& master = dm1().CDSetNewM;
    // The record has to be found before the edit, or the change would fall on whichever record is
    // current.
    ASSERT_TRUE(master.Locate(QStringLiteral("code"), 11951));
    master.Edit();
    master.FieldByName(QStringLiteral("mei")).SetAsString(U("書き換えた名称"));
    master.Post();
    dm1().CDSetNewE.Edit();
    dm1().CDSetNewE.FieldByName(QStringLiteral("mei")).SetAsString(U("編集中"));

    dm1().DataModuleDestroy();
    EXPECT_EQ(TestFolder::readFile(dataPath(QStringLiteral("ZaiDatM.xml"))), before);
    EXPECT_FALSE(master.Active());
}

TEST_F(DataModuleStart, StartFillsTheRateGridsAndResetsTheProgramWideValues) {
    // The first data row of each grid begins with a code from a different master: 10503 lies below
    // 30000, 30510 above it.
    EXPECT_EQ(fm1().MOGrid81.Cells(0, 1), QStringLiteral("10503"));
    EXPECT_EQ(fm1().MOGrid82.Cells(0, 1), QStringLiteral("30510"));
    EXPECT_FALSE(dm1().CDSetNewM.Filtered());
    EXPECT_TRUE(dm1().SharedRegExp);
    EXPECT_TRUE(dm1().SubMatchList);
    // The import dataset of the materials page holds the master layout and stays closed.
    EXPECT_FALSE(fm1().ClientDataSet3.Active());
    ASSERT_EQ(fm1().ClientDataSet3.FieldDefs().size(), 10u);
    EXPECT_EQ(fm1().ClientDataSet3.FieldDefs()[9].type, FieldType::Blob);
    EXPECT_EQ(fm1().ClientDataSet3.IndexFieldNames(), QStringLiteral("code"));

    // Values unlike the defaults are set so that the reset becomes visible after a second
    // DataModuleCreate. gMaxkw is the exception: its 44 is carried over and turns up in
    // SpinEdit_kw.
    fm1().gEVrit = 80;
    fm1().gGrdTag = 50;
    fm1().gCore = fm1().gJuko2 = fm1().gEdtTypAct = true;
    fm1().g1thFlgP = fm1().g1thFlgA = fm1().g1thFlgE = 1;
    fm1().gMaxkw = 44;
    dm1().SecondPumpFlag = dm1().ConsumablesBase = dm1().FireInstallLabour = dm1().EquipmentSum = 7;
    dm1().RunModuleFrameTag = 3;
    // Destroy followed by Create closes the module and starts it again within the same process,
    // while fm1() lives on in between with the values just set.
    dm1().DataModuleDestroy();
    dm1().DataModuleCreate();
    EXPECT_EQ(fm1().gEVrit, 95);
    EXPECT_EQ(fm1().gGrdTag, -1);
    EXPECT_FALSE(fm1().gCore || fm1().gJuko2 || fm1().gEdtTypAct);
    EXPECT_EQ(fm1().g1thFlgP + fm1().g1thFlgA + fm1().g1thFlgE, 0);
    EXPECT_EQ(dm1().SecondPumpFlag + dm1().ConsumablesBase + dm1().FireInstallLabour + dm1().EquipmentSum, 0);
    EXPECT_EQ(dm1().RunModuleFrameTag, 0);
    EXPECT_EQ(fm1().SpinEdit_kw.Value(), 44);
    EXPECT_FALSE(fm1().ProjectOpened);
}

class DataModuleStartWithFiles : public StartedProgramFixture {
protected:
    // Passing false holds back the start, so a test can place or remove files first and then call
    // startProgram itself.
    DataModuleStartWithFiles() : StartedProgramFixture(false) {}
};

// kin2 is not in the file; it is worked out as 12 x 1500 = 18000, and the sum text agrees with it.
// Since the exit writes identical bytes, neither the calculated field nor a change of format
// reaches the file.
TEST_F(DataModuleStartWithFiles, BreakdownLinesAreReadAtStartAndWrittenBackAtExit) {
    const QByteArray bytes = OneBreakdownRow();
    folder().writeFile(QStringLiteral("Vam_Work/UchiNew_Pip.xml"), bytes);
    startProgram();
    ASSERT_EQ(dm1().CDSUchiNewM.RecordCount(), 1);
    EXPECT_EQ(dm1().CDSUchiNewM.FieldByName(QStringLiteral("kin2")).AsCurrency(),
              Currency::FromInteger(18000));
    EXPECT_EQ(dm1().PipeTradeSumText, QStringLiteral("18000"));
    dm1().DataModuleDestroy();
    EXPECT_EQ(TestFolder::readFile(workPath(QStringLiteral("UchiNew_Pip.xml"))), bytes);
}

// A damaged breakdown file: one message with the real path and what failed, the file kept beside
// as a backup, an empty dataset from the start, and the empty set saved at exit. Garbage and a
// packet of other fields go the same way.
class DamagedBreakdownFile : public DataModuleStartWithFiles, public ::testing::WithParamInterface<int> {};

// Parameter 0 is a packet cut off inside its metadata, 1 a readable packet that holds just the
// field code. The second parses but fails on the index over No, so an error in reading and an
// error in opening must lead to the same handling.
TEST_P(DamagedBreakdownFile, GivesOneMessageWithTheReasonAnEmptySetAndKeepsTheFileAsBackup) {
    // The text is 21 + 26 + 10 = 57 characters on one line, the position named in the reason
    // below; a change to one has to be followed in the other.
    QByteArray damaged = "<?xml version=\"1.0\"?><DATAPACKET Version=\"2.0\"><METADATA>";
    QString reason = U("データパケットが壊れています: 1 行 57 桁でファイルが途中で終わっています");
    if (GetParam() == 1) {
        FieldDef f;
        f.name = QStringLiteral("code");
        damaged = DataPacket::Write({f}, {{FieldValue(qint32(5))}});
        reason = U("CDSUchiNewE: 索引のフィールド 'No' が見つかりません");
    }
    const QString path = folder().writeFile(QStringLiteral("Vam_Work/UchiNew_Den.xml"), damaged);
    // With a .bak already there the new backup has to take another name, .bak2, and the older one
    // must stay as it was.
    folder().writeFile(QStringLiteral("Vam_Work/UchiNew_Den.xml.bak"), "an older backup");
    startProgram();

    ASSERT_EQ(services().messages.Shown().size(), 1u);
    const MessageRequest& shown = services().messages.Shown().front();
    const QString head = QStringLiteral("\"") + QDir::toNativeSeparators(path) +
                         U("\" 内訳ﾌｧｲﾙの読込みに失敗しました｡\r\n") + reason;
    const QString tail =
        U("\r\n\r\n  元のﾌｧｲﾙは \"") + QDir::toNativeSeparators(path) + U(".bak2\" として残しました｡");
    EXPECT_TRUE(shown.text.startsWith(head) && shown.text.endsWith(tail)) << shown.text.toStdString();
    EXPECT_EQ(shown.text.count(path), 2); // the path is not repeated by the reason
    EXPECT_EQ(shown.icon, MsgIcon::Confirmation);
    EXPECT_EQ(shown.buttons, QList<MsgButton>{MsgButton::OK});
    EXPECT_EQ(TestFolder::readFile(path + QStringLiteral(".bak2")), damaged);
    EXPECT_EQ(TestFolder::readFile(path + QStringLiteral(".bak")), QByteArray("an older backup"));
    EXPECT_TRUE(dm1().CDSUchiNewE.Active());
    EXPECT_EQ(dm1().CDSUchiNewE.RecordCount(), 0);
    // The empty set must still have the full layout: the 13 stored fields and two more that are
    // not written to the file.
    EXPECT_EQ(dm1().CDSUchiNewE.FieldCount(), 15);

    // The exit writes an empty packet over the damaged file, so the .bak2 copy is what preserves
    // the damaged contents.
    dm1().DataModuleDestroy();
    ExpectEmptyBreakdownPacket(TestFolder::readFile(path));
}

INSTANTIATE_TEST_SUITE_P(NotAPacketOrOtherFields, DamagedBreakdownFile, ::testing::Values(0, 1));

// Unlike a breakdown file, UchiWork.xml is rebuilt without telling the user. Its bytes are read
// before DataModuleDestroy is called, so the valid empty packet was written by the start and not
// by the exit.
TEST_F(DataModuleStartWithFiles, DamagedWorkFileIsReplacedWithoutAMessage) {
    folder().writeFile(QStringLiteral("Vam_Work/UchiWork.xml"), "not a packet");
    startProgram();
    EXPECT_TRUE(services().messages.Shown().empty());
    EXPECT_EQ(dm1().cdsWork.RecordCount(), 0);
    ExpectEmptyBreakdownPacket(TestFolder::readFile(workPath(QStringLiteral("UchiWork.xml"))));
}

TEST_F(DataModuleStartWithFiles, ProjectOnTheCommandLineOpensAfterTheRateGridsAreFilled) {
    using namespace handmade;
    const QString path = folder().writeFile(
        QStringLiteral("sample.vam"),
        Block(Head() << Item(QStringLiteral("Label2"), Text(QStringLiteral("起動時の物件")), 0)
                     << Item(QStringLiteral("gEt_HoMen"), Int(2500))) +
            Block({}));
    // A failure during the start goes to ApplicationEvents1Exception, so an error in opening the
    // project would appear among the messages.
    exceptionsink::SetHandler(
        [this](const QString& message, const QString&) { fm1().ApplicationEvents1Exception(message); });
    startProgram(path);
    // The handler captures this, so it is removed before the test object goes, and ahead of the
    // ASSERT below, which can leave the function early.
    exceptionsink::SetHandler(nullptr);
    // The file holds no rate grid: the one filled at start stays.
    EXPECT_EQ(fm1().MOGrid81.Cells(0, 1), QStringLiteral("10503"));
    EXPECT_TRUE(fm1().ProjectOpened);
    EXPECT_EQ(fm1().Label2.Caption(), QStringLiteral("起動時の物件"));
    EXPECT_EQ(fm1().gEt_HoMen, 2500);
    // Guards the back() call that follows, which is undefined on an empty list. The last message
    // is the one compared, so others may come before it.
    ASSERT_FALSE(services().messages.Shown().empty());
    EXPECT_EQ(services().messages.Shown().back().text, QStringLiteral("ファイルを、オープンしました。"));
    EXPECT_FALSE(services().application.QuitRequested());
}

// A master that is missing or unreadable leaves the start with a failure named after the master,
// which the application-wide handler reports with the material-file text before ending.
class MasterFailure : public DataModuleStartWithFiles,
                      public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(MasterFailure, EndsTheProgramWithTheMaterialFileMessage) {
    const auto [file, name] = GetParam();
    // ZaiDatE.damaged is a marker and not a file name: ZaiDatE.xml is then overwritten with an
    // element that is never closed. The other names are files to delete, so missing and unreadable
    // masters run through one test.
    if (QString::fromLatin1(file).endsWith(QStringLiteral(".damaged")))
        folder().writeFile(QStringLiteral("Vam_Data/ZaiDatE.xml"), "<DATAPACKET>");
    else
        QFile::remove(dataPath(QString::fromLatin1(file)));
    // Set before startProgram because the failure arises inside it.
    exceptionsink::SetHandler(
        [this](const QString& message, const QString&) { fm1().ApplicationEvents1Exception(message); });
    startProgram(); // the failing step reaches the handler, as at the program's start
    exceptionsink::SetHandler(nullptr);

    ASSERT_EQ(services().messages.Shown().size(), 1u);
    const QString text = services().messages.Shown().front().text;
    // The name of the master stands right after the first line and tells which one failed, as
    // CDSetNewE does for ZaiDatE.xml. The reason between it and the closing line is not compared.
    EXPECT_TRUE(text.startsWith(U("材料ﾌｧｲﾙの一部､又は全ての読込みに失敗しました｡\r\n") +
                                QString::fromLatin1(name) + QStringLiteral(": ")))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(U("\r\nQX_vam を終了します｡")));
    // The message alone is not enough: the program must also ask to quit, with an exit code other
    // than 0, so that a caller can tell the failure from a normal end.
    EXPECT_TRUE(services().application.QuitRequested());
    EXPECT_NE(services().application.ExitCode(), 0);
}

// Both masters are tested as missing; the damaged case is run for CDSetNewE.
INSTANTIATE_TEST_SUITE_P(MissingOrDamaged, MasterFailure,
                         ::testing::Values(std::make_pair("ZaiDatM.xml", "CDSetNewM"),
                                           std::make_pair("ZaiDatE.xml", "CDSetNewE"),
                                           std::make_pair("ZaiDatE.damaged", "CDSetNewE")));

} // namespace
