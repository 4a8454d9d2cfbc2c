#include "app/view/TradePageView.h"

#include "app/TFm1.h"
#include "app/view/FrameMgView.h"
#include "app/view/FrameMuView.h"
#include "platform/qt/ButtonBinding.h"
#include "platform/qt/GridView.h"
#include "platform/qt/PageControlBinding.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TradePageView::TradePageView(TFm1& fm1, int tradeBase, QWidget* parent) : QTabWidget(parent) {
    PageControl& control = tradeBase == 300   ? fm1.PageControl3
                           : tradeBase == 400 ? fm1.PageControl4
                                              : fm1.PageControl5;
    StringGrid& summary = tradeBase == 300 ? fm1.MOGrid30 : tradeBase == 400 ? fm1.MOGrid40 : fm1.MOGrid50;
    Button* buttons[3] = {};
    if (tradeBase == 300)
        buttons[0] = &fm1.ShBtn300, buttons[1] = &fm1.ShBtn301, buttons[2] = &fm1.ShBtn302;
    else if (tradeBase == 400)
        buttons[0] = &fm1.ShBtn400, buttons[1] = &fm1.ShBtn401, buttons[2] = &fm1.ShBtn402;
    else
        buttons[0] = &fm1.ShBtn500, buttons[1] = &fm1.ShBtn501, buttons[2] = &fm1.ShBtn502;
    setObjectName(control.Name());

    for (int i = 0; i < control.PageCount(); ++i) {
        TabSheet* sheet = control.Pages(i);
        auto* page = new QWidget(this);
        page->setObjectName(sheet->Name());
        auto* layout = new QHBoxLayout(page);
        layout->setContentsMargins(2, 2, 2, 2);
        addTab(page, sheet->Caption());
        if (i == 0) {
            auto* column = new QVBoxLayout;
            auto* bar = new QHBoxLayout;
            for (Button* b : buttons) {
                auto* view = new QPushButton(page);
                view->setObjectName(b->Name());
                new ButtonBinding(*b, *view);
                bar->addWidget(view);
            }
            bar->addStretch(1);
            column->addLayout(bar);
            column->addWidget(new GridView(summary, page), 1);
            layout->addLayout(column, 1);
            continue;
        }
        if (TFrameMu* frame = fm1.FrameByTag(tradeBase + i))
            layout->addWidget(new FrameMuView(*frame, page), 1);
        // The equipment picker of the tab's grid stands at its right edge (picker Tag = trade × 10
        // + tab index).
        for (TFrameMg* picker : {&fm1.FrameMg1, &fm1.FrameMg2, &fm1.FrameMg3, &fm1.FrameMg6, &fm1.FrameMg401,
                                 &fm1.FrameMg402, &fm1.FrameMg403, &fm1.FrameMg404, &fm1.FrameMg405,
                                 &fm1.FrameMg501, &fm1.FrameMg502, &fm1.FrameMg503})
            if (picker->Tag() == tradeBase / 10 + i) {
                auto* view = new FrameMgView(*picker, page);
                view->setFixedWidth(221);
                layout->addWidget(view);
            }
    }
    new PageControlBinding(control, *this);
}
