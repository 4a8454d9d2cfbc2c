#pragma once

#include "platform/Workbook.h"

#include <QString>

// Workbooks of the older binary format (.xls), as earlier versions of the program saved grids.
namespace xlsfile {

// The first sheet's cells (values only). FileError when the file cannot be opened, ConvertError
// when it is no such workbook or cannot be read.
WorkbookReadSheet ReadFirstSheet(const QString& path);

} // namespace xlsfile
