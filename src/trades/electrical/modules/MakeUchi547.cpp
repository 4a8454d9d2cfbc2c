// Work item 547, the lighting fixtures (照明器具設備工事), written into the lighting frames.
#include "app/TFm1.h"
#include "trades/GenerateModule.h"
#include "trades/electrical/modules/Dent541.h"
#include "trades/electrical/modules/DentOffice.h"
#include "trades/electrical/modules/ElectricalModules.h"
#include "trades/electrical/modules/LightingBody.h"
#include "trades/electrical/modules/Shom547.h"

namespace {

// The fixtures, then the wiring, whose circuits count fixtures of this work item too.
bool ShomQuantities(TFm1& fm1, int kind) {
    switch (kind) {
    case 0:
        CalcShomApartment(fm1);
        return CalcDentApartment(fm1);
    case 1:
        CalcShomOffice(fm1);
        return CalcDentOffice(fm1);
    case 2:
        return FixedLinesOnly(fm1, kind);
    default:
        return false;
    }
}

} // namespace

void MakeUchi547(TFm1& fm1) {
    TradeModule item;
    item.module = 547;
    item.titleCode = 30250;
    item.quantities = ShomQuantities;
    item.summary = WriteShomSummary;
    GenerateLightingModule(fm1, item, 541, 30230);
}
