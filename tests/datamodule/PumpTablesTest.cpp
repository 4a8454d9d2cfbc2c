// The pump performance tables of Vam_Data: what a line gives, what is refused with its line number,
// and what the program does at start with a file it cannot use.
#include "datamodule/PumpTables.h"

#include "platform/ByteText.h"
#include "platform/FileBytes.h"
#include "support/ProgramFixture.h"
#include "support/SpecialFiles.h"
#include "support/TestFolder.h"
#include "trades/sanitary/WaterPumpSelection.h"

#include <QDir>
#include <QFile>

#include <new>
#include <stdexcept>

namespace {

// Takes the pump tables through three layers: ReadPumpTable turns bytes into models or an error
// text, ReadPumpTableFile puts a size limit before it, and GuardedPumpTableRead turns exceptions
// into such a text. The later tests change files in the data folder, then call startProgram and
// look at the messages and at dm1().PumpModels(); the change has to come first, as the tables are
// read during the start. A file is taken or refused as a whole, and a refusal leaves the other
// tables alone. Bytes encodes a literal as CP932, the encoding the tables are read in.
QByteArray Bytes(const char* utf8) {
    return cp932::Encode(QString::fromUtf8(utf8));
}

constexpr const char* kWindowedHeader = "code,hmin,hmax,qmin,qmax,h2min,h2max,q2min,q2max,a,b,c\n";

// The input also shows what the reader puts up with: CR LF ends, a remark before the heading, CODE
// in capitals, a blank after a comma and an empty line.
TEST(PumpTablesTest, LinesGiveModelsInTheirOrderAndAModelLeftOutHasNoData) {
    PumpModelTables t;
    QString error;
    ASSERT_TRUE(ReadPumpTable(PumpTableKind::Booster,
                              Bytes("# 見本\r\n"
                                    "CODE, hmin,hmax,qmin,qmax,h2min,h2max,q2min,q2max,a,b,c\r\n"
                                    "\r\n"
                                    "18052,3,25,3,45,3,25,45,78,-0.005084,0.407172,16.973\r\n"
                                    "18053\r\n"
                                    "18194,38,76,560,720,38,76,720,930,-1.209e-4,0.113736,56.774\r\n"),
                              t, error))
        << qPrintable(error);
    // The list has its full length whatever the file holds: 21 places in a fixed order that is not
    // numeric, 18052 at 0, 18051 at 1, 18053 at 2 and 18194 at 20. A line fills the place of its
    // code.
    ASSERT_EQ(t.water.booster.size(), 21u);
    const WaterPumpModel& first = t.water.booster[0];
    EXPECT_TRUE(first.hasData);
    EXPECT_EQ((std::vector<int>{first.hMin, first.hMax, first.qMin, first.qMax, first.h2Min, first.h2Max,
                                first.q2Min, first.q2Max}),
              (std::vector<int>{3, 25, 3, 45, 3, 25, 45, 78}));
    EXPECT_EQ((std::vector<double>{first.a, first.b, first.c}),
              (std::vector<double>{-0.005084, 0.407172, 16.973}));
    EXPECT_FALSE(t.water.booster[1].hasData); // 18051 left out
    EXPECT_FALSE(t.water.booster[2].hasData); // 18053 by its code alone
    EXPECT_TRUE(t.water.booster[20].hasData);
    // The file writes this as -1.209e-4, so exponents are read too.
    EXPECT_DOUBLE_EQ(t.water.booster[20].a, -0.0001209);
    // The search passes over the models without data.
    const PumpPick pick = SelectBoosterPumpModel(600, 60, t.water);
    // 600 lies in the 560 to 720 and 60 in the 38 to 76 of model 18194. Model 18052 has data as
    // well, but its ranges end at 78 and 25.
    EXPECT_EQ(pick.code, 18194);
    // The 21 models less the two with data, 18052 and 18194. A model that has data but does not
    // fit is not counted as skipped.
    EXPECT_EQ(pick.skipped.size(), 19u);

    // Fire lines: empty lower lines are absent, a line without curves has no data; 21491 twice.
    ASSERT_TRUE(ReadPumpTable(PumpTableKind::Fire,
                              Bytes("place,code,qmin,qmax,hmin,ua,ub,uc,la,lb,ea,eb\n"
                                    "0,18548,800,1150,45,,-0.0339,86.03,-0.013,57.828,,\n"
                                    "1,21472,800,1100,,-0.00009,0.1366,6.38,-0.0142,59.174,,\n"
                                    "1,21491,1800,2650,0,,,,,,,\n"
                                    "1,21491,1700,1800,0,,-0.01,80,,,0.01,20\n"),
                              t, error))
        << qPrintable(error);
    // The first column chooses the list, 0 for lowest and 1 for roof; the code then finds the
    // place in it.
    const FirePumpModel& band = t.fire.lowest[36];
    EXPECT_EQ(band.code, 18548);
    EXPECT_TRUE(band.hasData && band.hasLower && !band.hasExtra);
    // The empty ua reads as 0 and does not make the line faulty, because ub and uc are there.
    EXPECT_EQ((std::vector<double>{band.ua, band.ub, band.uc, band.la, band.lb}),
              (std::vector<double>{0, -0.0339, 86.03, -0.013, 57.828}));
    EXPECT_DOUBLE_EQ(t.fire.roof[13].ua, -0.00009);
    // Code 21491 stands twice in the roof list, at 29 and 30, and its two lines fill these places
    // in turn. A repeated code is therefore no fault here, while in the booster table it is.
    EXPECT_FALSE(t.fire.roof[29].hasData);
    // The ranges of a line without curves are still stored, so hasData has to be asked before a
    // model is used.
    EXPECT_EQ(t.fire.roof[29].qMax, 2650);
    // This line has no la and lb but has ea and eb: the two optional pairs do not depend on each
    // other.
    EXPECT_TRUE(t.fire.roof[30].hasData && t.fire.roof[30].hasExtra);
    EXPECT_FALSE(t.fire.lowest[0].hasData);
    // The booster models read before stay: each file fills its own lists.
    EXPECT_TRUE(t.water.booster[0].hasData);
}

TEST(PumpTablesTest, AFaultyFileIsRefusedWithItsLineAndChangesNothing) {
    const struct {
        PumpTableKind kind;
        const char* text;
        // In the two order cases, 18052 after 18051 is refused because 18052 comes first in the
        // selection order, and 18052 twice gives the same message. In the last case la is given
        // without lb: half a pair is a fault, while an empty pair only means that the line is
        // absent.
        const char* error;
    } cases[] = {
        {PumpTableKind::Booster, "", "見出し行がありません｡"},
        {PumpTableKind::Booster, "# only a remark\ncode,hmin\n",
         "2 行目: 見出し行が code,hmin,hmax,qmin,qmax,h2min,h2max,q2min,q2max,a,b,c ではありません｡"},
        {PumpTableKind::Booster, "18052,3,25,3,45,3,25,45,78,0,0,1\n",
         "1 行目: 見出し行が code,hmin,hmax,qmin,qmax,h2min,h2max,q2min,q2max,a,b,c ではありません｡"},
        {PumpTableKind::Booster, "code,hmin,hmax,qmin,qmax,h2min,h2max,q2min,q2max,a,b,c\n18052,3,25\n",
         "2 行目: 項目数が 3 です (12 項目か､機種ｺｰﾄﾞのみ)｡"},
        {PumpTableKind::Booster,
         "code,hmin,hmax,qmin,qmax,h2min,h2max,q2min,q2max,a,b,c\n18052,3,25,3,45,3,25,45,78,x,0,1\n",
         "2 行目: a が数値ではありません｡"},
        {PumpTableKind::Booster,
         "code,hmin,hmax,qmin,qmax,h2min,h2max,q2min,q2max,a,b,c\n18052,3,25,-3,45,3,25,45,78,0,0,1\n",
         "2 行目: qmin が 0～65535 の整数ではありません｡"},
        {PumpTableKind::Booster,
         "code,hmin,hmax,qmin,qmax,h2min,h2max,q2min,q2max,a,b,c\n18052,3,25,3,45,3,25,45,78,0,0,inf\n",
         "2 行目: c が数値ではありません｡"},
        {PumpTableKind::Booster,
         "code,hmin,hmax,qmin,qmax,h2min,h2max,q2min,q2max,a,b,c\n18052,30,25,3,45,3,25,45,78,0,0,1\n",
         "2 行目: hmin が hmax より大きくなっています｡"},
        {PumpTableKind::Booster, "code,hmin,hmax,qmin,qmax,h2min,h2max,q2min,q2max,a,b,c\n18051\n18052\n",
         "3 行目: 機種 18052 が重複しているか､選定の順に並んでいません｡"},
        {PumpTableKind::Booster, "code,hmin,hmax,qmin,qmax,h2min,h2max,q2min,q2max,a,b,c\n18052\n18052\n",
         "3 行目: 機種 18052 が重複しているか､選定の順に並んでいません｡"},
        {PumpTableKind::Booster, "code,hmin,hmax,qmin,qmax,h2min,h2max,q2min,q2max,a,b,c\n18271\n",
         "2 行目: 機種 18271 はこの表の機種ではありません｡"},
        {PumpTableKind::Lift, "code,hmin,hmax,qmax,slope,intercept\n17901,7,19,0,-50.658,24.763\n",
         "2 行目: qmax が 0 以下です｡"},
        {PumpTableKind::Fire,
         "place,code,qmin,qmax,hmin,ua,ub,uc,la,lb,ea,eb\n2,18511,70,150,0,,-0.0607,49.343,,,,\n",
         "2 行目: place は 0 (最下階) か 1 (屋上階) です｡"},
        {PumpTableKind::Fire, "place,code,qmin,qmax,hmin,ua,ub,uc,la,lb,ea,eb\n1,18511\n",
         "2 行目: 機種 18511 はこの表の機種ではありません｡"},
        {PumpTableKind::Fire,
         "place,code,qmin,qmax,hmin,ua,ub,uc,la,lb,ea,eb\n0,18548,800,1150,45,,-0.0339,86.03,-0.013,,,\n",
         "2 行目: lb が数値ではありません｡"},
    };
    for (const auto& c : cases) {
        PumpModelTables t;
        // Set by hand on a fresh table, so that a reader which cleared or replaced the models
        // before it found the fault would be noticed.
        t.water.booster[0].hasData = true; // what was there before
        QString error;
        EXPECT_FALSE(ReadPumpTable(c.kind, QByteArray(c.text), t, error)) << c.text;
        EXPECT_EQ(error, QString::fromUtf8(c.error)) << c.text;
        EXPECT_TRUE(t.water.booster[0].hasData) << c.text;
    }
    PumpModelTables t;
    QString error;
    // 0x81 opens a two-byte character in Shift_JIS, and a line break cannot be its second byte.
    // The text is refused even though the byte stands in a remark, and the message names no line.
    EXPECT_FALSE(ReadPumpTable(PumpTableKind::Lift,
                               QByteArray("code,hmin,hmax,qmax,slope,intercept\n#\x81\n"), t, error));
    EXPECT_EQ(error, QStringLiteral("文字ｺｰﾄﾞ (Shift_JIS) として読めない文字があります｡"));
}

// The limit is passed as the last argument, so a small table can stand just at it and just above
// it. The call for the missing file leaves it out and takes the default.
TEST(PumpTablesTest, AFileAboveTheSizeLimitIsRefusedBeforeItIsRead) {
    TestFolder folder;
    const QByteArray table = "code,hmin,hmax,qmax,slope,intercept\n17901,7,19,0.2,-50.658,24.763\n";
    const QString path = folder.writeFile(QStringLiteral("PumpLift.csv"), table);
    PumpModelTables t;
    QString error;
    // A file of the limit's size is read.
    ASSERT_TRUE(ReadPumpTableFile(PumpTableKind::Lift, path, t, error, table.size())) << qPrintable(error);
    EXPECT_TRUE(t.water.lift.front().hasData);
    // One byte more is refused, and what was read before stays.
    EXPECT_FALSE(ReadPumpTableFile(PumpTableKind::Lift, path, t, error, table.size() - 1));
    EXPECT_EQ(error, QStringLiteral("ﾌｧｲﾙが大き過ぎます (66 ﾊﾞｲﾄ､上限 65 ﾊﾞｲﾄ)｡"));
    // The model comes from the first, accepted reading; the refused one must not have cleared it.
    EXPECT_TRUE(t.water.lift.front().hasData);
    // A missing file gives the reading's own reason.
    EXPECT_FALSE(
        ReadPumpTableFile(PumpTableKind::Lift, folder.filePath(QStringLiteral("none.csv")), t, error));
    EXPECT_EQ(error, QStringLiteral("ファイルがありません｡"));
}

// The guard takes a callable that returns its error text. The throwing lambdas need their written
// return type, since a body that only throws would be deduced as void.
TEST(PumpTablesTest, AReadingThatFailsByAnExceptionGivesTheReason) {
    // bad_alloc is itself a std::exception, so it has to be told apart before the general case, or
    // this message would never appear.
    EXPECT_EQ(GuardedPumpTableRead([]() -> QString { throw std::bad_alloc(); }),
              QStringLiteral("読込み中にﾒﾓﾘが足りなくなりました｡"));
    EXPECT_EQ(GuardedPumpTableRead([]() -> QString { throw std::runtime_error("stream error"); }),
              QStringLiteral("読込み中にｴﾗｰが発生しました: stream error"));
    // An int carries no what(), so the message has to do without a reason.
    EXPECT_EQ(GuardedPumpTableRead([]() -> QString { throw 1; }),
              QStringLiteral("読込み中にｴﾗｰが発生しました｡"));
    // Without an exception the callable's own text comes back unchanged, with nothing put before
    // it.
    EXPECT_EQ(GuardedPumpTableRead([] { return QStringLiteral("3 行目: ..."); }),
              QStringLiteral("3 行目: ..."));
    EXPECT_EQ(GuardedPumpTableRead([] { return QString(); }), QString());
}

class PumpTablesStartTest : public StartedProgramFixture {
protected:
    // The tests call startProgram themselves, after they have put their files into the data
    // folder.
    PumpTablesStartTest() : StartedProgramFixture(false) {}
    // The booster table and one fire table refused: their models have no data, and the other three
    // tables are read as shipped, so the selections they serve still choose.
    void ExpectOnlyTheRefusedTablesLackData(const std::vector<FirePumpModel>& refusedFire) {
        const PumpModelTables& t = dm1().PumpModels();
        for (const WaterPumpModel& m : t.water.booster)
            EXPECT_FALSE(m.hasData) << m.code;
        // One fire file fills two lists, lowest and roof. The caller passes the one to be checked.
        for (const FirePumpModel& m : refusedFire)
            EXPECT_FALSE(m.hasData) << m.code;
        // Each of these three choices needs models with data in its own list, so a refusal that
        // spread to another table would change the code chosen.
        EXPECT_EQ(SelectParallelPumpModel(150, 19, t.water).code, 18271);
        EXPECT_EQ(SelectUnitCtrlPumpModel(150, 50, t.water).code, 18331);
        EXPECT_EQ(SelectLiftPumpModel(200, 14, t.water).code, 17901);
    }
};

TEST_F(PumpTablesStartTest, AFileRefusedAtStartIsReportedAndItsModelsHaveNoData) {
    // A user's booster table with a typing error on its fourth line; the parallel table is gone.
    filebytes::Write(dataPath(QStringLiteral("PumpBooster.csv")),
                     QByteArray(kWindowedHeader) + "18052,3,25,3,45,3,25,45,78,-0.005084,0.407172,16.973\n\n"
                                                   "18051,3,38,3,60,3,38,60,90,-0.0105,1.225,2.3.1\n");
    QFile::remove(dataPath(QStringLiteral("PumpParallel.csv")));
    startProgram();
    const QStringList messages = services().messages.Texts();
    // The list is indexed below, so a missing message has to end the test here.
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(
        messages[0],
        QStringLiteral("ﾎﾟﾝﾌﾟ性能ﾃﾞｰﾀ PumpBooster.csv を読込めません｡\n4 行目: c が数値ではありません｡\n"
                       "この表の機種は性能ﾃﾞｰﾀ未登録として選定から外します｡"));
    // Only the first line of the message is compared. The reason for a missing file is checked in
    // the size limit test.
    EXPECT_TRUE(messages[1].startsWith(QStringLiteral("ﾎﾟﾝﾌﾟ性能ﾃﾞｰﾀ PumpParallel.csv を読込めません｡\n")));
    // This includes 18052, whose own line was correct: one bad line takes the data from the whole
    // table.
    for (const WaterPumpModel& m : dm1().PumpModels().water.booster)
        EXPECT_FALSE(m.hasData) << m.code;
    // The other tables are read as shipped.
    EXPECT_TRUE(dm1().PumpModels().water.unitCtrl.front().hasData);
    EXPECT_TRUE(dm1().PumpModels().fire.roof.back().hasData);
}

TEST_F(PumpTablesStartTest, ATableTooLargeOrUnreadableIsRefusedAndTheOtherTablesLoad) {
    // A booster table with a single line just over the limit, and a folder where the fire table
    // belongs.
    QByteArray huge = QByteArray(kWindowedHeader) + "#";
    // Heading and # make 56 bytes, so 1,048,521 are added to reach 1,048,577, one above the limit.
    // The line is a remark, so its content gives no other ground for a refusal.
    huge.append(QByteArray(kPumpTableMaxBytes + 1 - huge.size(), 'x'));
    filebytes::Write(dataPath(QStringLiteral("PumpBooster.csv")), huge);
    // The shipped file has to go first, because mkpath cannot make a folder where a file of that
    // name stands.
    QFile::remove(dataPath(QStringLiteral("PumpFire.csv")));
    ASSERT_TRUE(QDir().mkpath(dataPath(QStringLiteral("PumpFire.csv"))));
    startProgram();
    // The whole list is compared, so a third message or another order, booster before fire, would
    // fail too.
    EXPECT_EQ(services().messages.Texts(),
              (QStringList{QStringLiteral("ﾎﾟﾝﾌﾟ性能ﾃﾞｰﾀ PumpBooster.csv を読込めません｡\n"
                                          "ﾌｧｲﾙが大き過ぎます (1,048,577 ﾊﾞｲﾄ､上限 1,048,576 ﾊﾞｲﾄ)｡\n"
                                          "この表の機種は性能ﾃﾞｰﾀ未登録として選定から外します｡"),
                           QStringLiteral("ﾎﾟﾝﾌﾟ性能ﾃﾞｰﾀ PumpFire.csv を読込めません｡\nフォルダです｡\n"
                                          "この表の機種は性能ﾃﾞｰﾀ未登録として選定から外します｡")}));
    ExpectOnlyTheRefusedTablesLackData(dm1().PumpModels().fire.lowest);
}

TEST_F(PumpTablesStartTest, APipeOrADeviceInATablesPlaceIsRefusedAtOnceAndTheOtherTablesLoad) {
    // A pipe without a writer would hold the start up for ever, /dev/zero would be read until the
    // memory runs out.
    ASSERT_TRUE(PutSpecialFile(dataPath(QStringLiteral("PumpBooster.csv")), SpecialFile::Pipe));
    ASSERT_TRUE(PutSpecialFile(dataPath(QStringLiteral("PumpFire.csv")), SpecialFile::DeviceLink));
    {
        // The inner block ends the guard right after the start, so the time of the checks below
        // does not count towards the 30 seconds.
        const HangGuard guard(std::chrono::seconds(30), "the start with a pipe and a device as pump tables");
        startProgram();
    }
    EXPECT_EQ(services().messages.Texts(),
              (QStringList{QStringLiteral("ﾎﾟﾝﾌﾟ性能ﾃﾞｰﾀ PumpBooster.csv を読込めません｡\n"
                                          "ファイルではなく名前付きパイプです｡\n"
                                          "この表の機種は性能ﾃﾞｰﾀ未登録として選定から外します｡"),
                           QStringLiteral("ﾎﾟﾝﾌﾟ性能ﾃﾞｰﾀ PumpFire.csv を読込めません｡\n"
                                          "ファイルではなくデバイスです｡\n"
                                          "この表の機種は性能ﾃﾞｰﾀ未登録として選定から外します｡")}));
    // Looks at the roof list of the same refused file; the test before looks at the lowest one.
    ExpectOnlyTheRefusedTablesLackData(dm1().PumpModels().fire.roof);
}

} // namespace
