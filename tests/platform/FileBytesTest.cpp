#include "platform/FileBytes.h"

#include "platform/Errors.h"
#include "support/ReadOnlyFolder.h"
#include "support/SpecialFiles.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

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

// What is written is read back under the same limit: as much as the limit is written and read,
// a byte more is refused with both sizes before the folder changes.
TEST(FileBytes, NoFileIsWrittenLargerThanItsReadingTakes) {
    TestFolder folder;
    const QString path = folder.writeFile(QStringLiteral("Vam_Work/GrdDat_P_.dat"), "old contents");
    const QByteArray fits(1000, 'x');
    ASSERT_EQ(filebytes::TryWrite(path, fits, 1000), QString());
    QByteArray back;
    EXPECT_EQ(filebytes::TryRead(path, back, 1000), QString());
    EXPECT_EQ(back, fits);

    EXPECT_EQ(FailureOf([&] { filebytes::Write(path, QByteArray(1001, 'y'), 1000); }),
              U("ファイルに書き込めません｡\r\n( ") + path +
                  U(" )\r\nﾌｧｲﾙが大き過ぎて､書き込むと読み込めなくなります (1,001 ﾊﾞｲﾄ､上限 1,000 ﾊﾞｲﾄ)｡"));
    EXPECT_EQ(TestFolder::readFile(path), fits);
    EXPECT_EQ(QDir(folder.filePath(QStringLiteral("Vam_Work"))).entryList(QDir::Files | QDir::Hidden).size(),
              1);
    // A file that is not there yet is not made.
    const QString fresh = folder.filePath(QStringLiteral("Vam_Work/new.dat"));
    EXPECT_FALSE(filebytes::TryWrite(fresh, QByteArray(11, 'z'), 10).isEmpty());
    EXPECT_FALSE(QFile::exists(fresh));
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
    // The system's own words for these would be English.
    const QString loop = folder.filePath(QStringLiteral("Grid51_a.xlsx"));
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("Grid51_b.xlsx")), loop));
    ASSERT_TRUE(QFile::link(loop, folder.filePath(QStringLiteral("Grid51_b.xlsx"))));
    const QString longName = folder.filePath(QString(300, QLatin1Char('n')) + QStringLiteral(".men"));
    const struct {
        QString path;
        QString reason;
    } cases[] = {{loop, U("シンボリックリンクが循環しています｡")}, {longName, U("ファイル名が長過ぎます｡")}};
    for (const auto& c : cases)
        EXPECT_EQ(FailureOf([&] { filebytes::Read(c.path); }),
                  U("ファイルを読み込めません｡\r\n( ") + c.path + U(" )\r\n") + c.reason);
}

// A named pipe waits for a writer when it is opened for reading and a device can be read without
// end: each is refused by what it is, at once, and a link counts as what it leads to.
TEST(FileBytes, APathThatIsNoPlainFileIsRefusedByWhatItIsWithoutWaitingOrReadingOn) {
    TestFolder folder;
    const QString pipe = folder.filePath(QStringLiteral("PumpBooster.csv"));
    const QString zero = folder.filePath(QStringLiteral("ZaiDatM.xml"));
    ASSERT_TRUE(PutSpecialFile(pipe, SpecialFile::Pipe));
    ASSERT_TRUE(PutSpecialFile(zero, SpecialFile::DeviceLink));
    const QString toPipe = folder.filePath(QStringLiteral("link-to-pipe"));
    ASSERT_TRUE(QFile::link(pipe, toPipe));
    const QString socket = folder.filePath(QStringLiteral("s"));
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(socket);
        ASSERT_LT(size_t(name.size()), sizeof address.sun_path);
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ::close(fd);
    }
    const struct {
        QString path;
        QString reason;
    } cases[] = {
        {pipe, U("ファイルではなく名前付きパイプです｡")},
        {toPipe, U("ファイルではなく名前付きパイプです｡")},
        {zero, U("ファイルではなくデバイスです｡")},
        {QStringLiteral("/dev/null"), U("ファイルではなくデバイスです｡")}, // would read as empty
        {socket, U("ファイルではなくソケットです｡")},
    };
    for (const auto& c : cases) {
        const HangGuard guard(std::chrono::seconds(10), "reading a path that is no plain file");
        QByteArray bytes = "before";
        EXPECT_EQ(filebytes::TryRead(c.path, bytes), c.reason) << c.path.toStdString();
        EXPECT_EQ(bytes, QByteArray("before"));
        EXPECT_EQ(FailureOf([&] { filebytes::Read(c.path); }),
                  U("ファイルを読み込めません｡\r\n( ") + c.path + U(" )\r\n") + c.reason);
        EXPECT_LT(guard.Elapsed(), std::chrono::milliseconds(500)) << c.path.toStdString();
    }
    {
        // Kept aside, it is renamed; where it cannot be, it is not copied either, which would read it.
        const HangGuard guard(std::chrono::seconds(10), "keeping a pipe aside");
        const ReadOnlyFolder locked(folder.path());
        if (locked.Effective()) EXPECT_EQ(filebytes::KeepAside(pipe), QString());
    }
    EXPECT_EQ(filebytes::KeepAside(pipe), pipe + QStringLiteral(".bak"));

    // A link to a plain file is read as that file, up to the limit and not a byte past it.
    const QString plain = folder.writeFile(QStringLiteral("table.csv"), "0123456789");
    const QString toPlain = folder.filePath(QStringLiteral("link-to-table"));
    ASSERT_TRUE(QFile::link(plain, toPlain));
    QByteArray bytes;
    EXPECT_EQ(filebytes::TryRead(toPlain, bytes, 10), QString());
    EXPECT_EQ(bytes, QByteArray("0123456789"));
    EXPECT_EQ(filebytes::TryRead(toPlain, bytes, 9), U("ﾌｧｲﾙが大き過ぎます (10 ﾊﾞｲﾄ､上限 9 ﾊﾞｲﾄ)｡"));
    EXPECT_EQ(bytes, QByteArray("0123456789"));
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
