/*
 * Keeps the columns, options and focus of a grid, and turns the user's gestures into cursor moves
 * and field writes on the linked dataset. No record is copied here: row count, cell texts and
 * current row are read from the dataset at each call, a row number being a RecNo. A setter that
 * stores a new value calls Changed(), as the link does when the data change. Gestures that go
 * through TakeUserInput take the focus first, so OnEnter runs before their own event.
 */
#include "platform/DBGrid.h"

#include "platform/ClientDataSet.h"
#include "platform/ControlSupport.h"

#include <algorithm>

DBGrid::DBGrid(QString name, int tag) : Component(std::move(name), tag), m_link([this] { Changed(); }) {
    // One column from the start: the limits of ColCount() - 1 used below need a count of at least
    // 1.
    m_columns.resize(1);
}

QString DBGrid::ClassName() const {
    return QStringLiteral("TDBGrid");
}

// --- Layout ---

void DBGrid::SetColCount(int count) {
    count = std::max(1, count);
    if (count == ColCount()) return;
    m_columns.resize(size_t(count));
    // The fixed columns give way first, which leaves at least one other column and a valid range
    // for the clamp below. With 5 columns, 3 of them fixed, and column 4 current, a cut to 2
    // leaves 1 fixed and column 1 current.
    m_fixedCols = std::min(m_fixedCols, count - 1);
    m_col = std::clamp(m_col, m_fixedCols, count - 1);
    Changed();
}

void DBGrid::SetFixedCols(int count) {
    count = std::clamp(count, 0, ColCount() - 1);
    if (!StoreIfChanged(m_fixedCols, count)) return;
    m_col = std::max(m_col, m_fixedCols);
    Changed();
}

const DBGrid::Column& DBGrid::ColumnAt(int col) const {
    // Static, because the caller gets a reference that must outlive this call.
    static const Column none;
    return col >= 0 && col < ColCount() ? m_columns[size_t(col)] : none;
}

void DBGrid::SetHeader(int col, const QString& text) {
    if (col >= 0 && col < ColCount() && StoreIfChanged(m_columns[size_t(col)].header, text)) Changed();
}

void DBGrid::SetColWidth(int col, int width) {
    if (col >= 0 && col < ColCount() && StoreIfChanged(m_columns[size_t(col)].width, std::max(0, width)))
        Changed();
}

void DBGrid::SetColumnReadOnly(int col, bool readOnly) {
    if (col >= 0 && col < ColCount() && StoreIfChanged(m_columns[size_t(col)].readOnly, readOnly)) Changed();
}

void DBGrid::SetColumnField(int col, const QString& fieldName) {
    if (col >= 0 && col < ColCount() && StoreIfChanged(m_columns[size_t(col)].fieldName, fieldName))
        Changed();
}

void DBGrid::SetColumnAlignment(int col, Qt::Alignment alignment) {
    if (col >= 0 && col < ColCount() && StoreIfChanged(m_columns[size_t(col)].alignment, alignment))
        Changed();
}

void DBGrid::SetDefaultRowHeight(int height) {
    if (StoreIfChanged(m_defaultRowHeight, std::max(0, height))) Changed();
}

void DBGrid::SetHeaderRowHeight(int height) {
    if (StoreIfChanged(m_headerRowHeight, std::max(0, height))) Changed();
}

void DBGrid::SetColor(const QColor& color) {
    if (StoreIfChanged(m_color, color)) Changed();
}

void DBGrid::SetScrollBars(ScrollStyle style) {
    if (StoreIfChanged(m_scrollBars, style)) Changed();
}

void DBGrid::SetScrollBarsAlways(bool always) {
    if (StoreIfChanged(m_scrollBarsAlways, always)) Changed();
}

void DBGrid::SetScrollBarWidth(int width) {
    if (StoreIfChanged(m_scrollBarWidth, std::max(0, width))) Changed();
}

void DBGrid::SetEditing(bool on) {
    if (StoreIfChanged(m_editing, on)) Changed();
}

void DBGrid::SetRangeSelect(bool on) {
    if (StoreIfChanged(m_rangeSelect, on)) Changed();
}

// --- Rows and cells ---

int DBGrid::RowCount() const {
    const ClientDataSet* dataSet = DataSet();
    return 1 + (dataSet ? dataSet->RecordCount() : 0);
}

QString DBGrid::Cells(int col, int row) const {
    if (col < 0 || col >= ColCount()) return {};
    if (row == 0) return m_columns[size_t(col)].header;
    // A fixed column counts as having no field even when a field name was set for it. A field
    // found here also means an open dataset, so DataSet() below is not null.
    Field* field = col < m_fixedCols ? nullptr : m_link.FindField(m_columns[size_t(col)].fieldName);
    if (!field || field->IsBlob()) return {};
    return DataSet()->ViewValue(row, field->Index()).AsString();
}

int DBGrid::Row() const {
    const ClientDataSet* dataSet = DataSet();
    return dataSet ? std::max(0, dataSet->RecNo()) : 0;
}

bool DBGrid::CanEditCell(int col, int row) const {
    // IsFixedCell also turns away negative columns and rows, so the index below is in range.
    if (!m_editing || IsFixedCell(col, row) || col >= ColCount() || row >= RowCount()) return false;
    const Column& column = m_columns[size_t(col)];
    const Field* field = m_link.FindField(column.fieldName);
    return !column.readOnly && field && !field->IsBlob() && !field->Calculated();
}

// --- Focus ---

void DBGrid::SetFocus() {
    if (!CanFocus() || m_focused) return;
    // Set before OnEnter runs, so a handler that calls SetFocus again does not start a second
    // OnEnter.
    m_focused = true;
    Changed();
    RunEvent(OnEnter);
}

void DBGrid::UserLeave() {
    if (!m_focused) return;
    m_focused = false;
    Changed();
    RunEvent(OnExit);
}

// --- User gestures ---

void DBGrid::UserMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers keys, int x, int y, int col,
                           int row) {
    if (!Visible() || !Enabled()) return;
    // A press off the cells still runs the event, with both coordinates set to -1. This gesture
    // leaves the focus alone.
    if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount()) col = row = -1;
    RunEvent(OnMouseDown, button, keys, x, y, col, row);
}

bool DBGrid::TakeUserInput() {
    if (!CanFocus()) return false;
    SetFocus();
    return true;
}

bool DBGrid::MoveToRow(int row) {
    ClientDataSet* dataSet = DataSet();
    if (!dataSet || row < 1 || row > dataSet->RecordCount()) return false;
    // The cursor is set only when it really moves; a row that is already current still counts as
    // reached.
    if (dataSet->RecNo() != row) dataSet->SetRecNo(row);
    return true;
}

void DBGrid::SetCol(int col) {
    if (col < m_fixedCols || col >= ColCount() || col == m_col) return;
    m_col = col;
    Changed();
}

void DBGrid::UserClickCell(int col, int row) {
    if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount() || !TakeUserInput()) return;
    // MoveToRow is false for the header row, so a click there leaves the current column as it was,
    // while OnClickCell below still runs.
    if (MoveToRow(row) && col >= m_fixedCols && m_col != col) {
        m_col = col;
        Changed();
    }
    RunEvent(OnClickCell, col, row);
}

void DBGrid::UserDblClickCell(int col, int row) {
    if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount() || !TakeUserInput()) return;
    RunEvent(OnDblClickCell, col, row);
}

QChar DBGrid::UserKeyPress(QChar key) {
    if (!TakeUserInput()) return {};
    RunEvent(OnKeyPress, key);
    // Tested after the handler, so a swallowed or changed Enter moves nothing. On the last record,
    // Row() + 1 lies past the records and MoveToRow refuses it.
    if (key == QChar(u'\r')) MoveToRow(Row() + 1);
    return key;
}

void DBGrid::UserKeyDown(int key, int pageRows) {
    if (!TakeUserInput() || Row() < 1) return;
    const int step = key == Qt::Key_Up         ? -1
                     : key == Qt::Key_Down     ? 1
                     : key == Qt::Key_PageUp   ? -std::max(1, pageRows)
                     : key == Qt::Key_PageDown ? std::max(1, pageRows)
                                               : 0;
    // Stops at the first and last record: with 10 records, PageDown by 5 from row 8 gives 13, cut
    // to 10. The check for Row() < 1 above keeps the range from being empty.
    if (step != 0) MoveToRow(std::clamp(Row() + step, 1, RowCount() - 1));
}

bool DBGrid::UserMouseWheel(int) {
    return false;
}

bool DBGrid::UserEditCell(int col, int row, const QString& text) {
    // The order matters: the cursor moves only for a cell that can be edited, and it must move
    // before WriteText, which writes to the current record.
    if (!TakeUserInput() || !CanEditCell(col, row) || !MoveToRow(row)) return false;
    return m_link.WriteText(m_columns[size_t(col)].fieldName, text);
}
