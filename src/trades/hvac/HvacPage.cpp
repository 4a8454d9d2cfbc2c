#include "trades/hvac/HvacPage.h"

#include "app/TFm1.h"
#include "building/SpecRowCaptions.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"
#include "trades/SummaryChecks.h"
#include "trades/hvac/HvacEquipGrids.h"
#include "trades/hvac/KuchoFloorGrids.h"

#include <algorithm>

namespace {

// The grid and its strip on one column (the strip scrolls with its grid).
void ShowFloorColumn(StringGrid& grid, StringGrid& strip, int col) {
    strip.SetCol(col);
    grid.SetCol(col);
}

void BuildJuukoColumns(TFm1& fm1) {
    StringGrid& g = fm1.MOGrid41;
    for (int c = 2; c < g.ColCount(); ++c)
        g.SetColumnTag(c, 0);
    for (int c = 2, i = 1; c <= g.ColCount() - 2; c += 2, ++i)
        SetJuukoColumnPair(fm1, 100 + i, c);
    if (!fm1.DM1) return;
    fm1.DM1->FitJuukoChoiceColumns(41);
    fm1.DM1->ColorChoiceColumns(41, 0);
}

} // namespace

void ShowKuchoPage(TFm1& fm1, PageControl& control) {
    SetSpecRowCaptions(fm1, fm1.tmsC471);
    switch (control.ActivePageIndex()) {
    case 0:
        ShowKuchoMainTab(fm1);
        break;
    case 1:
        ShowKuchoJuukoTab(fm1);
        break;
    case 2:
        ShowKuchoFloorKankiTab(fm1);
        break;
    case 3:
        ShowKuchoCommonKankiTab(fm1);
        break;
    case 4:
        ShowKuchoFloorAcTab(fm1);
        break;
    case 5:
        ShowKuchoCommonAcTab(fm1);
        break;
    case 6:
        ShowKuchoKeisoTab(fm1);
        break;
    default:
        break;
    }
}

void ShowKuchoMainTab(TFm1& fm1) {
    RefreshKuchoSummary(fm1);
    if (fm1.MOGrid40.CanFocus()) fm1.MOGrid40.SetFocus();
}

void ShowKuchoJuukoTab(TFm1& fm1) {
    // The models come from the picker; their cells take no typed text of any length.
    for (StringGrid* grid : {&fm1.MOGrid41, &fm1.MOGrid41b}) {
        for (int col = 2; col <= grid->ColCount() - 1; col += 2) {
            grid->SetColumnEditor(col, edNormal);
            grid->SetColumnEditLength(col, 0);
        }
        if (grid->CanFocus()) grid->SetFocus();
    }
    if (!fm1.DM1) return;
    fm1.DM1->ColorChoiceColumns(41, 0);
    fm1.DM1->ColorChoiceColumns(412, 0);
}

void ShowKuchoFloorKankiTab(TFm1& fm1) {
    ShowFloorColumn(fm1.MOGrid42, fm1.MOGrid42_b, 6);
}

void ShowKuchoCommonKankiTab(TFm1& fm1) {
    ShowFloorColumn(fm1.MOGrid43, fm1.MOGrid43_b, 4);
}

void ShowKuchoFloorAcTab(TFm1& fm1) {
    ShowFloorColumn(fm1.MOGrid44, fm1.MOGrid44_b, 5);
}

void ShowKuchoCommonAcTab(TFm1& fm1) {
    ShowFloorColumn(fm1.MOGrid45, fm1.MOGrid45_b, 6);
}

void ShowKuchoKeisoTab(TFm1&) {}

void RefreshKuchoSummary(TFm1& fm1) {
    // The check boxes are put by the tab visibility of the page, not here.
    if (fm1.DM1) fm1.DM1->CalcSummaryUnitCosts(fm1.MOGrid40, 7);
    FocusSummaryRow3(fm1.MOGrid40);
}

void SetKuchoTabs(TFm1& fm1) {
    TDM1* dm1 = fm1.DM1;
    if (!dm1) return;
    const int kind = dm1->GetYotoKind();
    if (kind >= 0 && kind <= 2) {
        const bool apartment = kind == 0;
        fm1.TabAC_Juuko.SetTabVisible(apartment);
        for (TabSheet* t : {&fm1.TabAC_kanki, &fm1.TabAC_kankiPB, &fm1.TabAC_AC, &fm1.TabAC_ACPB})
            t->SetTabVisible(!apartment);
        fm1.TabAC_Keiso.SetTabVisible(kind == 1);
        fm1.TabAC_yuSet.SetTabVisible(dm1->IsSummaryItemOn(4837));
        for (TabSheet* t : {&fm1.TabAC_Netsu, &fm1.TabAC_Haien, &fm1.TabSheet4})
            t->SetTabVisible(false);
    }
    PutSummaryCheckBoxes(fm1.MOGrid40);
    dm1->CalcSummaryUnitCosts(fm1.MOGrid40, 7);
    if (fm1.MOGrid40.CanFocus()) fm1.MOGrid40.SetRow(3);
}

void BuildKuchoGrids(TFm1& fm1) {
    if (!fm1.DM1) return;
    switch (fm1.DM1->GetYotoKind()) {
    case 0:
        BuildJuukoColumns(fm1);
        break;
    case 1:
        BuildFloorKankiGrid(fm1);
        BuildCommonKankiGrid(fm1);
        // The floor table is new: what was chosen in the air-conditioning grids goes with it.
        for (StringGrid* grid : {&fm1.MOGrid44, &fm1.MOGrid45})
            grid->ClearRows(1, grid->RowCount() - 1);
        SelectFloorAcModels(fm1);
        break;
    default:
        // An elderly-care home keeps what the layout and the user put into its grids.
        break;
    }
}

int GetJuukoTypeCount(TFm1& fm1, int code) {
    return fm1.GetDListQty(100, code, 0);
}

void SetJuukoColumnPair(TFm1& fm1, int code, int col) {
    StringGrid& g = fm1.MOGrid41;
    const bool shown = GetJuukoTypeCount(fm1, code) > 0;
    // The pairs to the left are set already: the shown ones carry 1, 2, ...
    int number = 1;
    for (int c = 2; c < col; ++c)
        number = std::max(number, g.ColumnTag(c) + 1);
    for (int c : {col, col + 1}) {
        g.SetColumnFixed(c, !shown);
        g.SetColWidth(c, shown ? (c == col ? 55 : 30) : 0);
        g.SetColumnTag(c, shown ? number : 0);
    }
}

void KuchoAfterLoad(TFm1&) {}
