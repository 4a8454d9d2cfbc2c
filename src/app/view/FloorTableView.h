#pragma once

#include <QWidget>

class GridView;
class QMenu;
class TFm1;

// The area page's floor table MOGrid1 over its transfer row MOGrid1_b, the two scrolled together.
// A right press on a dwelling column of an apartment's table opens the dwelling-plan menu
// (PopupMenu2) where the model asks for it; the other presses open the window's grid-file menu.
class FloorTableView : public QWidget {
    Q_OBJECT

public:
    explicit FloorTableView(TFm1& fm1, QWidget* parent = nullptr);
    ~FloorTableView() override;

    GridView* table() const { return m_table; }
    GridView* transferRow() const { return m_transferRow; }
    QMenu* dwellingPlanMenu() const { return m_menu; }

private:
    TFm1& m_fm1;
    GridView* m_table = nullptr;
    GridView* m_transferRow = nullptr;
    QMenu* m_menu = nullptr;
};
