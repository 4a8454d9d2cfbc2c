// Work item 340, the connected sprinkling (連結散水設備工事), written into the fire-protection frame.
// It computes nothing and has no catalogue block: a run writes its heading and second line and
// posts their total; it has no summary texts.
#include "trades/GenerateModule.h"
#include "trades/sanitary/SanitaryModules.h"

namespace {

bool Quantities340(TFm1& fm1, int yotoKind) {
    return yotoKind >= 0 && yotoKind <= 2 && FixedLinesOnly(fm1, yotoKind);
}

} // namespace

void MakeUchi340(TFm1& fm1) {
    TradeModule item;
    item.module = 340;
    item.titleCode = 10139;
    item.quantities = Quantities340;
    GenerateModule(fm1, BreakdownGrid(fm1, 307), item);
}
