#pragma once

#include <QStyledItemDelegate>

class GridTableModel;

// Opens the in-place editor that the grid's editor request names (free text, choice list,
// editable choice, numbers, spin edit) and draws the buttons of cells that have one. A choice
// editor drops its list down as it opens, and a pick in the list is taken at once. A text that
// its cell cannot show whole is shown whole in the cell's hint.
class GridItemDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit GridItemDelegate(GridTableModel& model, QObject* parent = nullptr);

    // While set, only a cell with a choice list gets an editor (a click opens choices, not text).
    void SetChoicesOnly(bool only) { m_choicesOnly = only; }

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

signals:
    // A key that leaves the cell was pressed in an open editor (Enter, Tab, and Up or Down in a
    // text editor): the view takes what the editor holds and hands the key on to the grid.
    void leavingKey(QWidget* editor, int key, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    GridTableModel& m_model;
    bool m_choicesOnly = false;
};
