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
