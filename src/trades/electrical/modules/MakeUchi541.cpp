// Work item 541, the lighting and outlet wiring (電灯ｺﾝｾﾝﾄ設備工事), written into the lighting
// frames.
#include "app/TFm1.h"
#include "trades/GenerateModule.h"
#include "trades/electrical/modules/Dent541.h"
#include "trades/electrical/modules/DentOffice.h"
#include "trades/electrical/modules/ElectricalModules.h"
#include "trades/electrical/modules/LightingBody.h"
#include "trades/electrical/modules/Shom547.h"

namespace {

// The wiring, then the fixtures, as the lighting work items run each other's quantity routines.
bool DentQuantities(TFm1& fm1, int kind) {
    switch (kind) {
    case 0:
        CalcDentApartment(fm1);
        return CalcShomApartment(fm1);
    case 1:
        CalcDentOffice(fm1);
        return CalcShomOffice(fm1);
    case 2:
        return FixedLinesOnly(fm1, kind);
    default:
        return false;
    }
}

} // namespace

void MakeUchi541(TFm1& fm1) {
    TradeModule item;
    item.module = 541;
    item.titleCode = 30230;
    item.quantities = DentQuantities;
    item.summary = WriteDentSummary;
    GenerateLightingModule(fm1, item, 547, 30250);
}
