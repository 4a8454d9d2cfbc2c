// Work item 335, the gas supply (ガス設備工事), written into the hot-water and gas frame.
#include "app/TFm1.h"
#include "catalogue/TDataRec.h"
#include "datamodule/TDM1.h"
#include "trades/GenerateModule.h"
#include "trades/sanitary/Gas335.h"
#include "trades/sanitary/Kyuto325.h"
#include "trades/sanitary/SanitaryModules.h"

namespace {

constexpr int kGasLabour = 10772;
constexpr int kHighRiseLabour = 10773;

bool Quantities335(TFm1& fm1, int yotoKind) {
    if (yotoKind < 0 || yotoKind > 2) return false;
    // The gas routines count the water heaters: the hot-water block is booked afresh first, without
    // writing its lines.
    ZeroBlockQuantities(fm1, 325, 10115, false);
    switch (yotoKind) {
    case 0:
        CalcKyutoJuukoQtys(fm1);
        return CalcGasJuukoQtys(fm1);
    case 1:
        CalcKyutoOfficeQtys(fm1);
        return CalcGasOfficeQtys(fm1);
    default:
        return FixedLinesOnly(fm1, yotoKind);
    }
}

} // namespace

void MakeUchi335(TFm1& fm1) {
    // The piping labour line of the gas installation chosen: the high-rise one or the ordinary one.
    const int installation = fm1.DM1->GetCellInt(fm1.tmsC362, 1, 2);
    TradeModule item;
    item.module = 335;
    item.titleCode = 10135;
    item.quantities = Quantities335;
    item.summary = WriteGasSummary;
    item.skipEntry = [installation](const TDataRec& rec) {
        return (rec.Code == kGasLabour && installation == 2) ||
               (rec.Code == kHighRiseLabour && installation == 1);
    };
    GenerateModule(fm1, BreakdownGrid(fm1, 306), item);
}
