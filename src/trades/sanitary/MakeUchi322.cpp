// Work item 322, the indoor water supply (屋内給水設備工事), written into the water-supply frame.
#include "trades/GenerateModule.h"
#include "trades/sanitary/Kyusui322.h"
#include "trades/sanitary/SanitaryModules.h"

namespace {

bool Quantities322(TFm1& fm1, int yotoKind) {
    switch (yotoKind) {
    case 0:
        return CalcKyusuiJuukoQtys(fm1);
    case 1:
        return CalcKyusuiOfficeQtys(fm1);
    case 2:
        // The elderly-care home: only the insulation, which finds no pipe in the zeroed block.
        AddKyusuiInsulation(fm1, 322);
        return true;
    default:
        return false;
    }
}

} // namespace

void MakeUchi322(TFm1& fm1) {
    TradeModule item;
    item.module = 322;
    item.titleCode = 10110;
    item.quantities = Quantities322;
    item.summary = WriteKyusuiSummary;
    GenerateModule(fm1, BreakdownGrid(fm1, 304), item);
}
