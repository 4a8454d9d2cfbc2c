/*
 * Stores a table of texts with cell, column and row settings, and can hide rows by a filter.
 * m_rows holds all real rows; while the filter is active, m_shown lists the real indexes of the
 * displayed ones in ascending order. Callers mostly pass displayed row numbers, which are turned
 * into real ones before m_rows is touched. Operations that add or remove rows keep m_shown in
 * step, then bring fixed rows back into view, clamp the current cell and call Changed() last.
 */
#include "platform/StringGrid.h"

#include "platform/Errors.h"
#include "platform/GridNumber.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>

StringGrid::StringGrid(QString name, int tag) : Component(std::move(name), tag) {
    SetColCount(5);
    SetRowCount(5);
    // The current cell starts at the first one outside the fixed columns and rows.
    m_col = m_fixedCols;
    m_row = m_fixedRows;
}

StringGrid::~StringGrid() = default;

QString StringGrid::ClassName() const {
    return QStringLiteral("TStringGrid");
}

// --- Size and fixed parts ---

StringGrid::GridRow StringGrid::NewRow() const {
    GridRow r;
    // A row must hold exactly m_colCount cells, because cell access checks the column against
    // m_colCount and not against the row's own size.
    r.cells.resize(size_t(m_colCount));
    r.height = m_defaultRowHeight;
    return r;
}

int StringGrid::RowCount() const {
    return int(m_filterActive ? m_shown.size() : m_rows.size());
}

int StringGrid::RealRowIndex(int row) const {
    if (row < 0) return -1;
    // Gives -1 for a row that is not displayed, which callers test before they index m_rows.
    if (m_filterActive) return row < int(m_shown.size()) ? m_shown[size_t(row)] : -1;
    return row < int(m_rows.size()) ? row : -1;
}

int StringGrid::DisplayRowIndex(int realRow) const {
    if (realRow < 0 || realRow >= int(m_rows.size())) return -1;
    if (!m_filterActive) return realRow;
    // The binary search relies on m_shown being ascending. With m_shown {0, 2, 5}, real row 2
    // gives 1, and the hidden real row 3 gives -1.
    const auto it = std::lower_bound(m_shown.begin(), m_shown.end(), realRow);
    return it != m_shown.end() && *it == realRow ? int(it - m_shown.begin()) : -1;
}

void StringGrid::InsertRealRows(int realPos, int count) {
    if (count <= 0) return;
    // realPos must lie within 0 and the number of real rows; it is not checked here. The insertion
    // can move the storage, so pointers to cells do not outlive it.
    m_rows.insert(m_rows.begin() + realPos, size_t(count), NewRow());
    if (!m_filterActive) return;
    // Entries at or behind the insertion point move first, so that the new indexes fit in without
    // duplicates. Two rows inserted at real row 3 turn {0, 2, 5} into {0, 2, 7} and then into {0,
    // 2, 3, 4, 7}. New rows are displayed whatever the conditions say, until the filter is applied
    // again.
    for (int& r : m_shown)
        if (r >= realPos) r += count;
    auto at = std::lower_bound(m_shown.begin(), m_shown.end(), realPos);
    std::vector<int> added(static_cast<size_t>(count));
    std::iota(added.begin(), added.end(), realPos);
    m_shown.insert(at, added.begin(), added.end());
}

void StringGrid::RemoveRealRow(int realRow) {
    m_rows.erase(m_rows.begin() + realRow);
    if (!m_filterActive) return;
    const auto it = std::lower_bound(m_shown.begin(), m_shown.end(), realRow);
    // The row's own entry must go before the later ones move down. Removing real row 2 turns {0,
    // 2, 5} into {0, 5} and then into {0, 4}.
    if (it != m_shown.end() && *it == realRow) m_shown.erase(it);
    for (int& r : m_shown)
        if (r > realRow) --r;
}

void StringGrid::SetRowCount(int count) {
    count = std::max(0, count);
    // The count is that of the displayed rows; under the filter the hidden rows are not part of
    // it.
    const int current = RowCount();
    if (count == current) return;
    if (count > current) {
        int pos = int(m_rows.size());
        if (m_filterActive) {
            // New rows follow the last displayed data row, before the footer rows.
            const int dataShown = current - std::min(m_fixedFooters, current);
            // Example: 10 real rows, one footer, displayed {0, 3, 6, 9}. Growing from 4 to 5 gives
            // dataShown = 3 and pos = 6 + 1 = 7, so the footer moves from real row 9 to 10. With
            // footers only, the rows go to the top.
            pos = dataShown > 0 ? m_shown[size_t(dataShown - 1)] + 1 : 0;
        }
        InsertRealRows(pos, count - current);
    } else {
        // From the bottom up, so that the displayed numbers still to be removed keep their
        // meaning.
        for (int row = current - 1; row >= count; --row)
            RemoveRealRow(Real(row));
    }
    // After the change a hidden row can lie within the fixed top or footer range, and such rows
    // have to be displayed.
    KeepFixedRowsShown();
    ClampCurrent();
    Changed();
}

void StringGrid::SetColCount(int count) {
    count = std::max(0, count);
    if (count == m_colCount) return;
    Column fresh;
    fresh.width = m_defaultColWidth;
    // Existing columns keep their settings and only added ones get the default width. m_columns,
    // the cells of all rows and m_colCount must change together, as the bounds checks look at
    // m_colCount alone. Shrinking discards the contents of the columns cut off.
    m_columns.resize(size_t(count), fresh);
    for (GridRow& r : m_rows)
        r.cells.resize(size_t(count));
    m_colCount = count;
    ClampCurrent();
    Changed();
}

// Shared by the three fixed counts. A count may exceed the size of the grid; the code that uses it
// takes the smaller of the two.
void StringGrid::SetFixedCount(int& field, int count) {
    count = std::max(0, count);
    if (count == field) return;
    field = count;
    KeepFixedRowsShown();
    ClampCurrent();
    Changed();
}

void StringGrid::SetFixedRows(int count) {
    SetFixedCount(m_fixedRows, count);
}
void StringGrid::SetFixedCols(int count) {
    SetFixedCount(m_fixedCols, count);
}
void StringGrid::SetFixedFooters(int count) {
    SetFixedCount(m_fixedFooters, count);
}

void StringGrid::ClampCurrent() {
    // The current cell stays out of the fixed columns and rows while the grid has others.
    const int lastCol = std::max(0, m_colCount - 1), lastRow = std::max(0, RowCount() - 1);
    // The inner minimum keeps the range valid when everything is fixed: with one fixed column out
    // of five, column 0 becomes 1, but with a single column the range is 0..0. An empty grid also
    // yields 0, although no such cell exists.
    m_col = std::clamp(m_col, std::min(m_fixedCols, lastCol), lastCol);
    m_row = std::clamp(m_row, std::min(m_fixedRows, lastRow), lastRow);
}

// --- Cells ---

StringGrid::Cell* StringGrid::CellPtr(int col, int row) {
    const int r = Real(row);
    if (col < 0 || col >= m_colCount || r < 0) return nullptr;
    return &m_rows[size_t(r)].cells[size_t(col)];
}

const StringGrid::Cell* StringGrid::CellPtr(int col, int row) const {
    // The other overload changes nothing itself, so both can share one bounds check.
    return const_cast<StringGrid*>(this)->CellPtr(col, row);
}

const StringGrid::Cell& StringGrid::CellAt(int col, int row) const {
    // Positions outside the grid are answered with one shared default cell, so readers need no
    // check of their own.
    static const Cell empty;
    const Cell* c = CellPtr(col, row);
    return c ? *c : empty;
}

QString StringGrid::Cells(int col, int row) const {
    const Cell* c = CellPtr(col, row);
    return c ? c->text : QString();
}

// The common path of the single-field cell setters: a position outside the grid is ignored, and an
// equal value does not call Changed().
template <class T> void StringGrid::SetCellField(int col, int row, T Cell::*field, const T& value) {
    Cell* c = CellPtr(col, row);
    if (!c || c->*field == value) return;
    c->*field = value;
    Changed();
}

void StringGrid::SetCells(int col, int row, const QString& text) {
    SetCellField(col, row, &Cell::text, text);
}

double StringGrid::Floats(int col, int row) const {
    return double(gridnumber::ReadCell(Cells(col, row)));
}

int StringGrid::Ints(int col, int row) const {
    // Cuts toward zero before the range test, so 12.9 gives 12, -12.9 gives -12, and 2147483647.5
    // still fits.
    const long double v = std::trunc(gridnumber::ReadCell(Cells(col, row)));
    if (v > INT_MAX || v < INT_MIN)
        throw RangeError(QStringLiteral("整数の範囲を超えています｡ ( %1 )").arg(Cells(col, row)));
    return int(v);
}

void StringGrid::SetInts(int col, int row, int value) {
    SetCells(col, row, QString::number(value));
}

long double StringGrid::ColumnSum(int col, int fromRow, int toRow) const {
    if (col < 0 || col >= m_colCount) return 0;
    long double sum = 0;
    // The range is cut to the displayed rows, so hidden rows do not count and a reversed range
    // gives 0.
    for (int row = std::max(0, fromRow), last = std::min(RowCount() - 1, toRow); row <= last; ++row)
        sum += gridnumber::ReadCell(m_rows[size_t(Real(row))].cells[size_t(col)].text);
    return sum;
}

// --- Cell settings ---

void StringGrid::SetCellColor(int col, int row, const QColor& brush) {
    SetCellField(col, row, &Cell::brush, brush);
}

void StringGrid::SetCellFontColor(int col, int row, const QColor& color) {
    SetCellField(col, row, &Cell::fontColor, color);
}

void StringGrid::SetCellFontStyle(int col, int row, FontStyles style) {
    SetCellField(col, row, &Cell::fontStyle, style);
}

void StringGrid::SetCellReadOnly(int col, int row, bool readOnly) {
    SetCellField(col, row, &Cell::readOnly, readOnly);
}

bool StringGrid::IsReadOnly(int col, int row) const {
    // Either flag is enough: a cell cannot be opened for editing while its column is read-only.
    return CellAt(col, row).readOnly || ColumnAt(col).readOnly;
}

bool StringGrid::IsBaseCell(int col, int row) const {
    const Cell& c = CellAt(col, row);
    return c.spanX > 1 || c.spanY > 1;
}

// Finds the top-left cell of the merge that covers a cell. Without a merge it returns false and
// the outputs name the cell itself, or the position passed in if it lies outside the grid.
bool StringGrid::BaseCell(int col, int row, int& baseCol, int& baseRow) const {
    baseCol = col;
    baseRow = row;
    const int r = Real(row);
    if (col < 0 || col >= m_colCount || r < 0) return false;
    // Merges live in the real rows; only a base within the largest spans can reach the cell.
    for (int rr = r; rr >= 0 && rr > r - m_maxSpanY; --rr) {
        for (int cc = col; cc >= 0 && cc > col - m_maxSpanX; --cc) {
            const Cell& c = m_rows[size_t(rr)].cells[size_t(cc)];
            // A base reaches the cell if its span ends beyond it in both directions. A 2 by 2
            // merge based at column 1, row 2 covers column 2, row 3, since 1 + 2 > 2 and 2 + 2 >
            // 3.
            if ((c.spanX > 1 || c.spanY > 1) && cc + c.spanX > col && rr + c.spanY > r) {
                baseCol = cc;
                // Becomes -1 when the base lies in a row the filter hides, even though the result
                // is true.
                baseRow = DisplayRowIndex(rr);
                return true;
            }
        }
    }
    return false;
}

void StringGrid::MergeCells(int col, int row, int spanX, int spanY) {
    const int r = Real(row);
    if (col < 0 || col >= m_colCount || r < 0) return;
    // Spans are cut at the grid's edge: in 5 columns, a span of 4 from column 3 becomes 2. The row
    // span is counted in real rows, so it can take in hidden ones.
    spanX = std::clamp(spanX, 1, m_colCount - col);
    spanY = std::clamp(spanY, 1, int(m_rows.size()) - r);
    BeginUpdate();
    for (int rr = r; rr < r + spanY; ++rr) {
        const int shown = DisplayRowIndex(rr);
        for (int cc = col; cc < col + spanX; ++cc) {
            int bc = 0, br = 0;
            // Merges that displayed cells of the new area belong to are dissolved first, before
            // the new base is written; afterwards this search would find the new merge too.
            if (shown >= 0 && BaseCell(cc, shown, bc, br)) SplitCells(bc, br);
        }
    }
    Cell& base = m_rows[size_t(r)].cells[size_t(col)];
    base.spanX = spanX;
    base.spanY = spanY;
    // BaseCell searches only as far as these maxima, so they must grow with each larger merge.
    // Splitting a single merge leaves them high, which costs search time but loses nothing.
    m_maxSpanX = std::max(m_maxSpanX, spanX);
    m_maxSpanY = std::max(m_maxSpanY, spanY);
    Changed();
    EndUpdate();
}

void StringGrid::SplitCells(int col, int row) {
    int bc = 0, br = 0;
    // Any cell of a merge will do, not just its base.
    if (!BaseCell(col, row, bc, br)) return;
    Cell* c = CellPtr(bc, br);
    // Catches a base hidden by the filter, whose displayed row is -1.
    if (!c) return;
    c->spanX = c->spanY = 1;
    Changed();
}

void StringGrid::SplitAllCells() {
    for (GridRow& r : m_rows)
        for (Cell& c : r.cells)
            c.spanX = c.spanY = 1;
    // With no merge left, BaseCell need look at the cell itself only.
    m_maxSpanX = m_maxSpanY = 1;
    Changed();
}

// A check box keeps its state as the cell's text. Cells already filled keep their old text, and
// IsChecked compares it with the new one.
void StringGrid::SetCheckTexts(const QString& checkTrue, const QString& checkFalse) {
    m_checkTrue = checkTrue;
    m_checkFalse = checkFalse;
    Changed();
}

void StringGrid::AddCheckBox(int col, int row, bool checked) {
    Cell* c = CellPtr(col, row);
    if (!c) return;
    c->checkBox = true;
    // Overwrites whatever text the cell held; RemoveCheckBox later leaves the check text standing.
    c->text = checked ? m_checkTrue : m_checkFalse;
    Changed();
}

void StringGrid::RemoveCheckBox(int col, int row) {
    SetCellField(col, row, &Cell::checkBox, false);
}

bool StringGrid::IsChecked(int col, int row) const {
    const Cell& c = CellAt(col, row);
    return c.checkBox && c.text == m_checkTrue;
}

void StringGrid::SetChecked(int col, int row, bool checked) {
    // Cells without a check box are left alone, so their text cannot be replaced by a check text.
    if (HasCheckBox(col, row)) SetCells(col, row, checked ? m_checkTrue : m_checkFalse);
}

void StringGrid::AddButton(int col, int row, int width, int height, const QString& caption,
                           Qt::Alignment alignment) {
    Cell* c = CellPtr(col, row);
    if (!c) return;
    c->button = true;
    c->buttonWidth = std::max(0, width);
    c->buttonHeight = std::max(0, height);
    c->buttonCaption = caption;
    c->buttonAlignment = alignment;
    Changed();
}

void StringGrid::RemoveButton(int col, int row) {
    // Only the flag is cleared; caption, size and alignment stay in the cell.
    SetCellField(col, row, &Cell::button, false);
}

// --- Columns ---

const StringGrid::Column& StringGrid::ColumnAt(int col) const {
    static const Column none;
    return col >= 0 && col < m_colCount ? m_columns[size_t(col)] : none;
}

// The column counterpart of SetCellField, with the same treatment of missing positions and equal
// values. The filter concerns rows only, so col needs no translation.
template <class T> void StringGrid::SetColumnField(int col, T Column::*field, const T& value) {
    if (col < 0 || col >= m_colCount || m_columns[size_t(col)].*field == value) return;
    m_columns[size_t(col)].*field = value;
    Changed();
}

void StringGrid::SetColWidth(int col, int width) {
    SetColumnField(col, &Column::width, std::max(0, width));
}
void StringGrid::SetColumnTag(int col, int tag) {
    SetColumnField(col, &Column::tag, tag);
}
void StringGrid::SetColumnAlignment(int col, Qt::Alignment a) {
    SetColumnField(col, &Column::alignment, a);
}
void StringGrid::SetColumnHeaderAlignment(int col, Qt::Alignment a) {
    SetColumnField(col, &Column::headerAlignment, a);
}
void StringGrid::SetColumnColor(int col, const QColor& color) {
    SetColumnField(col, &Column::color, color);
}
void StringGrid::SetColumnFontColor(int col, const QColor& color) {
    SetColumnField(col, &Column::fontColor, color);
}
void StringGrid::SetColumnHeaderFontColor(int col, const QColor& color) {
    SetColumnField(col, &Column::headerFontColor, color);
}
void StringGrid::SetColumnReadOnly(int col, bool readOnly) {
    SetColumnField(col, &Column::readOnly, readOnly);
}
void StringGrid::SetColumnFixed(int col, bool fixed) {
    SetColumnField(col, &Column::fixed, fixed);
}
void StringGrid::SetColumnEditor(int col, TEditorType editor) {
    SetColumnField(col, &Column::editor, editor);
}
void StringGrid::SetColumnEditLength(int col, int length) {
    SetColumnField(col, &Column::editLength, std::max(0, length));
}
void StringGrid::SetColumnFloatFormat(int col, const QString& format) {
    SetColumnField(col, &Column::floatFormat, format);
}
void StringGrid::SetColumnComboItems(int col, const QStringList& items) {
    SetColumnField(col, &Column::comboItems, items);
}
void StringGrid::SetColumnDropDownCount(int col, int count) {
    SetColumnField(col, &Column::dropDownCount, std::max(0, count));
}

void StringGrid::SetColumnSpin(int col, int minValue, int maxValue, int step) {
    // Brackets the three fields as one update. The bounds are stored as given, without a check of
    // their order.
    BeginUpdate();
    SetColumnField(col, &Column::spinMin, minValue);
    SetColumnField(col, &Column::spinMax, maxValue);
    SetColumnField(col, &Column::spinStep, step);
    EndUpdate();
}

// --- Rows ---

int StringGrid::RowHeight(int row) const {
    const int r = Real(row);
    return r < 0 ? 0 : m_rows[size_t(r)].height;
}

void StringGrid::SetRowHeight(int row, int height) {
    const int r = Real(row);
    height = std::max(0, height);
    if (r < 0 || m_rows[size_t(r)].height == height) return;
    m_rows[size_t(r)].height = height;
    Changed();
}

bool StringGrid::RowSelectable(int row) const {
    const int r = Real(row);
    return r >= 0 && m_rows[size_t(r)].selectable;
}

void StringGrid::SetRowSelectable(int row, bool selectable) {
    const int r = Real(row);
    if (r < 0 || m_rows[size_t(r)].selectable == selectable) return;
    m_rows[size_t(r)].selectable = selectable;
    // m_row is a displayed number, so it is compared with row and not with the real index r.
    if (!selectable && row == m_row) {
        // The current cell moves to the next row that can hold it, below first.
        int to = -1;
        for (int k = row + 1; k < RowCount() && to < 0; ++k)
            if (CanBeCurrent(m_col, k)) to = k;
        for (int k = row - 1; k >= 0 && to < 0; --k)
            if (CanBeCurrent(m_col, k)) to = k;
        // If no row qualifies, the current cell stays where it is.
        if (to >= 0) m_row = to;
    }
    Changed();
}

void StringGrid::SetDefaultRowHeight(int height) {
    m_defaultRowHeight = std::max(0, height);
    // Overwrites heights set for single rows, those of hidden rows included; rows added later get
    // the same height through NewRow.
    for (GridRow& r : m_rows)
        r.height = m_defaultRowHeight;
    Changed();
}

void StringGrid::SetFixedRowHeight(int height) {
    // Real indexes serve directly here, because fixed rows stay displayed at the top even under
    // the filter.
    for (int row = 0; row < m_fixedRows && row < int(m_rows.size()); ++row)
        m_rows[size_t(row)].height = std::max(0, height);
    Changed();
}

void StringGrid::SetDefaultColWidth(int width) {
    m_defaultColWidth = std::max(0, width);
    // Overwrites widths set for single columns; SetColCount uses the new default for later ones.
    for (Column& c : m_columns)
        c.width = m_defaultColWidth;
    Changed();
}

// --- Row operations ---

void StringGrid::InsertRows(int row, int count) {
    // row may equal RowCount(), which appends.
    if (count <= 0 || row < 0 || row > RowCount()) return;
    // Under the filter the rows follow the displayed row before them in the real rows.
    const int pos = m_filterActive ? (row == 0 ? 0 : m_shown[size_t(row - 1)] + 1) : row;
    // With displayed rows {0, 2, 5}, inserting before displayed row 2 gives pos = 2 + 1 = 3, ahead
    // of the hidden rows 3 and 4.
    InsertRealRows(pos, count);
    KeepFixedRowsShown();
    ClampCurrent();
    Changed();
}

void StringGrid::RemoveRows(int row, int count) {
    if (row < 0 || row >= RowCount() || count <= 0) return;
    // Cut to the rows that exist: removing 10 from row 3 of 5 removes two. Hidden rows lying
    // between the displayed ones survive.
    count = std::min(count, RowCount() - row);
    // Goes upward because each removal renumbers the rows below it.
    for (int k = row + count - 1; k >= row; --k)
        RemoveRealRow(Real(k));
    KeepFixedRowsShown();
    ClampCurrent();
    Changed();
}

void StringGrid::AddRow() {
    SetRowCount(RowCount() + 1);
}

void StringGrid::ClearRows(int row, int count) {
    // The end is counted from the row as passed, before it is raised to 0: row -1 with count 3
    // clears rows 0 and 1.
    const int from = std::max(0, row), to = std::min(RowCount(), row + std::max(0, count));
    if (from >= to) return;
    for (int k = from; k < to; ++k)
        for (Cell& c : m_rows[size_t(Real(k))].cells)
            c.text.clear();
    Changed();
}

void StringGrid::ClearCells() {
    // Clears texts in hidden and fixed rows too, while cell settings remain. The set of displayed
    // rows is not worked out again here.
    for (GridRow& r : m_rows)
        for (Cell& c : r.cells)
            c.text.clear();
    Changed();
}

void StringGrid::Clear() {
    for (GridRow& r : m_rows)
        for (Cell& c : r.cells)
            c = Cell();
    m_maxSpanX = m_maxSpanY = 1;
    Changed();
}

void StringGrid::CopyFrom(const StringGrid& source) {
    // Copying a filtered grid onto itself would otherwise discard its hidden rows.
    if (&source == this) return;
    std::vector<GridRow> rows;
    // Takes over the displayed rows only, which become the real rows here.
    rows.reserve(size_t(source.RowCount()));
    for (int row = 0; row < source.RowCount(); ++row)
        rows.push_back(source.m_rows[size_t(source.Real(row))]);
    m_rows = std::move(rows);
    // The copied rows are already a filtered view, so m_shown is not needed. This grid's own
    // filter conditions are kept and count again once the filter is switched on.
    m_filterActive = false;
    m_shown.clear();
    m_colCount = source.m_colCount;
    m_columns = source.m_columns;
    m_fixedRows = source.m_fixedRows;
    m_fixedCols = source.m_fixedCols;
    m_fixedFooters = source.m_fixedFooters;
    m_defaultRowHeight = source.m_defaultRowHeight;
    m_defaultColWidth = source.m_defaultColWidth;
    m_gridLineWidth = source.m_gridLineWidth;
    m_checkTrue = source.m_checkTrue;
    m_checkFalse = source.m_checkFalse;
    // Must come along with the cells, or BaseCell would not search far enough for the copied
    // merges.
    m_maxSpanX = source.m_maxSpanX;
    m_maxSpanY = source.m_maxSpanY;
    m_footerVisible = source.m_footerVisible;
    m_footerBorderColor = source.m_footerBorderColor;
    m_fixedFontColor = source.m_fixedFontColor;
    // The current cell is not copied; this grid's own is fitted into the new size.
    ClampCurrent();
    Changed();
}

// --- Row filter ---

void StringGrid::ApplyFilter() {
    m_shown.clear();
    const int n = int(m_rows.size());
    const int top = std::min(m_fixedRows, n);
    // The lower limit top keeps the two fixed ranges from overlapping in a short grid: with 2
    // rows, 1 fixed row and 3 footers, the footers start at max(1, -1) = 1.
    const int footer = std::max(top, n - m_fixedFooters);
    for (int r = 0; r < n; ++r) {
        const auto& cells = m_rows[size_t(r)].cells;
        // Fixed rows and footers bypass the conditions: with 10 rows, 1 fixed row and 2 footers,
        // rows 1 to 7 are tested. A condition on a column that no longer exists sees an empty
        // text.
        const bool shown = r < top || r >= footer || m_filter.Accepts([&](int col) {
            return col >= 0 && col < m_colCount ? cells[size_t(col)].text : QString();
        });
        // Going through the rows in order is what makes m_shown ascending.
        if (shown) m_shown.push_back(r);
    }
}

// Only adds entries: a data row displayed earlier stays so even if it fails the conditions, until
// ApplyFilter runs.
void StringGrid::KeepFixedRowsShown() {
    if (!m_filterActive) return;
    const int n = int(m_rows.size());
    const int top = std::min(m_fixedRows, n);
    const int footer = std::max(top, n - m_fixedFooters);
    auto show = [this](int r) {
        const auto it = std::lower_bound(m_shown.begin(), m_shown.end(), r);
        // Inserting at the search position keeps the order, and the test prevents a duplicate.
        if (it == m_shown.end() || *it != r) m_shown.insert(it, r);
    };
    for (int r = 0; r < top; ++r)
        show(r);
    for (int r = footer; r < n; ++r)
        show(r);
}

void StringGrid::SetFilterActive(bool active) {
    if (active == m_filterActive) return;
    m_filterActive = active;
    if (active)
        ApplyFilter();
    else
        m_shown.clear();
    // The current row keeps its displayed number as far as it fits, so after switching it can
    // stand on a different real row.
    ClampCurrent();
    Changed();
}

// Setting a cell's text does not filter again, so this is what brings the displayed rows into line
// with edited texts.
void StringGrid::ReapplyFilter() {
    if (!m_filterActive) return;
    ApplyFilter();
    ClampCurrent();
    Changed();
}

void StringGrid::SetFilterCondition(int col, const QString& condition) {
    // The condition is stored even while the filter is off and takes effect when it is switched
    // on.
    m_filter.SetCondition(col, condition);
    ReapplyFilter();
}

void StringGrid::RemoveFilterCondition(int col) {
    m_filter.RemoveCondition(col);
    ReapplyFilter();
}

void StringGrid::ClearFilter() {
    m_filter.Clear();
    ReapplyFilter();
}

// --- Floating footer ---

template <class T> void StringGrid::SetMember(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Changed();
}

void StringGrid::SetFloatingFooterVisible(bool visible) {
    SetMember(m_footerVisible, visible);
}

void StringGrid::SetFloatingFooterBorderColor(const QColor& color) {
    SetMember(m_footerBorderColor, color);
}

long double StringGrid::FooterSum(int col) const {
    // Sums the displayed rows from the first one after the fixed rows, so the result follows the
    // filter.
    return FooterHasSum(col) ? ColumnSum(col, m_fixedRows, LastDataRow()) : 0;
}

void StringGrid::SetFixedFontColor(const QColor& color) {
    SetMember(m_fixedFontColor, color);
}
