#pragma once

#include <QByteArray>
#include <QString>

// Whole-file reading and writing for the components' own file formats. Writing goes through a
// temporary file in the same folder that replaces the old file only when complete.
namespace filebytes {

// FileError when the file is missing or cannot be read.
QByteArray Read(const QString& path);
// FileError when the file cannot be written; the previous file is then left as it was.
void Write(const QString& path, const QByteArray& bytes);

// The path with its extension replaced by ext (given without the dot); a name without an
// extension gets it added.
QString WithExtension(const QString& path, const QString& ext);

} // namespace filebytes
