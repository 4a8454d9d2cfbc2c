/*
 * Brings the electrical page's tabs in line with the values in their grids. ShowDenkiPage picks a
 * routine by the active tab's index, and that routine sets colours, choice rows, captions and
 * focus from the cells as they stand. Which tabs can be reached is decided apart from this, in
 * SetDenkiTabs, from the "Y" marks of the summary grid MOGrid50. The data module DM1 may be null,
 * so each use of it is guarded, and focus or row moves are tried only on a grid that can take the
 * focus.
 */
#include "trades/electrical/common/DenkiPage.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Colors.h"
#include "trades/SummaryChecks.h"
#include "trades/electrical/common/ElectricalDefaults.h"
#include "trades/electrical/common/TrunkGrid.h"

// The case numbers are page positions, the same numbering SetDenkiTabs uses, so moving a tab means
// changing both. An index without a case, such as 3 or 9, needs no work when shown.
void ShowDenkiPage(TFm1& fm1, PageControl& control) {
    switch (control.ActivePageIndex()) {
    case 0:
        ShowDenkiMainTab(fm1);
        break;
    case 1:
        ShowJuukoDeviceTab(fm1);
        break;
    case 2:
        ShowLightTab(fm1);
        break;
    case 4:
        ShowLoadListTab(fm1, fm1.MOGrid54, true);
        break;
    case 6:
        ShowHendenTab(fm1);
        break;
    case 7:
        ShowLoadListTab(fm1, fm1.MOGridGE, false);
        break;
    case 8:
        ShowKansenTab(fm1);
        break;
    case 10:
        if (fm1.DM1) fm1.DM1->RefreshChoiceFonts(fm1.tmsC552, 0, 0);
        break;
    case 11:
        if (fm1.tmsC555.CanFocus()) fm1.tmsC555.SetRow(1);
        break;
    case 12:
        if (fm1.DM1) {
            fm1.DM1->RefreshChoiceFonts(fm1.tmsC561, 0, 0);
            fm1.DM1->RefreshChoiceFonts(fm1.MOGridKaho, 0, 0);
        }
        break;
    case 13:
        ShowHeRaiTab(fm1);
        break;
    default:
        break;
    }
}

void ShowJuukoDeviceTab(TFm1& fm1) {
    StringGrid& grid = fm1.MOGrid51;
    for (int col = 2; col < grid.ColCount(); col += 2) {
        grid.SetColumnEditLength(col, 0);
        grid.SetColumnDropDownCount(col, 16);
        grid.SetColumnReadOnly(col, false);
    }
    if (grid.CanFocus()) grid.SetFocus();
    if (fm1.DM1) fm1.DM1->ColorChoiceColumns(51, 0);
}

void ShowLightTab(TFm1& fm1) {
    StringGrid& grid = fm1.MOGrid52;
    // The lumen calculator belongs to the fixture columns of the room slots.
    const int col = grid.Col();
    // Six slots of nine columns start at column 7, and the first and third column of each count: 7
    // and 9, 16 and 18, up to 52 and 54. Column 17 fails both tests.
    const bool fixture = col >= 7 && col <= 54 && ((col - 7) % 9 == 0 || (col - 9) % 9 == 0);
    // Column 57 of the current row holds the list index as text. It is loaded before the panel
    // appears, and only for a fixture column.
    if (fixture) fm1.sComb94_way.SetItemIndex(int(TDM1::TextToValue(grid.Cells(57, grid.Row()))));
    fm1.Panel_LCalc.SetVisible(fixture);
}

void ShowLoadListTab(TFm1& fm1, StringGrid& grid, bool focus) {
    if (!fm1.DM1) return;
    for (int col : {1, 2})
        fm1.DM1->ColorZeroCells(grid, col, 0, ColorFromBgr(clSilver), ColorFromBgr(clWindowText));
    // Starts below the header and stops before the last row. A zero in column 3 takes the
    // button-face colour instead of silver, as it does after an edit of the power list.
    for (int row = 1; row <= grid.RowCount() - 2; ++row)
        grid.SetCellFontColor(
            3, row, ColorFromBgr(TDM1::TextToValue(grid.Cells(3, row)) != 0 ? clWindowText : clBtnFace));
    if (focus && grid.CanFocus()) grid.SetFocus();
}

void ShowHendenTab(TFm1& fm1) {
    if (!fm1.DM1) return;
    TDM1& dm = *fm1.DM1;
    const int kind = dm.GetYotoKind();
    dm.SetChoiceRowState(511, 7, kind == 0, 8, 1);
    const int cubicle = dm.GetCellInt(fm1.tmsC511, 9, 2);
    // Codes 0 and 2 both mean no substation here; any other code switches the dependent rows of
    // both grids on.
    const bool substation = cubicle != 0 && cubicle != 2;
    dm.SetChoiceRowState(511, 10, substation, 14, 1);
    // Comes after the call for row 10 so that the state of row 11 is written last. Row 11 is on
    // only while row 10 holds code 0.
    if (substation) dm.SetChoiceRowState(511, 11, dm.GetCellInt(fm1.tmsC511, 10, 2) == 0, 0, 1);
    for (int col : {1, 5})
        dm.SetChoiceRowState(512, 5, substation, 16, col);
    StringGrid& transformers = fm1.tmsC512;
    // The value is cut to a whole number before the test, so 0.5 is painted white just like 0.
    for (int row = 5; row < transformers.RowCount(); ++row)
        for (int col : {1, 5})
            transformers.SetCellFontColor(
                col, row,
                ColorFromBgr(int(TDM1::TextToValue(transformers.Cells(col, row))) != 0 ? clWindowText
                                                                                       : clWhite));
    // The pictures of the building use: apartment houses' types, or the low- and high-voltage
    // entrances of the other uses.
    if (kind == 1 || kind == 2) {
        fm1.WizTb_E506.SetActivePageIndex(1);
        if (kind == 1) {
            for (Image* unused : {&fm1.Image52_3, &fm1.Image52_4, &fm1.Image52_5, &fm1.Image52_6}) {
                unused->SetEnabled(false);
                unused->SetVisible(false);
            }
            for (Panel* unused : {&fm1.Panel52_3, &fm1.Panel52_4, &fm1.Panel52_5, &fm1.Panel52_6}) {
                unused->SetEnabled(false);
                unused->SetVisible(false);
            }
        }
    } else {
        // Kind 0 and any kind other than 1 or 2 come here. The third picture is disabled but not
        // hidden.
        fm1.WizTb_E506.SetActivePageIndex(0);
        fm1.Image51_3.SetEnabled(false);
        fm1.Panel51_3.SetEnabled(false);
    }
    dm.RefreshChoiceFonts(fm1.tmsC511, 0, 0);
    dm.RefreshChoiceFonts(transformers, 0, 0);
    // Uses the code in row 5 of the receiving grid, after the choice fonts have been refreshed.
    ShowHikiType(fm1, dm.GetCellInt(fm1.tmsC511, 5, 2), 0);
}

void ShowKansenTab(TFm1& fm1) {
    StringGrid& grid = fm1.MOGrid55;
    FitTrunkGridBox(fm1);
    if (grid.CanFocus()) {
        // Column 11 is the first one centred and the last column of the grid is left out. The
        // alignment is skipped when the grid cannot take the focus, while the header text below is
        // set either way.
        for (int col = 11; col <= grid.ColCount() - 2; ++col) {
            grid.SetColumnAlignment(col, Qt::AlignCenter);
            grid.SetColumnHeaderAlignment(col, Qt::AlignCenter);
        }
        grid.SetFocus();
    }
    grid.SetHeader(0, QStringLiteral("幹線名"));
}

void ShowHeRaiTab(TFm1& fm1) {
    if (!fm1.DM1) return;
    TDM1& dm = *fm1.DM1;
    const int protection = int(TDM1::TextToValue(fm1.tmsC565.Cells(2, 1)));
    dm.SetChoiceRowState(565, 2, protection != 0, 10, 1);
    // Must follow the call for row 2, so that row 8 ends switched off for every code except 0 and
    // 2.
    if (protection != 0 && protection != 2) dm.SetChoiceRowState(565, 8, false, 0, 1);
    // Each code in column 2 governs the rows that start just below it: row 1 those from row 2, row
    // 6 those from row 7.
    dm.SetChoiceRowState(566, 2, int(TDM1::TextToValue(fm1.tmsC566.Cells(2, 1))) != 0, 3, 1);
    dm.SetChoiceRowState(566, 7, int(TDM1::TextToValue(fm1.tmsC566.Cells(2, 6))) != 0, 9, 1);
}

// The summary is refreshed before the focus moves to it. The tab caption comes last because it
// alone needs the building use; kinds other than 0 and 1 keep the caption they have.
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
    // Both ends of a range count, so row 15 gives tab 10. Rows 5 and 24 share tab 7, and a row in
    // no range gives -1.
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
    // Everything from tab 1 to 17 is hidden first, so a tab stays visible only if a marked row
    // asks for it. Tab 0, the summary itself, is not touched.
    for (int i = 1; i <= 17 && i < page.PageCount(); ++i)
        page.Pages(i)->SetTabVisible(false);
    const int kind = fm1.DM1 ? fm1.DM1->GetYotoKind() : 0;
    StringGrid& grid = fm1.MOGrid50;
    // Ends at row 25 or one row before the last, whichever comes first.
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
