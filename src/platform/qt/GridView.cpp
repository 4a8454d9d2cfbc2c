#include "platform/qt/GridView.h"

#include "platform/ExceptionSink.h"
#include "platform/Format.h"
#include "platform/StringGrid.h"
#include "platform/qt/GridItemDelegate.h"
#include "platform/qt/GridTableModel.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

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

// The table opens an editor on request without the warning of its public slot when none opens.
class GridTable : public QTableView {
public:
    using QTableView::QTableView;
    bool OpenEditor(const QModelIndex& index) { return edit(index, AllEditTriggers, nullptr); }
    // A press that became a drag ends without the table's own release.
    void ForgetPress() { setState(NoState); }
    QStyleOptionViewItem ItemOption() const {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        return option;
    }
};

// The header that shows the grid's fixed top row; it measures a section's texts as it draws them.
class GridHeader : public QHeaderView {
public:
    using QHeaderView::QHeaderView;
    using QHeaderView::sectionSizeFromContents;
    // The width a section needs for a text, its lines one under another, with the header's margins.
    int TextWidth(int section, const QString& text) const {
        QStyleOptionHeader option;
        initStyleOption(&option);
        option.section = section;
        option.text = text;
        option.fontMetrics = fontMetrics();
        return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this).width();
    }
};

// Whether a header may break before its i-th character when it has no space: never inside a
// number ("1274", "3,180", "2.5") and never before a half-width kana's voicing mark ("ﾎﾟ").
bool BreaksBefore(const QString& line, int i) {
    const QChar before = line[i - 1], at = line[i];
    if (at.isLowSurrogate() || at.category() == QChar::Mark_NonSpacing) return false;
    if (at == QChar(0xFF9E) || at == QChar(0xFF9F)) return false;
    const auto inNumber = [](QChar ch) {
        return ch.isDigit() || ch == QLatin1Char(',') || ch == QLatin1Char('.');
    };
    return !(inNumber(before) && inNumber(at) && (before.isDigit() || at.isDigit()));
}

// A header text that needs more than its column in one line, in two: broken at the space that
// leaves the shorter longest line (the layouts' headers put a space where the grid is meant to wrap
// them, "連送 *併設"), or between the characters when it has none ("屋内消火"). A header with no
// place to break ("1274") stays in one line, and its column is widened instead.
QString TwoLineHeader(const QString& text, const QFontMetrics& metrics) {
    const QString line = text.trimmed();
    const bool spaced = line.contains(QLatin1Char(' ')) || line.contains(QChar(0x3000));
    QString best;
    int bestWidth = 0;
    for (int i = 1; i < line.size(); ++i) {
        const bool space = line[i].isSpace();
        if (spaced ? !space : !BreaksBefore(line, i)) continue;
        const QString left = line.left(i).trimmed(), right = line.mid(i).trimmed();
        if (left.isEmpty() || right.isEmpty()) continue;
        const int width = std::max(metrics.horizontalAdvance(left), metrics.horizontalAdvance(right));
        if (best.isEmpty() || width < bestWidth) {
            best = left + QLatin1Char('\n') + right;
            bestWidth = width;
        }
    }
    return best.isEmpty() ? text : best;
}

// A figure: a number as a grid shows it ("113,918", "-2.5", "40%"), which is never to be read cut.
bool IsFigure(const QString& text) {
    bool digit = false;
    for (const QChar ch : text) {
        if (ch.isDigit())
            digit = true;
        else if (!ch.isSpace() && ch != QLatin1Char(',') && ch != QLatin1Char('.') &&
                 ch != QLatin1Char('-') && ch != QLatin1Char('%'))
            return false;
    }
    return digit;
}

Qt::CursorShape CursorShape(TCursor cursor) {
    switch (cursor) {
    case crDrag:
        return Qt::DragMoveCursor;
    case crNoDrop:
        return Qt::ForbiddenCursor;
    default:
        return Qt::ArrowCursor;
    }
}

// While the grid keeps the user in its cell, a press on another control of the window does
// nothing: it is taken here before the control sees it.
class PressHold : public QObject {
public:
    PressHold(QWidget* table, QObject* parent) : QObject(parent), m_table(table) {
        qApp->installEventFilter(this);
    }
    ~PressHold() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        return widget && widget->window() == m_table->window() && widget != m_table &&
               !m_table->isAncestorOf(widget);
    }

private:
    QWidget* m_table;
};

} // namespace

GridView::GridView(StringGrid& grid, QWidget* parent) : QWidget(parent), m_grid(grid) {
    setObjectName(grid.Name());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_model = new GridTableModel(grid, this);
    m_delegate = new GridItemDelegate(*m_model, this);
    m_table = new GridTable(this);
    auto* header = new GridHeader(Qt::Horizontal, m_table);
    header->setSectionsClickable(true);
    m_table->setHorizontalHeader(header);
    m_table->setModel(m_model);
    m_table->setItemDelegate(m_delegate);
    m_table->verticalHeader()->hide();
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // A click on the current cell opens its editor too (see the click below).
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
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
        const int col = index.column(), row = m_model->GridRow(index.row());
        const bool wasCurrent = m_grid.Col() == col && m_grid.Row() == row;
        exceptionsink::Guarded([&] { m_grid.UserClickCell(col, row); });
        // The view shows the cell the grid took (a refused or fixed cell leaves it where it was).
        // One click on a choice cell drops its list down; a click on the current cell opens its
        // editor whatever its kind.
        SyncCurrent();
        if (m_grid.Col() == col && m_grid.Row() == row) OpenEditor(index, !wasCurrent);
    });
    connect(m_delegate, &GridItemDelegate::leavingKey, this,
            [this](QWidget* editor, int key, Qt::KeyboardModifiers modifiers) {
                // What the editor holds lands in the cell first, then the key moves on from there.
                emit m_delegate->commitData(editor);
                emit m_delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
                KeyToGrid(key, modifiers);
            });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (old && InTable(old) && !(now && InTable(now))) FocusLeft();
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
    // The table's focus goes as its widgets are destroyed; that is no user leaving the grid.
    disconnect(qApp, nullptr, this, nullptr);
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
    for (int c = 0; c < m_grid.ColCount(); ++c) {
        const int w = m_grid.ColWidth(c);
        m_table->setColumnHidden(c, w == 0);
        if (w > 0) m_table->setColumnWidth(c, w);
    }
    FitTextColumns();
    FollowLeaderColumns();
    if (m_model->TopOffset() > 0) {
        // The layouts give the header row the height of their own font; lines that need more get it
        // in the view, and the grid keeps its height.
        const int h = m_grid.RowHeight(0);
        m_table->horizontalHeader()->setFixedHeight(h > 0 ? std::max(h, HeaderTextHeight()) + 1 : 0);
    }
    const int rows = m_model->rowCount();
    m_table->clearSpans();
    for (int r = 0; r < rows; ++r) {
        const int gridRow = m_model->GridRow(r);
        const int h = m_grid.RowHeight(gridRow);
        m_table->setRowHidden(r, h == 0);
        if (h > 0)
            m_table->setRowHeight(r, gridRow < m_grid.FixedRows() ? std::max(h, FixedRowTextHeight(r)) : h);
        for (int c = 0; c < m_grid.ColCount(); ++c) {
            if (!m_grid.IsBaseCell(c, gridRow)) continue;
            const auto& cell = m_grid.CellAt(c, gridRow);
            const int spanY = std::min(cell.spanY, rows - r);
            if (cell.spanX > 1 || spanY > 1) m_table->setSpan(r, c, spanY, cell.spanX);
        }
    }
    SyncCurrent();
}

int GridView::GridHeaderHeight() const {
    // The header row as the grid lays it out, whatever taller header the view shows for its lines.
    if (!m_table->horizontalHeader()->isVisible()) return 0;
    const int h = m_grid.RowHeight(0);
    return h > 0 ? h + 1 : 0;
}

int GridView::HeaderTextHeight() const {
    const auto* header = static_cast<const GridHeader*>(m_table->horizontalHeader());
    int needed = 0;
    for (int c = 0; c < m_grid.ColCount(); ++c)
        if (m_grid.ColWidth(c) > 0 && !m_grid.Cells(c, 0).trimmed().isEmpty())
            needed = std::max(needed, header->sectionSizeFromContents(c).height());
    return needed;
}

int GridView::FixedRowTextHeight(int modelRow) const {
    const int gridRow = m_model->GridRow(modelRow);
    QStyleOptionViewItem option = static_cast<const GridTable*>(m_table)->ItemOption();
    int needed = 0;
    for (int c = 0; c < m_grid.ColCount(); ++c) {
        // A text over merged rows has their room; a cell that a merge covers shows none.
        int baseCol = c, baseRow = gridRow;
        if (m_grid.ColWidth(c) == 0 ||
            (m_grid.BaseCell(c, gridRow, baseCol, baseRow) &&
             (baseCol != c || baseRow != gridRow || m_grid.CellAt(c, gridRow).spanY > 1)))
            continue;
        const QModelIndex index = m_model->index(modelRow, c);
        if (index.data(Qt::DisplayRole).toString().trimmed().isEmpty()) continue;
        option.rect = QRect(0, 0, m_table->columnWidth(c), 0);
        needed = std::max(needed, m_delegate->sizeHint(option, index).height());
    }
    return needed;
}

void GridView::SyncCurrent() {
    const int current = m_model->ModelRow(m_grid.Row());
    if (current < 0 || current >= m_model->rowCount()) return;
    const QModelIndex index = m_model->index(current, m_grid.Col());
    if (m_table->currentIndex() != index)
        m_table->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

bool GridView::KeyToGrid(int key, Qt::KeyboardModifiers modifiers) {
    exceptionsink::Guarded([&] { m_grid.UserKeyDown(key, shiftOf(modifiers)); });
    // Enter reaches the grid's key-press handlers too (they move on instead of editing); a key
    // they swallow goes no further.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        QChar left = QLatin1Char('\r');
        exceptionsink::Guarded([&] { left = m_grid.UserKeyPress(QLatin1Char('\r')); });
        if (left.isNull()) return true;
    }
    // The grid moves its current cell on the arrow and Tab keys itself; the view follows it.
    switch (key) {
    case Qt::Key_Down:
        if (modifiers & Qt::AltModifier) OpenEditor(m_table->currentIndex(), true);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        return false;
    }
}

void GridView::OpenEditor(const QModelIndex& index, bool choicesOnly) {
    if (!index.isValid() || index.data(GridTableModel::ButtonRole).isValid()) return;
    const Qt::ItemFlags flags = m_model->flags(index);
    if (!(flags & Qt::ItemIsEditable) || (flags & Qt::ItemIsUserCheckable)) return;
    if (m_table->indexWidget(index)) return; // its editor is open already
    m_delegate->SetChoicesOnly(choicesOnly);
    static_cast<GridTable*>(m_table)->OpenEditor(index);
    m_delegate->SetChoicesOnly(false);
}

bool GridView::InTable(const QWidget* widget) const {
    // An editor's drop-down list is a window of its own, but it belongs to the table.
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w == m_table) return true;
    return false;
}

void GridView::FocusLeft() {
    exceptionsink::Guarded([&] { m_grid.UserLeave(); });
    if (!m_grid.Focused() || m_pressHold) return;
    // The grid's owner took the focus back: the user stays in the cell.
    m_pressHold = new PressHold(m_table, this);
    QTimer::singleShot(0, this, [this] {
        delete m_pressHold;
        if (!m_grid.Focused() || !m_table->isVisible()) return;
        m_table->setFocus(Qt::OtherFocusReason);
        SyncCurrent();
    });
}

void GridView::FollowColumnsOf(GridView& leader) {
    m_leader = &leader;
    QTableView* lead = leader.table();
    // The leader's widths reach the strip as they change, also the widened ones of the view.
    connect(lead->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { FollowLeaderColumns(); });
    QScrollBar* leadBar = lead->horizontalScrollBar();
    QScrollBar* ownBar = m_table->horizontalScrollBar();
    connect(leadBar, &QScrollBar::valueChanged, ownBar, &QScrollBar::setValue);
    connect(ownBar, &QScrollBar::valueChanged, leadBar, &QScrollBar::setValue);
    Refresh();
}

void GridView::FollowLeaderColumns() {
    if (!m_leader) return;
    const bool syncing = m_syncing;
    m_syncing = true;
    const QTableView* lead = m_leader->table();
    const int cols = std::min(m_grid.ColCount(), lead->model()->columnCount());
    for (int c = 0; c < cols; ++c)
        if (m_grid.ColWidth(c) > 0 && !lead->isColumnHidden(c) &&
            m_table->columnWidth(c) != lead->columnWidth(c))
            m_table->setColumnWidth(c, lead->columnWidth(c));
    m_syncing = syncing;
}

void GridView::SetFittedColumns(const QList<int>& cols) {
    SetFittedColumns([cols] { return cols; });
}

void GridView::SetFittedColumns(std::function<QList<int>()> cols) {
    m_fittedColumns = std::move(cols);
    Refresh();
}

void GridView::FitTextColumns() {
    constexpr int kWidest = 720;
    const int cols = m_grid.ColCount();
    m_fittedWidths.resize(size_t(std::max(0, cols)), 0);
    m_dragged.resize(size_t(std::max(0, cols)), false);
    std::vector<bool> named(size_t(std::max(0, cols)), false);
    if (m_fittedColumns)
        for (int c : m_fittedColumns())
            if (c >= 0 && c < cols) named[size_t(c)] = true;
    const auto* header = static_cast<const GridHeader*>(m_table->horizontalHeader());
    const bool headed = m_model->TopOffset() > 0 && m_grid.RowHeight(0) > 0;
    const int rows = m_model->rowCount();
    // The footer row under the table, when the floating footer shows one.
    const int footerRow =
        m_grid.FloatingFooterVisible() && m_grid.FixedFooters() > 0 ? m_grid.RowCount() - 1 : -1;
    for (int c = 0; c < cols; ++c) {
        QString shownTitle; // none: the grid's own header text
        const auto showTitle = qScopeGuard([&] { m_model->SetShownHeader(c, shownTitle); });
        if (m_grid.ColWidth(c) == 0) continue;
        // Whole are shown: every text of a named column (the models, the names), the row captions
        // of the fixed columns, and every figure.
        const bool caption = c < m_grid.FixedCols();
        int needed = 0;
        const auto fit = [&](const QString& text, const auto& fontOf) {
            if (text.trimmed().isEmpty() || !(named[size_t(c)] || caption || IsFigure(text))) return;
            QFont shown = m_table->font();
            if (const QVariant font = fontOf(); font.isValid()) shown = font.value<QFont>().resolve(shown);
            // The text is laid out in the cell a little wider than the font's advance of its
            // characters (the half-width kana most): an ellipsis' room keeps it from being cut short.
            needed = std::max(needed, GridItemDelegate::TextWidth(m_table, shown, text) +
                                          QFontMetrics(shown).horizontalAdvance(QChar(0x2026)));
        };
        for (int r = 0; r < rows; ++r) {
            const int gridRow = m_model->GridRow(r);
            // A text spread over merged columns has their room.
            if (m_grid.RowHeight(gridRow) == 0 || m_grid.CellAt(c, gridRow).spanX > 1) continue;
            // The grid's own text tells whether the cell is to be measured as shown at all.
            const QString& own = m_grid.CellAt(c, gridRow).text;
            if (own.isEmpty() || !(named[size_t(c)] || caption || IsFigure(own))) continue;
            const QModelIndex index = m_model->index(r, c);
            fit(index.data(Qt::DisplayRole).toString(), [&] { return index.data(Qt::FontRole); });
        }
        if (footerRow >= 0 && m_grid.CellAt(c, footerRow).spanX <= 1)
            fit(m_model->CellData(c, footerRow, Qt::DisplayRole).toString(),
                [&] { return m_model->CellData(c, footerRow, Qt::FontRole); });
        else if (m_grid.FloatingFooterVisible() && footerRow < 0 && m_grid.FooterHasSum(c))
            fit(FormatFloat(QStringLiteral("#,##0"), m_grid.FooterSum(c)), [] { return QVariant(); });
        // The header reads whole too: in two lines where one is wider than the column.
        const QString title = m_grid.Cells(c, 0);
        if (headed && m_grid.CellAt(c, 0).spanX <= 1 && !title.trimmed().isEmpty()) {
            int titleWidth = header->TextWidth(c, title);
            if (!title.contains(QLatin1Char('\n')) && titleWidth > std::max(needed, m_grid.ColWidth(c))) {
                shownTitle = TwoLineHeader(title, header->fontMetrics());
                titleWidth = header->TextWidth(c, shownTitle);
            }
            needed = std::max(needed, titleWidth);
        }
        needed = std::min(needed, kWidest);
        // New texts undo the user's width; the program's own layouts never narrow a fitted column.
        if (needed != m_fittedWidths[size_t(c)]) m_dragged[size_t(c)] = false;
        m_fittedWidths[size_t(c)] = needed;
        if (m_dragged[size_t(c)] || needed <= m_grid.ColWidth(c)) continue;
        // The wider column is the view's alone: the grid keeps its own width (the layout's or the
        // one the user dragged), so a project saves the same whatever was shown before.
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
        if (m_grid.ColWidth(c) > 0) m_footer->setColumnWidth(c, m_table->columnWidth(c));
    }
    const int h = std::max(18, m_grid.DefaultRowHeight());
    m_footer->setRowHeight(0, h);
    m_footer->setFixedHeight(h + 2 * m_footer->frameWidth());
    const QColor border = m_grid.FloatingFooterBorderColor();
    // Set only when it changes: each new style sheet polishes the footer again, and the footer is
    // synchronised on every refresh of the grid.
    const QString sheet = border.isValid()
                              ? QStringLiteral("QTableView { border: 1px solid %1; }").arg(border.name())
                              : QString();
    if (m_footer->styleSheet() != sheet) m_footer->setStyleSheet(sheet);
    m_footer->horizontalScrollBar()->setValue(m_table->horizontalScrollBar()->value());
}

bool GridView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_table->viewport()) {
        const auto gridPoint = [this](const QMouseEvent* mouse) {
            const QPoint at = mouse->position().toPoint();
            // Outside the cells: the grid's client point, the header row being part of the grid.
            const QPoint plain = at + QPoint(0, GridHeaderHeight());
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
        if (event->type() == QEvent::Resize)
            m_grid.SetHeight(m_table->viewport()->height() + GridHeaderHeight());
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove ||
            event->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (DragMouse(event, gridPoint(mouse))) return true;
        }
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
            // A cell the grid does not let the user click is not pressed at all: the view keeps
            // the current cell where the grid has it.
            const QModelIndex index = m_table->indexAt(mouse->position().toPoint());
            if (index.isValid()) {
                const int col = index.column(), row = m_model->GridRow(index.row());
                bool allowed = true;
                exceptionsink::Guarded([&] { allowed = m_grid.AllowsClick(col, row); });
                if (!allowed && (col != m_grid.Col() || row != m_grid.Row())) return true;
            }
        } else if (event->type() == QEvent::MouseMove) {
            // The pointer's moves reach the grid also without a button held (the status-bar hints).
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint p = gridPoint(mouse);
            exceptionsink::Guarded(
                [&] { m_grid.UserMouseMove(shiftOf(mouse->modifiers(), mouse->buttons()), p.x(), p.y()); });
        }
    } else if (watched == m_table && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (m_grid.Dragging() && key->key() == Qt::Key_Escape) {
            exceptionsink::Guarded([&] { m_grid.UserCancelDrag(); });
            EndDragView();
            return true;
        }
        if (KeyToGrid(key->key(), key->modifiers())) return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool GridView::DragMouse(QEvent* event, const QPoint& gridPoint) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint at = mouse->position().toPoint();
    // The grid under the pointer: this one while it is inside the viewport, else none.
    StringGrid* target = m_table->viewport()->rect().contains(at) ? &m_grid : nullptr;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_dragPending = mouse->button() == Qt::LeftButton &&
                        m_grid.GetDragMode() == StringGrid::DragMode::Automatic && !m_grid.Dragging();
        m_dragPressAt = at;
        m_dragPressGridPoint = gridPoint;
        return false;
    case QEvent::MouseMove:
        if (!(mouse->buttons() & Qt::LeftButton)) {
            m_dragPending = false;
            return false;
        }
        if (!m_grid.Dragging()) {
            if (!m_dragPending || (at - m_dragPressAt).manhattanLength() < QApplication::startDragDistance())
                return false;
            m_dragPending = false;
            bool started = false;
            exceptionsink::Guarded(
                [&] { started = m_grid.UserBeginDrag(m_dragPressGridPoint.x(), m_dragPressGridPoint.y()); });
            if (!started) return false;
            static_cast<GridTable*>(m_table)->ForgetPress();
        }
        exceptionsink::Guarded([&] { m_grid.UserDragOver(target, gridPoint.x(), gridPoint.y()); });
        FollowDrag(at);
        return true;
    case QEvent::MouseButtonRelease:
        m_dragPending = false;
        if (!m_grid.Dragging()) return false;
        exceptionsink::Guarded(
            [&] { m_grid.UserEndDrag(target, shiftOf(mouse->modifiers()), gridPoint.x(), gridPoint.y()); });
        EndDragView();
        return true;
    default:
        return false;
    }
}

void GridView::FollowDrag(const QPoint& viewportPoint) {
    if (!m_grid.Dragging()) {
        EndDragView();
        return;
    }
    m_table->viewport()->setCursor(CursorShape(m_grid.ShownDragCursor()));
    // The grid may have scrolled towards an edge.
    const int top = m_model->ModelRow(m_grid.TopRow());
    if (top >= 0 && top != m_table->verticalScrollBar()->value()) m_table->verticalScrollBar()->setValue(top);
    const DragImageList* images = m_grid.DragObject()->GetDragImages();
    if (!images || !images->DragImageShown()) {
        if (m_dragImage) m_dragImage->hide();
        return;
    }
    QWidget* window = this->window();
    if (!m_dragImage) {
        m_dragImage = new QLabel(window);
        m_dragImage->setObjectName(QStringLiteral("DragImage"));
        m_dragImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    m_dragImage->setText(images->Text());
    m_dragImage->resize(std::max(1, images->Width()), std::max(1, images->Height()));
    m_dragImage->move(m_table->viewport()->mapTo(window, viewportPoint) - images->HotSpot());
    m_dragImage->raise();
    m_dragImage->show();
}

void GridView::EndDragView() {
    m_table->viewport()->unsetCursor();
    delete m_dragImage;
    m_dragImage = nullptr;
}
