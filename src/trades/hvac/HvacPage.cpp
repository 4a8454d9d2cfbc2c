#include "trades/hvac/HvacPage.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "trades/SummaryChecks.h"

void ShowKuchoPage(TFm1& fm1, PageControl& control) {
    // The snow-melting rows and the set-ups of the input tabs come with the HVAC page's grids.
    if (control.ActivePageIndex() == 0) ShowKuchoMainTab(fm1);
}

void ShowKuchoMainTab(TFm1& fm1) {
    RefreshKuchoSummary(fm1);
    if (fm1.MOGrid40.CanFocus()) fm1.MOGrid40.SetFocus();
}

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

// The equipment of the HVAC grids comes with the HVAC page's work; until then the grids keep what
// the layout and the user put there.
void BuildKuchoGrids(TFm1&) {}

void KuchoAfterLoad(TFm1&) {}
