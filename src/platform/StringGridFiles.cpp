// The string grid's files: grid CSV files and the grid's own text file.
#include "platform/StringGrid.h"

#include "platform/Errors.h"
#include "platform/FileBytes.h"
#include "platform/GridCsv.h"
#include "platform/GridTextFile.h"

#include <algorithm>

namespace {

// The grid's own text file states its size in a few bytes, and a load builds every cell of it: it
// may state at most this many, which holds the largest area table many times over.
constexpr long long kMaxTextFileCells = 100'000;

} // namespace

void StringGrid::SaveToCSV(const QString& path, int fromRow) const {
    std::vector<QStringList> rows;
    for (int row = std::max(0, fromRow); row < RowCount(); ++row) {
        QStringList cells;
        for (const Cell& c : m_rows[size_t(Real(row))].cells)
            cells << c.text;
        rows.push_back(cells);
    }
    filebytes::Write(path, gridcsv::Build(rows, std::max(0, fromRow)));
}

void StringGrid::LoadFromCSV(const QString& path, int fromRow) {
    fromRow = std::max(0, fromRow);
    const std::vector<QStringList> lines = gridcsv::Parse(filebytes::Read(path), path);
    int cols = 0;
    for (const QStringList& l : lines)
        cols = std::max(cols, int(l.size()));
    if (lines.empty()) cols = m_colCount;
    if (static_cast<long long>(cols) * (fromRow + static_cast<long long>(lines.size())) > MaxLoadCells)
        throw ConvertError(QStringLiteral("グリッドが大き過ぎて読み込めません｡\r\n( %1 )").arg(path));

    BeginUpdate();
    SetFilterActive(false);
    SetColCount(cols);
    SetRowCount(fromRow + int(lines.size()));
    for (size_t i = 0; i < lines.size(); ++i) {
        std::vector<Cell>& cells = m_rows[size_t(fromRow) + i].cells;
        for (int c = 0; c < cols; ++c)
            cells[size_t(c)].text = c < lines[i].size() ? lines[i][c] : QString();
    }
    Changed();
    EndUpdate();
}

void StringGrid::SaveToFile(const QString& path) const {
    gridtextfile::Content content;
    content.cols = m_colCount;
    content.rows = RowCount();
    for (const Column& c : m_columns)
        content.widths.push_back(c.width);
    for (int row = 0; row < content.rows; ++row)
        for (int col = 0; col < m_colCount; ++col) {
            const QString& text = m_rows[size_t(Real(row))].cells[size_t(col)].text;
            if (!text.isEmpty()) content.cells.push_back({col, row, text});
        }
    filebytes::Write(path, gridtextfile::Build(content));
}

void StringGrid::LoadFromFile(const QString& path) {
    LoadFromContent(gridtextfile::Parse(filebytes::Read(path), path, kMaxTextFileCells));
}

void StringGrid::LoadFromContent(const gridtextfile::Content& content) {
    BeginUpdate();
    SetFilterActive(false);
    SetColCount(content.cols);
    SetRowCount(content.rows);
    ClearCells();
    for (int col = 0; col < content.cols && col < int(content.widths.size()); ++col)
        if (content.widths[size_t(col)] >= 0) SetColWidth(col, content.widths[size_t(col)]);
    // The filter is off: rows are real rows.
    for (const gridtextfile::Content::Cell& cell : content.cells)
        if (cell.col >= 0 && cell.col < m_colCount && cell.row >= 0 && cell.row < RowCount())
            m_rows[size_t(cell.row)].cells[size_t(cell.col)].text = cell.text;
    Changed();
    EndUpdate();
}
