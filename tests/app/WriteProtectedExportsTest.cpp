// The files the program exports, chosen over a file the user has write-protected: each command
// refuses it with the reason every save gives, and the file stays as it was.
#include "app/TFm1.h"
#include "platform/FileBytes.h"
#include "support/ProgramFixture.h"
#include "support/WriteProtectedFile.h"

#include <functional>

namespace {

using WriteProtectedExports = StartedProgramFixture;

TEST_F(WriteProtectedExports, EveryWorkbookIsRefusedAsTheOtherSavesRefuseIt) {
    fm1().gGrdTag = 51; // the breakdown grid whose menu is open
    const struct {
        const char* file;
        std::function<void()> press;
    } cases[] = {
        // The grid's CSV file is written the way every other save writes: the rule to follow.
        {"grid.csv", [&] { fm1().pp02save_CSV.Click(); }},
        {"grid.xlsx", [&] { fm1().pp01save_XLS.Click(); }},
        {"trade.xlsx",
         [&] {
             services().messages.QueueAnswer(ModalResult::Yes); // "この内訳明細のXLS形式出力をします｡"
             fm1().FrameMu301.ShBtnMu4.Click();
         }},
        {"master.xlsx", [&] { fm1().SpBtnZaiXLS.Click(); }},
        {"catalogue.xlsx", [&] { fm1().plXLSbtn.Click(); }},
    };
    for (const auto& c : cases) {
        const QString path = folder().writeFile(QStringLiteral("Out/") + QLatin1String(c.file), "old");
        services().messages.Clear();
        services().files.QueuePath(path);
        {
            const WriteProtectedFile locked(path);
            if (!locked.Effective()) GTEST_SKIP() << "this machine cannot write-protect a file for its user";
            c.press();
        }
        EXPECT_EQ(filebytes::Read(path), "old") << c.file;
        ASSERT_FALSE(services().messages.Texts().isEmpty()) << c.file;
        const QString shown = services().messages.Texts().back();
        EXPECT_TRUE(shown.endsWith(QStringLiteral("ファイルに書き込めません｡\r\n( ") + path +
                                   QStringLiteral(" )\r\n書き込みが許可されていません｡")))
            << c.file << ": " << shown.toStdString();
        EXPECT_EQ(services().files.PendingPaths(), 0) << c.file; // the command did ask for the file
    }
}

} // namespace
