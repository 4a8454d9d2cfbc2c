/*
 * Translates between a StringGrid and Qt's table model, reading the grid afresh on each request;
 * only the shape last laid out and the replaced header texts are kept here. Every row number
 * crosses through TopOffset, which takes the header row out of the body. Edits become grid
 * gestures, and setData emits no change signal itself: the grid's owner-side notification is
 * expected to lead to Reload, which chooses between repainting in place and a full reset.
 */
#include "platform/qt/GridTableModel.h"

#include "platform/ExceptionSink.h"
#include "platform/StringGrid.h"

#include <QApplication>
#include <QFont>
#include <QPalette>

GridTableModel::GridTableModel(StringGrid& grid, QObject* parent)
    : QAbstractTableModel(parent), m_grid(grid) {}

// At most one row moves into the header: with two fixed rows, the second stays in the body as
// model row 0. A grid without rows has no offset.
int GridTableModel::TopOffset() const {
    return m_grid.FixedRows() >= 1 && m_grid.RowCount() >= 1 ? 1 : 0;
}

int GridTableModel::BottomCut() const {
    if (!m_grid.FloatingFooterVisible()) return 0;
    // The cut never exceeds the rows below the header: 3 rows with 1 header row and 5 footers give
    // min(5, 2) = 2, leaving an empty body rather than a negative count.
    return std::min(m_grid.FixedFooters(), std::max(0, m_grid.RowCount() - TopOffset()));
}

void GridTableModel::Reload() {
    // Of the same shape, every cell is read again and an editor the user has open stays open (the
    // owner's editor event may itself change the grid); a new shape lays the view out anew.
    const int rows = rowCount(), cols = columnCount(), top = TopOffset();
    // The stored shape starts at -1, so the first call always resets.
    if (rows == m_shownRows && cols == m_shownCols && top == m_shownTop) {
        if (rows > 0 && cols > 0) emit dataChanged(index(0, 0), index(rows - 1, cols - 1));
        if (cols > 0) emit headerDataChanged(Qt::Horizontal, 0, cols - 1);
        return;
    }
    beginResetModel();
    m_shownRows = rows;
    m_shownCols = cols;
    m_shownTop = top;
    endResetModel();
}

int GridTableModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    // With 10 grid rows, a header row and 2 floating footers, the body has 7 rows.
    return std::max(0, m_grid.RowCount() - TopOffset() - BottomCut());
}

int GridTableModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    return m_grid.ColCount();
}

// Takes a grid row, not a model row, so that the header and cut-off footer rows can be asked for
// too.
QVariant GridTableModel::CellData(int col, int gridRow, int role) const {
    switch (role) {
    case Qt::DisplayRole:
        // The shown text follows the column's number format; the editor gets the text itself.
        return m_grid.HasCheckBox(col, gridRow) ? QVariant() : QVariant(m_grid.Look(col, gridRow).text);
    case Qt::EditRole:
        return m_grid.HasCheckBox(col, gridRow) ? QVariant() : QVariant(m_grid.Cells(col, gridRow));
    case Qt::CheckStateRole:
        // A valid check state would make the view draw a box, so cells without one return nothing
        // here, just as cells with one return no text.
        if (!m_grid.HasCheckBox(col, gridRow)) return {};
        return m_grid.IsChecked(col, gridRow) ? Qt::Checked : Qt::Unchecked;
    case Qt::BackgroundRole: {
        const auto look = m_grid.Look(col, gridRow);
        // A brush of the cell's own wins over the palette colour for fixed cells.
        if (look.brush.isValid()) return look.brush;
        if (look.fixed) return QApplication::palette().color(QPalette::Button);
        return {};
    }
    case Qt::ForegroundRole: {
        const auto look = m_grid.Look(col, gridRow);
        return look.fontColor.isValid() ? QVariant(look.fontColor) : QVariant();
    }
    case Qt::FontRole: {
        const auto style = m_grid.Look(col, gridRow).fontStyle;
        // Returning nothing leaves the view's own font in force.
        if (style == 0) return {};
        QFont font;
        font.setBold(style & StringGrid::fsBold);
        font.setItalic(style & StringGrid::fsItalic);
        font.setUnderline(style & StringGrid::fsUnderline);
        font.setStrikeOut(style & StringGrid::fsStrikeOut);
        return font;
    }
    case Qt::TextAlignmentRole:
        return int(m_grid.Look(col, gridRow).alignment | Qt::AlignVCenter);
    case Qt::ToolTipRole:
        return m_grid.Hint().isEmpty() ? QVariant() : QVariant(m_grid.Hint());
    case ButtonRole:
        // A button with an empty caption still yields a valid value, which is how the delegate
        // tells it from no button.
        return m_grid.HasButton(col, gridRow) ? QVariant(m_grid.CellAt(col, gridRow).buttonCaption)
                                              : QVariant();
    default:
        return {};
    }
}

QVariant GridTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    return CellData(index.column(), GridRow(index.row()), role);
}

bool GridTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid()) return false;
    const int col = index.column();
    const int row = GridRow(index.row());
    // The grid tells of its change through its listener; the view reloads from there.
    bool accepted = false;
    // If a gesture throws, accepted is still false, and the view learns that the edit was not
    // taken.
    exceptionsink::Guarded([&] {
        switch (role) {
        case Qt::CheckStateRole:
            // The value passed in is not used; the grid decides the new state from the click.
            m_grid.UserClickCheckBox(col, row);
            accepted = true;
            break;
        case ComboIndexRole:
            accepted = m_grid.UserSelectCombo(col, row, value.toInt());
            break;
        case Qt::EditRole:
            accepted = m_grid.UserEditCell(col, row, value.toString());
            break;
        default:
            break;
        }
    });
    return accepted;
}

QVariant GridTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || TopOffset() == 0) return {};
    if (role == Qt::DisplayRole) {
        // A replacement text wins if it is set and not empty; otherwise grid row 0 supplies the
        // caption, which the TopOffset check above has shown to exist.
        if (section >= 0 && size_t(section) < m_shownHeaders.size() &&
            !m_shownHeaders[size_t(section)].isEmpty())
            return m_shownHeaders[size_t(section)];
        return m_grid.Cells(section, 0);
    }
    if (role == Qt::TextAlignmentRole)
        return int(m_grid.ColumnAt(section).headerAlignment | Qt::AlignVCenter);
    if (role == Qt::ForegroundRole) return CellData(section, 0, role);
    return {};
}

void GridTableModel::SetShownHeader(int col, const QString& text) {
    if (col < 0) return;
    if (size_t(col) >= m_shownHeaders.size()) {
        // A missing entry already means the grid's own text, so the list need not grow for an
        // empty one. Otherwise it grows just far enough: column 3 on an empty list makes four
        // entries, the first three empty.
        if (text.isEmpty()) return;
        m_shownHeaders.resize(size_t(col) + 1);
    }
    // An unchanged text sends no signal, which spares the header a needless update.
    if (m_shownHeaders[size_t(col)] == text) return;
    m_shownHeaders[size_t(col)] = text;
    emit headerDataChanged(Qt::Horizontal, col, col);
}

Qt::ItemFlags GridTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    const int col = index.column();
    const int row = GridRow(index.row());
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // A check box cell is toggled, never opened in an editor, and this holds for fixed cells too
    // as it is tested first.
    if (m_grid.HasCheckBox(col, row)) return f | Qt::ItemIsUserCheckable;
    // Whether an editor really opens is the grid's answer to the editor request, asked when the
    // view opens one (its handlers may unlock a read-only cell); fixed cells never get one.
    if (!m_grid.IsFixedCell(col, row)) f |= Qt::ItemIsEditable;
    return f;
}
