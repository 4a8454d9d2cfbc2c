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
