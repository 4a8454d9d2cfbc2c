#pragma once

#include <QAbstractTableModel>
#include <QPointer>

#include <vector>

class StringGrid;

// Shows a StringGrid in a Qt item view. Row r of the model is displayed row r + TopOffset() of
// the grid: when the grid has a fixed top row, that row is the view's column header. Edits go
// back through the grid's gesture methods, so a view edit does exactly what a user's edit does.
class GridTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // Roles beyond Qt's: the grid cell's button caption (empty: no button).
    static constexpr int ButtonRole = Qt::UserRole + 1;
    // setData with this role picks the drop-down item of that index.
    static constexpr int ComboIndexRole = Qt::UserRole + 2;

    explicit GridTableModel(StringGrid& grid, QObject* parent = nullptr);

    StringGrid& grid() const { return m_grid; }
    // Rows of the grid above model row 0 (the header row), and rows left off at the bottom (the
    // footer rows when the floating footer shows them).
    int TopOffset() const;
    int BottomCut() const;
    int GridRow(int modelRow) const { return modelRow + TopOffset(); }
    int ModelRow(int gridRow) const { return gridRow - TopOffset(); }
    // Re-reads the whole grid (after the grid told of a change); see the source for open editors.
    void Reload();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The view roles of any grid cell (used for the header row and the footer too).
    QVariant CellData(int col, int gridRow, int role) const;
    // The header text the view shows for a column, when it is not the grid's text itself (the
    // view's line break in a header too long for its column); empty: the grid's text.
    void SetShownHeader(int col, const QString& text);

private:
    StringGrid& m_grid;
    std::vector<QString> m_shownHeaders;
    // The shape the view was last laid out for.
    int m_shownRows = -1, m_shownCols = -1, m_shownTop = -1;
};
