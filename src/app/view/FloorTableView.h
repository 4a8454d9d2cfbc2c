#pragma once

#include <QWidget>

class GridView;
class QMenu;
class TFm1;

// The area page's floor table MOGrid1 over its transfer row MOGrid1_b, the two scrolled together.
// A right press on the table, outside its first 30 pixels and with Shift, Ctrl and Alt up, opens
// the menu of the area files ("面積概要Gridの保存", "面積概要Gridの読込").
class FloorTableView : public QWidget {
    Q_OBJECT

public:
    explicit FloorTableView(TFm1& fm1, QWidget* parent = nullptr);

    GridView* table() const { return m_table; }
    GridView* transferRow() const { return m_transferRow; }
    QMenu* areaFileMenu() const { return m_menu; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    GridView* m_table = nullptr;
    GridView* m_transferRow = nullptr;
    QMenu* m_menu = nullptr;
};
