#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

// A fresh program folder for one test: a temporary directory, removed afterwards.
class TestFolder {
public:
    TestFolder();
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    // Writes bytes to a file of the folder (sub-folders are created) and returns its path.
    QString writeFile(const QString& name, const QByteArray& bytes) const;
    static QByteArray readFile(const QString& path);
    // Path of a file kept in the source tree, such as the golden files of tests/.
    static QString sourcePath(const QString& relative);

private:
    QTemporaryDir m_dir;
};
