// Work item 555, the shared TV reception (ﾃﾚﾋﾞ共聴設備工事), written into the TEL/TV/LAN frame beside
// 551 and 568: antennas and masts, head end, trunk coax, the splitters and cabinets of the floors,
// the dwellings' or rooms' outlets with their cable and conduit, and an apartment house's buried
// cable-TV entrance.
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"
#include "trades/GenerateModule.h"
#include "trades/electrical/common/DwellingOutlets.h"
#include "trades/electrical/modules/ElectricalModules.h"
#include "trades/electrical/modules/Tv555.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kModule = 555;
constexpr int kTitle = 30270;
constexpr int kTrunkCoax = 34202;
constexpr int kDwellingCoax = 34201;

// Additions below 1 book nothing (a code of 0, no dwelling type, is no line either).
void Add(TFm1& fm1, int code, qint64 qty, int afterSerial = 0) {
    if (code <= 0 || qty <= 0) return;
    fm1.AddDListQty(kModule, code, CheckedInt32(qty), afterSerial, 0);
}

int Choice(TFm1& fm1, int row) {
    return fm1.DM1->GetCellInt(fm1.tmsC541, row, 2);
}

int Number(TFm1& fm1, int row) {
    return fm1.DM1->GetCellNum(fm1.tmsC541, row, 1);
}

void AddAdjustment(TFm1& fm1) {
    Add(fm1, 30800, 1);
    Add(fm1, 30989, 1, fm1.GetDListSerial(kModule, 30800, 0));
}

// The antennas and masts of an apartment house: the UHF antenna on its mast, and a BS and a CS
// antenna with a mast each as the received waves ask for them.
void AddDwellingAntennas(TFm1& fm1, int q, int ant) {
    Add(fm1, ant > 2 ? 39841 : 39842, 1);
    struct Masts {
        int mast, extra;
    };
    static constexpr Masts kMasts[] = {{0, 0},         {39853, 39873}, {39851, 39871}, {39853, 39873},
                                       {39851, 39871}, {39854, 39874}, {39852, 39872}};
    const Masts m = ant >= 1 && ant <= 6 ? kMasts[ant] : kMasts[0];
    Add(fm1, m.mast, 1);
    Add(fm1, m.extra, (q > 1 ? 1 : 0) + (q > 2 ? 1 : 0));
    if (q > 1) Add(fm1, 39862, 1);
    if (q > 2) Add(fm1, 39864, 1);
}

} // namespace

void AddTvFloorSplitters(TFm1& fm1, int n, int w, int r) {
    const int s = std::max(1, fm1.DM1->GetFloorSectionCount(r));
    const int g = n > 0 ? CeilInt((long double)n / s) : 0;
    struct Band {
        int upper, splitter, times, cabinet;
    };
    // times 0: Ceil(g / 8) eight-way splitters.
    static constexpr Band kBands[] = {{1, 0, 0, 0},          {2, 39901, 1, 38101},  {3, 39902, 1, 38101},
                                      {4, 39903, 1, 38101},  {6, 39904, 1, 38102},  {8, 39905, 1, 38102},
                                      {12, 39904, 2, 38102}, {18, 39904, 3, 38103}, {24, 39905, 3, 38103},
                                      {32, 39905, 4, 38103}, {999, 39905, 0, 38103}};
    if (g >= 2 && g <= 999) {
        for (const Band& b : kBands)
            if (g <= b.upper) {
                const qint64 times = b.times > 0 ? b.times : Ceil(g / 8.0L);
                Add(fm1, b.splitter, qint64(w) * times);
                Add(fm1, b.cabinet, s);
                break;
            }
    }
    Add(fm1, 39907, qint64(w) * s);
}

bool CalcTvDwelling(TFm1& fm1) {
    TDM1& dm = *fm1.DM1;
    if (Choice(fm1, 10) <= 0) return false;
    const int U = Choice(fm1, 11) > 4 ? 39915 : 39912;
    const int q = Choice(fm1, 13);
    const int ant = Choice(fm1, 14);
    const int Bo = Number(fm1, 15);
    // One cable system a receiving band pair: UHF and BS on one, CS on a second, the new and
    // three-cable forms on three.
    const int w = q == 1 || q == 2 ? 1 : q == 3 || q == 4 ? 2 : 3;
    const long double sides = (long double)fm1.gEt_ChoHen + fm1.gEt_TanHen;
    const qint64 f = Ceil(1.15L * fm1.gEt_Noki) + Ceil(0.65L * sides);
    const qint64 l = Ceil(0.33L * sides + 2);

    const int reception = Choice(fm1, 12);
    if (reception == 0 || reception == 1) AddDwellingAntennas(fm1, q, ant);

    int conduitLength = 0, conduitCode = 0, outlets = 0;
    TTVbunAry ary;
    const int cable = SumDwellingOutlets(fm1, QStringLiteral("TV"), conduitLength, conduitCode, outlets, ary);
    Add(fm1, kDwellingCoax, qint64(w) * cable);
    Add(fm1, conduitCode, qint64(w) * conduitLength);
    Add(fm1, U, qint64(w) * outlets);
    static constexpr int kSplitters[] = {39901, 39903, 39904, 39905};
    for (int k = 0; k < 4 && k < int(ary.size()); ++k)
        Add(fm1, kSplitters[k], qint64(w) * ary[k]);

    // The floors: splitters by section, the coax along the floor to its dwellings in the next
    // conduit size up.
    for (int r = 1; r <= fm1.MOGrid1.RowCount() - 2; ++r) {
        const int n = dm.CountKaiRooms(r, 0);
        AddTvFloorSplitters(fm1, n, w, r);
        const qint64 Hf = Ceil(l * (long double)n);
        Add(fm1, kTrunkCoax, w * Hf);
        if (conduitCode > 0) Add(fm1, conduitCode + 1, w * Ceil(0.93L * Hf));
    }

    const int D = TFm1::NumTextToInt(fm1.Label_ko.Caption());
    if (D > 40) Add(fm1, 39894, w);
    if (q > 1) Add(fm1, 39885, 1);

    // The trunk from the roof down the building.
    Add(fm1, kTrunkCoax, f * w);
    const int G = q > 4 ? 31004 : q == 3 || q == 4 ? 31003 : 31002;
    Add(fm1, G, w * Ceil(0.93L * f));
    Add(fm1, 31002, Ceil(0.93L * f));

    Add(fm1, 39893, Bo);
    AddAdjustment(fm1);

    // The buried cable-TV entrance: at least the walk from the site's edge, Ceil(√(0.6 × site)).
    const int Lb = std::max(dm.GetCellNum(fm1.tmsC511, 6, 1),
                            CeilInt(std::sqrt(std::max<long double>(0.6L * fm1.gEt_SikiMen, 0))));
    const int intake = Choice(fm1, 1);
    if (intake == 1 || intake == 2) Add(fm1, 31286, 14);
    Add(fm1, 31241, 2 * qint64(Lb));
    Add(fm1, kTrunkCoax, Ceil(1.2L * Lb));
    Add(fm1, 34402, Ceil(1.1L * Lb));
    Add(fm1, 30790, Lb);
    return true;
}

TvSplitters TvOfficeSplitters(int N) {
    TvSplitters t;
    if (N < 1) return t;
    const long double v = 3.0123L * std::log((long double)N) - 4.9133L;
    t.s = std::max(1, TDM1::RoundUpToDigits(0, v));
    t.s2 = std::max(1, TDM1::RoundToDigits(0, 0.2L * t.s));
    t.s4 = TDM1::RoundToDigits(0, 0.65L * t.s);
    t.s6 = TDM1::RoundToDigits(0, 0.15L * t.s);
    return t;
}

bool CalcTvOffice(TFm1& fm1) {
    TDM1& dm = *fm1.DM1;
    const int N = Number(fm1, 11);
    if (Choice(fm1, 10) < 1 || N < 1) return false;
    const int wc = dm.GetLightWiringClass(0);
    const int ant = Choice(fm1, 14);
    const int Bo = Number(fm1, 15);

    if (ant == 0 || ant == 1) {
        Add(fm1, ant == 0 ? 39861 : 39862, 1);
        Add(fm1, 39873, 1);
        Add(fm1, 39841, 1);
        Add(fm1, 39853, 1);
    } else if (ant == 2 || ant == 3) {
        Add(fm1, ant == 2 ? 39861 : 39862, 1);
        Add(fm1, ant == 2 ? 39871 : 39872, 1);
        Add(fm1, 39841, 1);
        Add(fm1, 39851, 1);
    }
    Add(fm1, 39884, 1);
    Add(fm1, 39892, Bo);

    const TvSplitters sp = TvOfficeSplitters(N);
    Add(fm1, 39901, sp.s2);
    Add(fm1, 39903, sp.s4);
    Add(fm1, 39904, sp.s6);
    Add(fm1, 39912, N);

    // The trunk: the height above ground with 30 m to the head end, and the run along the roof.
    const qint64 R = Ceil(1.1L * dm.SumKaiHeights(fm1.gEt_Ukai + fm1.gEt_Gkai, 0)) + 30;
    const qint64 T = Ceil((0.66L * fm1.gEt_ChoHen + 0.33L * fm1.gEt_TanHen) * 2 * 1.1L) + R;

    qint64 drop = 0, runs = 0;
    for (int r = 1; r <= fm1.MOGrid1.RowCount() - 2; ++r) {
        int rooms = 0;
        const int k = dm.CountRoomDevices(rooms, r);
        if (k <= 0) continue;
        double storey = 0;
        dm.GetKaiHeights(r, storey);
        drop += k * Ceil((storey + 2) * 1.1L);
        runs += k * Ceil(1.1L * dm.CalcKaiWireRun(r));
    }
    Add(fm1, kDwellingCoax, runs);
    Add(fm1, kDwellingCoax, drop);
    Add(fm1, kTrunkCoax, T);
    Add(fm1, kTrunkCoax, R);

    if (wc == 0) {
        Add(fm1, 31751, N);
        Add(fm1, 31161, Ceil(0.9L * drop));
        Add(fm1, 31162, Ceil(0.9L * R));
    } else if (wc == 1) {
        Add(fm1, 31751, N);
        Add(fm1, 31161, Ceil(0.85L * (runs + drop)));
        Add(fm1, 31162, Ceil(0.85L * (T + R)));
    } else if (wc == 2 || wc == 3) {
        Add(fm1, 31701, N);
        Add(fm1, 31041, Ceil(0.85L * (runs + drop)));
        Add(fm1, 31042, Ceil(0.85L * (T + R)));
    }
    return true;
}

namespace {

bool Quantities555(TFm1& fm1, int yotoKind) {
    switch (yotoKind) {
    case 0:
        return CalcTvDwelling(fm1);
    case 1:
        return CalcTvOffice(fm1);
    case 2:
        return FixedLinesOnly(fm1, yotoKind);
    default:
        return false;
    }
}

} // namespace

void MakeUchi555(TFm1& fm1) {
    TradeModule item;
    item.module = kModule;
    item.titleCode = kTitle;
    item.quantities = Quantities555;
    item.summary = WriteTvSummary;
    GenerateModule(fm1, BreakdownGrid(fm1, 509), item);
}
