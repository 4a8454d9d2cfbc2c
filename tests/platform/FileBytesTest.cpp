#include "platform/FileBytes.h"

#include "platform/Errors.h"
#include "support/ReadOnlyFolder.h"
#include "support/TestFolder.h"

#include <QDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The message of the failure the work raises; empty when it raises none.
template <typename Work> QString FailureOf(Work work) {
    try {
        work();
    } catch (const FileError& e) {
        return e.Message();
    }
    return QString();
}

// Files may grow only to a few bytes while it lives, as on a full disk: a write is cut short and
// the next one fails.
class NearlyFullDisk {
public:
    explicit NearlyFullDisk(rlim_t bytes) {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        const rlimit limit{bytes, m_old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~NearlyFullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

TEST(FileBytes, AWriteThatCannotFinishNamesTheFileAndTheReasonAndKeepsTheOldFile) {
    TestFolder folder;
    const QString path = folder.writeFile(QStringLiteral("Vam_Work/GrdDat_P_.dat"), "old contents");
    // A large file is written past Qt's buffer at once; a small one (an ini, a page data file)
    // reaches the disk only when the buffer is flushed.
    for (const qsizetype size : {qsizetype(64 * 1024), qsizetype(1000)}) {
        const QByteArray bytes(size, 'x');
        {
            const NearlyFullDisk disk(100);
            // Qt reports a cut-short write as "Unknown error": the reason comes from the system.
            EXPECT_EQ(FailureOf([&] { filebytes::Write(path, bytes); }),
                      U("ファイルに書き込めません｡\r\n( ") + path + U(" )\r\nファイルが大き過ぎます｡"))
                << size;
        }
        EXPECT_EQ(TestFolder::readFile(path), QByteArray("old contents")) << size;
        EXPECT_EQ(
            QDir(folder.filePath(QStringLiteral("Vam_Work"))).entryList(QDir::Files | QDir::Hidden).size(),
            1)
            << size; // no temporary file left behind
    }

    const QString readOnly = QFileInfo(path).absolutePath();
    const ReadOnlyFolder locked(readOnly);
    if (!locked.Effective()) GTEST_SKIP() << "this machine lets every folder be written";
    EXPECT_EQ(FailureOf([&] { filebytes::Write(path, QByteArray(1000, 'x')); }),
              U("ファイルに書き込めません｡\r\n( ") + path + U(" )\r\n書き込みが許可されていません｡"));
    EXPECT_EQ(TestFolder::readFile(path), QByteArray("old contents"));
}

TEST(FileBytes, AFileThatCannotBeReadOrWrittenIsNamedWithTheReason) {
    TestFolder folder;
    const QString missing = folder.filePath(QStringLiteral("nothing.vam"));
    EXPECT_EQ(FailureOf([&] { filebytes::Read(missing); }),
              U("ファイルを読み込めません｡\r\n( ") + missing + U(" )\r\nファイルがありません｡"));
    EXPECT_EQ(FailureOf([&] { filebytes::Read(folder.path()); }),
              U("ファイルを読み込めません｡\r\n( ") + folder.path() + U(" )\r\nフォルダです｡"));
    EXPECT_EQ(FailureOf([&] { filebytes::Write(folder.path(), "x"); }),
              U("ファイルに書き込めません｡\r\n( ") + folder.path() + U(" )\r\nフォルダです｡"));
}

TEST(FileBytes, AFileThatCouldNotBeReadIsKeptAsideUnderAFreeName) {
    TestFolder folder;
    const QString path = folder.writeFile(QStringLiteral("QX_vam.ini"), QByteArray("Top=\x82\r\n"));
    folder.writeFile(QStringLiteral("QX_vam.ini.bak"), "older");
    EXPECT_EQ(filebytes::KeepAside(path), path + QStringLiteral(".bak2"));
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(TestFolder::readFile(path + QStringLiteral(".bak2")), QByteArray("Top=\x82\r\n"));
    EXPECT_EQ(TestFolder::readFile(path + QStringLiteral(".bak")), QByteArray("older"));
    EXPECT_EQ(filebytes::KeepAside(path), QString()); // nothing left to keep
}

} // namespace
