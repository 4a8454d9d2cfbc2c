#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QTableView;
class StringGrid;
class GridTableModel;
class GridItemDelegate;
class QStandardItemModel;

// The Qt view of one StringGrid: a table whose header is the grid's fixed top row, with merged
// cells, hidden rows and columns, colours, check boxes, cell buttons, in-place editors from the
// grid's editor request and, below it, the floating footer. It paints the grid and turns the
// user's actions into the grid's gesture methods; every change of the grid is redrawn once, after
// the work that changed it has finished.
class GridView : public QWidget {
    Q_OBJECT

public:
    explicit GridView(StringGrid& grid, QWidget* parent = nullptr);
    ~GridView() override;

    StringGrid& grid() const { return m_grid; }
    QTableView* table() const { return m_table; }
    QTableView* footer() const { return m_footer; }
    GridTableModel* model() const { return m_model; }
    // Redraws now what the grid holds (the view also does it by itself after each change).
    void Refresh();
    // Columns that grow to show the longest text written into them, up to a bound. A column only
    // grows: a width the user dragged stays until other texts are written. The grown width is the
    // view's; the grid keeps the layout's or the dragged width, which is what a project saves.
    // Every column grows so for its header (shown in two lines where one is wider than the
    // column), the row captions of the fixed columns and the figures, in the table and the footer.
    void SetFittedColumns(const QList<int>& cols);
    // The same for columns that the grid's layout decides: asked again at every redraw.
    void SetFittedColumns(std::function<QList<int>()> cols);
    // A strip under a grid (its one-row template) shows its columns as wide as the grid's view shows
    // them, widened ones too, and scrolls with it; the strip's grid keeps its own widths.
    void FollowColumnsOf(GridView& leader);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ScheduleRefresh();
    void SyncLayout();
    void SyncCurrent();
    void SyncFooter();
    // A key for the grid, from the table or from an open editor; true when it goes no further.
    bool KeyToGrid(int key, Qt::KeyboardModifiers modifiers);
    // Opens the cell's editor (only when it is a choice list, with choicesOnly); a choice list
    // drops down as it opens.
    void OpenEditor(const QModelIndex& index, bool choicesOnly);
    bool InTable(const QWidget* widget) const;
    // The focus went from the grid to another widget: the grid is left, unless its owner keeps
    // the user in the cell, and then the press that took the focus away does nothing.
    void FocusLeft();
    void FitTextColumns();
    void FollowLeaderColumns();
    // The header row's height in the grid's own layout (0 when no header shows).
    int GridHeaderHeight() const;
    // The height the texts of the header row, or of a fixed row shown in the table, need as drawn.
    int HeaderTextHeight() const;
    int FixedRowTextHeight(int modelRow) const;
    // A drag of the grid's cells: a press in the grid's automatic drag mode begins one once the
    // pointer has moved far enough; the moves and the release then go to the drag, not the table.
    bool DragMouse(QEvent* event, const QPoint& gridPoint);
    void FollowDrag(const QPoint& viewportPoint);
    void EndDragView();

    StringGrid& m_grid;
    int m_listenerId = 0;
    bool m_refreshPending = false;
    bool m_syncing = false;
    QPointer<QObject> m_pressHold;
    QTableView* m_table = nullptr;
    QTableView* m_footer = nullptr;
    GridTableModel* m_model = nullptr;
    QStandardItemModel* m_footerModel = nullptr;
    GridItemDelegate* m_delegate = nullptr;
    QPointer<GridView> m_leader;
    std::function<QList<int>()> m_fittedColumns;
    std::vector<int> m_fittedWidths; // per column: the width its texts needed at the last fit
    std::vector<bool> m_dragged;     // per column: the user has dragged it since those texts
    bool m_dragPending = false;      // the left button went down in automatic drag mode
    QPoint m_dragPressAt;            // where, in the viewport
    QPoint m_dragPressGridPoint;     // and as the grid's client point
    QLabel* m_dragImage = nullptr;   // the drag picture that follows the pointer
};
