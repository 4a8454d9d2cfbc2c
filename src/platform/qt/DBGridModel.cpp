/*
 * Presents the grid to Qt views as a flat table: grid row 0 becomes the horizontal header and the
 * remaining rows become model rows. Cell contents are read from the grid on demand, while the row
 * and column counts are cached and change only in Reload. Edits go to the grid through setData.
 */
#include "platform/qt/DBGridModel.h"

#include "platform/DBGrid.h"
#include "platform/ExceptionSink.h"

#include <QApplication>
#include <QPalette>

DBGridModel::DBGridModel(DBGrid& grid, QObject* parent) : QAbstractTableModel(parent), m_grid(grid) {
    // A grid of 5 rows gives 4 model rows, since the header row is not counted.
    m_rows = m_grid.RowCount() - 1;
    m_cols = m_grid.ColCount();
}

void DBGridModel::Reload() {
    const int rows = m_grid.RowCount() - 1;
    const int cols = m_grid.ColCount();
    // The cached counts change only between beginResetModel and endResetModel, so a view never
    // sees a new size unannounced. A reset drops the view's selection and current cell, so equal
    // sizes only signal changed data.
    if (rows != m_rows || cols != m_cols) {
        beginResetModel();
        m_rows = rows;
        m_cols = cols;
        endResetModel();
        return;
    }
    // With no data rows the last index would be row -1, so only the header is announced.
    if (rows > 0) emit dataChanged(index(0, 0), index(rows - 1, cols - 1));
    emit headerDataChanged(Qt::Horizontal, 0, cols - 1);
}

int DBGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows;
}

int DBGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_cols;
}

QVariant DBGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int col = index.column();
    const int row = GridRow(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return m_grid.Cells(col, row);
    case Qt::BackgroundRole:
        // Fixed cells take the button colour ahead of the grid's own; an empty value leaves the
        // view's default background.
        if (m_grid.IsFixedCell(col, row)) return QApplication::palette().color(QPalette::Button);
        return m_grid.Color().isValid() ? QVariant(m_grid.Color()) : QVariant();
    case Qt::TextAlignmentRole:
        return int(m_grid.ColumnAt(col).alignment | Qt::AlignVCenter);
    case Qt::ToolTipRole:
        return m_grid.Hint().isEmpty() ? QVariant() : QVariant(m_grid.Hint());
    default:
        return {};
    }
}

bool DBGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // The result stays false if the grid refuses the edit or the call throws before returning.
    if (!index.isValid() || role != Qt::EditRole) return false;
    // The grid tells of its change through its listener; the view reloads from there.
    bool accepted = false;
    exceptionsink::Guarded(
        [&] { accepted = m_grid.UserEditCell(index.column(), GridRow(index.row()), value.toString()); });
    return accepted;
}

QVariant DBGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return {};
    if (role == Qt::DisplayRole) return m_grid.Cells(section, 0);
    if (role == Qt::TextAlignmentRole) return int(m_grid.ColumnAt(section).alignment | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags DBGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (m_grid.CanEditCell(index.column(), GridRow(index.row()))) f |= Qt::ItemIsEditable;
    return f;
}
