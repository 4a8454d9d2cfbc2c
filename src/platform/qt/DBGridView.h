#pragma once

#include <QWidget>

class DBGrid;
class DBGridModel;
class QTableView;

// The Qt view of one DBGrid: a table of the records in view under the grid's headers, its current
// row the dataset's cursor. Clicks, double clicks, the typed keys (Enter among them), the arrow
// keys, the wheel and the focus reach the grid's gestures; every change of the grid is redrawn once, after
// the work that changed it has finished.
class DBGridView : public QWidget {
    Q_OBJECT

public:
    explicit DBGridView(DBGrid& grid, QWidget* parent = nullptr);
    ~DBGridView() override;

    DBGrid& grid() const { return m_grid; }
    QTableView* table() const { return m_table; }
    DBGridModel* model() const { return m_model; }
    // Redraws now what the grid holds (the view also does it by itself after each change).
    void Refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ScheduleRefresh();
    void SyncLayout();

    DBGrid& m_grid;
    int m_listenerId = 0;
    bool m_refreshPending = false;
    // Wheel turns not yet a whole notch, and whether the list took the last notch.
    int m_wheelRest = 0;
    bool m_wheelTaken = false;
    QTableView* m_table = nullptr;
    DBGridModel* m_model = nullptr;
};
