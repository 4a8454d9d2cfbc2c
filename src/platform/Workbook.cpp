/*
 * Keeps a workbook in memory as grids of cells with styles, column widths and row heights, and
 * turns numbers into the text a cell shows. Writes reach a cell through At, which grows the grid
 * as needed, while reads check their bounds and never grow it. Setting a cell's content leaves its
 * style alone, so the two can be set in either order. WidenColumnsToContents combines cells,
 * styles and column widths, so it has to run after all three are filled in.
 */
#include "platform/Workbook.h"

#include "platform/ByteText.h"
#include "platform/Format.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// Cell returns a reference to this for positions outside the grid, so it has to outlive every
// caller.
const WorkbookCell kEmptyCell;

} // namespace

// Callers rule out negative positions first. Rows may differ in length: At(4, 2) on an empty sheet
// makes five rows, of which only the last has cells, three of them, and m_colCount becomes 3.
// Growing can move the cells, so a reference from here or from Cell holds only until the next
// write that extends the sheet.
WorkbookCell& WorkbookSheet::At(int row, int col) {
    if (row >= int(m_rows.size())) m_rows.resize(size_t(row) + 1);
    std::vector<WorkbookCell>& cells = m_rows[size_t(row)];
    if (col >= int(cells.size())) cells.resize(size_t(col) + 1);
    if (col >= m_colCount) m_colCount = col + 1;
    return cells[size_t(col)];
}

void WorkbookSheet::SetText(int row, int col, const QString& text) {
    if (row < 0 || col < 0) return;
    WorkbookCell& c = At(row, col);
    const QString kept = text; // text may be the cell's own cached result
    c.kind = kept.isEmpty() ? WorkbookCell::Kind::Empty : WorkbookCell::Kind::Text;
    c.text = kept;
    c.cachedIsText = false;
    c.cachedText.clear();
    c.mayStray = false;
}

void WorkbookSheet::SetNumber(int row, int col, double value) {
    if (row < 0 || col < 0) return;
    WorkbookCell& c = At(row, col);
    c.kind = WorkbookCell::Kind::Number;
    c.text.clear();
    c.number = value;
    c.cachedIsText = false;
    c.cachedText.clear();
    c.mayStray = false;
}

bool WorkbookSheet::ReadNumber(const QString& text, double& value) {
    // Accepts "1,234.50" and "-0.5"; refuses "007", "1,23", "+5", ".5" and "5.", which SetData
    // then keeps as texts, so a code with leading zeros is not altered.
    static const QRegularExpression plain(
        QStringLiteral("^-?(0|[1-9][0-9]{0,2}(,[0-9]{3})+|[1-9][0-9]*)(\\.[0-9]+)?$"));
    if (text.isEmpty() || text.size() > 30 || !(text[0].isDigit() || text[0] == u'-') ||
        !plain.match(text).hasMatch())
        return false;
    bool ok = false;
    value = QString(text).remove(QLatin1Char(',')).toDouble(&ok);
    return ok;
}

void WorkbookSheet::SetData(int row, int col, const QString& text) {
    double value = 0;
    if (ReadNumber(text, value))
        SetNumber(row, col, value);
    else
        SetText(row, col, text);
}

void WorkbookSheet::SetFormula(int row, int col, const QString& formula, double cached, bool mayStray) {
    if (row < 0 || col < 0) return;
    WorkbookCell& c = At(row, col);
    c.kind = WorkbookCell::Kind::Formula;
    c.text = formula;
    c.number = cached;
    c.cachedIsText = false;
    c.cachedText.clear();
    c.mayStray = mayStray;
}

void WorkbookSheet::SetFormulaText(int row, int col, const QString& formula, const QString& cached) {
    if (row < 0 || col < 0) return;
    WorkbookCell& c = At(row, col);
    c.kind = WorkbookCell::Kind::Formula;
    c.text = formula;
    c.number = 0;
    // This flag decides which result readers take, cachedText or number, so each setter resets
    // both.
    c.cachedIsText = true;
    c.cachedText = cached;
    c.mayStray = false;
}

void WorkbookSheet::ClearCell(int row, int col) {
    if (row < 0 || col < 0 || row >= int(m_rows.size()) || col >= int(m_rows[size_t(row)].size())) return;
    WorkbookCell& c = m_rows[size_t(row)][size_t(col)];
    // The style is carried over the reset, so a cleared cell keeps its look.
    const int style = c.style;
    c = WorkbookCell();
    c.style = style;
}

void WorkbookSheet::SetCellStyle(int row, int col, int style) {
    if (row < 0 || col < 0) return;
    // Going through At means that styling a blank cell extends the used range too.
    At(row, col).style = style;
}

const WorkbookCell& WorkbookSheet::Cell(int row, int col) const {
    if (row < 0 || col < 0 || row >= int(m_rows.size()) || col >= int(m_rows[size_t(row)].size()))
        return kEmptyCell;
    return m_rows[size_t(row)][size_t(col)];
}

void WorkbookSheet::SetColumn(int col, int widthPx, int style) {
    if (col < 0) return;
    if (col >= int(m_columns.size())) m_columns.resize(size_t(col) + 1);
    // Width and style are replaced together: a call that gives only a width sets the style back to
    // -1.
    m_columns[size_t(col)] = Column{widthPx, style};
}

void WorkbookSheet::SetRowHeight(int row, int heightPx, int style) {
    if (row < 0) return;
    if (row >= int(m_rowLooks.size())) m_rowLooks.resize(size_t(row) + 1);
    m_rowLooks[size_t(row)] = Row{heightPx, style};
}

WorkbookSheet& Workbook::AddSheet(const QString& name) {
    // Adding a sheet may move the earlier ones, so a returned reference holds only until the next
    // AddSheet.
    m_sheets.emplace_back(name);
    return m_sheets.back();
}

int Workbook::AddStyle(const WorkbookStyle& style) {
    // Equal styles share one index, and indexes stay valid because styles are only ever appended.
    for (size_t i = 0; i < m_styles.size(); ++i)
        if (m_styles[i] == style) return int(i);
    m_styles.push_back(style);
    return int(m_styles.size()) - 1;
}

QString WorkbookReadSheet::Value(int row, int col) const {
    if (row < 0 || col < 0 || row >= int(rows.size()) || col >= int(rows[size_t(row)].size())) return {};
    return rows[size_t(row)][size_t(col)].value;
}

QString WorkbookReadSheet::Formula(int row, int col) const {
    if (row < 0 || col < 0 || row >= int(rows.size()) || col >= int(rows[size_t(row)].size())) return {};
    return rows[size_t(row)][size_t(col)].formula;
}

QString WorkbookReadSheet::NumberText(double v) {
    // The 1e15 bound keeps the cast in range, and the cast also shows minus zero as "0". Other
    // values lose their last binary digits: 0.1 + 0.2 gives "0.3".
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) return QString::number(qint64(v));
    return QString::number(v, 'g', 15);
}

namespace {

// The spreadsheet's default font: 11 pt, whose digits are 7 pixels wide and whose full-width
// characters take the width of two.
constexpr double kDefaultPoints = 11;
constexpr double kPixelsPerByte = 7.5;
// The blank a spreadsheet keeps between the text and the cell's edges.
constexpr int kCellPadding = 6;

QString ShownNumber(double value, const QString& numFormat) {
    if (numFormat.isEmpty()) return WorkbookReadSheet::NumberText(value);
    return FormatFloat(numFormat, static_cast<long double>(value));
}

QString ShownText(const WorkbookCell& cell, const QString& numFormat) {
    switch (cell.kind) {
    case WorkbookCell::Kind::Text:
        return cell.text;
    case WorkbookCell::Kind::Number:
        return ShownNumber(cell.number, numFormat);
    case WorkbookCell::Kind::Formula:
        return cell.cachedIsText ? cell.cachedText : ShownNumber(cell.number, numFormat);
    case WorkbookCell::Kind::Empty:
        break;
    }
    return {};
}

} // namespace

void Workbook::WidenColumnsToContents() {
    const auto styleOf = [this](int style) {
        return style >= 0 && style < int(m_styles.size()) ? m_styles[size_t(style)] : WorkbookStyle{};
    };
    for (WorkbookSheet& sheet : m_sheets) {
        // A copy, so that SetColumn below cannot change what the loop reads.
        const std::vector<WorkbookSheet::Column> columns = sheet.Columns();
        for (int c = 0; c < int(columns.size()); ++c) {
            if (columns[size_t(c)].widthPx <= 0) continue;
            int widest = columns[size_t(c)].widthPx;
            for (int r = 0; r < sheet.RowCount(); ++r) {
                const WorkbookCell& cell = sheet.Cell(r, c);
                if (cell.kind == WorkbookCell::Kind::Empty) continue;
                // A cell's own style replaces the column's as a whole; a number format or font
                // size it leaves unset is not taken from the column.
                const WorkbookStyle style = styleOf(cell.style >= 0 ? cell.style : columns[size_t(c)].style);
                const double points = style.fontSize > 0 ? style.fontSize : kDefaultPoints;
                const int bytes = bytetext::Length(ShownText(cell, style.numFormat));
                // A length of 10 at 11 points needs 75 + 6 = 81 pixels, at 22 points 150 + 6 =
                // 156.
                const int px =
                    int(std::ceil(bytes * kPixelsPerByte * points / kDefaultPoints)) + kCellPadding;
                widest = std::max(widest, px);
            }
            if (widest != columns[size_t(c)].widthPx) sheet.SetColumn(c, widest, columns[size_t(c)].style);
        }
    }
}
