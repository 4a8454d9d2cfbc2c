#include "trades/sanitary/ValidateBouGridCell.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "trades/LoadLists.h"

#include <algorithm>

namespace {

// The riser-count lists of tmsC371 end at 19 risers.
constexpr int kMostRisers = 19;

void SetRiserRow(TFm1& fm1, TDM1& dm, int row, int col) {
    dm.SetCellCode(fm1.tmsC371, row, std::min(dm.MaxGridColumn(fm1.MOGridBou, col), kMostRisers) - 1, 2);
}

} // namespace

void ValidateBouGridCell(TFm1& fm1, StringGrid& grid, int col, const QString& text, int row) {
    TDM1* dm = fm1.DM1;
    if (!dm || &grid != &fm1.MOGridBou) return;
    StringGrid& bou = fm1.MOGridBou;
    dm->WriteTotalRow(bou, 0);
    switch (col) {
    case 1: {
        SetRiserRow(fm1, *dm, 2, 1);
        // A floor's fire-alarm panels take the hydrant boxes in: raised to the new count, never
        // lowered by it.
        const int boxes = dm->GetCellNum(bou, row, 1);
        if (!text.trimmed().isEmpty() && boxes > dm->GetCellNum(fm1.MOGridKaho, row, 1))
            dm->SetCellText(fm1.MOGridKaho, row, QString::number(boxes), 1);
        // The panels beyond those the hydrant boxes take in go to the extra-panel row (15); row 14
        // holds the air-tube units of the fire-alarm quantities.
        dm->SetCellInt(fm1.tmsC561, 15, CountExtraKahoPanels(fm1, 0), 1);
        break;
    }
    case 2:
        SetRiserRow(fm1, *dm, 10, 2);
        break;
    case 8:
    case 9: {
        // The foam heads of the floors (the totals row left out) into the foam pump's rows.
        const int last = bou.RowCount() - 2;
        const int heads8 = last >= 1 ? dm->SumGridColumn(bou, 8, 1, last) : 0;
        const int heads9 = last >= 1 ? dm->SumGridColumn(bou, 9, 1, last) : 0;
        dm->SetCellText(fm1.tmsC372, 10, QString::number(heads8), 1);
        dm->SetCellText(fm1.tmsC372, 11, QString::number(heads9), 1);
        break;
    }
    default:
        break;
    }
}
