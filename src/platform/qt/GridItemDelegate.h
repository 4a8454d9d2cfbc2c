#pragma once

#include <QStyledItemDelegate>

class GridTableModel;

// Opens the in-place editor that the grid's editor request names (free text, choice list,
// editable choice, numbers, spin edit) and draws the buttons of cells that have one.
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

private:
    GridTableModel& m_model;
};
