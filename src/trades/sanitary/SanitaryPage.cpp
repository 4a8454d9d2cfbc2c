#include "trades/sanitary/SanitaryPage.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "trades/SummaryChecks.h"

void ShowEiseiPage(TFm1& fm1, PageControl& control) {
    // The set-ups of the input tabs come with the sanitary page's grids.
    if (control.ActivePageIndex() != 0) return;
    RefreshEiseiSummary(fm1);
    if (fm1.MOGrid30.CanFocus()) fm1.MOGrid30.SetFocus();
}

void RefreshEiseiSummary(TFm1& fm1) {
    PutSummaryCheckBoxes(fm1.MOGrid30);
    if (fm1.DM1) fm1.DM1->CalcSummaryUnitCosts(fm1.MOGrid30, 7);
    FocusSummaryRow3(fm1.MOGrid30);
}

void SetEiseiTabs(TFm1& fm1) {
    TDM1* dm1 = fm1.DM1;
    if (!dm1) return;
    switch (dm1->GetYotoKind()) {
    case 0:
        fm1.TabPip_Juuko.SetTabVisible(true);
        fm1.TabPip_Kigu.SetTabVisible(false);
        fm1.TabPip_Public.SetTabVisible(false);
        break;
    case 1:
    case 2:
        fm1.TabPip_Juuko.SetTabVisible(false);
        fm1.TabPip_Public.SetTabVisible(false);
        fm1.TabPip_Kigu.SetTabVisible(true);
        break;
    default:
        break;
    }
    fm1.TabPip_yu_gas.SetTabVisible(dm1->IsSummaryItemOn(3257) || dm1->IsSummaryItemOn(3357));
    fm1.TabPip_oKu_Ren.SetTabVisible(dm1->IsSummaryItemOn(3417) || dm1->IsSummaryItemOn(3427));
    for (TabSheet* hidden : {&fm1.TabPip_Despo, &fm1.TabPip_09, &fm1.TabPip_10})
        hidden->SetTabVisible(false);
    PutSummaryCheckBoxes(fm1.MOGrid30);
    dm1->CalcSummaryUnitCosts(fm1.MOGrid30, 7);
    if (fm1.MOGrid30.CanFocus()) fm1.MOGrid30.SetRow(3);
}

void RefreshJuukoKiguGrid(TFm1& fm1) {
    StringGrid& grid = fm1.MOGrid31;
    for (int col = 2; col < grid.ColCount(); ++col)
        grid.SetColumnTag(col, 0);
    int ordinal = 1;
    int roomType = 1;
    for (int col = 2; col <= grid.ColCount() - 2; col += 2, ++roomType) {
        // The last pair, the common areas, always shows.
        const bool shown = fm1.GetDListQty(100, 100 + roomType, 0) > 0 || col + 2 == grid.ColCount();
        for (int c : {col, col + 1}) {
            grid.SetColumnFixed(c, !shown);
            grid.SetColWidth(c, shown ? (c == col ? 55 : 30) : 0);
            grid.SetColumnTag(c, shown ? ordinal : 0);
        }
        if (shown) ++ordinal;
    }
    if (fm1.DM1) {
        fm1.DM1->FitJuukoChoiceColumns(31);
        fm1.DM1->ColorChoiceColumns(31, 23);
    }
    if (!grid.CanFocus()) return;
    grid.SetFocus();
    for (int col = 2; col < grid.ColCount(); ++col)
        if (grid.ColWidth(col) > 0) {
            grid.SetCol(col);
            break;
        }
}

void EiseiAfterLoad(TFm1&) {}
