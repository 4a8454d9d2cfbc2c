// Work item 463, the air-conditioning piping and ducts: the generate routine and the writer of
// one breakdown grid.
#include "trades/hvac/MakeUchi463.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "trades/GenerateModule.h"
#include "trades/hvac/CalcJuukoPipeQty.h"
#include "trades/hvac/HvacModules.h"
#include "trades/hvac/SetUchi463Summary.h"
#include "trades/hvac/Uchi463Office.h"

namespace {

bool Quantities463(TFm1& fm1, int yotoKind) {
    switch (yotoKind) {
    case 0:
        return CalcJuukoPipeQty(fm1);
    case 1:
        return CalcFloorPipeQty(fm1);
    case 2:
        // The elderly-care home: the fixed lines with zero quantities.
        return FixedLinesOnly(fm1, yotoKind);
    default:
        return false;
    }
}

} // namespace

void WriteUchi463(TFm1& fm1, StringGrid& grid) {
    TradeModule item;
    item.module = 463;
    item.titleCode = 10315;
    item.quantities = Quantities463;
    item.summary = SetUchi463Summary;
    item.companion = 462;
    item.namesCarryCount = true;
    GenerateModule(fm1, grid, item);
}

void MakeUchi463(TFm1& fm1) {
    if (fm1.DM1->GetYotoKind() == 0) {
        WriteUchi463(fm1, BreakdownGrid(fm1, 401));
        return;
    }
    WriteUchi463(fm1, BreakdownGrid(fm1, 404));
    WriteUchi463(fm1, BreakdownGrid(fm1, 405));
}
