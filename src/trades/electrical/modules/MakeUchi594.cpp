// Work item 594, the aviation obstruction lights (航空障害灯設備): the lights on the roof with their
// control panel, remote panel and photo switch, their feeds and the control cable.
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"
#include "trades/GenerateModule.h"
#include "trades/electrical/modules/BreakdownRows.h"
#include "trades/electrical/modules/ElectricalModules.h"
#include "trades/electrical/modules/RooftopLights.h"

namespace {

constexpr int kModule = 594;
constexpr int kCable = 32283;
constexpr int kConduit = 31962;
constexpr int kPullBox = 31651;

void Add(TFm1& fm1, int code, qint64 qty) {
    if (qty > 0) fm1.AddDListQty(kModule, code, CheckedInt32(qty), 0, 0);
}

// A feed of c metres of cable in 0.93 × c of steel conduit with its pull boxes.
void AddFeed(TFm1& fm1, int cable, qint64 metres, qint64 pullBoxes) {
    Add(fm1, cable, metres);
    Add(fm1, kConduit, Ceil(0.93L * metres));
    Add(fm1, kPullBox, pullBoxes);
}

} // namespace

int RooftopRiserRun(const TFm1& fm1) {
    return CheckedInt32(Ceil(fm1.gEt_Noki + 3 + 0.65L * fm1.gEt_ChoHen));
}

bool CalcAviationLightQuantities(TFm1& fm1) {
    const TDM1& dm = *fm1.DM1;
    const StringGrid& g = fm1.tmsC566;
    if (dm.GetCellInt(g, 6, 2) < 1) return false;
    const int medium = dm.GetCellInt(g, 7, 2);
    const int low32 = dm.GetCellInt(g, 8, 2);
    const int low100 = dm.GetCellInt(g, 9, 2);
    for (int code : {41190, 41188, 41187})
        Add(fm1, code, 1);
    Add(fm1, 41181, medium);
    Add(fm1, 41183, low32);
    // The 100 cd lights come in pairs.
    Add(fm1, 41184, 2LL * low100);
    Add(fm1, 30800, 1);
    fm1.AddDListQty(kModule, 30989, 1, fm1.GetDListSerial(kModule, 30800, 0), 0);
    // The feeds of the medium and the 32 cd lights are laid whether or not their row has lights.
    AddFeed(fm1, kCable, 20, medium);
    AddFeed(fm1, kCable, 20, low32);
    // The 100 cd lights: half the long side, twice per light.
    const qint64 side = fm1.gEt_ChoHen;
    AddFeed(fm1, kCable, side * low100, Ceil(1.5L * low100));
    AddFeed(fm1, 32361, Ceil(side / 2.0L), 1);
    const int run = RooftopRiserRun(fm1);
    Add(fm1, 33963, run);
    Add(fm1, 31162, Ceil(0.93L * run));
    Add(fm1, 31751, Ceil(run / 10.0L));
    return true;
}

void WriteAviationLightSummary(TFm1& fm1, int row) {
    QString t1, t2, t3, t4;
    int q1 = 0, q2 = 0, q3 = 0, q4 = 0;
    auto lightText = [](const BreakdownRow& line) {
        return QStringLiteral("障害灯:") +
               QString(line.spec).replace(QStringLiteral(" ("), QStringLiteral("("));
    };
    for (const BreakdownRow& line : ShownBreakdownRows(fm1.FrameMu513.tmsCGridMu)) {
        if (line.spec.contains(QStringLiteral("中光"))) {
            t1 = QStringLiteral("障害灯:") + line.spec;
            q1 = line.qty;
        } else if (line.name.contains(QStringLiteral("32cd"))) {
            t2 = lightText(line);
            q2 = line.qty;
        } else if (line.name.contains(QStringLiteral("100cd"))) {
            t3 = lightText(line);
            q3 = line.qty;
        } else if (line.name.contains(QStringLiteral("制御盤"))) {
            t4 = QString(QStringLiteral("制御盤(") + line.spec + u')').remove(u' ');
            q4 = line.qty;
        }
    }
    QString lights, panels;
    if (q1 > 0) lights += t1 + u'×' + QString::number(q1) + QStringLiteral(" /");
    if (q2 > 0) lights += t2 + u'×' + QString::number(q2) + QStringLiteral(" /");
    if (q3 > 0) panels += t3 + u'×' + QString::number(q3) + QStringLiteral(" /");
    if (q4 > 0) panels += t4 + QStringLiteral(" /");
    fm1.MOGrid50.SetCells(8, row, CutTail(lights, 2));
    fm1.MOGrid50.SetCells(9, row, CutTail(panels, 2));
}

void MakeUchi594(TFm1& fm1) {
    TradeModule item;
    item.module = kModule;
    item.titleCode = 30365;
    item.quantities = [](TFm1& f, int) { return CalcAviationLightQuantities(f); };
    item.summary = WriteAviationLightSummary;
    GenerateModule(fm1, BreakdownGrid(fm1, 513), item);
}
