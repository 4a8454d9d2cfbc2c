#include "trades/sanitary/ChangeHaisuiSpec.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "trades/LoadLists.h"
#include "trades/sanitary/CalcDrainRiserCounts.h"

#include <algorithm>

void ChangeHaisuiSpec(TFm1& fm1, StringGrid& grid, int index, int row) {
    TDM1* dm = fm1.DM1;
    if (!dm) return;
    if (&grid != &fm1.tmsC351 && &grid != &fm1.tmsC352 && &grid != &fm1.tmsC381) return;
    dm->SetCellCode(grid, row, index, 2);
    if (&grid != &fm1.tmsC351) return;
    StringGrid& g = fm1.tmsC351;
    switch (row) {
    case 1:
        // A combined system counts its stacks in row 2, a separate one in rows 3 and 4.
        if (dm->GetCellInt(g, 1, 2) != 0) {
            dm->SetChoiceRowState(351, 2, false, 0, 1);
            dm->SetChoiceRowState(351, 3, true, 4, 1);
        } else {
            dm->SetChoiceRowState(351, 2, true, 0, 1);
            dm->SetChoiceRowState(351, 3, false, 4, 1);
        }
        break;
    case 8: {
        // Kitchen disposers have a work item of their own and add drainage stacks.
        const int disposer = index != 0 ? 1 : 0;
        dm->SetSummaryItemYN(3547, disposer ? QStringLiteral("Y") : QStringLiteral("N"));
        int sewage = 0, misc = 0;
        const int combined = CalcDrainRiserCounts(fm1, sewage, misc, 0, disposer);
        dm->SetCellCode(g, 2, combined - 1, 2);
        dm->SetCellCode(g, 3, sewage - 1, 2);
        dm->SetCellCode(g, 4, misc - 1, 2);
        break;
    }
    case 9:
    case 10:
        // Rain-water and miscellaneous-drainage pumps share row 2 of the load list.
        dm->SetCellText(
            fm1.MOGrid54, 2,
            QString::number(std::max(0, dm->GetCellInt(g, 9, 2)) + std::max(0, dm->GetCellInt(g, 10, 2))), 2);
        SumLoadList(fm1, fm1.MOGrid54);
        break;
    case 11:
        dm->SetCellText(fm1.MOGrid54, 3, QString::number(std::max(0, index)), 2);
        SumLoadList(fm1, fm1.MOGrid54);
        break;
    default:
        break;
    }
}
