#pragma once

#include <QStyledItemDelegate>

class GridTableModel;

// Opens the in-place editor that the grid's editor request names (free text, choice list,
// editable choice, numbers, spin edit) and draws the buttons of cells that have one. A text that
// its cell cannot show whole is shown whole in the cell's hint.
class GridItemDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit GridItemDelegate(GridTableModel& model, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // The width a cell needs to show the text whole in the font, its margins included.
    static int TextWidth(const QWidget* view, const QFont& font, const QString& text);

private:
    GridTableModel& m_model;
};
