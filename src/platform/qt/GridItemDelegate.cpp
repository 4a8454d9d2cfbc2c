/*
 * Supplies a StringGrid's cells with editors, painted buttons and hints for cut-off text. The grid
 * is asked at the moment of opening which editor a cell gets; the editor is then filled from the
 * model's edit text, and its content goes back through setData, as a list index or as text.
 * Editors end in one of several ways: a pick in a list or a press elsewhere in the window commits
 * and closes, while a leaving key is only announced by a signal, whose receiver must take the
 * content. Buttons have no widget: painting and click testing share one rectangle.
 */
#include "platform/qt/GridItemDelegate.h"

#include "platform/ExceptionSink.h"
#include "platform/StringGrid.h"
#include "platform/qt/GridTableModel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QDoubleValidator>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

namespace {

const char* const kKindProperty = "vamEditorKind";

// Used for drawing and for the click test alike, so the two cannot drift apart: a cell of 60 by 20
// has a button of 58 by 18.
QRect buttonRect(const QStyleOptionViewItem& option) {
    return option.rect.adjusted(1, 1, -1, -1);
}

bool Inside(const QWidget* widget, const QWidget* container) {
    // A drop-down list is a window of its own, but it belongs to its editor.
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w == container) return true;
    return false;
}

// A press anywhere else in the window ends the editing: what the editor holds lands in the cell
// before the press acts, also on a control that takes no focus (a step button, the menu).
class PressElsewhereCommits : public QObject {
public:
    // The editor is the parent, so this object and its application-wide filter go when the editor
    // is deleted.
    PressElsewhereCommits(QWidget* editor, QAbstractItemDelegate* delegate)
        : QObject(editor), m_editor(editor), m_delegate(delegate) {
        qApp->installEventFilter(this);
    }
    ~PressElsewhereCommits() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A hidden editor is passed over, as closing hides it before its deletion comes round.
        if (event->type() != QEvent::MouseButtonPress || !m_editor->isVisible()) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        // The editor's parent is the viewport and the viewport's parent is the view. Presses
        // inside the view are left to the view's own handling, and those in another window do not
        // end the editing.
        const QWidget* view = m_editor->parentWidget() ? m_editor->parentWidget()->parentWidget() : nullptr;
        if (!widget || !view || widget->window() != m_editor->window() || Inside(widget, view)) return false;
        // The commit must come first, because closing gives the editor up. Returning false lets
        // the press go on to the control it was meant for.
        emit m_delegate->commitData(m_editor);
        emit m_delegate->closeEditor(m_editor);
        return false;
    }

private:
    QWidget* m_editor;
    QAbstractItemDelegate* m_delegate;
};

} // namespace

GridItemDelegate::GridItemDelegate(GridTableModel& model, QObject* parent)
    : QStyledItemDelegate(parent), m_model(model) {}

QWidget* GridItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex& index) const {
    StringGrid& grid = m_model.grid();
    StringGrid::EditorRequest request;
    // The request may run the owner's handlers; if one fails, the cell simply gets no editor.
    if (!exceptionsink::Guarded(
            [&] { request = grid.RequestEditor(index.column(), m_model.GridRow(index.row())); }))
        return nullptr;
    if (!request.editable) return nullptr;
    if (m_choicesOnly && request.kind != edComboList && request.kind != edComboEdit) return nullptr;
    // The editor ends itself through the delegate's signals, which Qt declares non-const.
    auto* self = const_cast<GridItemDelegate*>(this);
    QWidget* editor = nullptr;
    switch (request.kind) {
    case edComboList:
    case edComboEdit: {
        auto* combo = new QComboBox(parent);
        combo->setEditable(request.kind == edComboEdit);
        // Typed text is the cell's text, never a new item of the list.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItems(request.items);
        combo->setMaxVisibleItems(std::max(1, request.dropDownCount));
        // A pick is the user's choice at once; the list drops down as soon as the editor shows.
        connect(combo, &QComboBox::activated, self, [self, combo] {
            emit self->commitData(combo);
            emit self->closeEditor(combo);
        });
        // The view has not yet placed and shown the editor at this point, so the list opens on the
        // next turn of the event loop. With the combo as context, the call is dropped if the
        // editor is deleted first.
        QTimer::singleShot(0, combo, [combo] {
            if (combo->isVisible()) combo->showPopup();
        });
        editor = combo;
        break;
    }
    case edSpinEdit: {
        auto* spin = new QSpinBox(parent);
        // Equal or reversed limits, such as 0 and 0, mean no limits, and the field takes the whole
        // int range.
        if (request.spinMin < request.spinMax)
            spin->setRange(request.spinMin, request.spinMax);
        else
            spin->setRange(INT_MIN, INT_MAX);
        // A step of 0 would leave the arrows without effect.
        spin->setSingleStep(std::max(1, request.spinStep));
        editor = spin;
        break;
    }
    default: {
        auto* line = new QLineEdit(parent);
        // Both patterns also accept an empty text, so a cell can be cleared. The first takes 007
        // but not -1; the second takes -12.5, .5 and a lone minus sign, but no comma.
        if (request.kind == edPositiveNumeric)
            line->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), line));
        else if (request.kind == edFloat)
            line->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?\\d*\\.?\\d*")), line));
        // The grid itself cuts typed text to the edit length in bytes; this only keeps the
        // editor from growing far past it.
        if (request.editLength > 0) line->setMaxLength(request.editLength);
        editor = line;
        break;
    }
    }
    editor->setProperty(kKindProperty, int(request.kind));
    new PressElsewhereCommits(editor, self);
    return editor;
}

void GridItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const QString text = index.data(Qt::EditRole).toString();
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // A text that is not in the list gives -1: a fixed list then shows no choice, while an
        // editable one still gets the text itself.
        const int i = combo->findText(text);
        combo->setCurrentIndex(i);
        if (combo->isEditable()) combo->setEditText(text);
    } else if (auto* spin = qobject_cast<QSpinBox*>(editor)) {
        // Text that is not a whole number becomes 0, which the spin box then brings into its
        // range.
        spin->setValue(text.toInt());
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setText(text);
    }
}

void GridItemDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        const int i = combo->currentIndex();
        // In an editable list the index alone does not prove a pick: with Blue chosen and then
        // shortened to Blu, the texts differ and Blu is sent as typed text. A fixed list with no
        // choice writes nothing, and the cell keeps its content.
        const bool picked = i >= 0 && (!combo->isEditable() || combo->currentText() == combo->itemText(i));
        if (picked)
            model->setData(index, i, GridTableModel::ComboIndexRole);
        else if (combo->isEditable())
            model->setData(index, combo->currentText(), Qt::EditRole);
    } else if (auto* spin = qobject_cast<QSpinBox*>(editor)) {
        model->setData(index, QString::number(spin->value()), Qt::EditRole);
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        model->setData(index, line->text(), Qt::EditRole);
    }
}

void GridItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    // The role is valid exactly when the cell has a button, so an empty caption still draws one.
    const QVariant caption = index.data(GridTableModel::ButtonRole);
    if (!caption.isValid()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionButton button;
    button.rect = buttonRect(option);
    button.text = caption.toString();
    button.state = QStyle::State_Enabled | QStyle::State_Raised;
    QApplication::style()->drawControl(QStyle::CE_PushButton, &button, painter);
}

// The view installs its delegate as event filter on the editors it opens. Returning true for a
// leaving key keeps Qt's own handling of Enter and Tab from committing and closing as well; other
// keys, Escape among them, go to the base class.
bool GridItemDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* editor = qobject_cast<QWidget*>(object);
    if (editor && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        bool leaves = false;
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            leaves = true;
            break;
        case Qt::Key_Up:
        case Qt::Key_Down:
            // A list or a spin field steps through its values on these keys.
            leaves = qobject_cast<QLineEdit*>(editor) != nullptr;
            break;
        default:
            break;
        }
        if (leaves) {
            emit leavingKey(editor, key->key(), key->modifiers());
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

bool GridItemDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                   const QStyleOptionViewItem& option, const QModelIndex& index) {
    // The click counts on release of the left button within the drawn rectangle; a release on the
    // cell's rim or with another button goes to the base class.
    if (index.data(GridTableModel::ButtonRole).isValid() && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && buttonRect(option).contains(mouse->position().toPoint())) {
            exceptionsink::Guarded(
                [&] { m_model.grid().UserClickButton(index.column(), m_model.GridRow(index.row())); });
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

// The widest line decides: with lines of 40 and 55 pixels and a style margin of 2, the margin
// becomes 3 and the result is 55 + 6 + 1 = 62.
int GridItemDelegate::TextWidth(const QWidget* view, const QFont& font, const QString& text) {
    const QStyle* style = view ? view->style() : QApplication::style();
    // The item view keeps this margin on both sides of a cell's text, and a pixel for the grid line.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest + 2 * margin + 1;
}

bool GridItemDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                 const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event && view && index.isValid() && event->type() == QEvent::ToolTip &&
        !index.data(GridTableModel::ButtonRole).isValid()) {
        QStyleOptionViewItem shown = option;
        // Fills in the text and font the cell is painted with, so the width is measured on what
        // the user sees. Text that fits falls through to the base class, which shows the model's
        // tooltip.
        initStyleOption(&shown, index);
        const QString text = shown.text.trimmed();
        if (!text.isEmpty() && TextWidth(view, shown.font, shown.text) > option.rect.width()) {
            QToolTip::showText(event->globalPos(), text, view->viewport(), option.rect);
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}
