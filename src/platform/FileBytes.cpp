#include "platform/FileBytes.h"

#include "platform/Errors.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace filebytes {

QByteArray Read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("ファイルを開けません｡\r\n( %1 )").arg(path));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(QStringLiteral("ファイルを読み込めません｡\r\n( %1 )").arg(path));
    return bytes;
}

void Write(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw FileError(QStringLiteral("ファイルに書き込めません｡\r\n( %1 )").arg(path));
}

QString WithExtension(const QString& path, const QString& ext) {
    const QString suffix = QFileInfo(path).suffix();
    QString result = path;
    if (!suffix.isEmpty()) result.chop(suffix.size() + 1);
    return result + QLatin1Char('.') + ext;
}

} // namespace filebytes
