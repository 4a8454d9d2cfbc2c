#include "trades/sanitary/FirePumpRegistration.h"

#include "app/TFm1.h"
#include "datamodule/PumpTables.h"
#include "datamodule/TDM1.h"
#include "platform/Convert.h"
#include "platform/Numbers.h"
#include "trades/LoadLists.h"
#include "trades/sanitary/FirePumpSelection.h"

#include <algorithm>
#include <iterator>

namespace {

// Where a pump's registration shows: its row of the fire-protection grid and its rows of the power
// and generator load lists.
struct PumpRows {
    StringGrid& spec;
    int specRow;
    int powerRow;
    int generatorRow;
};

void WriteLoadRows(TFm1& fm1, const PumpRows& rows, const QString& kw, const QString& count) {
    TDM1& dm = *fm1.DM1;
    for (const auto& [grid, row] :
         {std::pair{&fm1.MOGrid54, rows.powerRow}, std::pair{&fm1.MOGridGE, rows.generatorRow}}) {
        dm.SetCellText(*grid, row, kw, 1);
        dm.SetCellText(*grid, row, count, 2);
    }
}

// Writes the chosen model into the pump's rows and totals both load lists again; the models the
// selection passed over for want of data are named in the row's hint column (3). countZero: the
// pump is entered with no units (a sprinkler pump under the heading "なし"). Returns the model's
// code, 10980 when none fits.
int RegisterPick(TFm1& fm1, const PumpPick& pick, int flow, int head, const PumpRows& rows, bool countZero) {
    TDM1& dm = *fm1.DM1;
    rows.spec.SetCells(3, rows.specRow, SkippedModelsHint(pick.skipped));
    QString text;
    if (pick.code == kNoPumpFits) {
        dm.LookupZaiMei(pick.code, true, text);
    } else {
        dm.LookupZaiSiyo(pick.code, true, text);
        text += QStringLiteral("×") + QString::number(flow) + QStringLiteral("L/min×") +
                QString::number(head) + QStringLiteral("m");
    }
    dm.SetCellText(rows.spec, rows.specRow, text, 1);
    dm.SetCellText(rows.spec, rows.specRow, QString::number(pick.code), 2);
    if (pick.code == kNoPumpFits) {
        WriteLoadRows(fm1, rows, QStringLiteral("0"), QStringLiteral("0"));
    } else {
        int size = 0, units = 0;
        const double kw = dm.ParseLoadText(dm.GetCellText(rows.spec, rows.specRow, 1), size, 0, units);
        WriteLoadRows(fm1, rows, FloatToStr(kw), countZero ? QStringLiteral("0") : QStringLiteral("1"));
    }
    SumLoadList(fm1, fm1.MOGrid54);
    CalcGeneratorLoad(fm1);
    return pick.code;
}

PumpPick Exact(int code) {
    return PumpPick{code, {}};
}

} // namespace

int RegisterSpPump(TFm1& fm1, int flow, int head, int place) {
    TDM1& dm = *fm1.DM1;
    const PumpPick pick = dm.GetYotoKind() == 0
                              ? Exact(SelectJuukoSpPumpModel(flow, head, place))
                              : SelectFirePumpModel(flow, head, place, dm.PumpModels().fire);
    const bool headingNone = dm.GetCellInt(fm1.tmsC372, 1, 2) == 0;
    const int code = RegisterPick(fm1, pick, flow, head, {fm1.tmsC372, 7, 11, 3}, headingNone);
    fm1.gSPomp = code;
    return code;
}

int RegisterFoamPump(TFm1& fm1, int flow, int head) {
    TDM1& dm = *fm1.DM1;
    dm.SetCellText(fm1.tmsC372, 12, QString::number(head), 1);
    dm.SetCellText(fm1.tmsC372, 13, QString::number(flow), 1);
    const PumpPick pick = SelectFirePumpModel(flow, head, 0, dm.PumpModels().fire);
    const int code = RegisterPick(fm1, pick, flow, head, {fm1.tmsC372, 14, 14, 6}, false);
    // The bore before "φ"; with no model, the one written in the no-fit record's specification.
    QString text = dm.GetCellText(fm1.tmsC372, 14, 1);
    if (code == kNoPumpFits) dm.LookupZaiSiyo(kNoPumpFits, true, text);
    int size = 0, units = 0;
    dm.ParseLoadText(text, size, 0, units);
    dm.SetCellText(fm1.tmsC372, 14, QString::number(size), 4);
    // The foam pump keeps its own model: the sprinkler pump's stays as it was chosen.
    fm1.gAwaPomp = code;
    return code;
}

int RegisterHydrantPump(TFm1& fm1, int flow, int head) {
    fm1.DM1->SetCellText(fm1.tmsC371, 5, QString::number(head), 1);
    const int code = RegisterPick(fm1, Exact(SelectHydrantPumpModel(flow, head)), flow, head,
                                  {fm1.tmsC371, 7, 10, 2}, false);
    fm1.gXPomp = code;
    return code;
}

int RegisterStandpipeBoosterPump(TFm1& fm1, int head, int flow, int midFloor) {
    if (flow != 1600 && flow != 2400) return -1;
    const int code = RegisterPick(fm1, Exact(SelectStandpipeBoosterPumpModel(flow, head, midFloor)), flow,
                                  head, {fm1.tmsC371, 14, 13, 5}, false);
    fm1.gFHpomp = code;
    return code;
}

void AddFirePipeQty(TFm1& fm1, int module, int size, int length, int kind) {
    // The insulation series by pipe size: 14712.. for exposed mains, 14762.. for buried ones.
    constexpr int kSizes[] = {20, 25, 32, 40, 50, 65, 80, 100, 125, 150, 200, 250, 300};
    const auto at = std::find(std::begin(kSizes), std::end(kSizes), size);
    if (at == std::end(kSizes)) return;
    const int code = (kind == 1 ? 14762 : 14712) + int(at - std::begin(kSizes));
    fm1.AddDListQty(module, code, CeilInt(qint64(length) * 9 / 10.0L), 0, 0);
}
