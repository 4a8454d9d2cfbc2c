/*
 * Carries one changed row of the fire-protection grids through to what depends on it. The grid
 * picks the hydrant or the sprinkler branch and the row picks the case; a case may switch a work
 * item, open or close dependent rows, refill floor counts in MOGridBou and run a pump calculation.
 * The index is not stored here, yet CalcFireBoxCounts and the extinguisher case read choices back
 * from column 2, so the caller must have put the new choice in its cell first.
 */
#include "trades/sanitary/ChangeShokaSpec.h"

#include "app/TFm1.h"
#include "building/BuildingQuantities.h"
#include "datamodule/TDM1.h"
#include "trades/LoadLists.h"
#include "trades/sanitary/FireProtectionCalcs.h"
#include "trades/sanitary/FireBoxCounts.h"
#include "trades/sanitary/FireBoxCounts.h"
#include "trades/sanitary/FireProtectionCalcs.h"
#include "trades/sanitary/FirePumpRegistration.h"

#include <algorithm>

namespace {

QString YesNo(bool on) {
    return on ? QStringLiteral("Y") : QStringLiteral("N");
}

// A count for a MOGridBou cell: empty when there is nothing to count.
QString CountText(int count) {
    // A negative difference also becomes empty: 2 hydrant boxes less 3 outlets is -1 and leaves no
    // text.
    return count > 0 ? QString::number(count) : QString();
}

// Rows of the power-load list that the fire pumps own.
constexpr int kHydrantPumpRow = 10;
constexpr int kSprinklerPumpRow = 11;
constexpr int kBoosterPumpRow = 13;

// A fire pump that is no longer used: no kW and no units in its row, and the list totalled again.
void ClearPumpRow(TFm1& fm1, TDM1& dm, int row) {
    // Both cells are zeroed before the list is summed; summing earlier would keep the old pump in
    // the total.
    dm.SetCellText(fm1.MOGrid54, row, QStringLiteral("0"), 1);
    dm.SetCellText(fm1.MOGrid54, row, QStringLiteral("0"), 2);
    SumLoadList(fm1, fm1.MOGrid54);
}

// Writes a riser choice from the highest box count in a MOGridBou column. Choices count from 0, so
// a highest count of 3 selects index 2.
void SetRiserRow(TFm1& fm1, TDM1& dm, int row, int boxColumn) {
    dm.SetCellCode(fm1.tmsC371, row, dm.MaxGridColumn(fm1.MOGridBou, boxColumn) - 1, 2);
}

// Applies the standpipe choice of row 9: 0 is none, 1 to 3 are separate outlets and 4 to 6 are
// outlets combined with the hydrant boxes. Another index leaves before the boxes and the booster
// pump are recalculated.
void ChangeStandpipe(TFm1& fm1, TDM1& dm, int index) {
    StringGrid& bou = fm1.MOGridBou;
    dm.SetSummaryItemYN(3427, YesNo(index != 0));
    // The hydrant class sets the reach of a box, the standpipe choice its main size.
    const int hydrantClass = dm.GetCellInt(fm1.tmsC371, 1, 2);
    int radius = 0;
    if ((hydrantClass >= 1 && hydrantClass <= 3) || (hydrantClass >= 6 && hydrantClass <= 8))
        radius = 25;
    else if (hydrantClass == 4 || hydrantClass == 5 || hydrantClass == 9 || hydrantClass == 10)
        radius = 15;
    // The main size repeats in both groups of three, so 2 and 5 both give 125. It stays 0 without
    // a standpipe.
    int mainSize = 0;
    if (index == 1 || index == 4)
        mainSize = 100;
    else if (index == 2 || index == 5)
        mainSize = 125;
    else if (index == 3 || index == 6)
        mainSize = 150;
    // The last grid row holds the totals and is left out: with 12 rows the floors are rows 1 to
    // 10.
    const int lastFloorRow = bou.RowCount() - 2;
    if (index == 0) {
        dm.SetChoiceRowState(371, 11, false, 13, 1);
        ClearPumpRow(fm1, dm, kBoosterPumpRow);
        for (int f = 1; f <= lastFloorRow; ++f) {
            bou.SetCells(1, f, CountText(CountFireBoxesOnKai(fm1, f, radius)));
            bou.SetCells(2, f, QString());
        }
    } else if (index >= 1 && index <= 6) {
        dm.SetChoiceRowState(371, 11, true, 13, 1);
        dm.SetChoiceRowState(371, 14, false, -14, 1);
        for (int f = 1; f <= lastFloorRow; ++f)
            bou.SetCells(2, f, CountText(CountFireBoxesOnKai(fm1, f, 50)));
        if (index <= 3) {
            for (int f = 1; f <= lastFloorRow; ++f)
                bou.SetCells(1, f, CountText(CountFireBoxesOnKai(fm1, f, radius)));
        } else {
            // From the third storey above ground the standpipe outlets share the hydrant boxes.
            for (int f = fm1.gEt_Gkai + 3; f <= lastFloorRow; ++f)
                bou.SetCells(1, f, CountText(CountFireBoxesOnKai(fm1, f, radius) - dm.GetCellInt(bou, f, 2)));
        }
    } else {
        return;
    }
    dm.WriteTotalRow(bou, 0);
    // This fills columns 1 and 2 again from the choices in tmsC371. The riser rows are set after
    // it because they take their maximum from those columns.
    CalcFireBoxCounts(fm1);
    CalcStandpipeBoosterPump(fm1, mainSize);
    SetRiserRow(fm1, dm, 10, 2);
    SetRiserRow(fm1, dm, 2, 1);
}

void ChangeHydrantGrid(TFm1& fm1, TDM1& dm, int index, int row) {
    StringGrid& g = fm1.tmsC371;
    StringGrid& bou = fm1.MOGridBou;
    switch (row) {
    case 1:
    case 3:
        // Only row 1 switches the hydrants on or off. Row 3 shares the recalculation because
        // CalcFireBoxCounts reads it as the limit to the tenth floor.
        if (row == 1) {
            dm.SetSummaryItemYN(3417, YesNo(index != 0));
            if (index == 0) {
                dm.SetChoiceRowState(371, 2, false, 7, 1);
                ClearPumpRow(fm1, dm, kHydrantPumpRow);
            } else if (index >= 1 && index <= 10) {
                // Closing starts at row 2 but opening starts at row 3: row 2 is the riser count,
                // which SetRiserRow derives below.
                dm.SetChoiceRowState(371, 3, true, 7, 1);
            }
        }
        CalcFireBoxCounts(fm1);
        CalcHydrantPump(fm1);
        SetRiserRow(fm1, dm, 2, 1);
        break;
    case 6: {
        constexpr int kFlows[] = {70, 140, 150, 300};
        // The chosen flow is registered directly with the number in column 1 of row 5, without a
        // new pump calculation. Index 2 gives 150; an index outside the table gives 0.
        const int flow = index >= 0 && index < 4 ? kFlows[index] : 0;
        RegisterHydrantPump(fm1, flow, dm.GetCellNum(g, 5, 1));
        break;
    }
    case 9:
        ChangeStandpipe(fm1, dm, index);
        break;
    case 12:
        if (index == 0) {
            dm.SetCellInt(g, 13, 0, 1);
            dm.SetCellText(g, 14, QString(), 1);
        } else if (index == 1 || index == 2) {
            // The main size is fixed at 150 here, not taken from the row 9 choice as in
            // ChangeStandpipe.
            CalcStandpipeBoosterPump(fm1, 150);
        }
        break;
    case 15:
    case 16: {
        // Extinguishers and mobile powder units share one work item: a change of either row
        // switches it.
        const bool any = dm.GetCellInt(g, 15, 2) > 0 || dm.GetCellInt(g, 16, 2) > 0;
        dm.SetSummaryItemYN(3497, YesNo(any));
        // The floor counts in column 7 depend on row 15 alone, so a change in row 16 ends after
        // the work item.
        if (row == 16) break;
        const int lastFloorRow = bou.RowCount() - 2;
        if (index == 0) {
            for (int f = 1; f <= lastFloorRow; ++f)
                bou.SetCells(7, f, QString());
        } else if (index == 1) {
            // Index 1 writes a number on every floor, 0 included. A higher index keeps the counts
            // already in the column.
            for (int f = 1; f <= lastFloorRow; ++f)
                bou.SetCells(7, f, QString::number(std::max(0, CountExtinguishersOnKai(fm1, f))));
        }
        dm.WriteTotalRow(bou, 0);
        break;
    }
    default:
        break;
    }
}

void ChangeSprinklerGrid(TFm1& fm1, TDM1& dm, int index, int row) {
    StringGrid& bou = fm1.MOGridBou;
    switch (row) {
    case 1:
        dm.SetSummaryItemYN(3437, YesNo(index != 0));
        // The units are set before the pump calculation or the summing below, so that either one
        // finds the new value in the load list.
        dm.SetCellText(fm1.MOGrid54, kSprinklerPumpRow,
                       index != 0 ? QStringLiteral("1") : QStringLiteral("0"), 2);
        if (index == 0) {
            dm.SetChoiceRowState(372, 3, false, 6, 1);
        } else if (index == 1 || index == 2) {
            // The enable pass re-reads the cells it opens.
            dm.SetChoiceRowState(372, 3, false, 6, 1);
            dm.SetChoiceRowState(372, 3, true, 6, 1);
        }
        if (index == 0) {
            // This loop includes the last row, unlike the floor loops above, so the totals of
            // columns 3 to 5 are emptied together with the floors.
            for (int r = 1; r <= bou.RowCount() - 1; ++r)
                for (int col : {3, 4, 5})
                    bou.SetCells(col, r, QString());
            // The pump's units are 0 now: its kW × units and the list total follow at once.
            SumLoadList(fm1, fm1.MOGrid54);
        } else {
            CalcSprinklerPump(fm1, 1);
        }
        break;
    case 2:
    case 3:
    case 5:
    case 6:
        CalcSprinklerPump(fm1, 1);
        break;
    case 9:
        dm.SetSummaryItemYN(3467, YesNo(index != 0));
        if (index == 0) {
            dm.SetChoiceRowState(372, 12, false, 13, 1);
        } else if (index >= 1 && index <= 5) {
            dm.SetChoiceRowState(372, 12, true, 13, 1);
            // Column 1 of rows 10 and 11 receives the head totals from FillFoamHeadCounts; these
            // are results, so the cells are locked.
            dm.LockChoiceCell(372, 10, 1);
            dm.LockChoiceCell(372, 11, 1);
            int flow = 0;
            // CalcFoamPump returns the head and fills flow by reference, so it must run before the
            // registration that uses both.
            const int head = CalcFoamPump(fm1, flow);
            RegisterFoamPump(fm1, flow, head);
        }
        break;
    default:
        break;
    }
}

} // namespace

void ChangeShokaSpec(TFm1& fm1, StringGrid& grid, int index, int row) {
    TDM1* dm = fm1.DM1;
    if (!dm) return;
    // The grids are recognised by address, so a copy of a grid would match neither branch.
    if (&grid == &fm1.tmsC371)
        ChangeHydrantGrid(fm1, *dm, index, row);
    else if (&grid == &fm1.tmsC372)
        ChangeSprinklerGrid(fm1, *dm, index, row);
}
