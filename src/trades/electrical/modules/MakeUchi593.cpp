// Work item 593, the emergency rescue lighting of a rooftop rescue space (緊急救助照明設備): position
// and boundary lights with their control and remote panels, the light circuit and the control cable.
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"
#include "trades/GenerateModule.h"
#include "trades/electrical/modules/BreakdownRows.h"
#include "trades/electrical/modules/ElectricalModules.h"
#include "trades/electrical/modules/RooftopLights.h"

namespace {

constexpr int kModule = 593;
constexpr int kFireproofCable = 32555;
constexpr int kPullBox = 31651;

void Add(TFm1& fm1, int code, qint64 qty) {
    if (qty > 0) fm1.AddDListQty(kModule, code, CheckedInt32(qty), 0, 0);
}

} // namespace

bool CalcRescueLightQuantities(TFm1& fm1) {
    const TDM1& dm = *fm1.DM1;
    const StringGrid& g = fm1.tmsC566;
    if (dm.GetCellInt(g, 1, 2) < 1) return false;
    const int lights = dm.GetCellInt(g, 2, 2) == 1 ? 1 : 0;
    // The free-standing panel is the section's control panel line; the wall-mounted one has its
    // own code, which the catalogue section does not carry (the catalogue reports it).
    Add(fm1, dm.GetCellInt(g, 3, 2) == 1 ? 41165 : 41166, 1);
    Add(fm1, 41167, 1);
    Add(fm1, 41161, 1);
    Add(fm1, 41163, lights == 1 ? 8 : 4);
    Add(fm1, 30800, 1);
    fm1.AddDListQty(kModule, 30989, 1, fm1.GetDListSerial(kModule, 30800, 0), 0);
    // The light circuit: 71 m for 4 boundary lights, 74 m for 8.
    const qint64 circuit = Ceil(2 * (lights + 1) * 1.5L + 48 + 20);
    Add(fm1, kFireproofCable, circuit);
    Add(fm1, 31962, Ceil(0.93L * circuit));
    Add(fm1, kPullBox, Ceil(circuit / 10.0L + 4 + (lights + 1)));
    // The panel's feed; its conduit code is one the section does not carry either.
    Add(fm1, kFireproofCable, 20);
    Add(fm1, 31002, 19);
    Add(fm1, kPullBox, 2);
    const int run = RooftopRiserRun(fm1);
    Add(fm1, 32805, run);
    Add(fm1, 31162, Ceil(0.93L * run));
    Add(fm1, 31751, Ceil(run / 10.0L));
    return true;
}

void WriteRescueLightSummary(TFm1& fm1, int row) {
    QString t1, t2, t3;
    int q1 = 0, q2 = 0, q3 = 0;
    for (const BreakdownRow& line : ShownBreakdownRows(fm1.FrameMu513.tmsCGridMu)) {
        if (line.name.contains(QStringLiteral("位置"))) {
            t1 = line.name + u'(' + line.spec + u')';
            q1 = line.qty;
        } else if (line.name.contains(QStringLiteral("境界"))) {
            t2 = line.name + line.spec;
            q2 = line.qty;
        } else if (line.name.contains(QStringLiteral("制御盤"))) {
            t3 = line.name + u'(' + line.spec + u')';
            q3 = line.qty;
        }
    }
    QString lights;
    if (q1 > 0) lights += t1 + u'×' + QString::number(q1) + QStringLiteral(" /");
    if (q2 > 0) lights += t2 + u'×' + QString::number(q2) + QStringLiteral(" /");
    fm1.MOGrid50.SetCells(8, row, CutTail(lights, 2));
    fm1.MOGrid50.SetCells(9, row, q3 > 0 ? t3 : QString());
}

void MakeUchi593(TFm1& fm1) {
    TradeModule item;
    item.module = kModule;
    item.titleCode = 30360;
    item.quantities = [](TFm1& f, int) { return CalcRescueLightQuantities(f); };
    item.summary = WriteRescueLightSummary;
    GenerateModule(fm1, BreakdownGrid(fm1, 513), item);
}
