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

void RefreshDenkiSummary(TFm1& fm1) {
    PutSummaryCheckBoxes(fm1.MOGrid50);
    if (fm1.DM1) fm1.DM1->CalcSummaryUnitCosts(fm1.MOGrid50, 7);
    // The row is selected without taking the focus.
    if (fm1.MOGrid50.CanFocus()) fm1.MOGrid50.SetRow(3);
}
