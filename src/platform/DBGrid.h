#pragma once

#include <algorithm>

#include "platform/Component.h"
#include "platform/DataLink.h"

#include <QChar>
#include <QColor>
#include <QString>
#include <Qt>

#include <functional>
#include <vector>

class ClientDataSet;
class DataSource;

// A data-aware list over a DataSource: row 0 holds the column headers, rows 1 .. RowCount() - 1
// the records in view of the source's dataset in their order (row n is the record at RecNo n), and
// the current row is the dataset's cursor, both ways. The first FixedCols columns are indicator
// columns without a field; every other column shows a field of each record. Views paint it through
// this API and turn the user's actions into its User... gestures.
class DBGrid : public Component {
public:
    struct Column {
        QString fieldName; // none: the column shows nothing
        QString header;
        int width = 64;
        bool readOnly = false;
        Qt::Alignment alignment = Qt::AlignLeft;
    };
    enum class ScrollStyle { None, Horizontal, Vertical, Both };

    explicit DBGrid(QString name = {}, int tag = 0);
    QString ClassName() const override;

    DataSource* Source() const { return m_link.Source(); }
    void SetSource(DataSource* source) { m_link.SetSource(source); }
    // The source's dataset while it is open; null otherwise.
    ClientDataSet* DataSet() const { return m_link.DataSet(); }

    // --- Layout ---
    int ColCount() const { return int(m_columns.size()); }
    // At least one column; new columns come with the default settings.
    void SetColCount(int count);
    int FixedCols() const { return m_fixedCols; }
    void SetFixedCols(int count);
    // A column's settings; the default settings outside the columns.
    const Column& ColumnAt(int col) const;
    // The setters ignore a column outside the grid.
    void SetHeader(int col, const QString& text);
    void SetColWidth(int col, int width);
    void SetColumnReadOnly(int col, bool readOnly);
    void SetColumnField(int col, const QString& fieldName);
    void SetColumnAlignment(int col, Qt::Alignment alignment);
    int DefaultRowHeight() const { return m_defaultRowHeight; }
    void SetDefaultRowHeight(int height);
    // Height of the header row; 0: the default row height.
    int HeaderRowHeight() const { return m_headerRowHeight; }
    void SetHeaderRowHeight(int height);
    // The grid's height in pixels as the window lays it out; the view reports it.
    int Height() const { return m_height; }
    void SetHeight(int height) { m_height = std::max(0, height); }
    // Background colour of the cells; invalid: the window colour.
    QColor Color() const { return m_color; }
    void SetColor(const QColor& color);
    ScrollStyle ScrollBars() const { return m_scrollBars; }
    void SetScrollBars(ScrollStyle style);
    // Scroll bars shown also when everything fits, and their width in pixels (0: the view's own).
    bool ScrollBarsAlways() const { return m_scrollBarsAlways; }
    void SetScrollBarsAlways(bool always);
    int ScrollBarWidth() const { return m_scrollBarWidth; }
    void SetScrollBarWidth(int width);

    // --- Options ---
    // Editing: cells of writable field columns can be edited in place (on by default).
    bool Editing() const { return m_editing; }
    void SetEditing(bool on);
    // RangeSelect: the user can select a range of cells (off by default).
    bool RangeSelect() const { return m_rangeSelect; }
    void SetRangeSelect(bool on);

    // --- Rows and cells ---
    // The header row and the records in view; 1 without an open dataset.
    int RowCount() const;
    bool IsFixedCell(int col, int row) const { return col < m_fixedCols || row < 1; }
    // The header in row 0; the text of the column's field in that record (empty for a blob field,
    // an indicator column or a cell outside the grid).
    QString Cells(int col, int row) const;
    // The row of the current record; 0 without one.
    int Row() const;
    // The current column: the first field column until the user clicks another.
    int Col() const { return m_col; }
    // Makes a field column current; other columns are ignored.
    void SetCol(int col);
    // Whether the user could edit the cell in place: editing on, a record row, a field column that
    // is not read-only and whose field takes typed text.
    bool CanEditCell(int col, int row) const;

    // --- Focus ---
    bool Focused() const { return m_focused; }
    bool CanFocus() const { return Visible() && Enabled(); }
    // Takes the focus when it can and has not got it, running OnEnter.
    void SetFocus();

    // --- User gestures (the view calls these; tests drive the grid through them) ---
    // Each takes the focus first (a grid that cannot take it takes no gesture).
    // A record row moves the dataset's cursor to its record and a field column becomes current;
    // then OnClickCell, also on fixed cells.
    void UserClickCell(int col, int row);
    void UserDblClickCell(int col, int row);
    // OnKeyPress may change or swallow (set to 0) the character; an Enter left over moves the
    // cursor to the next record. Returns what is left of the key.
    QChar UserKeyPress(QChar key);
    // The up and down arrows move the cursor to the previous and the next record, the page keys by
    // pageRows records (the rows the view shows), as far as the first or the last record.
    void UserKeyDown(int key, int pageRows = 1);
    // A turn of the mouse wheel (120 a notch, positive away from the user): false leaves it to
    // the view, which scrolls; a derived list may take it and answer true.
    virtual bool UserMouseWheel(int delta);
    // Typing a text into a cell and leaving it: when the cell can be edited, its record becomes
    // current and the text is written into the field and posted through the source. A text the
    // field cannot take leaves the record as it was and throws. Returns whether the text landed.
    bool UserEditCell(int col, int row, const QString& text);
    // The focus leaves the grid: OnExit.
    void UserLeave();
    // A mouse button pressed at (x, y) of the grid's client area, over the cell (col, row) (row 0
    // the header row; -1, -1 off the cells): OnMouseDown, before any click of the same press.
    void UserMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers keys, int x, int y, int col, int row);

    std::function<void(int col, int row)> OnClickCell;
    std::function<void(int col, int row)> OnDblClickCell;
    std::function<void(QChar& key)> OnKeyPress;
    std::function<void()> OnEnter;
    std::function<void()> OnExit;
    std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers keys, int x, int y, int col, int row)>
        OnMouseDown;

private:
    bool TakeUserInput();
    // Moves the dataset's cursor to the record of a row; false outside the records.
    bool MoveToRow(int row);

    DataLink m_link;
    std::vector<Column> m_columns;
    int m_fixedCols = 0;
    int m_col = 0;
    int m_defaultRowHeight = 24;
    int m_headerRowHeight = 0;
    int m_height = 0;
    QColor m_color;
    ScrollStyle m_scrollBars = ScrollStyle::Both;
    bool m_scrollBarsAlways = false;
    int m_scrollBarWidth = 0;
    bool m_editing = true;
    bool m_rangeSelect = false;
    bool m_focused = false;
};
