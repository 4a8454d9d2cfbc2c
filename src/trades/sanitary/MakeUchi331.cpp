// Work item 331, the outdoor drainage (屋外排水設備工事), written into the drainage frame.
#include "trades/GenerateModule.h"
#include "trades/sanitary/Haisui331.h"
#include "trades/sanitary/SanitaryModules.h"

namespace {

bool Quantities331(TFm1& fm1, int yotoKind) {
    // One routine serves the apartment house and the office; the elderly-care home and the other
    // uses are not estimated here.
    return yotoKind <= 1 && CalcHaisuiOutdoorQtys(fm1);
}

} // namespace

void MakeUchi331(TFm1& fm1) {
    TradeModule item;
    item.module = 331;
    item.titleCode = 10125;
    item.quantities = Quantities331;
    item.summary = WriteHaisuiOutdoorSummary;
    GenerateModule(fm1, BreakdownGrid(fm1, 305), item);
}
