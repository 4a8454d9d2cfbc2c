// Work item 565, closed-circuit television (ITV設備工事): cameras, monitors and recorder, the UTP and
// coaxial cabling, conduit, boxes and outdoor camera poles.
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"
#include "trades/GenerateModule.h"
#include "trades/electrical/modules/BreakdownRows.h"
#include "trades/electrical/modules/ElectricalModules.h"
#include "trades/electrical/modules/Itv565.h"

#include <cmath>

namespace {

constexpr int kModule = 565;
constexpr int kUtp = 34431;
constexpr int kCoax = 34201;

// Rounding up happens here, once per call, so callers pass unrounded products: 38.4 books 39. Two
// calls with the same code are each rounded on their own. Zero and negative quantities book
// nothing.
void Add(TFm1& fm1, int code, long double qty) {
    const qint64 q = Ceil(qty);
    if (q > 0) fm1.AddDListQty(kModule, code, CheckedInt32(q), 0, 0);
}

// scope, monitor, recorder and area are choices from column 2; the others are piece counts from
// column 1.
struct ItvInputs {
    int scope = 0;
    int domes = 0;
    int outdoor = 0;
    int ptz = 0;
    int poles = 0;
    int monitor = 0;
    int recorder = 0;
    int area = 0;
};

ItvInputs ReadItvInputs(const TFm1& fm1) {
    const TDM1& dm = *fm1.DM1;
    const StringGrid& g = fm1.tmsC552;
    // The values are matched to the fields by position and all are int, so a field moved in
    // ItvInputs would silently take another row's value. Change both together.
    return {dm.GetCellInt(g, 1, 2), dm.GetCellNum(g, 2, 1), dm.GetCellNum(g, 3, 1), dm.GetCellNum(g, 4, 1),
            dm.GetCellNum(g, 5, 1), dm.GetCellInt(g, 6, 2), dm.GetCellInt(g, 7, 2), dm.GetCellInt(g, 8, 2)};
}

void AddItvEquipment(TFm1& fm1, const ItvInputs& in) {
    Add(fm1, 38431, in.domes);
    Add(fm1, 38434, in.outdoor);
    // The PTZ cameras go on the section's own PTZ camera line.
    Add(fm1, 38435, in.ptz);
    // Choices 1 .. 3 mean one to three pieces of 38450, and 4 .. 6 one to three of 38451, so
    // choice 5 books two of the latter. ItvMonitorCaption splits the choices the same way.
    if (in.monitor >= 1 && in.monitor <= 3) Add(fm1, 38450, in.monitor);
    if (in.monitor >= 4 && in.monitor <= 6) Add(fm1, 38451, in.monitor - 3);
    // The order must match the captions in ItvRecorderCaption, which use the same choice less 1 as
    // index.
    constexpr int kRecorders[] = {38445, 38456, 38457, 38458, 38459};
    if (in.recorder >= 1 && in.recorder <= 5) Add(fm1, kRecorders[in.recorder - 1], 1);
    Add(fm1, 30800, 1);
    // Takes its place from the serial of 30800, which therefore has to be on the list already.
    fm1.AddDListQty(kModule, 30989, 1, fm1.GetDListSerial(kModule, 30800, 0), 0);
}

// The poles of the outdoor cameras: the buried run from the building over the site.
void AddItvPoles(TFm1& fm1, int poles, int conduit, long double run) {
    if (poles <= 0) return;
    // A site of 2000 gives √2500 = 50 m for each pole, so three poles take 150 m of UTP. The lower
    // limit of 0 keeps a negative area out of the root.
    const qint64 site = Ceil(std::sqrt(1.25L * std::max(0, fm1.gEt_SikiMen)));
    Add(fm1, 35451, poles);
    Add(fm1, kUtp, site * poles);
    // The conduit follows the run inside the building that the caller passes, not the site length
    // used for the other lines.
    Add(fm1, conduit, 0.68L * poles * run);
    Add(fm1, 31241, 0.7L * site * poles);
    Add(fm1, 30790, 0.5L * site * poles);
}

// An apartment house always gets conduit 31161 and box 31751; unlike AddOtherItvRuns, this path
// does not ask for the wiring class.
void AddApartmentItvRuns(TFm1& fm1, const ItvInputs& in) {
    // The run along the building by the electrical room's position (outline row 17): centre,
    // near the quarter point, end; a position the outline does not name takes the longest run.
    const int position = fm1.DM1->GetOutlineChoice(17);
    const long double share = position == 0 ? 0.35L : position == 1 ? 0.45L : 0.65L;
    // With sides of 40 and 15 the run is 23.75, so 24 m, for position 0; 28 m for position 1; and
    // 36 m for the rest.
    const qint64 run = Ceil(share * fm1.gEt_ChoHen + 0.65L * fm1.gEt_TanHen);
    const qint64 eave = Ceil(0.85L * fm1.gEt_Noki);
    if (in.domes > 0) {
        // Dome cameras take 80 % of the run and the other cameras all of it: two domes at 24 m
        // need 38.4, so 39 m, with 32.64, so 33 m, of conduit.
        Add(fm1, kUtp, 0.8L * in.domes * run);
        Add(fm1, 31161, 0.68L * in.domes * run);
        Add(fm1, 31751, in.domes);
    }
    for (int cameras : {in.outdoor, in.ptz})
        if (cameras > 0) {
            Add(fm1, kUtp, qint64(cameras) * run);
            Add(fm1, 31161, 0.9L * cameras * run);
        }
    if (fm1.gEt_EVsu > 0) {
        // Each of the gEt_EVsu lines goes up the eave share and along the run: two of them with 26
        // m and 24 m make 100 m of coax.
        Add(fm1, kCoax, qint64(fm1.gEt_EVsu) * (eave + run));
        Add(fm1, 31161, 0.9L * fm1.gEt_EVsu * (eave + run));
    }
    AddItvPoles(fm1, in.poles, 31161, run);
}

// Books the runs of every building kind other than 0, with conduit and box chosen by the wiring
// class.
void AddOtherItvRuns(TFm1& fm1, const ItvInputs& in) {
    const TDM1& dm = *fm1.DM1;
    const qint64 run = Ceil(0.6L * fm1.gEt_ChoHen + 0.4L * fm1.gEt_TanHen);
    const qint64 lowerHalf = dm.SumKaiHeights(1, 1);
    // The area choice lengthens the dome cameras' run only; outdoor and PTZ cameras keep the plain
    // run. Sides of 41 and 22 give a run of 33.4, so 34 m. Area 1 adds lowerHalf to that, and area
    // 2 adds it to a longer horizontal part of 39.55, so 40 m.
    const qint64 domeRun = in.area == 1   ? run + lowerHalf
                           : in.area == 2 ? lowerHalf + Ceil(0.4L * fm1.gEt_TanHen + 0.75L * fm1.gEt_ChoHen)
                                          : run;
    const qint64 eave = Ceil(0.85L * fm1.gEt_Noki);
    const int wiringClass = dm.GetLightWiringClass(0);
    // Any class other than 2 and 3 falls to 31161 and 31751, so conduit is booked even for a class
    // outside the known range.
    const bool exposed = wiringClass == 2 || wiringClass == 3;
    const int conduit = exposed ? 31081 : 31161;
    const int box = exposed ? 31701 : 31751;
    if (in.domes > 0) {
        Add(fm1, kUtp, qint64(in.domes) * domeRun);
        Add(fm1, conduit, 0.85L * in.domes * domeRun);
        Add(fm1, box, in.domes);
    }
    // Outdoor and PTZ cameras are booked in separate passes, so each group's conduit is rounded up
    // by itself. They get boxes only with exposed wiring.
    for (int cameras : {in.outdoor, in.ptz})
        if (cameras > 0) {
            Add(fm1, kUtp, qint64(cameras) * run);
            Add(fm1, conduit, 0.85L * cameras * run);
            if (exposed) Add(fm1, 31701, cameras);
        }
    if (fm1.gEt_EVsu > 0) {
        Add(fm1, kCoax, qint64(fm1.gEt_EVsu) * (eave + run));
        Add(fm1, conduit, 0.85L * fm1.gEt_EVsu * (eave + run));
    }
    AddItvPoles(fm1, in.poles, conduit, run);
}

} // namespace

QString ItvMonitorCaption(int index) {
    if (index < 1 || index > 6) return {};
    // Index 5 gives 24 inches and (5 - 1) % 3 + 1 = 2 sets.
    return QStringLiteral("%1ｲﾝﾁ液晶ﾓﾆﾀ×%2台").arg(index <= 3 ? 19 : 24).arg((index - 1) % 3 + 1);
}

QString ItvRecorderCaption(int index) {
    static const QStringList captions{"ITVﾚｺｰﾀﾞｰ(8TB)収納ﾗｯｸ無し", "ITVﾚｺｰﾀﾞｰ(4TB)収納ﾗｯｸ共",
                                      "ITVﾚｺｰﾀﾞｰ(8TB)収納ﾗｯｸ共", "ITVﾚｺｰﾀﾞｰ(12TB)収納ﾗｯｸ共",
                                      "ITVﾚｺｰﾀﾞｰ(16TB)収納ﾗｯｸ共"};
    return index >= 1 && index <= 5 ? captions.at(index - 1) : QString();
}

// Scope 2 books the equipment and the runs, any other scope from 1 up the runs alone. A scope
// below 1 returns false before anything is booked.
bool CalcItvQuantities(TFm1& fm1) {
    const ItvInputs in = ReadItvInputs(fm1);
    if (in.scope < 1) return false;
    if (in.scope == 2) AddItvEquipment(fm1, in);
    if (fm1.DM1->GetYotoKind() == 0)
        AddApartmentItvRuns(fm1, in);
    else
        AddOtherItvRuns(fm1, in);
    return true;
}

// The text is built from the inputs, not from the booked lines, so cameras, recorder and monitors
// are named even when the scope leaves the equipment out.
void WriteItvSummary(TFm1& fm1, int row) {
    const ItvInputs in = ReadItvInputs(fm1);
    QString cameras;
    if (in.domes > 0) cameras += QStringLiteral("ｴﾝﾄﾗﾝｽ廻り:ﾄﾞｰﾑｶﾑ(%1ｹ) /").arg(in.domes);
    if (in.outdoor > 0) cameras += QStringLiteral("屋外ｶﾑ(%1ｹ) /").arg(in.outdoor);
    if (in.ptz > 0) cameras += QStringLiteral("外ｶﾑPTZ(%1ｹ) /").arg(in.ptz);
    if (in.poles > 0) cameras += QStringLiteral("ﾎﾟｰﾙ(%1) /").arg(in.poles);
    const QString devices = ItvRecorderCaption(in.recorder) + QStringLiteral(" /") +
                            ItvMonitorCaption(in.monitor) + QStringLiteral(" /");
    // Each part ends in a space and a slash, so CutTail is given 2 here.
    fm1.MOGrid50.SetCells(8, row, CutTail(cameras, 2));
    fm1.MOGrid50.SetCells(9, row, CutTail(devices, 2));
}

void MakeUchi565(TFm1& fm1) {
    TradeModule item;
    item.module = kModule;
    item.titleCode = 30295;
    // The building kind passed in is ignored because CalcItvQuantities asks GetYotoKind itself.
    item.quantities = [](TFm1& f, int) { return CalcItvQuantities(f); };
    item.summary = WriteItvSummary;
    GenerateModule(fm1, BreakdownGrid(fm1, 510), item);
}
