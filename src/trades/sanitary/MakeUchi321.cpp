// Work item 321, the outdoor water supply (屋外給水設備工事), written into the water-supply frame.
#include "trades/GenerateModule.h"
#include "trades/sanitary/Kyusui321.h"
#include "trades/sanitary/SanitaryModules.h"

namespace {

bool Quantities321(TFm1& fm1, int) {
    // Every building use has a service connection; the garden taps follow it.
    const bool ok = CalcKyusuiHikikomiQty(fm1);
    CalcSansuiQty(fm1);
    return ok;
}

} // namespace

void MakeUchi321(TFm1& fm1) {
    TradeModule item;
    item.module = 321;
    item.titleCode = 10105;
    item.quantities = Quantities321;
    item.summary = SetUchi321Summary;
    GenerateModule(fm1, BreakdownGrid(fm1, 304), item);
}
