// Work item 595, photovoltaic generation (太陽光発電設備): the modules and their frame, junction
// boxes, power conditioner, battery, measuring and display devices, the connection work at the
// receiving equipment and the feeder from the array, written into the generator frame.
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"
#include "trades/GenerateModule.h"
#include "trades/electrical/common/TrunkLineTables.h"
#include "trades/electrical/modules/BreakdownRows.h"
#include "trades/electrical/modules/ElectricalModules.h"
#include "trades/electrical/modules/Solar595.h"

#include <cmath>

namespace {

constexpr int kModule = 595;

void Add(TFm1& fm1, int code, qint64 qty) {
    if (qty > 0 && code > 0) fm1.AddDListQty(kModule, code, CheckedInt32(qty), 0, 0);
}

// The run [m] from the array to the receiving equipment: from the roof down, or from an outdoor
// array 20, 40 or 70 m away.
qint64 SolarRun(const TFm1& fm1, int place) {
    if (place >= 1 && place <= 3) {
        constexpr int kDistance[] = {20, 40, 70};
        return Ceil(0.35L * fm1.gEt_ChoHen + kDistance[place - 1] + 5);
    }
    return Ceil(0.6L * fm1.gEt_ChoHen + (fm1.gEt_Noki + 3) + 5);
}

} // namespace

SolarFeeder SelectSolarFeeder(const TFm1& fm1, int phase, int kw, int run) {
    if (kw <= 0) return {};
    const qint64 current = phase == 1 ? Ceil(kw / 0.2L) : Ceil(kw / 0.2L / 1.732L / 0.95L);
    const int size = SelectCableByVoltageDrop(fm1, 350, CheckedInt32(current), run, 0, phase);
    // A size the table does not name (0: none keeps the drop) takes the largest feeder.
    struct Row {
        int size;
        SolarFeeder feeder;
    };
    static const Row kRows[] = {
        {14, {32321, 32006, 31043, 31652}},  {22, {32322, 32006, 31004, 31653}},
        {38, {32323, 32007, 31005, 31653}},  {60, {32324, 32008, 31006, 31653}},
        {100, {32325, 32009, 31007, 31654}}, {150, {32326, 32009, 31008, 31654}},
        {200, {32327, 32009, 31009, 31655}},
    };
    for (const Row& row : kRows)
        if (row.size == size) return row.feeder;
    return {32328, 32009, 31010, 31655};
}

bool CalcSolarQuantities(TFm1& fm1) {
    const TDM1& dm = *fm1.DM1;
    const StringGrid& g = fm1.tmsC522;
    const int kw = dm.GetCellNum(g, 1, 1);
    if (kw < 1) return false;
    const int place = dm.GetCellInt(g, 2, 2), frame = dm.GetCellInt(g, 3, 2);
    const int measuring = dm.GetCellInt(g, 4, 2), threePhase = dm.GetCellInt(g, 5, 2);
    const int battery = dm.GetCellNum(g, 6, 1);
    const qint64 run = SolarRun(fm1, place);
    Add(fm1, 41211, kw);
    Add(fm1, frame == 0 ? 41221 : 41222, Ceil(kw / 0.146L));
    Add(fm1, 41226, Ceil(kw / 10.0L));
    const qint64 conditioner = Ceil(std::sqrt(1000.0L * kw));
    Add(fm1, threePhase == 0 ? 41231 : 41232, conditioner);
    Add(fm1, 41235, conditioner);
    Add(fm1, 41237, battery);
    for (int code : {41240, 41241, 41242, 41243})
        Add(fm1, code, measuring);
    Add(fm1, dm.GetCellInt(fm1.tmsC511, 9, 2) != 0 ? 41251 : 41252, 1);
    Add(fm1, 30800, 1);
    fm1.AddDListQty(kModule, 30989, 1, fm1.GetDListSerial(kModule, 30800, 0), 0);
    // The feeder's cable and conduit codes have no line in the section (the catalogue reports
    // them): of the feeder the earth wire, the E 31 conduit and the pull boxes are shown.
    const SolarFeeder feeder =
        SelectSolarFeeder(fm1, 2 * (threePhase != 0 ? 1 : 0) + 1, kw, CheckedInt32(run));
    Add(fm1, feeder.cable, run);
    Add(fm1, feeder.earthWire, run);
    Add(fm1, feeder.conduit, Ceil(0.9L * run));
    Add(fm1, feeder.pullBox - 20, 1);
    Add(fm1, feeder.pullBox, 1);
    Add(fm1, 34282, run);
    Add(fm1, 31003, Ceil(0.9L * run));
    Add(fm1, 31631, 1);
    Add(fm1, 31651, 1);
    return true;
}

void WriteSolarSummary(TFm1& fm1, int row) {
    const TDM1& dm = *fm1.DM1;
    const StringGrid& g = fm1.tmsC522;
    const int kw = dm.GetCellNum(g, 1, 1), battery = dm.GetCellNum(g, 6, 1);
    QString system;
    if (kw > 0)
        system =
            QStringLiteral("太陽光発電(%1kw) /").arg(kw) +
            (battery <= 0 ? QStringLiteral("蓄電池なし /") : QStringLiteral("蓄電池(%1kw) /").arg(battery));
    QString place = dm.GetCellInt(g, 2, 2) != 0   ? QStringLiteral("屋外鉄骨架台設置")
                    : dm.GetCellInt(g, 3, 2) != 0 ? QStringLiteral("建物折半屋根架台設置")
                                                  : QStringLiteral("建物屋上陸屋根架台設置");
    place += QStringLiteral(" /");
    if (dm.GetCellInt(g, 4, 2) > 0) place += QStringLiteral("計測･表示装置有り /");
    fm1.MOGrid50.SetCells(8, row, CutTail(system, 2));
    fm1.MOGrid50.SetCells(9, row, CutTail(place, 2));
}

void MakeUchi595(TFm1& fm1) {
    TradeModule item;
    item.module = kModule;
    item.titleCode = 30370;
    item.quantities = [](TFm1& f, int) { return CalcSolarQuantities(f); };
    item.summary = WriteSolarSummary;
    GenerateModule(fm1, BreakdownGrid(fm1, 507), item);
}
