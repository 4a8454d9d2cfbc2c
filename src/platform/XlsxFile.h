#pragma once

#include "platform/Workbook.h"

#include <QByteArray>
#include <QString>

#include <vector>

// Office Open XML workbooks (.xlsx).
namespace xlsxfile {

// The letters of a column from 0: 0 → "A", 26 → "AA".
QString ColumnName(int col);

// The largest part of a workbook (a sheet, its shared texts) that Read unpacks.
constexpr qint64 kMaxPartBytes = 256ll * 1024 * 1024;

// Writes the workbook: every formula with its cached result, so that a viewer that does not
// recalculate shows the program's numbers. The file is written beside the path under a temporary
// name and renamed into place when complete, through a symbolic link onto the file it leads to;
// FileError, with the previous file left as it was, when it cannot be written, or when a part of
// it would be larger than maxPartBytes and so could not be read back.
void Write(const Workbook& book, const QString& path, qint64 maxPartBytes = kMaxPartBytes);

// Every sheet of a workbook, in the workbook's order. FileError when the file cannot be read (it
// is read as every file is, a plain file of a bounded size only), ConvertError when it is no
// workbook or a part of it is damaged.
std::vector<WorkbookReadSheet> Read(const QString& path);
// The same of a workbook file's bytes; the path names the file in the messages.
std::vector<WorkbookReadSheet> Parse(const QByteArray& bytes, const QString& path);

} // namespace xlsxfile
