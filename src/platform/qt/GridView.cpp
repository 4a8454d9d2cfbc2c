#include "platform/qt/GridView.h"

#include "platform/ExceptionSink.h"
#include "platform/Format.h"
#include "platform/StringGrid.h"
#include "platform/qt/GridItemDelegate.h"
#include "platform/qt/GridTableModel.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

StringGrid::ShiftState shiftOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = {}) {
    StringGrid::ShiftState s = 0;
    if (modifiers & Qt::ShiftModifier) s |= StringGrid::ssShift;
    if (modifiers & Qt::AltModifier) s |= StringGrid::ssAlt;
    if (modifiers & Qt::ControlModifier) s |= StringGrid::ssCtrl;
    if (buttons & Qt::LeftButton) s |= StringGrid::ssLeft;
    if (buttons & Qt::RightButton) s |= StringGrid::ssRight;
    if (buttons & Qt::MiddleButton) s |= StringGrid::ssMiddle;
    return s;
}

} // namespace

GridView::GridView(StringGrid& grid, QWidget* parent) : QWidget(parent), m_grid(grid) {
    setObjectName(grid.Name());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_model = new GridTableModel(grid, this);
    m_delegate = new GridItemDelegate(*m_model, this);
    m_table = new QTableView(this);
    m_table->setModel(m_model);
    m_table->setItemDelegate(m_delegate);
    m_table->verticalHeader()->hide();
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    m_table->horizontalHeader()->setHighlightSections(false);
    m_table->horizontalHeader()->setMinimumSectionSize(0);
    m_table->verticalHeader()->setMinimumSectionSize(0);
    layout->addWidget(m_table, 1);

    m_footerModel = new QStandardItemModel(this);
    m_footer = new QTableView(this);
    m_footer->setModel(m_footerModel);
    m_footer->horizontalHeader()->hide();
    m_footer->verticalHeader()->hide();
    m_footer->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_footer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_footer->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_footer->setFocusPolicy(Qt::NoFocus);
    m_footer->horizontalHeader()->setMinimumSectionSize(0);
    layout->addWidget(m_footer, 0);

    connect(m_table->horizontalScrollBar(), &QScrollBar::valueChanged, m_footer->horizontalScrollBar(),
            &QScrollBar::setValue);
    connect(m_table, &QTableView::clicked, this, [this](const QModelIndex& index) {
        exceptionsink::Guarded([&] { m_grid.UserClickCell(index.column(), m_model->GridRow(index.row())); });
    });
    connect(m_table, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        exceptionsink::Guarded(
            [&] { m_grid.UserDblClickCell(index.column(), m_model->GridRow(index.row())); });
    });
    connect(m_table->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col, int, int width) {
        if (m_syncing) return;
        if (col >= 0 && size_t(col) < m_dragged.size()) m_dragged[size_t(col)] = true;
        exceptionsink::Guarded([&] { m_grid.UserResizeColumn(col, width); });
    });
    // A header cell with a choice of its own (the unit-cost basis of the summaries) drops its
    // list down when its section is clicked.
    connect(m_table->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int col) {
        if (!m_grid.FixedCellsEditable() || m_grid.FixedRows() < 1) return;
        const StringGrid::EditorRequest editor = m_grid.RequestEditor(col, 0);
        if (!editor.editable || (editor.kind != edComboList && editor.kind != edComboEdit)) return;
        auto* menu = new QMenu(this);
        menu->setObjectName(QStringLiteral("HeaderChoices"));
        menu->setAttribute(Qt::WA_DeleteOnClose);
        for (int i = 0; i < editor.items.size(); ++i)
            connect(menu->addAction(editor.items[i]), &QAction::triggered, this,
                    [this, col, i] { exceptionsink::Guarded([&] { m_grid.UserSelectCombo(col, 0, i); }); });
        const QHeaderView* header = m_table->horizontalHeader();
        menu->popup(header->mapToGlobal(QPoint(header->sectionViewportPosition(col), header->height())));
    });
    m_table->viewport()->installEventFilter(this);
    m_table->viewport()->setMouseTracking(true);
    m_table->installEventFilter(this);

    m_listenerId = grid.AddListener([this] { ScheduleRefresh(); });
    Refresh();
}

GridView::~GridView() {
    m_grid.RemoveListener(m_listenerId);
}

void GridView::ScheduleRefresh() {
    if (m_refreshPending) return;
    m_refreshPending = true;
    QTimer::singleShot(0, this, [this] {
        if (m_refreshPending) Refresh();
    });
}

void GridView::Refresh() {
    m_refreshPending = false;
    m_syncing = true;
    // An open editor belongs to the cell layout that is being replaced; what it holds was
    // committed when the grid changed.
    m_model->Reload();
    SyncLayout();
    SyncFooter();
    m_syncing = false;
}

void GridView::SyncLayout() {
    setVisible(m_grid.Visible());
    setEnabled(m_grid.Enabled());
    setToolTip(m_grid.Hint());
    m_table->horizontalHeader()->setVisible(m_model->TopOffset() > 0);
    if (m_model->TopOffset() > 0) {
        const int h = m_grid.RowHeight(0);
        m_table->horizontalHeader()->setFixedHeight(h > 0 ? h + 1 : 0);
    }
    for (int c = 0; c < m_grid.ColCount(); ++c) {
        const int w = m_grid.ColWidth(c);
        m_table->setColumnHidden(c, w == 0);
        if (w > 0) m_table->setColumnWidth(c, w);
    }
    FitTextColumns();
    const int rows = m_model->rowCount();
    m_table->clearSpans();
    for (int r = 0; r < rows; ++r) {
        const int gridRow = m_model->GridRow(r);
        const int h = m_grid.RowHeight(gridRow);
        m_table->setRowHidden(r, h == 0);
        if (h > 0) m_table->setRowHeight(r, h);
        for (int c = 0; c < m_grid.ColCount(); ++c) {
            if (!m_grid.IsBaseCell(c, gridRow)) continue;
            const auto& cell = m_grid.CellAt(c, gridRow);
            const int spanY = std::min(cell.spanY, rows - r);
            if (cell.spanX > 1 || spanY > 1) m_table->setSpan(r, c, spanY, cell.spanX);
        }
    }
    const int current = m_model->ModelRow(m_grid.Row());
    if (current >= 0 && current < rows)
        m_table->selectionModel()->setCurrentIndex(m_model->index(current, m_grid.Col()),
                                                   QItemSelectionModel::ClearAndSelect);
}

void GridView::SetFittedColumns(const QList<int>& cols) {
    m_fittedColumns = cols;
    Refresh();
}

void GridView::FitTextColumns() {
    constexpr int kWidest = 720;
    const int cols = m_grid.ColCount();
    m_fittedWidths.resize(size_t(std::max(0, cols)), 0);
    m_dragged.resize(size_t(std::max(0, cols)), false);
    const int rows = m_model->rowCount();
    for (int c : m_fittedColumns) {
        if (c < 0 || c >= cols || m_grid.ColWidth(c) == 0) continue;
        int needed = 0;
        for (int r = 0; r < rows; ++r) {
            const int gridRow = m_model->GridRow(r);
            // A text spread over merged columns has their room.
            if (m_grid.RowHeight(gridRow) == 0 || m_grid.CellAt(c, gridRow).spanX > 1) continue;
            const QModelIndex index = m_model->index(r, c);
            const QString text = index.data(Qt::DisplayRole).toString();
            if (text.trimmed().isEmpty()) continue;
            const QVariant font = index.data(Qt::FontRole);
            QFont shown = m_table->font();
            if (font.isValid()) shown = font.value<QFont>().resolve(shown);
            needed = std::max(needed, GridItemDelegate::TextWidth(m_table, shown, text));
        }
        needed = std::min(needed, kWidest);
        // New texts undo the user's width; the program's own layouts never narrow a fitted column.
        if (needed != m_fittedWidths[size_t(c)]) m_dragged[size_t(c)] = false;
        m_fittedWidths[size_t(c)] = needed;
        if (m_dragged[size_t(c)] || needed <= m_grid.ColWidth(c)) continue;
        m_grid.SetColWidth(c, needed);
        m_table->setColumnWidth(c, needed);
    }
}

void GridView::SyncFooter() {
    const bool shown = m_grid.FloatingFooterVisible();
    m_footer->setVisible(shown && m_grid.Visible());
    if (!shown) return;
    const int cols = m_grid.ColCount();
    m_footerModel->clear();
    m_footerModel->setRowCount(1);
    m_footerModel->setColumnCount(cols);
    const int footerRow = m_grid.FixedFooters() > 0 ? m_grid.RowCount() - 1 : -1;
    for (int c = 0; c < cols; ++c) {
        auto* item = new QStandardItem;
        if (footerRow >= 0) {
            for (int role : {int(Qt::DisplayRole), int(Qt::BackgroundRole), int(Qt::ForegroundRole),
                             int(Qt::FontRole), int(Qt::TextAlignmentRole)})
                item->setData(m_model->CellData(c, footerRow, role), role);
        } else if (m_grid.FooterHasSum(c)) {
            item->setText(FormatFloat(QStringLiteral("#,##0"), m_grid.FooterSum(c)));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        m_footerModel->setItem(0, c, item);
        m_footer->setColumnHidden(c, m_grid.ColWidth(c) == 0);
        if (m_grid.ColWidth(c) > 0) m_footer->setColumnWidth(c, m_grid.ColWidth(c));
    }
    const int h = std::max(18, m_grid.DefaultRowHeight());
    m_footer->setRowHeight(0, h);
    m_footer->setFixedHeight(h + 2 * m_footer->frameWidth());
    const QColor border = m_grid.FloatingFooterBorderColor();
    m_footer->setStyleSheet(border.isValid()
                                ? QStringLiteral("QTableView { border: 1px solid %1; }").arg(border.name())
                                : QString());
    m_footer->horizontalScrollBar()->setValue(m_table->horizontalScrollBar()->value());
}

bool GridView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_table->viewport()) {
        const auto gridPoint = [this](const QMouseEvent* mouse) {
            const QPoint at = mouse->position().toPoint();
            // Outside the cells: the grid's client point, the header row being part of the grid.
            const QPoint plain = at + QPoint(0, m_table->horizontalHeader()->isVisible()
                                                    ? m_table->horizontalHeader()->height()
                                                    : 0);
            const QModelIndex index = m_table->indexAt(at);
            if (!index.isValid()) return plain;
            // On a cell: the point inside that very cell as the grid lays it out, so that the grid
            // finds the cell the user sees, whatever the view's scrolling and grid lines.
            const int col = index.column(), row = m_model->GridRow(index.row());
            QRect cell = m_grid.CellRect(col, row);
            if (cell.isEmpty()) {
                // The view has scrolled where the grid has not: the grid takes the view's first
                // shown column and row.
                const QModelIndex first = m_table->indexAt(QPoint(0, 0));
                if (first.isValid()) m_grid.SetTopLeft(first.column(), m_model->GridRow(first.row()));
                cell = m_grid.CellRect(col, row);
                if (cell.isEmpty()) return plain;
            }
            const QRect shown = m_table->visualRect(index);
            return cell.topLeft() + QPoint(std::clamp(at.x() - shown.left(), 0, cell.width() - 1),
                                           std::clamp(at.y() - shown.top(), 0, cell.height() - 1));
        };
        if (event->type() == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const StringGrid::MouseButton button =
                mouse->button() == Qt::RightButton    ? StringGrid::MouseButton::Right
                : mouse->button() == Qt::MiddleButton ? StringGrid::MouseButton::Middle
                                                      : StringGrid::MouseButton::Left;
            const QPoint p = gridPoint(mouse);
            exceptionsink::Guarded([&] {
                m_grid.UserMouseDown(button, shiftOf(mouse->modifiers(), mouse->buttons()), p.x(), p.y());
            });
        } else if (event->type() == QEvent::MouseMove) {
            // The pointer's moves reach the grid also without a button held (the status-bar hints).
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint p = gridPoint(mouse);
            exceptionsink::Guarded(
                [&] { m_grid.UserMouseMove(shiftOf(mouse->modifiers(), mouse->buttons()), p.x(), p.y()); });
        }
    } else if (watched == m_table) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            // Keys typed into an open editor go to the editor, not here.
            {
                exceptionsink::Guarded([&] { m_grid.UserKeyDown(key->key(), shiftOf(key->modifiers())); });
                // Enter reaches the grid's key-press handlers too (they move on instead of editing);
                // a key they swallow goes no further.
                if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                    QChar left = QLatin1Char('\r');
                    exceptionsink::Guarded([&] { left = m_grid.UserKeyPress(QLatin1Char('\r')); });
                    if (left.isNull()) return true;
                }
                // The grid moves its current cell on the arrow keys itself; the view follows it.
                switch (key->key()) {
                case Qt::Key_Left:
                case Qt::Key_Right:
                case Qt::Key_Up:
                case Qt::Key_Down:
                    return true;
                default:
                    break;
                }
            }
        } else if (event->type() == QEvent::FocusOut) {
            if (!m_table->isAncestorOf(QApplication::focusWidget()))
                exceptionsink::Guarded([&] { m_grid.UserLeave(); });
        }
    }
    return QWidget::eventFilter(watched, event);
}
