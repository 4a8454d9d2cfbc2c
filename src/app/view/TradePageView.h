#pragma once

#include <QTabWidget>

class TFm1;

// The Qt view of one trade page (PageControl3, PageControl4 or PageControl5): the summary tab with
// the work-item grid and its "明細 生成", "xls出力" and "印刷" buttons, and the input tabs with
// their breakdown frames. Each tab's page lays its contents from left to right.
class TradePageView : public QTabWidget {
    Q_OBJECT

public:
    // tradeBase: 300 sanitary, 400 HVAC, 500 electrical.
    TradePageView(TFm1& fm1, int tradeBase, QWidget* parent = nullptr);

    // The page of the tab at index; null outside the tabs.
    QWidget* tabPage(int index) const { return widget(index); }
};
