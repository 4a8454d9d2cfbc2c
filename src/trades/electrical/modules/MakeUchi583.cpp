// Work item 583, car-park control (駐車管制設備工事): vehicle detectors with loop coils at every car
// exit, a warning light or a chain gate, and the cabling from the building to the exits.
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"
#include "trades/GenerateModule.h"
#include "trades/electrical/modules/BreakdownRows.h"
#include "trades/electrical/modules/CarPark583.h"
#include "trades/electrical/modules/ElectricalModules.h"

#include <cmath>

namespace {

constexpr int kModule = 583;

void Add(TFm1& fm1, int code, qint64 qty) {
    if (qty > 0) fm1.AddDListQty(kModule, code, CheckedInt32(qty), 0, 0);
}

} // namespace

QString CarParkExitCaption(int index) {
    return index >= 1 && index <= 4 ? QStringLiteral("駐車場出庫警報( %1ヶ所)").arg(index) : QString();
}

QString CarParkMethodCaption(int index) {
    switch (index) {
    case 0:
        return QStringLiteral("(ﾙｰﾌﾟｺｲﾙ式 /出庫注意灯)");
    case 1:
        return QStringLiteral("(ﾁｪｰﾝｹﾞｰﾄ式ｶｰｹﾞｰﾄ設置)");
    default:
        return {};
    }
}

bool CalcCarParkQuantities(TFm1& fm1) {
    const TDM1& dm = *fm1.DM1;
    const int exits = dm.GetCellInt(fm1.tmsC552, 10, 2);
    if (exits < 1) return false;
    const bool gate = dm.GetCellInt(fm1.tmsC552, 11, 2) == 1;
    // The run from the building to an exit, and the run inside the building [m].
    const qint64 e = Ceil(std::sqrt(1.2L * std::max(0, fm1.gEt_SikiMen)));
    const qint64 f = Ceil(0.65L * (fm1.gEt_ChoHen + fm1.gEt_TanHen));
    const qint64 n = exits;
    if (gate) Add(fm1, 41131, n);
    Add(fm1, 41141, n);
    Add(fm1, 41142, 2 * n);
    Add(fm1, gate ? 41133 : 41143, n);
    Add(fm1, 30800, 1);
    fm1.AddDListQty(kModule, 30989, 1, fm1.GetDListSerial(kModule, 30800, 0), 0);
    // The power cable's code is one the section does not carry (the catalogue reports it).
    Add(fm1, 32183, (gate ? e + 15 : e) * n);
    Add(fm1, 32362, gate ? 60 : 45);
    Add(fm1, 31162, Ceil(0.6L * f * n));
    Add(fm1, 31241, Ceil((gate ? 0.77L : 0.7L) * e * n));
    Add(fm1, 30790, Ceil((gate ? 0.62L : 0.56L) * e * n));
    return true;
}

void WriteCarParkSummary(TFm1& fm1, int row) {
    const TDM1& dm = *fm1.DM1;
    fm1.MOGrid50.SetCells(8, row, CarParkExitCaption(dm.GetCellInt(fm1.tmsC552, 10, 2)));
    fm1.MOGrid50.SetCells(9, row, CarParkMethodCaption(dm.GetCellInt(fm1.tmsC552, 11, 2)));
}

void MakeUchi583(TFm1& fm1) {
    TradeModule item;
    item.module = kModule;
    item.titleCode = 30335;
    item.quantities = [](TFm1& f, int yotoKind) { return yotoKind <= 1 && CalcCarParkQuantities(f); };
    item.summary = WriteCarParkSummary;
    GenerateModule(fm1, BreakdownGrid(fm1, 510), item);
}
