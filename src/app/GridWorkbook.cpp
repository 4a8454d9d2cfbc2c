/*
 * Turns a grid into rows of text and writes such rows to a workbook with one sheet. The two steps
 * meet only in the list of rows, so Write needs no knowledge of the grid type, and the caller
 * supplies widths in the order of the columns RowsOf returned.
 */
#include "app/GridWorkbook.h"

#include "platform/DBGrid.h"
#include "platform/FileBytes.h"
#include "platform/StringGrid.h"
#include "platform/Workbook.h"
#include "platform/XlsxFile.h"

namespace gridworkbook {

std::vector<QStringList> RowsOf(const StringGrid& grid) {
    std::vector<QStringList> rows;
    rows.reserve(size_t(grid.RowCount()));
    for (int r = 0; r < grid.RowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid.ColCount(); ++c)
            cells << grid.Cells(c, r);
        rows.push_back(cells);
    }
    return rows;
}

std::vector<QStringList> RowsOf(const DBGrid& grid) {
    std::vector<QStringList> rows;
    for (int r = 0; r < grid.RowCount(); ++r) {
        QStringList cells;
        // Columns without a field are left out and later ones move left, so a cell's place here
        // can differ from its grid column.
        for (int c = 0; c < grid.ColCount(); ++c)
            if (!grid.ColumnAt(c).fieldName.isEmpty()) cells << grid.Cells(c, r);
        rows.push_back(cells);
    }
    return rows;
}

void Write(const std::vector<QStringList>& rows, const std::vector<int>& widths, const QString& path) {
    Workbook book;
    WorkbookSheet& sheet = book.AddSheet(QStringLiteral("Sheet1"));
    // Set so that empty texts are written as cells too.
    sheet.SetWritesBlanks(true);
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < rows[size_t(r)].size(); ++c)
            sheet.SetText(r, c, rows[size_t(r)][c]);
    for (int c = 0; c < int(widths.size()); ++c)
        sheet.SetColumn(c, widths[size_t(c)]);
    xlsxfile::Write(book, filebytes::WithExtension(path, QStringLiteral("xlsx")));
}

} // namespace gridworkbook
