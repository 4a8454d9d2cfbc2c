/*
 * Carries edits of the hot-water and gas grids into the work items, the gas load cells and the gas
 * pipe report. A choice in the gas grid or a forced load runs CalcGasLoad first, and the load and
 * rates it gives go on to WriteGasPipeReport. An edit of the heater list recalculates the gas
 * system and then switches items 3357 and 3257. Without a data module the workers return before
 * writing.
 */
#include "trades/sanitary/YuGasSpecWorkers.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"
#include "trades/sanitary/HotWaterGasCalcs.h"

namespace {

QString YesNo(bool on) {
    return on ? QStringLiteral("Y") : QStringLiteral("N");
}

// 1 kW is taken as 860 kcal/h.
constexpr long double kKcalPerKw = 860.0L;

} // namespace

void ChangeYuGasSpec(TFm1& fm1, StringGrid& grid, int index, int row) {
    TDM1* dm = fm1.DM1;
    if (!dm) return;
    if (&grid == &fm1.tmsC361) {
        if (row == 1) dm->SetChoiceRowState(361, 2, index != 0, 7, 1);
        return;
    }
    if (&grid != &fm1.tmsC362) return;
    int heaters = 0, rate = 0, riserRate = 0;
    // Row 5 holds the forced load, so a choice works from the same input that ValidateGasSpecCell
    // passes on when that row is edited.
    const int load = CalcGasLoad(fm1, heaters, rate, riserRate, dm->GetCellNum(fm1.tmsC362, 5, 1));
    switch (row) {
    case 1:
        dm->SetSummaryItemYN(3357, YesNo(index != 0));
        dm->SetChoiceRowState(362, 2, index != 0, 10, 1);
        break;
    case 2:
        // The gas kind reaches the report as -9 (city gas) or -8 (LPG).
        WriteGasPipeReport(fm1, load, rate, riserRate, index - 9);
        break;
    case 7:
        // The riser count reaches the report as a count from 1.
        WriteGasPipeReport(fm1, load, rate, riserRate, index + 1);
        break;
    default:
        break;
    }
}

void ValidateGasSpecCell(TFm1& fm1, StringGrid& grid, const QString& text, int row) {
    TDM1* dm = fm1.DM1;
    if (!dm || &grid != &fm1.tmsC362) return;
    StringGrid& g = fm1.tmsC362;
    if (row == 3 || row == 4) {
        const int kw = dm->GetCellNum(g, 3, 1), kcal = dm->GetCellNum(g, 4, 1);
        if (kw <= 0 || kcal <= 0) return;
        // The edited cell drives the other unit, rounded up both ways: 10 kW gives 8600, while
        // 8601 gives 11 kW.
        if (row == 3)
            dm->SetCellInt(g, 4, CeilInt(kw * kKcalPerKw), 1);
        else
            dm->SetCellInt(g, 3, CeilInt(kcal / kKcalPerKw), 1);
    } else if (row == 5) {
        bool ok = false;
        const int forced = text.trimmed().toInt(&ok);
        int heaters = 0, rate = 0, riserRate = 0;
        // Text that is not a whole number counts as a forced load of 0.
        const int load = CalcGasLoad(fm1, heaters, rate, riserRate, ok ? forced : 0);
        // Without both rates the load cells and the report keep their contents.
        if (rate <= 0 || riserRate <= 0) return;
        dm->SetCellInt(g, 3, CeilInt(load / kKcalPerKw), 1);
        dm->SetCellInt(g, 4, load, 1);
        WriteGasPipeReport(fm1, load, rate, riserRate, 0);
    }
}

void UpdateYuGasItems(TFm1& fm1) {
    TDM1* dm = fm1.DM1;
    if (!dm) return;
    CalcGasSystem(fm1, 0);
    StringGrid& g = fm1.MOGrid36;
    dm->WriteTotalRow(g, 0);
    // Exactly 10 in the load cell still gives N.
    dm->SetSummaryItemYN(3357, YesNo(dm->GetCellNum(fm1.tmsC362, 4, 1) > 10));
    // Heaters count only where a model is chosen; the last row is the totals row.
    qint64 units = 0;
    for (int r = 1; r <= g.RowCount() - 2; ++r) {
        if (g.Cells(2, r).trimmed().isEmpty()) continue;
        bool ok = false;
        const int n = g.Cells(1, r).trimmed().toInt(&ok);
        if (ok) units += n;
    }
    dm->SetSummaryItemYN(3257, YesNo(units > 0));
}
