#pragma once

#include "platform/Workbook.h"

#include <QByteArray>
#include <QString>

// Workbooks of the older binary format (.xls), as earlier versions of the program saved grids.
namespace xlsfile {

// The first sheet's cells (values only). FileError when the file cannot be read (it is read as
// every file is, a plain file of a bounded size only), ConvertError when it is no such workbook or
// cannot be read.
WorkbookReadSheet ReadFirstSheet(const QString& path);
// The same of a workbook file's bytes; the path names the file in the messages.
WorkbookReadSheet ParseFirstSheet(const QByteArray& file, const QString& path);

} // namespace xlsfile
