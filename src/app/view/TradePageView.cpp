#include "app/view/TradePageView.h"

#include "app/EquipmentModelColumns.h"
#include "app/TFm1.h"
#include "app/view/FrameMgView.h"
#include "app/view/FrameMuView.h"
#include "app/view/LumenCalcPanelView.h"
#include "app/view/ProgramPictures.h"
#include "app/view/ShineBtnBinding.h"
#include "datamodule/BuildingUse.h"
#include "platform/qt/CaptionControlBinding.h"
#include "platform/qt/GridView.h"
#include "platform/qt/ImageBinding.h"
#include "platform/qt/PageControlBinding.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The input grids of each input tab: rows separated by ";", grids side by side within a row.
struct TabGrids {
    int trade;
    int tab;
    const char* grids;
};

constexpr TabGrids kTabGrids[] = {
    {300, 1, "MOGrid31"},
    {300, 2, "MOGrid32"},
    {300, 3, "MOGrid33;MOGrid33_b"},
    {300, 4, "MOGrid34 tmsC345 tmsC346"},
    {300, 5, "tmsC351 tmsC352"},
    // The gas grid stands left of the central hot-water grid.
    {300, 6, "MOGrid36 tmsC362 tmsC361;MOGrid36_b"},
    {300, 7, "MOGridBou tmsC371 tmsC372"},
    {300, 8, "tmsC381"},
    {400, 1, "MOGrid41;MOGrid41b"},
    {400, 2, "MOGrid42;MOGrid42_b"},
    {400, 3, "MOGrid43;MOGrid43_b"},
    {400, 4, "MOGrid44;MOGrid44_b"},
    {400, 5, "MOGrid45;MOGrid45_b"},
    {400, 6, "tmsC461"},
    {400, 7, "tmsC471"},
    {500, 1, "MOGrid51"},
    {500, 2, "MOGrid52;MOGrid52_b"},
    {500, 3, "MOGrid53;MOGrid53_b"},
    {500, 4, "MOGrid54"},
    {500, 6, "tmsC511 tmsC512"},
    {500, 7, "MOGridGE tmsC521 tmsC522"},
    {500, 8, "MOGrid55"},
    {500, 9, "tmsC541 tmsC542"},
    {500, 10, "tmsC551 tmsC552"},
    {500, 11, "tmsC555 tmsC556"},
    {500, 12, "MOGridKaho tmsC561 tmsC562"},
    {500, 13, "tmsC565 tmsC566"},
    {500, 14, "tmsC571"},
    {500, 15, "tmsC573"},
    {500, 16, "tmsC575"},
    {500, 17, "tmsC578 tmsC581"},
};

// The input grids of a tab laid out in their rows; returns the stretch they take together.
int AddInputGrids(TFm1& fm1, int trade, int tab, QWidget* page, QVBoxLayout* column) {
    int stretch = 0;
    for (const TabGrids& t : kTabGrids) {
        if (t.trade != trade || t.tab != tab) continue;
        GridView* above = nullptr; // the first grid of the row above
        for (const QString& line : QString::fromLatin1(t.grids).split(QLatin1Char(';'))) {
            auto* row = new QHBoxLayout;
            GridView* first = nullptr;
            for (const QString& name : line.split(QLatin1Char(' '))) {
                StringGrid* grid = fm1.Registry().FindAs<StringGrid>(name);
                if (!grid) continue;
                auto* view = new GridView(*grid, page);
                // The equipment models are shown whole. Which columns hold them is the layout's
                // of the building use, which the window learns only once the program has started.
                view->SetFittedColumns([&fm1, grid] {
                    return EquipmentModelColumns(grid->Tag(),
                                                 BuildingUse::KindOfCaption(fm1.Panel_yoto.Caption()));
                });
                // A strip under an equipment grid keeps its columns under the grid's.
                if (above && name.endsWith(QLatin1String("_b"))) view->FollowColumnsOf(*above);
                if (!first) first = view;
                row->addWidget(view, 1);
            }
            above = first;
            // A strip under a grid is one row high.
            const int rowStretch = line.endsWith(QLatin1String("_b")) ? 0 : 2;
            column->addLayout(row, rowStretch);
            stretch += rowStretch;
        }
    }
    return stretch;
}

// The service-entrance pictures of the electrical page: the apartment house's row and the other
// uses' row; a double click on a picture chooses its way of service entrance.
QWidget* ServiceEntrancePictures(TFm1& fm1, QWidget* page) {
    auto* panel = new QWidget(page);
    panel->setObjectName(QStringLiteral("ServiceEntrancePictures"));
    auto* rows = new QVBoxLayout(panel);
    rows->setContentsMargins(0, 0, 0, 0);
    // Each picture lies on its panel, which is framed while its type is the chosen one.
    struct Picture {
        Image* image;
        Panel* panel;
    };
    const std::initializer_list<Picture> apartment{
        {&fm1.Image51_1, &fm1.Panel51_1}, {&fm1.Image51_2, &fm1.Panel51_2}, {&fm1.Image51_3, &fm1.Panel51_3},
        {&fm1.Image51_4, &fm1.Panel51_4}, {&fm1.Image51_5, &fm1.Panel51_5}, {&fm1.Image51_6, &fm1.Panel51_6}};
    const std::initializer_list<Picture> others{
        {&fm1.Image52_1, &fm1.Panel52_1}, {&fm1.Image52_2, &fm1.Panel52_2}, {&fm1.Image52_3, &fm1.Panel52_3},
        {&fm1.Image52_4, &fm1.Panel52_4}, {&fm1.Image52_5, &fm1.Panel52_5}, {&fm1.Image52_6, &fm1.Panel52_6}};
    for (const auto& pictures : {apartment, others}) {
        auto* row = new QHBoxLayout;
        for (const Picture& picture : pictures) {
            auto* frame = new QLabel(panel);
            frame->setObjectName(picture.panel->Name());
            new CaptionControlBinding(*picture.panel, *frame);
            auto* inFrame = new QVBoxLayout(frame);
            inFrame->setContentsMargins(2, 2, 2, 2);
            auto* view = new QLabel(frame);
            view->setObjectName(picture.image->Name());
            view->setFixedSize(120, 90);
            // The panel's frame and colour are its own, not the picture's.
            view->setStyleSheet(QStringLiteral("border: none; background: transparent;"));
            picture.image->SetPicture(
                programpictures::ServiceEntrancePicture(picture.image->Tag(), view->size()));
            new ImageBinding(*picture.image, *view);
            inFrame->addWidget(view);
            row->addWidget(frame);
        }
        row->addStretch(1);
        rows->addLayout(row);
    }
    return panel;
}

} // namespace

TradePageView::TradePageView(TFm1& fm1, int tradeBase, QWidget* parent) : QTabWidget(parent) {
    PageControl& control = tradeBase == 300   ? fm1.PageControl3
                           : tradeBase == 400 ? fm1.PageControl4
                                              : fm1.PageControl5;
    StringGrid& summary = tradeBase == 300 ? fm1.MOGrid30 : tradeBase == 400 ? fm1.MOGrid40 : fm1.MOGrid50;
    TShineBtn* buttons[3] = {};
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
            for (TShineBtn* b : buttons) {
                auto* view = new QPushButton(page);
                view->setObjectName(b->Name());
                view->setMinimumSize(96, 26);
                new ShineBtnBinding(*b, *view);
                bar->addWidget(view);
            }
            bar->addStretch(1);
            column->addLayout(bar);
            auto* items = new GridView(summary, page);
            // The work items' names and the modules' descriptions are shown whole.
            items->SetFittedColumns({2, 8, 9});
            column->addWidget(items, 1);
            layout->addLayout(column, 1);
            continue;
        }
        auto* column = new QVBoxLayout;
        // The heading of the hot-water tab and the note of the drainage tab stand over their grids.
        if (tradeBase == 300 && (i == 5 || i == 6)) {
            Label& label = i == 5 ? fm1.Label_rain : fm1.Label147;
            auto* view = new QLabel(page);
            view->setObjectName(label.Name());
            new CaptionControlBinding(label, *view);
            column->addWidget(view);
        }
        const int inputs = std::max(1, AddInputGrids(fm1, tradeBase, i, page, column));
        if (tradeBase == 500 && i == 6) column->addWidget(ServiceEntrancePictures(fm1, page));
        if (TFrameMu* frame = fm1.FrameByTag(tradeBase + i)) {
            // A shown breakdown takes two thirds of the tab's height, and what a larger window
            // adds; a hidden one is its button bar and leaves the room to the input grids.
            auto* view = new FrameMuView(*frame, page);
            const auto share = [column, view, inputs](bool shown) {
                column->setStretchFactor(view, shown ? 2 * inputs : 0);
            };
            column->addWidget(view);
            share(view->DetailsShown());
            connect(view, &FrameMuView::DetailsShownChanged, view, share);
        }
        layout->addLayout(column, 1);
        // The lumen calculator stands beside the room lighting grid.
        if (tradeBase == 500 && sheet == &fm1.TabE_Light)
            layout->addWidget(new LumenCalcPanelView(fm1, page));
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
