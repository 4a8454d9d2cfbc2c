#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class DBGrid;
class StringGrid;

// A table of texts written as a workbook of one sheet, every cell as the text it is.
namespace gridworkbook {

std::vector<QStringList> RowsOf(const StringGrid& grid);
// The header and the records of the field columns.
std::vector<QStringList> RowsOf(const DBGrid& grid);
// Column widths in pixels (none: the default width). Written through a temporary file, with the
// extension "xlsx"; FileError or ConvertError when it cannot be written (an earlier file stays).
void Write(const std::vector<QStringList>& rows, const std::vector<int>& widths, const QString& path);

} // namespace gridworkbook
