#pragma once

#include <QAbstractTableModel>

class DBGrid;

// Shows a DBGrid in a Qt item view: the grid's header row is the view's column header, and model
// row r is grid row r + 1, the record at RecNo r + 1. Records are read as the view paints them, so
// a long master costs nothing until it is scrolled to. Edits go back through the grid's gesture.
class DBGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit DBGridModel(DBGrid& grid, QObject* parent = nullptr);

    DBGrid& grid() const { return m_grid; }
    static int GridRow(int modelRow) { return modelRow + 1; }
    static int ModelRow(int gridRow) { return gridRow - 1; }
    // Re-reads the grid after it told of a change: anew when its rows or columns changed, else
    // every cell in place (the view keeps its scroll position).
    void Reload();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    DBGrid& m_grid;
    int m_rows = 0;
    int m_cols = 0;
};
