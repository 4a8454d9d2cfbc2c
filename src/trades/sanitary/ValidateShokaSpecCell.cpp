#include "trades/sanitary/ValidateShokaSpecCell.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "trades/LoadLists.h"
#include "trades/sanitary/FireProtectionCalcs.h"
#include "trades/sanitary/FirePumpRegistration.h"

#include <algorithm>

namespace {

// Row of the power-load list that the standpipe booster pump owns.
constexpr int kBoosterPumpRow = 13;
// A standpipe booster pump is sized for the flow of two outlets.
constexpr int kBoosterFlow = 2400;

void ValidateHydrantCell(TFm1& fm1, TDM1& dm, const QString& text, int row) {
    StringGrid& g = fm1.tmsC371;
    if (row == 5 || row == 6) {
        RegisterHydrantPump(fm1, dm.GetCellNum(g, 6, 1), dm.GetCellNum(g, 5, 1));
    } else if (row == 12 || row == 13) {
        bool ok = false;
        const int head = text.trimmed().toInt(&ok);
        switch (dm.GetCellInt(g, 12, 2)) {
        case 1: // on an intermediate floor
            RegisterStandpipeBoosterPump(fm1, ok ? head : 0, kBoosterFlow, 1);
            break;
        case 2: // on the roof
            RegisterStandpipeBoosterPump(fm1, ok ? head : 0, kBoosterFlow, 0);
            break;
        default:
            dm.SetCellText(fm1.MOGrid54, kBoosterPumpRow, QStringLiteral("0"), 1);
            dm.SetCellText(fm1.MOGrid54, kBoosterPumpRow, QStringLiteral("0"), 2);
            SumLoadList(fm1, fm1.MOGrid54);
            break;
        }
    }
}

void ValidateSprinklerCell(TFm1& fm1, TDM1& dm, int row) {
    StringGrid& g = fm1.tmsC372;
    if (row == 4) {
        // The pump stays where row 3 places it (lowest floor or roof) when its head is edited.
        RegisterSpPump(fm1, dm.GetCellNum(g, 5, 1), dm.GetCellNum(g, 4, 1),
                       std::max(0, dm.GetCellInt(g, 3, 2)));
    } else if (row == 10 || row == 11) {
        int flow = 0;
        const int head = CalcFoamPump(fm1, flow);
        RegisterFoamPump(fm1, flow, head);
    } else if (row == 12 || row == 13) {
        RegisterFoamPump(fm1, dm.GetCellNum(g, 13, 1), dm.GetCellNum(g, 12, 1));
    } else {
        return;
    }
    SumLoadList(fm1, fm1.MOGrid54);
}

} // namespace

void ValidateShokaSpecCell(TFm1& fm1, StringGrid& grid, const QString& text, int row) {
    TDM1* dm = fm1.DM1;
    if (!dm) return;
    if (&grid == &fm1.tmsC371)
        ValidateHydrantCell(fm1, *dm, text, row);
    else if (&grid == &fm1.tmsC372)
        ValidateSprinklerCell(fm1, *dm, row);
}
