// Work item 325, the hot-water supply (給湯設備工事), written into the hot-water and gas frame.
#include "trades/GenerateModule.h"
#include "trades/sanitary/Kyuto325.h"
#include "trades/sanitary/SanitaryModules.h"

namespace {

bool Quantities325(TFm1& fm1, int yotoKind) {
    switch (yotoKind) {
    case 0:
        return CalcKyutoJuukoQtys(fm1);
    case 1:
        return CalcKyutoOfficeQtys(fm1);
    case 2:
        // The elderly-care home's central plant is not itemised here: its lines stay at zero.
        return FixedLinesOnly(fm1, yotoKind);
    default:
        return false;
    }
}

} // namespace

void MakeUchi325(TFm1& fm1) {
    TradeModule item;
    item.module = 325;
    item.titleCode = 10115;
    item.quantities = Quantities325;
    item.summary = WriteKyutoSummary;
    GenerateModule(fm1, BreakdownGrid(fm1, 306), item);
}
