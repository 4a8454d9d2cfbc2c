#include "platform/FileBytes.h"

#include "platform/Errors.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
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

QString TryRead(const QString& path, QByteArray& bytes) {
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        const QString reason = ReasonOf(file, false);
        // Qt refuses a folder itself, without a system error.
        return QFileInfo(path).isDir() ? FailureReason(EISDIR, QString(), false) : reason;
    }
    errno = 0;
    QByteArray read = file.readAll();
    if (file.error() != QFileDevice::NoError) return ReasonOf(file, false);
    bytes = std::move(read);
    return QString();
}

QString TryWrite(const QString& path, const QByteArray& bytes) {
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

QByteArray Read(const QString& path) {
    QByteArray bytes;
    const QString reason = TryRead(path, bytes);
    if (!reason.isEmpty())
        throw FileError(QStringLiteral("ファイルを読み込めません｡\r\n( %1 )\r\n%2").arg(path, reason));
    return bytes;
}

void Write(const QString& path, const QByteArray& bytes) {
    const QString reason = TryWrite(path, bytes);
    if (!reason.isEmpty())
        throw FileError(QStringLiteral("ファイルに書き込めません｡\r\n( %1 )\r\n%2").arg(path, reason));
}

QString KeepAside(const QString& path) {
    QString backup = path + QStringLiteral(".bak");
    for (int n = 2; QFileInfo::exists(backup) && n < 1000; ++n)
        backup = path + QStringLiteral(".bak%1").arg(n);
    if (QFileInfo::exists(backup)) return QString();
    return QFile::rename(path, backup) || QFile::copy(path, backup) ? backup : QString();
}

QString WithExtension(const QString& path, const QString& ext) {
    const QString suffix = QFileInfo(path).suffix();
    QString result = path;
    if (!suffix.isEmpty()) result.chop(suffix.size() + 1);
    return result + QLatin1Char('.') + ext;
}

} // namespace filebytes
