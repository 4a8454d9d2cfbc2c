// The files the program exports, chosen over a file the user has write-protected: each command
// refuses it with the reason every save gives, and the file stays as it was.
#include "app/TFm1.h"
#include "platform/FileBytes.h"
#include "support/ProgramFixture.h"
#include "support/WriteProtectedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <vector>

namespace {

class WriteProtectedExports : public StartedProgramFixture {
protected:
    struct Export {
        const char* file;
        std::function<void()> press;
    };
    // Each export command pressed as the user presses it, with the file it is given.
    std::vector<Export> Exports() {
        fm1().gGrdTag = 51; // the breakdown grid whose menu is open
        return {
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
    }
};

TEST_F(WriteProtectedExports, EveryWorkbookIsRefusedAsTheOtherSavesRefuseIt) {
    for (const Export& c : Exports()) {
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

// A file chosen through a symbolic link (a shared folder's short cut, say): the file it leads to
// gets the new content and the link stays, as the program's other saves write through it.
TEST_F(WriteProtectedExports, EveryExportWritesThroughASymbolicLink) {
    for (const Export& c : Exports()) {
        const QString file = QLatin1String(c.file);
        const QString target = folder().writeFile(QStringLiteral("Kept %1/%1").arg(file), "old");
        const QString link = folder().filePath(QStringLiteral("Out/") + file);
        QDir().mkpath(QFileInfo(link).absolutePath());
        ASSERT_TRUE(QFile::link(target, link)) << c.file;
        services().messages.Clear();
        services().files.QueuePath(link);
        c.press();
        EXPECT_EQ(services().files.PendingPaths(), 0) << c.file;
        EXPECT_TRUE(QFileInfo(link).isSymLink()) << c.file;
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), target) << c.file;
        const QByteArray written = filebytes::Read(target);
        EXPECT_NE(written, "old") << c.file;
        if (file.endsWith(QLatin1String(".xlsx"))) {
            EXPECT_TRUE(written.startsWith("PK")) << c.file;
        }
        // Nothing of the temporary file is left beside either.
        EXPECT_EQ(QDir(QFileInfo(target).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{file})
            << c.file;
        for (const QString& shown : services().messages.Texts())
            EXPECT_FALSE(shown.contains(QStringLiteral("書き込めません")))
                << c.file << ": " << shown.toStdString();
        QFile::remove(link);
    }
}

} // namespace
