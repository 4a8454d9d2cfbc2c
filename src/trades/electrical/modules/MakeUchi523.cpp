// Work item 523, the emergency generator (発電機設備工事), written into the generator frame.
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "trades/GenerateModule.h"
#include "trades/electrical/modules/BreakdownRows.h"
#include "trades/electrical/modules/ElectricalModules.h"
#include "trades/electrical/modules/Generator523.h"

namespace {

constexpr int kModule = 523;
constexpr int kFuelTank = 37620;
constexpr int kFillingBox = 37621;
constexpr int kInstallation = 30800;

} // namespace

int GeneratorCode(int capacityClass, bool longRun, int noise) {
    // The code before class 1 of each noise level, general and long-run type.
    constexpr int kBase[3][2] = {{37499, 37559}, {37519, 37579}, {37539, 37599}};
    // Anything outside classes 1..13 or noise levels 0..2 gives 0, which the caller takes as no
    // generator line.
    if (capacityClass < 1 || capacityClass > 13 || noise < 0 || noise > 2) return 0;
    // Class 4, long-run, at noise level 1 gives 37579 + 4 = 37583.
    return kBase[noise][longRun ? 1 : 0] + capacityClass;
}

bool CalcGeneratorQuantities(TFm1& fm1) {
    TDM1& dm = *fm1.DM1;
    const int capacityClass = dm.GetCellInt(fm1.tmsC521, 1, 2);
    // Without a class nothing is booked and the item counts as not selected.
    if (capacityClass <= 0) return false;
    const bool longRun = dm.GetCellInt(fm1.tmsC521, 2, 2) > 0;
    // A code of 0 leaves out only the generator line; the tank, filling box and installation lines
    // are still booked.
    if (const int code = GeneratorCode(capacityClass, longRun, dm.GetCellInt(fm1.tmsC521, 3, 2)))
        fm1.AddDListQty(kModule, code, 1, 0, 0);
    if (longRun) {
        fm1.AddDListQty(kModule, kFuelTank, 1, 0, 0);
        fm1.AddDListQty(kModule, kFillingBox, 1, 0, 0);
    }
    fm1.AddDListQty(kModule, kInstallation, 1, 0, 0);
    return true;
}

void WriteGeneratorSummary(TFm1& fm1, int row) {
    QString text;
    int qty = 0;
    // The last line whose name contains "発電" wins, with its text and quantity taken together.
    for (const BreakdownRow& line : ShownBreakdownRows(fm1.FrameMu507.tmsCGridMu))
        if (line.name.contains(QStringLiteral("発電"))) {
            text = line.name + line.spec;
            qty = line.qty;
        }
    // Without a positive quantity the cell is not touched and keeps what it held before.
    if (qty > 0) fm1.MOGrid50.SetCells(8, row, text);
}

void MakeUchi523(TFm1& fm1) {
    TradeModule item;
    item.module = kModule;
    item.titleCode = 30215;
    item.quantities = [](TFm1& f, int) { return CalcGeneratorQuantities(f); };
    item.summary = WriteGeneratorSummary;
    // Frame 507 is also the one the summary reads, so the summary depends on the lines shown
    // there.
    GenerateModule(fm1, BreakdownGrid(fm1, 507), item);
}
