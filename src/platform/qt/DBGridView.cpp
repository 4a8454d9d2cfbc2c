/*
 * Puts a table view over a DBGrid and carries traffic both ways. Changes of the grid arrive at a
 * listener, are gathered into one zero-delay timer shot, and come out as a model reload followed
 * by a copy of the grid's settings and current row onto the table. User input goes the other way:
 * clicks through signals, and keys, wheel, presses and focus through an event filter, with the
 * grid's gestures run inside the exception guard. The reload has to come before the layout, which
 * checks the current row against the model's row count.
 */
#include "platform/qt/DBGridView.h"

#include "platform/DBGrid.h"
#include "platform/ExceptionSink.h"
#include "platform/qt/DBGridModel.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

DBGridView::DBGridView(DBGrid& grid, QWidget* parent) : QWidget(parent), m_grid(grid) {
    setObjectName(grid.Name());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_model = new DBGridModel(grid, this);
    m_table = new QTableView(this);
    m_table->setModel(m_model);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setHighlightSections(false);
    m_table->horizontalHeader()->setMinimumSectionSize(0);
    m_table->verticalHeader()->setMinimumSectionSize(0);
    m_table->setSelectionBehavior(QAbstractItemView::SelectItems);
    layout->addWidget(m_table);

    connect(m_table, &QTableView::clicked, this, [this](const QModelIndex& index) {
        exceptionsink::Guarded(
            [&] { m_grid.UserClickCell(index.column(), DBGridModel::GridRow(index.row())); });
    });
    connect(m_table, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        exceptionsink::Guarded(
            [&] { m_grid.UserDblClickCell(index.column(), DBGridModel::GridRow(index.row())); });
    });
    // Qt sends keys, focus and resizing to the table itself but mouse and wheel events to its
    // viewport, so the filter has to sit on both.
    m_table->installEventFilter(this);
    m_table->viewport()->installEventFilter(this);

    // The listener captures this view, so its id is kept and the destructor takes it off again
    // before the view is gone.
    m_listenerId = grid.AddListener([this] { ScheduleRefresh(); });
    Refresh();
}

DBGridView::~DBGridView() {
    m_grid.RemoveListener(m_listenerId);
}

void DBGridView::ScheduleRefresh() {
    // Several changes in one piece of work share one timer shot. The view is the timer's context
    // object, so a shot still waiting when the view is destroyed never runs.
    if (m_refreshPending) return;
    m_refreshPending = true;
    QTimer::singleShot(0, this, [this] {
        // A direct Refresh in the meantime has cleared the flag, and the shot then has nothing
        // left to do.
        if (m_refreshPending) Refresh();
    });
}

void DBGridView::Refresh() {
    // Cleared first, so that a change reported during the reload schedules a new refresh instead
    // of being taken for the one now running.
    m_refreshPending = false;
    m_model->Reload();
    SyncLayout();
}

void DBGridView::SyncLayout() {
    setVisible(m_grid.Visible());
    setEnabled(m_grid.Enabled());
    setToolTip(m_grid.Hint());
    for (int c = 0; c < m_grid.ColCount(); ++c) {
        const int w = m_grid.ColumnAt(c).width;
        // Width 0 hides the column, a positive width shows it at that size, and a negative one
        // shows it at whatever width it already has.
        m_table->setColumnHidden(c, w == 0);
        if (w > 0) m_table->setColumnWidth(c, w);
    }
    if (m_grid.DefaultRowHeight() > 0)
        m_table->verticalHeader()->setDefaultSectionSize(m_grid.DefaultRowHeight());
    if (m_grid.HeaderRowHeight() > 0) m_table->horizontalHeader()->setFixedHeight(m_grid.HeaderRowHeight());

    using Style = DBGrid::ScrollStyle;
    const Style style = m_grid.ScrollBars();
    // The style says which bars may exist, this policy how those appear: Vertical without the
    // always flag gives a vertical bar as needed and no horizontal bar.
    const Qt::ScrollBarPolicy shown =
        m_grid.ScrollBarsAlways() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded;
    m_table->setVerticalScrollBarPolicy(
        style == Style::Vertical || style == Style::Both ? shown : Qt::ScrollBarAlwaysOff);
    m_table->setHorizontalScrollBarPolicy(
        style == Style::Horizontal || style == Style::Both ? shown : Qt::ScrollBarAlwaysOff);
    if (m_grid.ScrollBarWidth() > 0) {
        m_table->verticalScrollBar()->setFixedWidth(m_grid.ScrollBarWidth());
        m_table->horizontalScrollBar()->setFixedHeight(m_grid.ScrollBarWidth());
    }

    m_table->setSelectionMode(m_grid.RangeSelect() ? QAbstractItemView::ExtendedSelection
                                                   : QAbstractItemView::SingleSelection);
    // Whether a cell opens an editor is the grid's answer (the model's flags).
    m_table->setEditTriggers(m_grid.Editing()
                                 ? QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                                 : QAbstractItemView::NoEditTriggers);
    const int row = DBGridModel::ModelRow(m_grid.Row());
    if (row >= 0 && row < m_model->rowCount()) {
        const QModelIndex current = m_model->index(row, m_grid.Col());
        // Selecting again on the same cell would clear a range the user has marked, so the
        // selection is touched only when the current cell really differs.
        if (m_table->currentIndex() != current)
            m_table->selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
        m_table->scrollTo(current);
    }
}

bool DBGridView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_table->viewport() && event->type() == QEvent::Wheel) {
        // Whole notches go to the list; the view scrolls as usual when the list leaves them.
        m_wheelRest += static_cast<QWheelEvent*>(event)->angleDelta().y();
        // Small turns add up: two events of 60 make one notch of 120. An event that completes no
        // notch repeats the answer of the last one. Once the grid refuses a notch the remainder is
        // dropped and the table scrolls.
        while (std::abs(m_wheelRest) >= 120) {
            const int notch = m_wheelRest > 0 ? 120 : -120;
            m_wheelRest -= notch;
            exceptionsink::Guarded([&] { m_wheelTaken = m_grid.UserMouseWheel(notch); });
            if (!m_wheelTaken) m_wheelRest = 0;
        }
        return m_wheelTaken;
    }
    if (watched == m_table->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        const QModelIndex index = m_table->indexAt(at);
        // A press beside the cells is still reported, with -1 for column and row. The event is not
        // consumed, so the table goes on to select as usual.
        const int col = index.isValid() ? index.column() : -1;
        const int row = index.isValid() ? DBGridModel::GridRow(index.row()) : -1;
        exceptionsink::Guarded(
            [&] { m_grid.UserMouseDown(mouse->button(), mouse->modifiers(), at.x(), at.y(), col, row); });
        return QWidget::eventFilter(watched, event);
    }
    if (watched != m_table) return QWidget::eventFilter(watched, event);
    // The grid knows its height, from which the window sizes the header row.
    if (event->type() == QEvent::Resize) m_grid.SetHeight(m_table->height());
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down || key->key() == Qt::Key_PageUp ||
            key->key() == Qt::Key_PageDown) {
            // The grid moves the dataset's cursor; the view follows it.
            const int rowHeight = std::max(1, m_table->verticalHeader()->defaultSectionSize());
            // Whole rows that fit: a viewport of 200 pixels with rows of 18 gives a page of 11.
            // Both limits of 1 keep the divisor and the page from being 0.
            const int pageRows = std::max(1, m_table->viewport()->height() / rowHeight);
            exceptionsink::Guarded([&] { m_grid.UserKeyDown(key->key(), pageRows); });
            return true;
        }
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Keys without text, such as Home or a function key, are left to the table.
        if (!enter && key->text().isEmpty()) break;
        // Starts null, so a gesture that fails inside the guard counts as a swallowed key.
        QChar left;
        exceptionsink::Guarded([&] { left = m_grid.UserKeyPress(enter ? QChar(u'\r') : key->text().at(0)); });
        // The grid has dealt with an Enter itself; a swallowed key goes no further.
        if (enter || left.isNull()) return true;
        break;
    }
    case QEvent::FocusIn:
        exceptionsink::Guarded([&] { m_grid.SetFocus(); });
        break;
    case QEvent::FocusOut:
        // Focus that moved to a child of the table, such as an open cell editor, has not left the
        // grid.
        if (!m_table->isAncestorOf(QApplication::focusWidget()))
            exceptionsink::Guarded([&] { m_grid.UserLeave(); });
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
