#include "platform/qt/GridItemDelegate.h"

#include "platform/ExceptionSink.h"
#include "platform/StringGrid.h"
#include "platform/qt/GridTableModel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDoubleValidator>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QToolTip>

#include <algorithm>

namespace {

const char* const kKindProperty = "vamEditorKind";

QRect buttonRect(const QStyleOptionViewItem& option) {
    return option.rect.adjusted(1, 1, -1, -1);
}

} // namespace

GridItemDelegate::GridItemDelegate(GridTableModel& model, QObject* parent)
    : QStyledItemDelegate(parent), m_model(model) {}

QWidget* GridItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex& index) const {
    StringGrid& grid = m_model.grid();
    StringGrid::EditorRequest request;
    if (!exceptionsink::Guarded(
            [&] { request = grid.RequestEditor(index.column(), m_model.GridRow(index.row())); }))
        return nullptr;
    if (!request.editable) return nullptr;
    QWidget* editor = nullptr;
    switch (request.kind) {
    case edComboList:
    case edComboEdit: {
        auto* combo = new QComboBox(parent);
        combo->setEditable(request.kind == edComboEdit);
        combo->addItems(request.items);
        combo->setMaxVisibleItems(std::max(1, request.dropDownCount));
        editor = combo;
        break;
    }
    case edSpinEdit: {
        auto* spin = new QSpinBox(parent);
        if (request.spinMin < request.spinMax)
            spin->setRange(request.spinMin, request.spinMax);
        else
            spin->setRange(INT_MIN, INT_MAX);
        spin->setSingleStep(std::max(1, request.spinStep));
        editor = spin;
        break;
    }
    default: {
        auto* line = new QLineEdit(parent);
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
    return editor;
}

void GridItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const QString text = index.data(Qt::EditRole).toString();
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        const int i = combo->findText(text);
        combo->setCurrentIndex(i);
        if (combo->isEditable()) combo->setEditText(text);
    } else if (auto* spin = qobject_cast<QSpinBox*>(editor)) {
        spin->setValue(text.toInt());
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setText(text);
    }
}

void GridItemDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        const int i = combo->currentIndex();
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

bool GridItemDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                   const QStyleOptionViewItem& option, const QModelIndex& index) {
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
        initStyleOption(&shown, index);
        const QString text = shown.text.trimmed();
        if (!text.isEmpty() && TextWidth(view, shown.font, shown.text) > option.rect.width()) {
            QToolTip::showText(event->globalPos(), text, view->viewport(), option.rect);
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}
