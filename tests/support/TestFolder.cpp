/*
 * Writes and reads the files of a test's temporary folder, and finds those of the source tree from
 * the VAM_SOURCE_DIR path set at build time.
 */
#include "support/TestFolder.h"

#include <QFile>
#include <QFileInfo>

TestFolder::TestFolder() = default;

QString TestFolder::writeFile(const QString& name, const QByteArray& bytes) const {
    const QString p = m_dir.filePath(name);
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    return p;
}

QByteArray TestFolder::readFile(const QString& path) {
    QFile f(path);
    // A missing file reads as empty bytes.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

QString TestFolder::sourcePath(const QString& relative) {
    return QString::fromUtf8(VAM_SOURCE_DIR) + QLatin1Char('/') + relative;
}
