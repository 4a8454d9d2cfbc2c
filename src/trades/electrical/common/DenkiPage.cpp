#include "trades/electrical/common/DenkiPage.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "trades/SummaryChecks.h"

void ShowDenkiPage(TFm1& fm1, PageControl& control) {
    // The set-ups of the input tabs come with the electrical page's grids.
    if (control.ActivePageIndex() == 0) ShowDenkiMainTab(fm1);
}

void ShowDenkiMainTab(TFm1& fm1) {
    RefreshDenkiSummary(fm1);
    if (fm1.MOGrid50.CanFocus()) fm1.MOGrid50.SetFocus();
    // A changed index runs the group's click, as the user's click would.
    fm1.RadioKeito.SetItemIndex(fm1.gJuko2 ? 1 : 0);
    if (!fm1.DM1) return;
    switch (fm1.DM1->GetYotoKind()) {
    case 0:
        fm1.TabE_iHone.SetCaption(QStringLiteral("／IP･ITV･駐車･ﾘﾓｰﾄ"));
        break;
    case 1:
        fm1.TabE_iHone.SetCaption(QStringLiteral("／IP･ITV･駐車"));
        break;
    default:
        break;
    }
}

namespace {

// The tab (by index) that a switched-on row of the electrical summary shows; rows 8 and 9 show
// tab 1 or 2 by building use and tab 3 as well.
int TabOfElectricalRow(int row) {
    struct RowTab {
        int first, last, tab;
    };
    constexpr RowTab rows[] = {{3, 4, 6},    {5, 5, 7},    {6, 6, 8},    {7, 7, 4},
                               {10, 12, 9},  {13, 16, 10}, {17, 19, 11}, {20, 20, 12},
                               {21, 23, 13}, {24, 24, 7},  {25, 25, 14}};
    for (const RowTab& r : rows)
        if (row >= r.first && row <= r.last) return r.tab;
    return -1;
}

} // namespace

void SetDenkiTabs(TFm1& fm1) {
    PageControl& page = fm1.PageControl5;
    for (int i = 1; i <= 17 && i < page.PageCount(); ++i)
        page.Pages(i)->SetTabVisible(false);
    const int kind = fm1.DM1 ? fm1.DM1->GetYotoKind() : 0;
    StringGrid& grid = fm1.MOGrid50;
    for (int row = 3; row <= grid.RowCount() - 2 && row <= 25; ++row) {
        if (grid.Cells(1, row) != QLatin1String("Y")) continue;
        std::vector<int> tabs;
        if (row == 8 || row == 9)
            tabs = {kind == 0 ? 1 : 2, 3};
        else if (const int tab = TabOfElectricalRow(row); tab > 0)
            tabs = {tab};
        for (int tab : tabs)
            if (TabSheet* sheet = page.Pages(tab)) sheet->SetTabVisible(true);
    }
    if (fm1.DM1) fm1.DM1->CalcSummaryUnitCosts(grid, 7);
    if (grid.CanFocus()) grid.SetRow(3);
}

void RefreshDenkiSummary(TFm1& fm1) {
    PutSummaryCheckBoxes(fm1.MOGrid50);
    if (fm1.DM1) fm1.DM1->CalcSummaryUnitCosts(fm1.MOGrid50, 7);
    // The row is selected without taking the focus.
    if (fm1.MOGrid50.CanFocus()) fm1.MOGrid50.SetRow(3);
}

void DenkiAfterLoad(TFm1&) {}
