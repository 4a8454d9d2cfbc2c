#include "trades/sanitary/KyusuiSpecWorkers.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"
#include "trades/LoadLists.h"
#include "trades/sanitary/CalcKyusuiSystem.h"
#include "trades/sanitary/WaterPumpSelection.h"
#include "trades/sanitary/WaterSupplyCalcs.h"

#include <algorithm>

namespace {

// The integer part of a cell text; 0 when it is no number.
int IntegerPart(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !(value > -2147483648.0 && value < 2147483648.0)) return 0;
    return int(value);
}

void ChangeWaterSupplyRow(TFm1& fm1, TDM1& dm, int index, int row) {
    switch (row) {
    case 1:
        dm.SetupChoiceRows346(index);
        break;
    case 7:
        // The shared number of supply systems, read by the water-supply sizing and 322.
        fm1.gKyusuiKeito = std::max(1, index + 1);
        break;
    case 9: {
        int sizeMm = 0;
        const int fixtureUnits = dm.GetCellInt(fm1.tmsC346, 2, 2);
        const int sizeClass = CalcPipeSizeByFixtureUnits(fm1, std::max(0, fixtureUnits), sizeMm, index);
        dm.SetCellCode(fm1.tmsC345, 8, sizeClass, 2);
        break;
    }
    case 10:
        // Central meter reading is an electrical work item with its own row on the electrical page.
        dm.SetSummaryItemYN(5857, index != 0 ? QStringLiteral("Y") : QStringLiteral("N"));
        dm.SetCellCode(fm1.tmsC552, 14, index != 0 ? 1 : 0, 2);
        break;
    default:
        break;
    }
}

void ChangePumpTankRow(TFm1& fm1, TDM1& dm, int method, int index, int row) {
    StringGrid& g = fm1.tmsC346;
    if (row == 8) {
        // The tank's volume stays editable even when no receiving tank is used.
        if (index > 0)
            dm.SetChoiceRowState(346, 9, true, 0, 1);
        else
            dm.SetChoiceRowState(346, 9, false, 909, 1);
    } else if (row == 10) {
        if (index > 2 && method == 1) {
            // An elevated tank fed by a roof-top pump: the second pump's rows come in.
            dm.SetChoiceRowState(346, 11, true, 0, 1);
            g.SetRowCount(15);
            dm.SetChoiceRowState(346, 14, false, -14, 1);
            CalcKyusuiSystem(fm1, true);
            SelectKyusuiPumpUnit(fm1, dm.GetCellNum(g, 13, 1), dm.GetCellNum(g, 12, 1), 1);
        } else if ((index == 1 || index == 2) && method == 1) {
            dm.SetChoiceRowState(346, 11, true, 0, 1);
            g.SetRowCount(12);
        } else {
            dm.SetChoiceRowState(346, 11, false, 911, 1);
            g.SetRowCount(12);
        }
    }
}

} // namespace

void ChangeKyusuiSpec(TFm1& fm1, StringGrid& grid, int index, int row) {
    TDM1* dm = fm1.DM1;
    if (!dm) return;
    const int method = dm->GetCellInt(fm1.tmsC345, 1, 2);
    if (&grid == &fm1.tmsC345)
        ChangeWaterSupplyRow(fm1, *dm, index, row);
    else if (&grid == &fm1.tmsC346)
        ChangePumpTankRow(fm1, *dm, method, index, row);
    else
        return;
    // The water supply is worked out again before its pump reaches the load list.
    if (index >= 0) {
        CalcKyusuiSystem(fm1, false);
        RegisterKyusuiPump(fm1);
    }
}

void RegisterKyusuiPump(TFm1& fm1) {
    TDM1* dm = fm1.DM1;
    if (!dm) return;
    const QString name = GetKyusuiMethodName(fm1, -1);
    int size = 0, units = 0;
    const double kw = dm->ParseLoadText(fm1.tmsC346.Cells(1, 3), size, 1, units);
    const int count = dm->GetCellNum(fm1.tmsC346, 5, 1);
    SetPowerListRow(fm1, 1, count, name, kw);
}

void UpdateKyusuiDemandRow(TFm1& fm1, StringGrid& grid, const QString& text, int row) {
    TDM1* dm = fm1.DM1;
    if (!dm || text.isEmpty()) return;
    if (row >= grid.FixedRows() && row <= grid.LastDataRow()) {
        const auto cell = [&grid, row](int col) { return qint64(IntegerPart(grid.Cells(col, row))); };
        switch (dm->GetYotoKind()) {
        case 0:
        case 1:
            // Persons × litres per person, in m3 a day.
            dm->SetCellInt(grid, row, CeilInt(cell(1) * cell(2) / 1000.0L), 3);
            break;
        case 2:
            // Two person columns with the litres per person in column 3.
            dm->SetCellInt(grid, row, CeilInt(cell(3) * (cell(1) + cell(2)) / 1000.0L), 4);
            break;
        default:
            break;
        }
    }
    CalcKyusuiSystem(fm1, false);
}
