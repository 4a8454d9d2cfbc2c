/*
 * Runs the main window through its life: reading the ini at creation, showing, resizing, asking at
 * close, writing the ini at exit, restarting for another building use and opening or saving
 * projects. The fixtures differ in when the program starts: on ProgramFixture the test calls
 * FormCreate itself, while StartedProgramFixture starts it unless it is given false, and then the
 * test prepares its files and calls startProgram. Message boxes, file dialogs, waits and program
 * starts go to recording services, so an answer or a path is queued before the action and the
 * record is read after it. The ini in the test folder carries state from one start to the next.
 */
#include "support/HandMadeProject.h"
#include "support/ProgramFixture.h"
#include "support/ReadOnlyFolder.h"

#include "platform/ByteText.h"
#include "platform/Errors.h"

#include <QDir>
#include <QFile>

namespace {

QString U(const char* s) {
    return QString::fromUtf8(s);
}

class MainWindowLifecycle : public ProgramFixture {
protected:
    // The bytes are compared undecoded, so that code page, line ends and key order count as well.
    QByteArray iniBytes() { return TestFolder::readFile(fm1().IniPath()); }
    // Needs at least one message on record; where the number matters, the tests check it first.
    const MessageRequest& lastMessage() { return services().messages.Shown().back(); }
};

TEST_F(MainWindowLifecycle, FirstStartTakesTheDesignDefaultsAndExitWritesTheSevenKeys) {
    ASSERT_FALSE(QFile::exists(fm1().IniPath()));
    fm1().FormCreate();
    // The file exists as soon as the window is created, before any setting is written to it at
    // exit.
    EXPECT_TRUE(QFile::exists(fm1().IniPath()));
    EXPECT_EQ(fm1().Top, 97);
    EXPECT_EQ(fm1().Left, 25);
    EXPECT_EQ(fm1().Height, 770);
    EXPECT_EQ(fm1().Width, 1075);
    EXPECT_FALSE(fm1().Maximized);
    EXPECT_EQ(fm1().Panel_yoto.Caption(), U("【集合住宅】"));
    EXPECT_EQ(fm1().gYotoIdx, 0);
    EXPECT_FALSE(fm1().WizTb1.TabsVisible());

    // One value is changed after the start, so the expected Left=120 can only come from the
    // window's state at exit and not from the defaults.
    fm1().Left = 120;
    fm1().FormDestroy();
    const QByteArray expected =
        cp932::Encode(U("[Form]\r\nTop=97\r\nLeft=120\r\nHeight=770\r\nWidth=1075\r\nInitMax=0\r\n\r\n"
                        "[Yoto]\r\nCap=【集合住宅】\r\nTag=0\r\n\r\n"));
    EXPECT_EQ(iniBytes(), expected);
}

TEST_F(MainWindowLifecycle, WindowPlacementAndBuildingUseComeBackFromTheIni) {
    // The file must be in place before FormCreate, which reads it. It has no blank line between
    // the sections, unlike the file the program writes, and is read all the same.
    folder().writeFile(
        QStringLiteral("QX_vam.ini"),
        cp932::Encode(U("[Form]\r\nTop=10\r\nLeft=20\r\nHeight=600\r\nWidth=900\r\nInitMax=1\r\n"
                        "[Yoto]\r\nCap=【事務所】\r\nTag=1\r\n")));
    fm1().FormCreate();
    EXPECT_EQ(fm1().Top, 10);
    EXPECT_EQ(fm1().Width, 900);
    EXPECT_TRUE(fm1().Maximized);
    EXPECT_EQ(fm1().Panel_yoto.Caption(), U("【事務所】"));
    EXPECT_EQ(fm1().Panel_yoto.Tag(), 1);
    EXPECT_EQ(fm1().gYotoIdx, 1);
    // The use has to reach the data module too, not just the panel and gYotoIdx.
    EXPECT_EQ(dm1().GetYotoKind(), 1);
}

class ProjectDialogsAtStart : public StartedProgramFixture {};

// An ini file with one byte that is no code page 932 text: the start goes on from the defaults,
// the file is kept byte for byte under a backup name with its settings (the support page too), and
// a message says so, before the project named on the command line opens (whose progress takes the
// status bar); at exit a fresh file takes the settings of the session.
class IniAtStart : public StartedProgramFixture {
protected:
    // False holds the start back, so that a test can write the ini and the project before it calls
    // startProgram.
    IniAtStart() : StartedProgramFixture(false) {}
};

TEST_F(IniAtStart, AFileWithAStrayByteIsKeptToldInAMessageAndTheStartTakesTheDefaults) {
    // 0x82 opens a two-byte character in code page 932, and the carriage return after it cannot
    // complete one. The byte stands in a comment line at the end, so even damage outside the
    // settings makes the whole file count as unreadable.
    const QByteArray damaged =
        cp932::Encode(
            U("[Form]\r\nTop=10\r\nLeft=20\r\nHeight=600\r\nWidth=900\r\nInitMax=1\r\n\r\n"
              "[Yoto]\r\nCap=【事務所】\r\nTag=1\r\n\r\n[Help]\r\nURL=http://support.example/\r\n")) +
        QByteArray("; \x82\r\n");
    const QString ini = folder().writeFile(QStringLiteral("QX_vam.ini"), damaged);
    const QString project = folder().writeFile(QStringLiteral("start.vam"),
                                               handmade::Block(handmade::Head()) + handmade::Block({}));
    startProgram(project);

    EXPECT_EQ(TestFolder::readFile(ini + QStringLiteral(".bak")), damaged);
    const auto& shown = services().messages.Shown();
    // The order matters as well as the number: the ini warning comes first, the report on the
    // opened project second.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text,
              U("設定ファイル ") + ini +
                  U(" を読込めません。\r\n文字ｺｰﾄﾞが正しくありません。\r\n\r\n既定の設定で起動します。"
                    "元のﾌｧｲﾙは ") +
                  ini + U(".bak として残しました。"));
    EXPECT_EQ(shown[0].icon, MsgIcon::Warning);
    EXPECT_EQ(shown[0].buttons, QList<MsgButton>{MsgButton::OK});
    EXPECT_EQ(shown[1].text, U("ファイルを、オープンしました。"));
    EXPECT_EQ(fm1().Top, 97);
    EXPECT_EQ(fm1().Width, 1075);
    EXPECT_FALSE(fm1().Maximized);
    EXPECT_EQ(fm1().Panel_yoto.Caption(), U("【集合住宅】"));
    EXPECT_EQ(fm1().gYotoIdx, 0);
    // The support address of the damaged file is not taken over either; it survives in the backup
    // alone.
    EXPECT_EQ(fm1().SupportUrl(), QString());
    EXPECT_TRUE(QFile::exists(ini) && TestFolder::readFile(ini).isEmpty()); // new, as on a first start

    // The exit must write the new ini without touching the backup. Top=97 is the session's value,
    // where the damaged file had 10.
    fm1().FormDestroy();
    EXPECT_EQ(TestFolder::readFile(ini + QStringLiteral(".bak")), damaged);
    EXPECT_TRUE(TestFolder::readFile(ini).startsWith("[Form]\r\nTop=97\r\n"));
}

// An ini whose building use is none the program offers (no sample property, no screens): the
// program starts in the apartment house, says so once, and the file takes the use it runs in.
class IniWithAnUnofferedUse : public StartedProgramFixture,
                              public ::testing::WithParamInterface<const char*> {
protected:
    IniWithAnUnofferedUse() : StartedProgramFixture(false) {}
};

TEST_P(IniWithAnUnofferedUse, StartsInTheDefaultUseSaysSoOnceAndWritesTheValidUseBack) {
    const QString tag = QString::fromUtf8(GetParam());
    // The caption names the office while the Tag names no offered use. The start goes by the Tag,
    // so the caption must not bring the office up.
    const QString ini = folder().writeFile(
        QStringLiteral("QX_vam.ini"),
        cp932::Encode(U("[Form]\r\nTop=10\r\n\r\n[Yoto]\r\nCap=【事務所】\r\nTag=") + tag + U("\r\n\r\n")));
    startProgram();

    // The message quotes the Tag as it stands in the file, which is why the parameter is a text:
    // "abc" has to appear unchanged too.
    EXPECT_EQ(services().messages.Texts(),
              QStringList{U("設定ファイル ") + ini + U(" の建物用途 ( Tag=") + tag +
                          U(" ) は、選べる建物用途ではありません｡\r\n\r\n『 集合住宅 』で起動します｡")});
    EXPECT_EQ(services().messages.Shown().front().icon, MsgIcon::Warning);
    EXPECT_EQ(fm1().Panel_yoto.Caption(), U("【集合住宅】"));
    EXPECT_EQ(fm1().Panel_yoto.Tag(), 0);
    EXPECT_EQ(fm1().gYotoIdx, 0);
    EXPECT_EQ(fm1().tmsCGrid0.Cells(1, 1), U("集合住宅")); // the sample property, not an empty outline
    EXPECT_EQ(fm1().Top, 10);                              // the rest of the file still counts

    fm1().FormDestroy();
    EXPECT_TRUE(
        TestFolder::readFile(ini).contains(cp932::Encode(U("[Yoto]\r\nCap=【集合住宅】\r\nTag=0\r\n"))));
    // The next start finds a valid use: nothing more is said.
    services().messages.Clear();
    fm1().FormCreate();
    EXPECT_TRUE(services().messages.Shown().empty());
    EXPECT_EQ(fm1().gYotoIdx, 0);
}

// Two numbers above the offered uses, a negative one and a text that is no number all have to end
// in the same default.
INSTANTIATE_TEST_SUITE_P(Tags, IniWithAnUnofferedUse, ::testing::Values("99", "3", "-1", "abc"));

// At exit the window has closed: an ini file that cannot be written is told in a message box.
TEST_F(MainWindowLifecycle, AnIniThatCannotBeWrittenAtExitIsToldInAMessage) {
    fm1().FormCreate();
    // Taken after FormCreate, which has created the file, and compared at the end: a failed write
    // must not cut or empty what is there.
    const QByteArray before = iniBytes();
    {
        // The inner block limits the lock to the exit itself, so the checks below run after it has
        // ended.
        const ReadOnlyFolder locked(folder().path());
        // Some accounts may write in spite of the folder's permissions. The failure cannot be
        // provoked there, so the test is skipped instead of failing.
        if (!locked.Effective()) GTEST_SKIP() << "this machine lets a read-only folder be written";
        fm1().FormDestroy();
    }
    ASSERT_EQ(services().messages.Shown().size(), 1u);
    EXPECT_TRUE(lastMessage().text.startsWith(U("設定ファイルを保存できませんでした｡\r\n\r\n設定ファイル ") +
                                              fm1().IniPath() + U(" に書込めません。")))
        << lastMessage().text.toStdString();
    EXPECT_EQ(lastMessage().icon, MsgIcon::Warning);
    EXPECT_EQ(iniBytes(), before);
}

TEST_F(MainWindowLifecycle, VersionLabelNumberAndWindowCaption) {
    fm1().FormCreate();
    EXPECT_EQ(fm1().Label_ver.Caption(), QStringLiteral("3.1.0"));
    // The number stands in two places, gVer and the label's Tag, and both have to agree with the
    // caption 3.1.0.
    EXPECT_EQ(fm1().gVer, 3100);
    EXPECT_EQ(fm1().Label_ver.Tag(), 3100);
    EXPECT_GE(fm1().gVer, 2200); // project files below 2200 are refused
    EXPECT_EQ(fm1().Caption, U("QX_vam 建築設備 試算ソフト     /v3.1.0 "));
}

TEST_F(MainWindowLifecycle, CloseQuestionDecidesAndDialogsStandAtTheWindowOffsets) {
    fm1().FormCreate();
    fm1().FormResize();
    EXPECT_EQ(fm1().DlgOffsetX, 403); // 1075 x 0.375 = 403.125
    // 288.75 becoming 289 shows that the product is rounded; the 403.125 above would give 403 by
    // cutting off as well.
    EXPECT_EQ(fm1().DlgOffsetY, 289); // 770 x 0.375 = 288.75
    // The master grids' header rows take up what their heights leave over of a row.
    fm1().MDBGrid1.SetDefaultRowHeight(24);
    fm1().MDBGrid1.SetHeight(250); // 10 rows and 10/24 of one: 24 + Trunc(10)
    fm1().MDBGrid2.SetDefaultRowHeight(24);
    fm1().MDBGrid2.SetHeight(240); // whole rows: the default height
    fm1().FormResize();
    EXPECT_EQ(fm1().MDBGrid1.HeaderRowHeight(), 34);
    EXPECT_EQ(fm1().MDBGrid2.HeaderRowHeight(), 24);
    // The flag starts as true so that Cancel has to clear it, and it is still false at the second
    // question so that Yes has to set it.
    bool canClose = true;
    services().messages.QueueAnswer(ModalResult::Cancel);
    fm1().FormCloseQuery(canClose);
    EXPECT_FALSE(canClose);
    EXPECT_EQ(
        lastMessage().text,
        U("試算システムを、終了します。\r\n（※ご注意!! 生成ファイルの保存等）\r\n\r\nよろしいですか？"));
    EXPECT_EQ(lastMessage().icon, MsgIcon::Confirmation);
    EXPECT_EQ(lastMessage().buttons, (QList<MsgButton>{MsgButton::Yes, MsgButton::Cancel}));
    // The box stands at the window's Left and Top plus the offsets, here 428 and 386. The offsets
    // come from FormResize, which therefore has to run before the question.
    EXPECT_EQ(lastMessage().position, QPoint(25 + 403, 97 + 289));
    services().messages.QueueAnswer(ModalResult::Yes);
    fm1().FormCloseQuery(canClose);
    EXPECT_TRUE(canClose);
}

TEST_F(MainWindowLifecycle, OnlyDatasetEngineAndMasterFailuresEndTheProgram) {
    fm1().FormCreate();
    // The failing routine's name stands at the very start of the text, and the message box puts
    // its own explanation before that text.
    fm1().ApplicationEvents1Exception(QStringLiteral("CDSetNewM: Vam_Data/ZaiDatM.xml を開けません"));
    ASSERT_EQ(services().messages.Shown().size(), 1u);
    EXPECT_EQ(lastMessage().text, U("材料ﾌｧｲﾙの一部､又は全ての読込みに失敗しました｡\r\nCDSetNewM: "
                                    "Vam_Data/ZaiDatM.xml を開けません\r\nQX_vam を終了します｡"));
    EXPECT_TRUE(services().application.quit);
    EXPECT_EQ(services().application.exitCode, 1); // the program did not do its work

    // Both values are reset so that the second failure has to set them itself.
    services().application.quit = false;
    services().application.exitCode = 0;
    fm1().ApplicationEvents1Exception(QStringLiteral("MIDAS.dll is missing"));
    EXPECT_EQ(lastMessage().text, U("MIDAS.dll is missing\rQX_vam を終了します｡"));
    EXPECT_TRUE(services().application.quit);
    EXPECT_EQ(services().application.exitCode, 1);

    // Past the ninth character the word does not count: the failure is not fatal, and the status
    // bar says that the operation did not complete instead of passing it over.
    services().application.quit = false;
    // In the text below MIDAS begins at the tenth character, just behind the part that is looked
    // at.
    services().messages.Clear();
    fm1().ApplicationEvents1Exception(QStringLiteral("Error in MIDAS layer"));
    EXPECT_TRUE(services().messages.Shown().empty());
    EXPECT_FALSE(services().application.quit);
    EXPECT_TRUE(fm1().StatusBar1.SimpleText().contains(QStringLiteral("Error in MIDAS layer")));
}

// From 1 to 90 the percentage is rounded up to the next ten, which gives the number of filled
// squares: 55 becomes 60 and six squares. 0 empties the bar at once; values above 90 and below 0
// empty it too, but after a wait of 50.
TEST_F(MainWindowLifecycle, ProgressTextsByRange) {
    struct Case {
        int percent;
        const char* text;
        bool waited;
    } cases[] = {
        {0, "", false},
        {1, "■□□□□□□□□□( 10 )％", false},
        {10, "■□□□□□□□□□( 10 )％", false},
        {11, "■■□□□□□□□□( 20 )％", false},
        {55, "■■■■■■□□□□( 60 )％", false},
        {90, "■■■■■■■■■□( 90 )％", false},
        {95, "", true},
        {100, "", true},
        {-3, "", true},
    };
    for (const auto& c : cases) {
        // The record of waits grows from call to call, so it is emptied before each case.
        services().waits.slept.clear();
        // The marker shows that an empty text was really set and not just left over from the case
        // before.
        fm1().StatusBar1.SetSimpleText(QStringLiteral("before"));
        fm1().ShowProgress(c.percent);
        EXPECT_EQ(fm1().StatusBar1.SimpleText(), U(c.text)) << c.percent;
        EXPECT_EQ(services().waits.slept, c.waited ? std::vector<int>{50} : std::vector<int>{}) << c.percent;
    }
}

TEST_F(MainWindowLifecycle, RestartWritesTheIniWithTheNewUseBeforeTheNewInstanceStarts) {
    fm1().FormCreate();
    QByteArray iniAtStart;
    // The ini is read at the very moment the new instance is started. Reading it afterwards would
    // not show whether it had been written in time.
    services().shell.onStart = [&](const FakeShell::Started&) { iniAtStart = iniBytes(); };
    fm1().RestartForBuildingUse(1);
    ASSERT_EQ(services().shell.StartedPrograms().size(), 1u);
    EXPECT_EQ(services().shell.StartedPrograms()[0].program, services().application.executablePath);
    EXPECT_TRUE(services().shell.StartedPrograms()[0].arguments.isEmpty());
    // The caption is still the old use's; the new instance sets its own from the Tag.
    EXPECT_TRUE(iniAtStart.contains(cp932::Encode(U("Cap=【集合住宅】\r\nTag=1\r\n"))));
    EXPECT_EQ(services().waits.slept, std::vector<int>{4000});
    // A restart is a normal end and leaves with 0, unlike the fatal failures, which set exit code
    // 1.
    EXPECT_EQ(services().application.terminated, std::vector<int>{0});
}

// In a program folder that cannot be written the ini would keep the old use, and the new instance
// would ask for the same restart again: the project of the other use is not opened, nothing is
// started, and the program stays as it was.
TEST_F(ProjectDialogsAtStart, AProjectOfAnotherUseStartsNoInstanceWhenTheIniCannotTakeTheUse) {
    // The project belongs to use 1 while the program runs in use 0, which is what leads to the
    // restart question. It is written before the folder is locked.
    const QString project = folder().writeFile(
        QStringLiteral("office.vam"),
        handmade::Block(handmade::Head(2200, 1, QStringLiteral("【事務所】"))) + handmade::Block({}));
    const QByteArray iniBefore = TestFolder::readFile(fm1().IniPath());
    // Drops what the start may have said, so that the three texts counted below belong to the
    // opening alone.
    services().messages.Clear();
    {
        const ReadOnlyFolder locked(folder().path());
        if (!locked.Effective()) GTEST_SKIP() << "this machine lets a read-only folder be written";
        // Path and answer must be queued before the click, because the dialogs are answered while
        // the click is being handled.
        services().files.QueuePath(project);
        services().messages.QueueAnswer(ModalResult::Yes);
        fm1().FileOpen1.Click();
    }
    EXPECT_TRUE(services().shell.StartedPrograms().empty());
    EXPECT_TRUE(services().application.terminated.empty());
    const QStringList texts = services().messages.Texts();
    // In order: the question about the restart, the ini that cannot be written, and the project
    // that was not opened.
    ASSERT_EQ(texts.size(), 3);
    EXPECT_TRUE(texts[0].contains(U("再起動します")));
    EXPECT_TRUE(texts[1].startsWith(U("設定ファイルを保存できませんでした｡\r\n\r\n設定ファイル ") +
                                    fm1().IniPath() + U(" に書込めません。")))
        << texts[1].toStdString();
    EXPECT_TRUE(texts[1].endsWith(U("\r\n\r\n新しい建物用途を設定ファイルに残せないため、再起動しません｡")));
    EXPECT_EQ(texts[2], U("目的のファイルを、オープンできませんでした。"));
    EXPECT_EQ(fm1().gYotoIdx, 0);
    EXPECT_EQ(fm1().Panel_yoto.Tag(), 0);
    EXPECT_FALSE(fm1().ProjectOpened);
    EXPECT_EQ(TestFolder::readFile(fm1().IniPath()), iniBefore);
}

TEST_F(MainWindowLifecycle, FileNewAsksToRestartWithTheUseOfThePanel) {
    fm1().FormCreate();
    fm1().Panel_yoto.SetTag(30); // outside 0..25: counts as 0
    services().messages.QueueAnswer(ModalResult::No);
    // Set by hand, so that No, which must keep it, and Yes, which must clear it, can be told
    // apart.
    fm1().ProjectOpened = true;
    fm1().FileNew1Execute();
    EXPECT_EQ(lastMessage().text,
              U(" 『 集合住宅 』　で\r\n\r\n　再起動します。\r\n\r\n　　よろしいですか？"));
    EXPECT_TRUE(fm1().ProjectOpened); // No: nothing else happened
    services().messages.QueueAnswer(ModalResult::Yes);
    fm1().FileNew1Execute();
    EXPECT_FALSE(fm1().ProjectOpened);

    services().messages.Clear();
    // For 7 the function returns false without asking, so no restart follows from it.
    EXPECT_FALSE(fm1().AskRestart(7));
    EXPECT_TRUE(services().messages.Shown().empty());
}

TEST_F(MainWindowLifecycle, DialogFunctionsTakeTheirButtonsCaptionsAndDefaults) {
    services().messages.QueueAnswer(ModalResult::No);
    // The functions return the usual Windows dialog numbers: 1 for OK, 6 for Yes and 7 for No.
    EXPECT_EQ(fm1().AskYesNo(QStringLiteral("上書きしますか"), U("はい"), U("いいえ"), 1), 7);
    EXPECT_EQ(lastMessage().title, U("確認"));
    EXPECT_EQ(lastMessage().captions, (QStringList{U("はい"), U("いいえ")}));
    EXPECT_EQ(lastMessage().defaultButton, 1);
    EXPECT_EQ(lastMessage().icon, MsgIcon::Information);

    services().messages.QueueAnswer(ModalResult::OK);
    EXPECT_EQ(fm1().AskChoice(QStringLiteral("?"), U("印刷"), U("Excel"), U("CSV"), 0, 2), 1);
    EXPECT_EQ(lastMessage().buttons.size(), 4);
    EXPECT_EQ(lastMessage().defaultButton, 2);

    // The kind is the number of buttons, and the last button is the default: kind 3 gives three
    // buttons and index 2. Kind 0 behaves like kind 4.
    struct Case {
        int kind;
        int buttons;
        int defaultButton;
    } kinds[] = {{1, 1, 0}, {2, 2, 1}, {3, 3, 2}, {4, 4, 3}, {0, 4, 3}};
    for (const auto& c : kinds) {
        services().messages.QueueAnswer(ModalResult::Yes);
        EXPECT_EQ(fm1().AskConfirm(QStringLiteral("?"), c.kind, U("A"), QString(), U("C"), U("x")), 6);
        EXPECT_EQ(lastMessage().buttons.size(), c.buttons) << c.kind;
        EXPECT_EQ(lastMessage().defaultButton, c.defaultButton) << c.kind;
        EXPECT_FALSE(lastMessage().positioned);
    }
    // This looks at the last case run, kind 0, whose fourth button carries the fixed text for
    // cancel although none of the arguments holds it.
    EXPECT_EQ(lastMessage().captions.value(3), U("ｷｬﾝｾﾙ"));
    const auto shown = services().messages.Shown().size();
    // A kind above 4 shows no box and returns 0, which is none of the button results; the count
    // taken before proves that nothing was shown.
    EXPECT_EQ(fm1().AskConfirm(QStringLiteral("?"), 5, {}, {}, {}, {}), 0);
    EXPECT_EQ(services().messages.Shown().size(), shown);
}

TEST_F(MainWindowLifecycle, NumberTextsAndTheWriteRecord) {
    // The thousands comma and the unit behind the number are both dropped before the conversion.
    EXPECT_EQ(TFm1::NumTextToInt(U("1,234戸")), 1234);
    // Halves go to the even neighbour: 12.5 becomes 12 and 13.5 becomes 14. Plain rounding up
    // would give 13 here.
    EXPECT_EQ(TFm1::NumTextToInt(QStringLiteral("12.5")), 12);
    EXPECT_EQ(TFm1::NumTextToInt(QStringLiteral("13.5")), 14);
    // Negative input ends at 0, so a caller cannot tell it from a real zero.
    EXPECT_EQ(TFm1::NumTextToInt(QStringLiteral("-4")), 0);
    QString stripped;
    TFm1::StripCommas(QStringLiteral("1,000,000"), stripped);
    EXPECT_EQ(stripped, QStringLiteral("1000000"));
    TDataWriteRec rec;
    rec.Count = 321005;
    rec.Total = 99;
    rec.MaterialManDays = 1.5;
    rec.Comment = QStringLiteral("keep");
    // Clears the numbers but not the Comment, so whoever reuses a record has to replace the old
    // comment himself.
    TFm1::ClearWriteRec(rec);
    EXPECT_EQ(rec.Count, 0);
    EXPECT_EQ(rec.Total, 0);
    EXPECT_EQ(rec.MaterialManDays, 0.0);
    EXPECT_EQ(rec.Comment, QStringLiteral("keep"));
}

TEST_F(MainWindowLifecycle, ShowResetsThePagesAndReadsTheBuildingType) {
    fm1().DM1 = nullptr; // the window shows before the data module exists
    fm1().FormCreate();
    fm1().MOGrid32.SetColCount(3);
    fm1().MOGrid32.SetRowCount(4);
    // One data cell and one header cell are filled: FormShow must empty the first but keep the
    // header row and the size of the grid.
    fm1().MOGrid32.SetCells(1, 2, QStringLiteral("x"));
    fm1().MOGrid32.SetCells(1, 0, QStringLiteral("header"));
    // Starts as false, so the true expected below has to come from FormShow.
    fm1().kFlgMe = false;
    // The building type is read from the checked radio button, and the third one has to give
    // gKentyp 3.
    fm1().RBtn_3.SetChecked(true);
    fm1().FormShow();
    EXPECT_EQ(fm1().MOGrid32.Cells(1, 2), QString());
    EXPECT_EQ(fm1().MOGrid32.Cells(1, 0), QStringLiteral("header"));
    EXPECT_EQ(fm1().MOGrid32.RowCount(), 4);
    EXPECT_TRUE(fm1().kFlgMe);
    EXPECT_EQ(fm1().stFlgPg, -1);
    EXPECT_EQ(fm1().gKentyp, 3);
    EXPECT_EQ(fm1().WizTb1.ActivePageIndex(), 0);
    EXPECT_FALSE(fm1().gCmbStr.isEmpty());
    // Gives the window its data module back before the fixture goes on with it.
    fm1().DM1 = &dm1();
}

} // namespace

namespace {

TEST_F(MainWindowLifecycle, ShowBuildsTheCatalogueOfTheBuildingUse) {
    fm1().DM1 = nullptr; // the window shows before the data module exists
    fm1().FormCreate();
    fm1().FormShow();
    // Equal counts mean that no source entry is dropped while the list is built; the lower bound
    // below rules out two lists that are equally short.
    EXPECT_EQ(fm1().DList.Count(), fm1().DListSource.size());
    EXPECT_GT(fm1().DList.Count(), 9302); // every work item of the apartment house and block 100
    fm1().DM1 = &dm1();
}

} // namespace

TEST_F(MainWindowLifecycle, OpeningAProjectThatWasNotReadLeavesNoProjectOpen) {
    fm1().FormCreate();
    fm1().ProjectOpened = false;
    // The dialog hands over a path at which no file was ever written, so the failure comes from
    // reading and not from a cancelled dialog.
    services().files.QueuePath(folder().filePath(QStringLiteral("missing.vam")));
    fm1().FileOpen1Execute();
    EXPECT_FALSE(fm1().ProjectOpened);
    ASSERT_FALSE(services().messages.Shown().empty());
    EXPECT_EQ(services().messages.Shown().back().text,
              QStringLiteral("目的のファイルを、オープンできませんでした。"));
}

namespace {

TEST_F(MainWindowLifecycle, HelpContentsSaysWhyTheHelpFileDoesNotOpen) {
    fm1().FormCreate();
    const QString help = folder().filePath(QStringLiteral("QX_VamMe.chm"));
    fm1().Contents1.Click();
    // The file is looked for first; when it is missing, the shell is not called at all.
    EXPECT_TRUE(services().shell.Opened().isEmpty());
    ASSERT_EQ(services().messages.Shown().size(), 1u);
    EXPECT_EQ(lastMessage().text, U("ヘルプファイル QX_VamMe.chm が見つかりません｡\r\n( ") + help + U(" )"));
    EXPECT_EQ(lastMessage().icon, MsgIcon::Warning);
    EXPECT_TRUE(lastMessage().positioned);

    // A few bytes are enough, since the file just has to exist here; whether it opens is decided
    // by the shell's flag.
    folder().writeFile(QStringLiteral("QX_VamMe.chm"), "ITSF");
    services().shell.opensDocuments = false;
    fm1().Contents1.Click();
    // The shell records the attempt even when it fails, so the successful call further down is the
    // second entry.
    EXPECT_EQ(services().shell.Opened(), QStringList{help});
    ASSERT_EQ(services().messages.Shown().size(), 2u);
    EXPECT_EQ(lastMessage().text,
              U("ヘルプファイル QX_VamMe.chm を開けませんでした｡\r\n( ") + help +
                  U(" )\r\nヘルプファイルを開くプログラムが無いか､起動できませんでした｡"));

    services().shell.opensDocuments = true;
    fm1().Contents1.Click();
    EXPECT_EQ(services().shell.Opened().size(), 2);
    EXPECT_EQ(services().messages.Shown().size(), 2u); // opened: nothing to say
}

} // namespace

namespace {

class ProjectDialogs : public StartedProgramFixture {
protected:
    // Learns the start folder from the request the dialog received. The empty path counts as a
    // cancel, so asking opens no project and leaves the remembered folder as it is.
    QString StartFolderOfOpen() {
        services().files.QueuePath(QString()); // looked at, then cancelled
        fm1().FileOpen1.Click();
        return services().files.Requests().back().request.initialDir;
    }
    // mkpath also succeeds for a folder that already exists, so the same name can be used first to
    // create the folder and later to compare with it.
    QString Subfolder(const QString& name) {
        QDir().mkpath(folder().filePath(name));
        return folder().filePath(name);
    }
};

TEST_F(ProjectDialogs, OpenAndSaveStartInTheFolderOfTheLastProjectOpenedOrSaved) {
    EXPECT_EQ(StartFolderOfOpen(), QString()); // no project yet: the dialog's own choice

    const QString saved = Subfolder(U("案件A")) + U("/集合住宅.vam");
    services().files.QueuePath(saved);
    fm1().FileSaveAs1.Click();
    ASSERT_TRUE(QFile::exists(saved));
    EXPECT_EQ(StartFolderOfOpen(), Subfolder(U("案件A")));

    const QString copied = Subfolder(U("案件B")) + U("/写し.vam");
    // Copying the file just saved gives a valid project in another folder, so that the opening
    // succeeds and moves the remembered folder.
    QFile::copy(saved, copied);
    services().files.QueuePath(copied);
    fm1().FileOpen1.Click();
    ASSERT_TRUE(fm1().ProjectOpened);
    // Saving asks for a path here too. The cancel keeps anything from being written, while the
    // request still shows the folder offered.
    services().files.QueuePath(QString());
    fm1().FileSave1.Click();
    EXPECT_EQ(services().files.Requests().back().request.initialDir, Subfolder(U("案件B")));

    // A file that could not be opened is no project: the dialog stays where it was.
    const QString damaged = Subfolder(U("案件C")) + U("/壊れた.vam");
    folder().writeFile(U("案件C/壊れた.vam"), "not a project");
    services().files.QueuePath(damaged);
    fm1().FileOpen1.Click();
    EXPECT_EQ(StartFolderOfOpen(), Subfolder(U("案件B")));
}

} // namespace
