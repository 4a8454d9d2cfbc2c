#include "platform/FileBytes.h"

#include "platform/Errors.h"
#include "platform/Format.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace filebytes {

namespace {

// The reason of the failure that device just reported: errno is read first, before anything else
// can change it.
QString ReasonOf(const QFileDevice& file, bool writing) {
    const int errorNumber = errno;
    // A short write sets no error of its own: Qt's text would be "Unknown error".
    const QString systemText = file.error() == QFileDevice::NoError ? QString() : file.errorString();
    return FailureReason(errorNumber, systemText, writing);
}

// The reason of a failed system call of a reading, errno taken as it was left.
QString SystemReadFailure() {
    const int errorNumber = errno;
    return FailureReason(errorNumber, QString::fromLocal8Bit(std::strerror(errorNumber)), false);
}

// What a path that is no plain file is, for the user; an empty text for a plain file.
QString NotPlainFile(mode_t mode) {
    if (S_ISREG(mode)) return QString();
    if (S_ISDIR(mode)) return FailureReason(EISDIR, QString(), false);
    if (S_ISFIFO(mode)) return QStringLiteral("ファイルではなく名前付きパイプです｡");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return QStringLiteral("ファイルではなくデバイスです｡");
    if (S_ISSOCK(mode)) return QStringLiteral("ファイルではなくソケットです｡");
    return QStringLiteral("通常のファイルではありません｡");
}

QString TooLarge(qint64 size, qint64 maxBytes) {
    return QStringLiteral("ﾌｧｲﾙが大き過ぎます (") + FormatN(size, 0) + QStringLiteral(" ﾊﾞｲﾄ､上限 ") +
           FormatN(maxBytes, 0) + QStringLiteral(" ﾊﾞｲﾄ)｡");
}

// The descriptor of a reading, closed however the reading ends.
struct ReadDescriptor {
    int fd = -1;
    ~ReadDescriptor() {
        if (fd >= 0) ::close(fd);
    }
};

} // namespace

QString FailureReason(int errorNumber, const QString& systemText, bool writing) {
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("ディスクの空き容量が足りません｡");
    case EROFS:
        return QStringLiteral("読み取り専用のドライブです｡");
    case EACCES:
    case EPERM:
        return writing ? QStringLiteral("書き込みが許可されていません｡")
                       : QStringLiteral("読み込みが許可されていません｡");
    case ENOENT:
        return writing ? QStringLiteral("フォルダがありません｡") : QStringLiteral("ファイルがありません｡");
    case EISDIR:
        return QStringLiteral("フォルダです｡");
    case EFBIG:
        return QStringLiteral("ファイルが大き過ぎます｡");
    case EIO:
        return QStringLiteral("ディスクの入出力エラーです｡");
    case ELOOP:
        return QStringLiteral("シンボリックリンクが循環しています｡");
    case ENAMETOOLONG:
        return QStringLiteral("ファイル名が長過ぎます｡");
    default:
        break;
    }
    if (!systemText.isEmpty()) return systemText;
    return writing ? QStringLiteral("書き込みが途中で終わりました｡")
                   : QStringLiteral("読み込みが途中で終わりました｡");
}

QString ReplaceRefusal(const QString& path) {
    if (!QFileInfo::exists(path)) return QString();
    // QSaveFile asks the same of the system before it writes the program's other files: whether
    // the user may write this file, although only the folder takes the renamed new file.
    errno = 0;
    if (::access(QFile::encodeName(path).constData(), W_OK) == 0) return QString();
    return FailureReason(errno, QString(), true);
}

QString WriteTarget(const QString& path) {
    // The same resolution as QSaveFile's, which writes the program's other files; a loop of links
    // leaves the path as it is, and the save then fails on it with the system's reason.
    QFileInfo file(path);
    if (!file.isSymLink()) return path;
    for (int depth = 0; depth < 128; ++depth) {
        file.setFile(file.symLinkTarget());
        if (!file.isSymLink()) return file.filePath();
    }
    return path;
}

QString TryRead(const QString& path, QByteArray& bytes, qint64 maxBytes) {
    const QByteArray name = QFile::encodeName(path);
    // What the path is, is asked before it is opened: opening a pipe for reading waits for a
    // writer, and a device is read without end.
    struct stat info {};
    if (::stat(name.constData(), &info) != 0) return SystemReadFailure();
    if (QString reason = NotPlainFile(info.st_mode); !reason.isEmpty()) return reason;
    if (info.st_size > maxBytes) return TooLarge(info.st_size, maxBytes);
    // Nor does the open wait: whatever has taken the file's place since is judged again once open.
    ReadDescriptor file{::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0) return SystemReadFailure();
    if (::fstat(file.fd, &info) != 0) return SystemReadFailure();
    if (QString reason = NotPlainFile(info.st_mode); !reason.isEmpty()) return reason;
    if (info.st_size > maxBytes) return TooLarge(info.st_size, maxBytes);
    // One byte past the limit is the most that is read: it tells a file grown since apart.
    const qint64 most = maxBytes + 1;
    QByteArray read(qsizetype(std::min<qint64>(info.st_size + 1, most)), Qt::Uninitialized);
    qint64 done = 0;
    for (;;) {
        if (done == read.size()) {
            if (done >= most) break;
            read.resize(qsizetype(std::min<qint64>(std::max<qint64>(done * 2, 64 * 1024), most)));
        }
        const ssize_t n = ::read(file.fd, read.data() + done, size_t(read.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return SystemReadFailure();
        if (n == 0) break;
        done += n;
    }
    if (done > maxBytes) {
        const qint64 size = ::fstat(file.fd, &info) == 0 ? qint64(info.st_size) : 0;
        return TooLarge(std::max(size, done), maxBytes);
    }
    read.truncate(qsizetype(done));
    bytes = std::move(read);
    return QString();
}

QString WriteSizeRefusal(qint64 size, qint64 maxBytes) {
    if (size <= maxBytes) return QString();
    return QStringLiteral("ﾌｧｲﾙが大き過ぎて､書き込むと読み込めなくなります (") + FormatN(size, 0) +
           QStringLiteral(" ﾊﾞｲﾄ､上限 ") + FormatN(maxBytes, 0) + QStringLiteral(" ﾊﾞｲﾄ)｡");
}

QString TryWrite(const QString& path, const QByteArray& bytes, qint64 maxBytes) {
    // Asked before the temporary file is made: a refused write leaves the folder as it was.
    if (QString refusal = WriteSizeRefusal(bytes.size(), maxBytes); !refusal.isEmpty()) return refusal;
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        const QString reason = ReasonOf(file, true);
        // Qt refuses a folder in the file's place without a system error.
        return QFileInfo(path).isDir() ? FailureReason(EISDIR, QString(), true) : reason;
    }
    // A full disk takes part of a write: the rest is written again, so that the failing call
    // gives the reason.
    for (qint64 done = 0; done < bytes.size();) {
        errno = 0;
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) return ReasonOf(file, true); // the temporary file goes, the old file stays
        done += n;
    }
    // A small file stays in the device's buffer until it is flushed, and commit() reports a failed
    // flush as success with the temporary file cut short: the flush is checked first.
    errno = 0;
    if (!file.flush()) return ReasonOf(file, true);
    errno = 0;
    if (!file.commit()) return ReasonOf(file, true);
    return QString();
}

QByteArray Read(const QString& path, qint64 maxBytes) {
    QByteArray bytes;
    const QString reason = TryRead(path, bytes, maxBytes);
    if (!reason.isEmpty())
        throw FileError(QStringLiteral("ファイルを読み込めません｡\r\n( %1 )\r\n%2").arg(path, reason));
    return bytes;
}

void Write(const QString& path, const QByteArray& bytes, qint64 maxBytes) {
    const QString reason = TryWrite(path, bytes, maxBytes);
    if (!reason.isEmpty())
        throw FileError(QStringLiteral("ファイルに書き込めません｡\r\n( %1 )\r\n%2").arg(path, reason));
}

QString KeepAside(const QString& path) {
    QString backup = path + QStringLiteral(".bak");
    for (int n = 2; QFileInfo::exists(backup) && n < 1000; ++n)
        backup = path + QStringLiteral(".bak%1").arg(n);
    if (QFileInfo::exists(backup)) return QString();
    if (QFile::rename(path, backup)) return backup;
    // A copy reads the file: a pipe or a device is left where it is.
    return QFileInfo(path).isFile() && QFile::copy(path, backup) ? backup : QString();
}

QString WithExtension(const QString& path, const QString& ext) {
    const QString suffix = QFileInfo(path).suffix();
    QString result = path;
    if (!suffix.isEmpty()) result.chop(suffix.size() + 1);
    return result + QLatin1Char('.') + ext;
}

} // namespace filebytes
