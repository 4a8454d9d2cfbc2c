#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// Grid CSV files: one line per row, every cell in double quotes with its quotes doubled, cells
// separated by ",", lines ended by CR LF, no header line, code page 932.
namespace gridcsv {

// The bytes of the rows. ConvertError naming the cell (rows counted from firstRow) when a text
// has no code page 932 form.
QByteArray Build(const std::vector<QStringList>& rows, int firstRow);

// The rows of a file's bytes. Unquoted cells are read up to the next "," or line end; inside a
// quoted cell a doubled quote is one quote and a quote that neither doubles nor closes the cell
// is read as text (older files wrote quotes unescaped); quoted cells may hold line breaks. Lines
// may end with CR LF or LF. ConvertError, naming the path, for bytes that are not code page 932
// (and the line that holds them) and for a quoted cell that the file never closes.
std::vector<QStringList> Parse(const QByteArray& bytes, const QString& path);

} // namespace gridcsv
