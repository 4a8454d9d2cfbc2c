// The string grid's current cell, geometry, in-place editor and user gestures: what the grid does
// when the user clicks, types, picks and presses keys, with its events in the platform's order.
#include "platform/StringGrid.h"

#include "platform/ByteText.h"
#include "platform/Errors.h"
#include "platform/Format.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// The text a view shows in a cell, whoever wrote it: below the fixed top rows a plain number
// (digits with an optional sign and decimal point) is shown in its column's float format,
// "27633000" as "27,633,000" under "%.0n"; any other text as it stands.
QString DisplayText(const QString& text, const QString& format, bool header) {
    if (format.isEmpty() || header) return text;
    // Only a number as the program writes one; a text already formatted ("1,230"), a code with
    // letters or leading zeros ("0012") stands as it is.
    static const QRegularExpression number(QStringLiteral("^\\s*-?((0|[1-9]\\d*)(\\.\\d*)?|\\.\\d+)\\s*$"));
    if (!number.match(text).hasMatch()) return text;
    const double value = text.trimmed().toDouble(); // the C form, whatever the user's locale
    try {
        return FormatText(format, {value});
    } catch (const ConvertError&) {
        return text; // a format the runtime would refuse shows the cell as it is
    }
}

} // namespace

// --- Fixed cells and the current cell ---

bool StringGrid::IsFixedCell(int col, int row) const {
    const int rows = RowCount();
    if (col < 0 || col >= m_colCount || row < 0 || row >= rows) return false;
    bool fixed =
        row < m_fixedRows || row >= rows - m_fixedFooters || col < m_fixedCols || ColumnAt(col).fixed;
    if (OnIsFixedCell) OnIsFixedCell(col, row, fixed);
    return fixed;
}

bool StringGrid::CanBeCurrent(int col, int row) const {
    return col >= 0 && col < m_colCount && row >= 0 && row < RowCount() && !IsFixedCell(col, row) &&
           ColWidth(col) > 0 && RowHeight(row) > 0 && RowSelectable(row);
}

bool StringGrid::SetCurrentCell(int col, int row) {
    if (col == m_col && row == m_row) return true;
    if (!CanBeCurrent(col, row)) return false;
    bool canSelect = true;
    if (OnSelectCell) OnSelectCell(col, row, canSelect);
    if (!canSelect) return false;
    bool allow = true;
    if (OnCellChanging) OnCellChanging(m_col, m_row, col, row, allow);
    if (!allow) return false;
    m_col = col;
    m_row = row;
    Changed();
    return true;
}

void StringGrid::MoveByTab(bool back) {
    // Along the rows, wrapping to the next (previous) row; the first cell that can be current is
    // asked for, and a refusal keeps the current cell.
    const int step = back ? -1 : 1;
    for (long long i = static_cast<long long>(m_row) * m_colCount + m_col + step;
         i >= 0 && i < static_cast<long long>(RowCount()) * m_colCount; i += step) {
        const int col = int(i % m_colCount), row = int(i / m_colCount);
        if (CanBeCurrent(col, row)) {
            SetCurrentCell(col, row);
            return;
        }
    }
}

void StringGrid::MoveByKey(int dCol, int dRow) {
    for (int col = m_col + dCol, row = m_row + dRow;
         col >= 0 && col < m_colCount && row >= 0 && row < RowCount(); col += dCol, row += dRow) {
        if (CanBeCurrent(col, row)) {
            SetCurrentCell(col, row);
            return;
        }
    }
}

// --- Scrolling, geometry and focus ---

void StringGrid::SetTopLeft(int leftCol, int topRow) {
    leftCol = std::clamp(leftCol, m_fixedCols, std::max(m_fixedCols, m_colCount - 1));
    topRow = std::clamp(topRow, m_fixedRows, std::max(m_fixedRows, RowCount() - 1));
    if (leftCol == m_leftCol && topRow == m_topRow) return;
    m_leftCol = leftCol;
    m_topRow = topRow;
    Changed();
    if (OnTopLeftChanged) OnTopLeftChanged();
}

void StringGrid::SetWidth(int width) {
    width = std::max(0, width);
    if (width == m_width) return;
    m_width = width;
    Changed();
    if (OnResize) OnResize();
}

void StringGrid::SetGridLineWidth(int width) {
    width = std::max(0, width);
    if (width == m_gridLineWidth) return;
    m_gridLineWidth = width;
    Changed();
}

namespace {

// Positions along one axis: the fixed items first, then the scrolled ones from the first shown;
// an item of size 0 takes no space. Returns the start of the item, or -1 when it is not laid out.
int AxisStart(int index, int fixedCount, int firstScrolled, int line, const std::function<int(int)>& size) {
    if (index >= fixedCount && index < firstScrolled) return -1;
    int pos = 0;
    for (int k = 0; k < index; ++k) {
        if (k >= fixedCount && k < firstScrolled) continue;
        const int s = size(k);
        if (s > 0) pos += s + line;
    }
    return pos;
}

// The item under a position along one axis, or -1.
int AxisItem(int pos, int count, int fixedCount, int firstScrolled, int line,
             const std::function<int(int)>& size) {
    if (pos < 0) return -1;
    int start = 0;
    for (int k = 0; k < count; ++k) {
        if (k >= fixedCount && k < firstScrolled) continue;
        const int s = size(k);
        if (s <= 0) continue;
        if (pos < start + s + line) return k;
        start += s + line;
    }
    return -1;
}

} // namespace

QRect StringGrid::CellRect(int col, int row) const {
    if (col < 0 || col >= m_colCount || row < 0 || row >= RowCount()) return {};
    const int w = ColWidth(col), h = RowHeight(row);
    if (w <= 0 || h <= 0) return {};
    const int firstCol = std::max(m_leftCol, m_fixedCols), firstRow = std::max(m_topRow, m_fixedRows);
    const int x =
        AxisStart(col, m_fixedCols, firstCol, m_gridLineWidth, [this](int c) { return ColWidth(c); });
    const int y =
        AxisStart(row, m_fixedRows, firstRow, m_gridLineWidth, [this](int r) { return RowHeight(r); });
    if (x < 0 || y < 0) return {};
    return QRect(x, y, w, h);
}

bool StringGrid::MouseToCell(int x, int y, int& col, int& row) const {
    const int firstCol = std::max(m_leftCol, m_fixedCols), firstRow = std::max(m_topRow, m_fixedRows);
    col = AxisItem(x, m_colCount, m_fixedCols, firstCol, m_gridLineWidth,
                   [this](int c) { return ColWidth(c); });
    row = AxisItem(y, RowCount(), m_fixedRows, firstRow, m_gridLineWidth,
                   [this](int r) { return RowHeight(r); });
    if (col < 0 || row < 0) col = row = -1;
    return col >= 0;
}

void StringGrid::SetFocus() {
    if (!CanFocus() || m_focused) return;
    m_focused = true;
    Changed();
    if (OnEnter) OnEnter();
}

void StringGrid::UserLeave() {
    if (!m_focused) return;
    m_focused = false;
    Changed();
    if (OnExit) OnExit();
}

// --- In-place editor ---

StringGrid::EditorRequest StringGrid::RequestEditor(int col, int row) {
    EditorRequest request;
    if (col < 0 || col >= m_colCount || row < 0 || row >= RowCount()) return request;
    const bool fixed = IsFixedCell(col, row);
    if (fixed && !m_fixedCellsEditable) return request;
    bool canEdit = true;
    if (OnCanEditCell) OnCanEditCell(col, row, canEdit);
    if (!canEdit) return request;
    m_editorItems.clear();
    // A fixed cell opens an editor only where the owner's event gives it one.
    TEditorType kind = fixed ? edNone : ColumnAt(col).editor;
    if (OnGetEditorType) OnGetEditorType(col, row, kind);
    // The owner may have changed the column (read-only flag, design-time items) in the event.
    const Column& c = ColumnAt(col);
    request.kind = kind;
    request.items = m_editorItems.isEmpty() ? c.comboItems : m_editorItems;
    request.dropDownCount = c.dropDownCount;
    request.editLength = c.editLength;
    request.spinMin = c.spinMin;
    request.spinMax = c.spinMax;
    request.spinStep = c.spinStep;
    request.editable = kind != edNone && !IsReadOnly(col, row);
    return request;
}

void StringGrid::FilterTypedText(TEditorType kind, int editLength, QString& text) const {
    auto keep = [&text](auto accepts) {
        QString kept;
        for (int i = 0; i < text.size(); ++i)
            if (accepts(text[i], i)) kept += text[i];
        text = kept;
    };
    const auto digit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    switch (kind) {
    case edPositiveNumeric:
        keep([&](QChar c, int) { return digit(c); });
        break;
    case edSpinEdit:
        keep([&](QChar c, int i) { return digit(c) || (i == 0 && c == QLatin1Char('-')); });
        break;
    case edFloat:
        keep([&](QChar c, int) { return digit(c) || c == QLatin1Char('.') || c == QLatin1Char('-'); });
        break;
    default:
        break;
    }
    if (editLength > 0) text = bytetext::Left(text, editLength);
}

bool StringGrid::Validate(int col, int row, const QString& oldText) {
    const QString landed = Cells(col, row);
    QString value = landed;
    bool valid = true;
    if (OnCellValidate) OnCellValidate(col, row, value, valid);
    if (!valid) {
        SetCells(col, row, oldText);
        return false;
    }
    if (value != landed) SetCells(col, row, value);
    return true;
}

// --- User gestures ---

bool StringGrid::TakeUserInput() {
    if (!CanFocus()) return false;
    SetFocus();
    return true;
}

bool StringGrid::UserEditCell(int col, int row, const QString& text) {
    // A fixed cell with an editor of its own is edited without becoming current.
    if (!TakeUserInput() || (!IsFixedCell(col, row) && !SetCurrentCell(col, row))) return false;
    const EditorRequest editor = RequestEditor(col, row);
    if (!editor.editable || editor.kind == edComboList) return false;
    QString typed = text;
    FilterTypedText(editor.kind, editor.editLength, typed);
    const QString old = Cells(col, row);
    SetCells(col, row, typed);
    return Validate(col, row, old);
}

bool StringGrid::UserSelectCombo(int col, int row, int index) {
    // A fixed cell with an editor of its own is edited without becoming current.
    if (!TakeUserInput() || (!IsFixedCell(col, row) && !SetCurrentCell(col, row))) return false;
    const EditorRequest editor = RequestEditor(col, row);
    if (!editor.editable || (editor.kind != edComboList && editor.kind != edComboEdit)) return false;
    if (index < 0 || index >= editor.items.size()) return false;
    const QString old = Cells(col, row);
    const QString text = editor.items[index];
    SetCells(col, row, text);
    if (OnComboChange) OnComboChange(col, row, index, text);
    return Validate(col, row, old);
}

void StringGrid::UserClickCheckBox(int col, int row) {
    if (!HasCheckBox(col, row) || !TakeUserInput()) return;
    const bool checked = !IsChecked(col, row);
    SetCells(col, row, checked ? m_checkTrue : m_checkFalse);
    if (OnCheckBoxClick) OnCheckBoxClick(col, row, checked);
}

void StringGrid::UserClickButton(int col, int row) {
    if (!HasButton(col, row) || !TakeUserInput()) return;
    if (OnButtonClick) OnButtonClick(col, row);
}

bool StringGrid::AllowsClick(int col, int row) const {
    bool allow = true;
    if (OnCanClickCell) OnCanClickCell(col, row, allow);
    return allow;
}

void StringGrid::UserClickCell(int col, int row) {
    if (col < 0 || col >= m_colCount || row < 0 || row >= RowCount() || !TakeUserInput()) return;
    if (!AllowsClick(col, row)) return;
    if (CanBeCurrent(col, row)) SetCurrentCell(col, row);
    if (OnClickCell) OnClickCell(col, row);
}

void StringGrid::UserDblClickCell(int col, int row) {
    if (col < 0 || col >= m_colCount || row < 0 || row >= RowCount() || !TakeUserInput()) return;
    if (OnDblClickCell) OnDblClickCell(col, row);
}

void StringGrid::UserMouseDown(MouseButton button, ShiftState shift, int x, int y) {
    if (!TakeUserInput()) return;
    if (OnMouseDown) OnMouseDown(button, shift, x, y);
}

void StringGrid::UserMouseMove(ShiftState shift, int x, int y) {
    if (CanFocus() && OnMouseMove) OnMouseMove(shift, x, y);
}

QChar StringGrid::UserKeyPress(QChar key) {
    if (!TakeUserInput()) return {};
    if (OnKeyPress) OnKeyPress(key);
    return key;
}

void StringGrid::UserKeyDown(int key, ShiftState shift) {
    if (!TakeUserInput()) return;
    if (OnKeyDown) OnKeyDown(key, shift);
    switch (key) {
    case Qt::Key_Down:
        if (!(shift & ssAlt)) MoveByKey(0, 1);
        break;
    case Qt::Key_Tab:
        MoveByTab(shift & ssShift);
        break;
    case Qt::Key_Backtab:
        MoveByTab(true);
        break;
    case Qt::Key_Up:
        MoveByKey(0, -1);
        break;
    case Qt::Key_Right:
        MoveByKey(1, 0);
        break;
    case Qt::Key_Left:
        MoveByKey(-1, 0);
        break;
    default:
        break;
    }
}

void StringGrid::UserKeyUp(int key, ShiftState shift) {
    if (TakeUserInput() && OnKeyUp) OnKeyUp(key, shift);
}

void StringGrid::UserResizeColumn(int col, int width) {
    if (col < 0 || col >= m_colCount || !TakeUserInput()) return;
    SetColWidth(col, width);
    int w = ColWidth(col);
    if (OnUpdateColumnSize) OnUpdateColumnSize(col, w);
    SetColWidth(col, w);
}

StringGrid::CellLook StringGrid::Look(int col, int row) const {
    CellLook look;
    const Cell& cell = CellAt(col, row);
    const Column& column = ColumnAt(col);
    look.text = DisplayText(cell.text, column.floatFormat, row < m_fixedRows);
    look.fixed = IsFixedCell(col, row);
    look.readOnly = IsReadOnly(col, row);
    look.current = col == m_col && row == m_row;
    look.fontStyle = cell.fontStyle;
    const bool header = row < m_fixedRows;
    look.alignment = header ? column.headerAlignment : column.alignment;
    look.brush = cell.brush.isValid() ? cell.brush : look.fixed ? QColor() : column.color;
    if (cell.fontColor.isValid())
        look.fontColor = cell.fontColor;
    else if (header && column.headerFontColor.isValid())
        look.fontColor = column.headerFontColor;
    else
        look.fontColor = look.fixed ? m_fixedFontColor : column.fontColor;
    if (OnGetCellColor) OnGetCellColor(col, row, look.brush, look.fontColor, look.fontStyle);
    if (OnGetCellBorder) OnGetCellBorder(col, row, look.borders);
    if (OnDrawCell) OnDrawCell(col, row, look);
    return look;
}
