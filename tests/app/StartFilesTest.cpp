// The files the program reads at start, each with a named pipe or a device in its place: the start
// neither waits for a writer nor reads without end, and each file is refused by its name with what
// it is, the way that file's other failures are reported.
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/ExceptionSink.h"
#include "support/ProgramFixture.h"
#include "support/SpecialFiles.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

struct StartFileCase {
    const char* file; // in the program folder
    SpecialFile kind;
    bool commandLineProject;
    const char* message;        // %1 is the file's path; none is shown where it is empty
    bool ends;                  // the program ends, as without that file
    const char* then = nullptr; // the message that follows, as after any failed open
};

void PrintTo(const StartFileCase& c, std::ostream* os) {
    *os << c.file;
}

class StartFiles : public StartedProgramFixture, public ::testing::WithParamInterface<StartFileCase> {
protected:
    StartFiles() : StartedProgramFixture(false) {}
};

TEST_P(StartFiles, ANamedPipeOrADeviceIsRefusedAtOnceByItsNameWithWhatItIs) {
    const StartFileCase& c = GetParam();
    const QString path = folder().filePath(QString::fromUtf8(c.file));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    ASSERT_TRUE(PutSpecialFile(path, c.kind));
    exceptionsink::SetHandler(
        [this](const QString& message, const QString&) { fm1().ApplicationEvents1Exception(message); });
    {
        const HangGuard guard(std::chrono::seconds(30), c.file);
        startProgram(c.commandLineProject ? path : QString());
    }
    exceptionsink::SetHandler(nullptr);
    QStringList expected;
    if (*c.message) expected << QString::fromUtf8(c.message).arg(QDir::toNativeSeparators(path));
    if (c.then) expected << QString::fromUtf8(c.then);
    EXPECT_EQ(services().messages.Texts(), expected);
    EXPECT_EQ(services().application.QuitRequested(), c.ends);
}

INSTANTIATE_TEST_SUITE_P(
    EachFileReadAtStart, StartFiles,
    ::testing::Values(
        StartFileCase{"QX_vam.ini", SpecialFile::Pipe, false,
                      "設定ファイル %1 を読込めません。\r\nファイルではなく名前付きパイプです｡\r\n\r\n"
                      "既定の設定で起動します。元のﾌｧｲﾙは %1.bak として残しました。",
                      false},
        StartFileCase{"Vam_Data/ZaiDatE.xml", SpecialFile::DeviceLink, false,
                      "材料ﾌｧｲﾙの一部､又は全ての読込みに失敗しました｡\r\nCDSetNewE: ファイル \"%1\" を"
                      "読めません: ファイルではなくデバイスです｡\r\nQX_vam を終了します｡",
                      true},
        StartFileCase{"Vam_Data/ZaiDatM.xml", SpecialFile::Pipe, false,
                      "材料ﾌｧｲﾙの一部､又は全ての読込みに失敗しました｡\r\nCDSetNewM: ファイル \"%1\" を"
                      "読めません: ファイルではなく名前付きパイプです｡\r\nQX_vam を終了します｡",
                      true},
        StartFileCase{"Vam_Work/UchiNew_Pip.xml", SpecialFile::Pipe, false,
                      "\"%1\" 内訳ﾌｧｲﾙの読込みに失敗しました｡\r\nファイルではなく名前付きパイプです｡"
                      "\r\n\r\n  元のﾌｧｲﾙは \"%1.bak\" として残しました｡",
                      false},
        StartFileCase{"Vam_Work/UchiNew_Den.xml", SpecialFile::DeviceLink, false,
                      "\"%1\" 内訳ﾌｧｲﾙの読込みに失敗しました｡\r\nファイルではなくデバイスです｡"
                      "\r\n\r\n  元のﾌｧｲﾙは \"%1.bak\" として残しました｡",
                      false},
        // The scratch work file is replaced without a word, as a damaged one is.
        StartFileCase{"Vam_Work/UchiWork.xml", SpecialFile::Pipe, false, "", false},
        StartFileCase{
            "start.vam", SpecialFile::DeviceLink, true,
            "プロジェクトファイルを読み込めませんでした｡\r\n( %1 )\r\n\r\nファイルではなくデバイスです｡",
            false, "目的のファイルを、オープンできませんでした。"}));

} // namespace
