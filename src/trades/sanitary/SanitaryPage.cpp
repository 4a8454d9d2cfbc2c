/*
 * Prepares the tabs of the sanitary page and the grids on them. ShowEiseiPage dispatches on the
 * active tab index to the set-up of that tab, SetEiseiTabs decides from the building use and the
 * switched-on work items which tabs are visible, and RefreshJuukoKiguGrid opens or collapses the
 * column pairs of MOGrid31. The state lives in the form's own grids and labels. The data module
 * fm1.DM1 may be null, so direct uses of it are guarded, and SetFocus is called only after
 * CanFocus agrees.
 */
#include "trades/sanitary/SanitaryPage.h"

#include "app/TFm1.h"
#include "building/SpecRowCaptions.h"
#include "datamodule/TDM1.h"
#include "trades/sanitary/ChangeShokaSpec.h"
#include "trades/SummaryChecks.h"

namespace {

// The first column from 2 wider than the width given, or -1.
int FirstColumnWiderThan(const StringGrid& grid, int width) {
    // Collapsed columns have width 0, so the width threshold is what keeps the cursor off them.
    for (int col = 2; col < grid.ColCount(); ++col)
        if (grid.ColWidth(col) > width) return col;
    return -1;
}

void ShowJuukoKiguTab(TFm1& fm1) {
    StringGrid& grid = fm1.MOGrid31;
    // A fixture model is chosen only through the picker; the counts stay editable.
    for (int col = 2; col < grid.ColCount(); col += 2) {
        // The even columns from 2 hold the models and the odd ones beside them the counts, hence
        // the step of 2.
        grid.SetColumnEditor(col, edNormal);
        grid.SetColumnEditLength(col, 0);
        grid.SetColumnReadOnly(col, true);
    }
    if (grid.CanFocus()) grid.SetFocus();
    if (fm1.DM1) fm1.DM1->ColorChoiceColumns(31, 0);
}

// Without focus the grid keeps its old row and column. Columns of width 5 or less are passed over
// as collapsed.
void ShowFixtureFloorsTab(StringGrid& grid) {
    if (!grid.CanFocus()) return;
    grid.SetRow(1);
    if (const int col = FirstColumnWiderThan(grid, 5); col >= 0) grid.SetCol(col);
    grid.SetFocus();
}

void ShowHaisuiTab(TFm1& fm1) {
    SetSpecRowCaptions(fm1, fm1.tmsC351);
    SetSpecRowCaptions(fm1, fm1.tmsC352);
    TDM1* dm1 = fm1.DM1;
    if (!dm1) return;
    // The rain-water stacks of an apartment house belong to the building works.
    fm1.Label_rain.SetCaption(dm1->GetYotoKind() == 0 ? QStringLiteral("※雨水立管は､別途建築工事とします｡")
                                                      : QString());
    // A combined system counts its stacks in row 2, a separate one in rows 3 (sewage) and 4.
    const QString method = fm1.tmsC351.Cells(2, 1).trimmed();
    // The choice is compared as text, so an empty cell is not mistaken for 0; with anything but
    // "0" or "1" both rows keep their present state.
    if (method == QLatin1String("0")) {
        dm1->SetChoiceRowState(351, 2, true, 0, 1);
        dm1->SetChoiceRowState(351, 3, false, 4, 1);
    } else if (method == QLatin1String("1")) {
        dm1->SetChoiceRowState(351, 2, false, 0, 1);
        dm1->SetChoiceRowState(351, 3, true, 4, 1);
    }
}

void ShowYuGasTab(TFm1& fm1) {
    fm1.MOGrid36_b.SetRow(1);
    fm1.MOGrid36_b.SetCol(2);
    SetSpecRowCaptions(fm1, fm1.tmsC361);
    SetSpecRowCaptions(fm1, fm1.tmsC362);
    if (!fm1.DM1) return;
    // The central hot-water switch is not the user's to change here.
    fm1.DM1->SetChoiceRowState(361, 1, false, 0, 1);
    fm1.DM1->WriteTotalRow(fm1.MOGrid36, 0);
}

void ShowShokaTab(TFm1& fm1) {
    SetSpecRowCaptions(fm1, fm1.tmsC371);
    SetSpecRowCaptions(fm1, fm1.tmsC372);
    // Sprinklers chosen earlier: their work item, rows and pump follow as on a fresh choice.
    if (fm1.tmsC372.Cells(2, 1).trimmed().toInt() > 0) ChangeShokaSpec(fm1, fm1.tmsC372, 1, 1);
}

} // namespace

void ShowEiseiPage(TFm1& fm1, PageControl& control) {
    switch (control.ActivePageIndex()) {
    case 0:
        RefreshEiseiSummary(fm1);
        if (fm1.MOGrid30.CanFocus()) fm1.MOGrid30.SetFocus();
        break;
    case 1:
        ShowJuukoKiguTab(fm1);
        break;
    case 2:
        ShowFixtureFloorsTab(fm1.MOGrid32);
        break;
    case 3:
        ShowFixtureFloorsTab(fm1.MOGrid33);
        break;
    case 4:
        if (fm1.tmsC345.CanFocus()) fm1.tmsC345.SetFocus();
        if (fm1.DM1) fm1.DM1->WriteTotalRow(fm1.MOGrid34, 0);
        break;
    case 5:
        ShowHaisuiTab(fm1);
        break;
    case 6:
        ShowYuGasTab(fm1);
        break;
    case 7:
        ShowShokaTab(fm1);
        break;
    default:
        break;
    }
}

void RefreshEiseiSummary(TFm1& fm1) {
    PutSummaryCheckBoxes(fm1.MOGrid30);
    if (fm1.DM1) fm1.DM1->CalcSummaryUnitCosts(fm1.MOGrid30, 7);
    FocusSummaryRow3(fm1.MOGrid30);
}

void SetEiseiTabs(TFm1& fm1) {
    TDM1* dm1 = fm1.DM1;
    if (!dm1) return;
    // Uses 1 and 2 share the TabPip_Kigu tab; any other use leaves these three tabs as they were.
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
    // One tab serves two work items, so it stays visible while either of them is on.
    fm1.TabPip_yu_gas.SetTabVisible(dm1->IsSummaryItemOn(3257) || dm1->IsSummaryItemOn(3357));
    fm1.TabPip_oKu_Ren.SetTabVisible(dm1->IsSummaryItemOn(3417) || dm1->IsSummaryItemOn(3427));
    for (TabSheet* hidden : {&fm1.TabPip_Despo, &fm1.TabPip_09, &fm1.TabPip_10})
        hidden->SetTabVisible(false);
    PutSummaryCheckBoxes(fm1.MOGrid30);
    dm1->CalcSummaryUnitCosts(fm1.MOGrid30, 7);
    if (fm1.MOGrid30.CanFocus()) fm1.MOGrid30.SetRow(3);
}

// Walks the column pairs with roomType = col / 2, so columns 2 and 3 follow the quantity of code
// 101, columns 4 and 5 that of 102. All tags are cleared first so that no column keeps a number
// from an earlier layout.
void RefreshJuukoKiguGrid(TFm1& fm1) {
    StringGrid& grid = fm1.MOGrid31;
    for (int col = 2; col < grid.ColCount(); ++col)
        grid.SetColumnTag(col, 0);
    // Counts shown pairs only, which leaves no gaps: if types 1 and 3 are present and 2 is not,
    // columns 2-3 get tag 1, columns 4-5 tag 0 and columns 6-7 tag 2.
    int ordinal = 1;
    int roomType = 1;
    for (int col = 2; col <= grid.ColCount() - 2; col += 2, ++roomType) {
        // The last pair, the common areas, always shows.
        const bool shown = fm1.GetDListQty(100, 100 + roomType, 0) > 0 || col + 2 == grid.ColCount();
        for (int c : {col, col + 1}) {
            // A pair that is not shown is collapsed to width 0 and also made fixed.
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
    // Threshold 0 lands on the first pair left open by the loop above.
    if (const int col = FirstColumnWiderThan(grid, 0); col >= 0) grid.SetCol(col);
}

void EiseiAfterLoad(TFm1&) {}
