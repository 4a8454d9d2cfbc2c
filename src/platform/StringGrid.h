#pragma once

#include "platform/Component.h"
#include "platform/DragObject.h"
#include "platform/GridFilter.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace gridtextfile {
struct Content;
}

// In-place editor kinds of a grid cell.
enum TEditorType { edNormal, edComboList, edComboEdit, edPositiveNumeric, edSpinEdit, edFloat, edNone };

// The string grid that holds the estimate: every value lives in a cell addressed by (column, row),
// both from 0. Views paint it through this API and turn user actions into its User... gestures;
// every change that a view shows calls Changed().
//
// Addressing. Reads outside the grid give the empty text (or the stated default) and writes
// outside it are ignored. While the row filter is active, RowCount() and every row index count the
// displayed rows only; RealRowIndex() and DisplayRowIndex() convert. Fixed rows at the top and
// fixed footer rows at the bottom are always displayed.
//
// Row order under the filter. A row inserted while the filter is active goes into the real rows
// right after the displayed row before it, and stays displayed until the filter is applied again
// (switched off and on, or a condition changed). Growing RowCount while filtered inserts the new
// rows after the last displayed data row, before the fixed footer rows, so that a total row stays
// last; shrinking it or removing rows removes displayed rows from the real rows. Switching the
// filter off shows every row in its real order.
//
// Header texts are the texts of row 0: Header(c) and Cells(c, 0) are the same text.
class StringGrid : public Component {
public:
    enum FontStyleFlag : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
    using FontStyles = unsigned;
    enum class MouseButton { Left, Right, Middle };
    enum ShiftFlag : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32 };
    using ShiftState = unsigned;

    // Settings of one column. Colours left invalid mean the view's default.
    struct Column {
        int tag = 0;   // non-zero: the column is totalled (WriteTotalRow, FooterSum)
        int width = 0; // pixels; 0 hides the column
        Qt::Alignment alignment = Qt::AlignLeft;
        Qt::Alignment headerAlignment = Qt::AlignLeft;
        QColor color;           // cell background
        QColor fontColor;       // text colour of the data cells
        QColor headerFontColor; // text colour of the fixed top rows
        bool readOnly = false;
        bool fixed = false; // shown and treated as a fixed column
        TEditorType editor = edNormal;
        int editLength = 0;     // most bytes that can be typed; 0: no limit
        QString floatFormat;    // display format of numbers, "%.0n", "%.4f"; the view applies it
        QStringList comboItems; // design-time drop-down items
        int dropDownCount = 8;  // visible items of the drop-down
        int spinMin = 0, spinMax = 0, spinStep = 1;
        bool operator==(const Column&) const = default;
    };

    // Settings of one cell. A merged range keeps its spans in its base cell.
    struct Cell {
        QString text;
        QColor brush;     // invalid: the column colour
        QColor fontColor; // invalid: the column's text colour
        FontStyles fontStyle = 0;
        bool readOnly = false;
        int spanX = 1, spanY = 1;
        bool checkBox = false; // checked when the text is the grid's CheckTrue text
        bool button = false;
        QString buttonCaption;
        int buttonWidth = 0, buttonHeight = 0;
        Qt::Alignment buttonAlignment = Qt::AlignLeft;
        bool operator==(const Cell&) const = default;
    };

    struct BorderSide {
        bool shown = false;
        QColor color;
        int width = 1;
    };
    struct CellBorders {
        BorderSide left, top, right, bottom;
    };

    // What a view paints in a cell, after the colour and border events had their say.
    struct CellLook {
        QString text;
        QColor brush;     // invalid: the view's default for a fixed or a normal cell
        QColor fontColor; // invalid: the view's default
        FontStyles fontStyle = 0;
        Qt::Alignment alignment = Qt::AlignLeft;
        bool fixed = false;
        bool readOnly = false;
        bool current = false;
        CellBorders borders;
    };

    // The answer to "which editor opens on this cell".
    struct EditorRequest {
        bool editable = false; // false: no editor opens
        TEditorType kind = edNone;
        QStringList items; // drop-down choices (the in-place list, or the column's design items)
        int dropDownCount = 8;
        int editLength = 0;
        int spinMin = 0, spinMax = 0, spinStep = 1;
    };

    explicit StringGrid(QString name = {}, int tag = 0);
    ~StringGrid() override;

    QString ClassName() const override;

    // --- Size and fixed parts ---
    int RowCount() const;
    void SetRowCount(int count);
    int ColCount() const { return m_colCount; }
    void SetColCount(int count);
    int FixedRows() const { return m_fixedRows; }
    void SetFixedRows(int count);
    int FixedCols() const { return m_fixedCols; }
    void SetFixedCols(int count);
    int FixedFooters() const { return m_fixedFooters; }
    void SetFixedFooters(int count);
    // RowCount - 1 - FixedFooters.
    int LastDataRow() const { return RowCount() - 1 - m_fixedFooters; }
    // Row and column of the fixed parts (top rows, footer rows, left columns, fixed columns), after
    // OnIsFixedCell.
    bool IsFixedCell(int col, int row) const;

    // --- Cells ---
    QString Cells(int col, int row) const;
    void SetCells(int col, int row, const QString& text);
    QString Header(int col) const { return Cells(col, 0); }
    void SetHeader(int col, const QString& text) { SetCells(col, 0, text); }
    // The cell and its settings; a default cell outside the grid.
    const Cell& CellAt(int col, int row) const;
    // The grid's own numeric reading of the cell (see GridNumber.h); 0 outside the grid.
    double Floats(int col, int row) const;
    // The same, truncated toward zero; RangeError when it does not fit a 32-bit integer.
    int Ints(int col, int row) const;
    void SetInts(int col, int row, int value);
    // Sum of the numeric readings of rows fromRow..toRow (displayed rows, clipped to the grid).
    long double ColumnSum(int col, int fromRow, int toRow) const;

    // --- Cell settings ---
    QColor CellColor(int col, int row) const { return CellAt(col, row).brush; }
    void SetCellColor(int col, int row, const QColor& brush);
    QColor CellFontColor(int col, int row) const { return CellAt(col, row).fontColor; }
    void SetCellFontColor(int col, int row, const QColor& color);
    FontStyles CellFontStyle(int col, int row) const { return CellAt(col, row).fontStyle; }
    void SetCellFontStyle(int col, int row, FontStyles style);
    bool CellReadOnly(int col, int row) const { return CellAt(col, row).readOnly; }
    void SetCellReadOnly(int col, int row, bool readOnly);
    // Read-only by the cell's own mark or by its column.
    bool IsReadOnly(int col, int row) const;

    // Merged cells: the base cell (col, row) covers spanX columns and spanY rows (clipped to the
    // grid). Merges that overlap the new range are split first. A span of 1 by 1 splits.
    void MergeCells(int col, int row, int spanX, int spanY);
    void SplitCells(int col, int row);
    void SplitAllCells();
    bool IsBaseCell(int col, int row) const;
    // The base of the merged range that covers the cell; false (and the cell itself) when the cell
    // is in no merged range.
    bool BaseCell(int col, int row, int& baseCol, int& baseRow) const;

    // Check boxes are bound to the cell text: checked is CheckTrue, unchecked CheckFalse.
    QString CheckTrue() const { return m_checkTrue; }
    QString CheckFalse() const { return m_checkFalse; }
    void SetCheckTexts(const QString& checkTrue, const QString& checkFalse);
    void AddCheckBox(int col, int row, bool checked);
    void RemoveCheckBox(int col, int row);
    bool HasCheckBox(int col, int row) const { return CellAt(col, row).checkBox; }
    bool IsChecked(int col, int row) const;
    void SetChecked(int col, int row, bool checked);

    // A captioned button in a cell; pressing it raises OnButtonClick.
    void AddButton(int col, int row, int width, int height, const QString& caption,
                   Qt::Alignment alignment = Qt::AlignLeft);
    void RemoveButton(int col, int row);
    bool HasButton(int col, int row) const { return CellAt(col, row).button; }

    // --- Columns ---
    // The settings of a column; default settings outside the grid.
    const Column& ColumnAt(int col) const;
    int ColWidth(int col) const { return ColumnAt(col).width; }
    void SetColWidth(int col, int width);
    int ColumnTag(int col) const { return ColumnAt(col).tag; }
    void SetColumnTag(int col, int tag);
    void SetColumnAlignment(int col, Qt::Alignment alignment);
    void SetColumnHeaderAlignment(int col, Qt::Alignment alignment);
    void SetColumnColor(int col, const QColor& color);
    void SetColumnFontColor(int col, const QColor& color);
    void SetColumnHeaderFontColor(int col, const QColor& color);
    void SetColumnReadOnly(int col, bool readOnly);
    void SetColumnFixed(int col, bool fixed);
    void SetColumnEditor(int col, TEditorType editor);
    void SetColumnEditLength(int col, int length);
    void SetColumnFloatFormat(int col, const QString& format);
    void SetColumnComboItems(int col, const QStringList& items);
    void SetColumnDropDownCount(int col, int count);
    void SetColumnSpin(int col, int minValue, int maxValue, int step);

    // --- Rows ---
    int RowHeight(int row) const;
    // 0 hides the row; the row keeps its index.
    void SetRowHeight(int row, int height);
    bool RowHidden(int row) const { return RowHeight(row) == 0; }
    // A row switched off for selection cannot hold the current cell: switching off the current
    // row moves the current cell to the next row below that can hold it (else the nearest above).
    bool RowSelectable(int row) const;
    void SetRowSelectable(int row, bool selectable);
    int DefaultRowHeight() const { return m_defaultRowHeight; }
    // Gives every row the height, as setting the default does on the platform; set the fixed-row
    // height afterwards to give the fixed rows their own.
    void SetDefaultRowHeight(int height);
    // Height of the fixed top rows.
    void SetFixedRowHeight(int height);
    int DefaultColWidth() const { return m_defaultColWidth; }
    // Gives every column the width.
    void SetDefaultColWidth(int width);

    // --- Row operations (displayed rows) ---
    // Inserts count empty rows before row (row = RowCount appends).
    void InsertRows(int row, int count);
    // Removes count rows from row on, with their texts and cell settings.
    void RemoveRows(int row, int count);
    // RowCount + 1.
    void AddRow();
    // Empties the texts of count rows from row on.
    void ClearRows(int row, int count);
    // Empties the text of every cell; settings, check boxes, buttons and merges stay.
    void ClearCells();
    // Empties every cell and drops every cell setting (colours, font styles, read-only marks,
    // merges, check boxes, buttons); sizes, column settings and row heights stay.
    void Clear();
    // Makes this grid a copy of the rows the source displays: sizes, fixed parts, default sizes,
    // check texts, column settings, row heights and states, cells with their settings, and the
    // floating footer. This grid's filter is switched off (its conditions stay); the name, Tag,
    // events and current cell are this grid's own.
    void CopyFrom(const StringGrid& source);

    // --- Row filter ---
    const GridFilter& Filter() const { return m_filter; }
    // Sets the condition of a column (adding its entry when missing); an active filter is applied
    // again.
    void SetFilterCondition(int col, const QString& condition);
    void RemoveFilterCondition(int col);
    void ClearFilter();
    bool FilterActive() const { return m_filterActive; }
    void SetFilterActive(bool active);
    int RealRowCount() const { return int(m_rows.size()); }
    // The real row of a displayed row; -1 outside the grid.
    int RealRowIndex(int row) const;
    // The displayed row of a real row; -1 when the filter hides it or it is outside the grid.
    int DisplayRowIndex(int realRow) const;

    // --- Floating footer ---
    // A band below the grid that shows the fixed footer row; on a grid without fixed footer rows
    // it shows FooterSum of the totalled columns.
    bool FloatingFooterVisible() const { return m_footerVisible; }
    void SetFloatingFooterVisible(bool visible);
    QColor FloatingFooterBorderColor() const { return m_footerBorderColor; }
    void SetFloatingFooterBorderColor(const QColor& color);
    // Whether the column is totalled: its column Tag is not 0.
    bool FooterHasSum(int col) const { return ColumnTag(col) != 0; }
    // Sum of the column over the data rows (FixedRows .. LastDataRow); 0 for a column that is not
    // totalled.
    long double FooterSum(int col) const;
    QColor FixedFontColor() const { return m_fixedFontColor; }
    void SetFixedFontColor(const QColor& color);

    // --- Current cell, scrolling, focus, geometry ---
    // Width of the whole grid in pixels, as laid out on its page; routines spread columns over it.
    int Width() const { return m_width; }
    void SetWidth(int width);
    // Height of the grid's client area in pixels, as the view shows it (0 until a view tells it).
    int Height() const { return m_height; }
    void SetHeight(int height);
    int Col() const { return m_col; }
    int Row() const { return m_row; }
    // Moving the current cell runs OnSelectCell and OnCellChanging, either of which may refuse;
    // fixed cells, hidden columns and rows switched off for selection cannot be current. Returns
    // whether the cell is current afterwards.
    bool SetCurrentCell(int col, int row);
    void SetCol(int col) { SetCurrentCell(col, m_row); }
    void SetRow(int row) { SetCurrentCell(m_col, row); }
    int LeftCol() const { return m_leftCol; }
    int TopRow() const { return m_topRow; }
    // First scrolled column and row; OnTopLeftChanged runs when they change.
    void SetTopLeft(int leftCol, int topRow);
    int GridLineWidth() const { return m_gridLineWidth; }
    void SetGridLineWidth(int width);
    // Client rectangle of a cell as the view lays it out: fixed columns and rows first, then the
    // scrolled ones from LeftCol and TopRow; every shown column and row takes its size plus the
    // grid line, hidden ones take nothing. Empty for a hidden or scrolled-away cell.
    QRect CellRect(int col, int row) const;
    // The cell under a client point; false (and -1) outside the cells.
    bool MouseToCell(int x, int y, int& col, int& row) const;
    bool Focused() const { return m_focused; }
    bool CanFocus() const { return Visible() && Enabled(); }
    // Takes the focus when it can, running OnEnter.
    void SetFocus();

    // --- In-place editor ---
    // The in-place drop-down list; OnGetEditorType handlers empty and fill it.
    QStringList& EditorItems() { return m_editorItems; }
    void ClearEditorItems() { m_editorItems.clear(); }
    void AddEditorItem(const QString& item) { m_editorItems.append(item); }
    // What opens on the cell: fixed cells and cells refused by OnCanEditCell get nothing; else the
    // grid empties its in-place list, starts from the column's editor kind and raises
    // OnGetEditorType; then a read-only cell or column, or the kind edNone, gets nothing. The items
    // are the in-place list, or the column's design-time items when the list stayed empty.
    EditorRequest RequestEditor(int col, int row);
    // Fixed cells (a header cell with a choice of its own) may open an editor: they go through
    // OnCanEditCell and OnGetEditorType too, starting from edNone. Off by default.
    bool FixedCellsEditable() const { return m_fixedCellsEditable; }
    void SetFixedCellsEditable(bool editable) { m_fixedCellsEditable = editable; }

    // --- User gestures (the view calls these; tests drive the grid through them) ---
    // Typing text into a cell and leaving the editor. The cell becomes current (refusals end the
    // gesture), the editor is requested; a cell without an editor, or with a choice-only list,
    // takes no typing. The editor keeps what its kind accepts (edPositiveNumeric digits,
    // edSpinEdit a signed integer, edFloat digits, "." and "-") and at most editLength bytes.
    // The text lands in the cell, then OnCellValidate sees it; a changed value is written, a
    // refusal puts the old text back. Returns whether the text was accepted.
    bool UserEditCell(int col, int row, const QString& text);
    // Picking item index of the drop-down: the item's text lands, OnComboChange runs, then the
    // validation as for an edit.
    bool UserSelectCombo(int col, int row, int index);
    // Toggles a check box between the check texts, then OnCheckBoxClick.
    void UserClickCheckBox(int col, int row);
    void UserClickButton(int col, int row);
    // OnCanClickCell may refuse the click; a cell that can be current becomes current (see
    // SetCurrentCell); then OnClickCell, also on fixed cells.
    void UserClickCell(int col, int row);
    // Whether OnCanClickCell lets a click on the cell through: a view asks it when the button goes
    // down, so that a refused cell is not even shown as pressed.
    bool AllowsClick(int col, int row) const;
    void UserDblClickCell(int col, int row);
    void UserMouseDown(MouseButton button, ShiftState shift, int x, int y);
    void UserMouseMove(ShiftState shift, int x, int y);
    // OnKeyPress may change or swallow (set to 0) the character; returns what is left of it.
    QChar UserKeyPress(QChar key);
    // OnKeyDown may change or swallow (set to 0) the key (Qt::Key values); an arrow key left over
    // moves the current cell to the next cell in its direction that can be current, Tab (Backtab,
    // or Tab with Shift) to the next (previous) such cell along the rows. Alt+Down stays on the
    // cell: it drops the cell's list down, which is the view's part.
    void UserKeyDown(int key, ShiftState shift);
    void UserKeyUp(int key, ShiftState shift);
    // The focus leaves the grid: OnExit. The handler may take the focus back (SetFocus) to keep
    // the user in the current cell; Focused() then tells the view to keep it.
    void UserLeave();
    // The user drags a column border: the width lands, then OnUpdateColumnSize.
    void UserResizeColumn(int col, int width);
    // The look of a cell for painting: settings, then OnGetCellColor, OnGetCellBorder and
    // OnDrawCell.
    CellLook Look(int col, int row) const;

    // --- Drag and drop ---
    // In automatic mode a press of the left button begins a drag (the owner switches the mode as
    // the pointer moves over cells that may be dragged); in manual mode a press is a press.
    enum class DragMode { Manual, Automatic };
    DragMode GetDragMode() const { return m_dragMode; }
    void SetDragMode(DragMode mode) { m_dragMode = mode; }
    // The cursor of a drag from this grid over a target that takes the drop.
    TCursor DragCursor() const { return m_dragCursor; }
    void SetDragCursor(TCursor cursor) { m_dragCursor = cursor; }
    // The drag that runs from this grid (null: none), and the cursor it shows now.
    DragControlObject* DragObject() const { return m_drag.get(); }
    bool Dragging() const { return m_drag != nullptr; }
    TCursor ShownDragCursor() const { return m_shownDragCursor; }
    // The gestures of a drag, from this grid (the source). Points are client points of the grid
    // they are over; target is the grid under the pointer (null: no grid, or outside the window).
    // The left button pressed at a point of a grid in automatic mode: OnStartDrag may give the
    // drag object (the platform's own stands for the grid otherwise). False, and no drag, for a
    // grid in manual mode, a disabled or hidden one, or while a drag runs.
    bool UserBeginDrag(int x, int y);
    // The pointer moved with the button held: the target's OnDragOver decides whether it would
    // take the drop (a grid without the event refuses it, one with it takes it unless the event
    // says no), and the drag object gives the cursor shown. Returns whether the target takes it.
    bool UserDragOver(StringGrid* target, int x, int y);
    // The button released, with the keys held then: a target that takes the drop there gets
    // OnDragDrop; then this grid's OnEndDrag tells the target that took it (null, at 0, 0: none),
    // the drag object finishes and is freed.
    void UserEndDrag(StringGrid* target, ShiftState shift, int x, int y);
    // Escape, or the window lost the pointer: the drag ends without a drop.
    void UserCancelDrag();

    // --- Files ---
    // Loaders refuse files that would make a grid of more cells than this.
    static constexpr long long MaxLoadCells = 4'000'000;
    // Comma-separated text in code page 932: rows fromRow .. RowCount - 1, every cell quoted with
    // its quotes doubled, CR LF line ends. FileError when the file cannot be written (the old file
    // stays), ConvertError when a text has no code page 932 form.
    void SaveToCSV(const QString& path, int fromRow = 0) const;
    // Reads such a file (unquoted cells and lone quotes inside quoted cells are taken as text):
    // line i lands in row fromRow + i, RowCount becomes fromRow + lines, ColCount the widest line.
    // Rows above fromRow keep their texts; the filter is switched off. FileError or ConvertError,
    // with the grid unchanged, when the file is missing or damaged.
    void LoadFromCSV(const QString& path, int fromRow = 0);
    // The grid's own text file: sizes, column widths and the non-empty cells (see GridTextFile.h).
    void SaveToFile(const QString& path) const;
    // Loads such a file: sizes, widths and texts; cells not in the file are emptied; the filter
    // is switched off. FileError or ConvertError, with the grid unchanged, on a bad file.
    void LoadFromFile(const QString& path);
    // The same from a file already read and checked (gridtextfile::Parse).
    void LoadFromContent(const gridtextfile::Content& content);

    // --- Events ---
    std::function<void(int col, int row, bool& canEdit)> OnCanEditCell;
    std::function<void(int col, int row, TEditorType& kind)> OnGetEditorType;
    std::function<void(int col, int row, QString& value, bool& valid)> OnCellValidate;
    std::function<void(int col, int row, int index, const QString& text)> OnComboChange;
    std::function<void(int col, int row, bool checked)> OnCheckBoxClick;
    std::function<void(int col, int row)> OnButtonClick;
    std::function<void(int col, int row, bool& allow)> OnCanClickCell;
    std::function<void(int col, int row, bool& canSelect)> OnSelectCell;
    std::function<void(int oldCol, int oldRow, int newCol, int newRow, bool& allow)> OnCellChanging;
    std::function<void(int col, int row)> OnClickCell;
    std::function<void(int col, int row)> OnDblClickCell;
    std::function<void(MouseButton button, ShiftState shift, int x, int y)> OnMouseDown;
    std::function<void(ShiftState shift, int x, int y)> OnMouseMove;
    std::function<void(QChar& key)> OnKeyPress;
    std::function<void(int& key, ShiftState shift)> OnKeyDown;
    std::function<void(int& key, ShiftState shift)> OnKeyUp;
    std::function<void()> OnEnter;
    std::function<void()> OnExit;
    std::function<void()> OnTopLeftChanged;
    // The grid's width changed (SetWidth).
    std::function<void()> OnResize;
    std::function<void(int col, int& width)> OnUpdateColumnSize;
    std::function<void(int col, int row, bool& fixed)> OnIsFixedCell;
    std::function<void(int col, int row, QColor& brush, QColor& fontColor, FontStyles& style)> OnGetCellColor;
    std::function<void(int col, int row, CellBorders& borders)> OnGetCellBorder;
    // The last say on what a cell shows (its text among it), after the colour and border events.
    std::function<void(int col, int row, CellLook& look)> OnDrawCell;
    // A drag begins at the client point: the handler may give the drag object.
    std::function<void(int x, int y, std::unique_ptr<DragControlObject>& dragObject)> OnStartDrag;
    // A drag (source) is over this grid at the client point; accept starts true.
    std::function<void(DragControlObject& source, int x, int y, bool& accept)> OnDragOver;
    // A drag is dropped on this grid at the client point, with the keys held at the drop.
    std::function<void(DragControlObject& source, int x, int y, ShiftState shift)> OnDragDrop;
    // A drag from this grid ended; target: the grid that took the drop (null: none).
    std::function<void(StringGrid* target, int x, int y)> OnEndDrag;

private:
    struct GridRow {
        std::vector<Cell> cells;
        int height = 0;
        bool selectable = true;
    };

    GridRow NewRow() const;
    // Real row of a displayed row, -1 outside.
    int Real(int row) const { return RealRowIndex(row); }
    Cell* CellPtr(int col, int row);
    const Cell* CellPtr(int col, int row) const;
    template <class T> void SetCellField(int col, int row, T Cell::*field, const T& value);
    template <class T> void SetColumnField(int col, T Column::*field, const T& value);
    template <class T> void SetMember(T& field, const T& value);
    void SetFixedCount(int& field, int count);
    // Inserts count new rows at a real position; shown under the filter.
    void InsertRealRows(int realPos, int count);
    void RemoveRealRow(int realRow);
    void ApplyFilter();
    // After a condition changed: an active filter is applied again.
    void ReapplyFilter();
    // Fixed top and footer rows are always displayed.
    void KeepFixedRowsShown();
    void ClampCurrent();
    bool CanBeCurrent(int col, int row) const;
    // Keeps what the editor of the kind lets the user type, at most editLength bytes.
    void FilterTypedText(TEditorType kind, int editLength, QString& text) const;
    // A disabled or hidden grid takes no user input; otherwise a gesture focuses it.
    bool TakeUserInput();
    bool Validate(int col, int row, const QString& oldText);
    void MoveByKey(int dCol, int dRow);
    void MoveByTab(bool back);

    int m_colCount = 0;
    std::vector<Column> m_columns;
    std::vector<GridRow> m_rows; // real rows
    std::vector<int> m_shown;    // real rows displayed while the filter is active, in order
    GridFilter m_filter;
    bool m_filterActive = false;
    int m_fixedRows = 1;
    int m_fixedCols = 1;
    int m_fixedFooters = 0;
    int m_defaultRowHeight = 24;
    int m_defaultColWidth = 64;
    int m_gridLineWidth = 1;
    int m_width = 0;
    int m_height = 0;
    DragMode m_dragMode = DragMode::Manual;
    TCursor m_dragCursor = crDrag;
    TCursor m_shownDragCursor = crDefault;
    std::unique_ptr<DragControlObject> m_drag;
    QString m_checkTrue = QStringLiteral("Y");
    QString m_checkFalse = QStringLiteral("N");
    int m_maxSpanX = 1, m_maxSpanY = 1; // largest spans ever set: bounds the search for a base cell
    bool m_footerVisible = false;
    QColor m_footerBorderColor;
    QColor m_fixedFontColor;
    int m_col = 1, m_row = 1;
    int m_leftCol = 1, m_topRow = 1;
    bool m_focused = false;
    bool m_fixedCellsEditable = false;
    QStringList m_editorItems;
};
