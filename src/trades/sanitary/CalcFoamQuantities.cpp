// The quantities of the foam extinguishing (346): pipe lengths, pipe contents and valve stations
// by the kind of car park, then the common items, the foam agent and its tank.
#include "trades/sanitary/Foam346.h"

#include "trades/sanitary/FireMainRuns.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "datamodule/TMyRecord.h"
#include "platform/Numbers.h"

#include <array>

namespace {

constexpr int kModule = 346;
constexpr int kSizes = 11; // 15A .. 150A
enum { A15, A20, A25, A32, A40, A50, A65, A80, A100, A125, A150 };

constexpr std::array<int, kSizes> kSizeMm{15, 20, 25, 32, 40, 50, 65, 80, 100, 125, 150};
constexpr std::array<int, kSizes> kSteelPipe{11951, 11952, 11953, 11954, 11955, 11956,
                                             11957, 11958, 11959, 11960, 11961};
// 0: the size has no such valve.
constexpr std::array<int, kSizes> kGateValve{0,     14062, 14063, 14064, 14065, 14066,
                                             14067, 14068, 14069, 14070, 14071};
constexpr std::array<int, kSizes> kCheckValve{0,     14292, 14293, 14294, 14295, 14296,
                                              14297, 14298, 14299, 14300, 14301};
constexpr std::array<int, kSizes> kDelugeValve{0, 0, 0, 0, 21861, 21862, 21863, 21864, 21865, 21866, 0};

constexpr int kFoamHead = 21850, kWallFoamHead = 21851, kDetectorHead = 21853;
constexpr int kAlarmCheckValve100 = 21857, kManualStartBox = 21869, kFoamAgent = 21882;
constexpr int kPipingHeading = 10950, kApplicationFee = 10840;

using Factors = std::array<long double, kSizes>;
// Metres of pipe per parking space (kinds 1 .. 3) or per m² of indoor parking (kinds 4, 5); the
// 150A run of kinds 1 .. 3 only with more than 40 spaces, and kind 5 takes 125A or 150A by the
// floor's area.
constexpr Factors kKind1{5.84L, 10.0L, 1.4L, 0.5L, 0.71L, 0.79L, 0.7L, 0.45L, 2.0L, 0.3L, 1.85L};
constexpr Factors kMultiLarge{9.2L, 14.0L, 3.7L, 1.0L, 0.83L, 1.3L, 0.78L, 0.45L, 1.0L, 4.1L, 1.85L};
constexpr Factors kMultiSmall{5.38L, 13.38L, 0.7L, 1.12L, 0.9L, 0.45L, 0.62L, 0.55L, 2.5L, 0, 0};
constexpr Factors kSelfLarge{0.44L, 0.31L, 0.15L, 0.05L, 0.01L, 0.11L, 0.03L, 0.01L, 0.01L, 0.08L, 0};
constexpr Factors kSelfSmall{0.46L, 0.34L, 0.12L, 0.03L, 0.07L, 0.06L, 0.04L, 0.01L, 0.07L, 0, 0};
constexpr Factors kCombined{0.46L, 0.42L, 0.16L, 0.09L, 0.01L, 0.07L, 0.1L, 0.02L, 0.07L, 0, 0};

// The fixed branch runs of a self-propelled car-park floor (15A .. 80A), counted for the contents.
constexpr std::array<int, 8> kFloorBranchMetres{92, 100, 40, 10, 4, 18, 10, 2};
// The fixed branch layout of a mechanical car park: Ceil(40 / 3) spaces.
constexpr int kBranchSpaces = 14;

struct SizeTable {
    std::array<qint64, kSizes> pipe{}, gate{}, check{}, deluge{};
};

qint64 Metres(long double base, long double factor) {
    return Ceil(base * factor);
}

// A pipe run's contents taken up to the next whole litre, as every run adds them to V.
qint64 Litres(int sizeIndex, qint64 length) {
    return Ceil(FoamPipeLitres(kSizeMm[sizeIndex], CheckedInt32(length)));
}

int Nearest(long double value) {
    return TDM1::RoundToDigits(0, value);
}

void AddLengths(SizeTable& t, const Factors& f, long double base, bool with150) {
    for (int s = A15; s <= A125; ++s)
        t.pipe[s] += Metres(base, f[s]);
    if (with150) t.pipe[A150] += Metres(base, f[A150]);
}

// Valve stations of a mechanical car park: S stations, 40 % on the small deluge size and 60 %
// on 65A, each with two gate valves, a manual start box and an alarm check valve.
void MechanicalStations(SizeTable& t, int P, int smallSize, qint64& M, qint64& Z) {
    const int S = CeilInt(P / 9.0L);
    const int X = Nearest(0.4L * S), Y = Nearest(0.6L * S);
    t.deluge[smallSize] = X;
    t.deluge[A65] = Y;
    t.gate[smallSize] = 2 * X;
    t.gate[A65] = 2 * Y;
    M = S;
    Z = S;
}

qint64 MechanicalBranchLitres(const Factors& f) {
    qint64 V = 0;
    for (int s = A15; s <= A80; ++s)
        V += Litres(s, Metres(kBranchSpaces, f[s]));
    return V;
}

qint64 FloorBranchLitres() {
    qint64 V = 0;
    for (int s = A15; s <= A80; ++s)
        V += Litres(s, kFloorBranchMetres[s]);
    return V;
}

// Kinds 4 and 5: every floor with a large indoor parking area; V keeps the contents of the last
// such floor.
void SelfPropelled(TFm1& fm1, int kind, SizeTable& t, qint64& V, qint64& M, qint64& Z) {
    TDM1& dm = *fm1.DM1;
    const int P = fm1.gEt_PKsu;
    qint64 T = 0;
    TMyRecordAry work;
    for (int r = 1; r <= fm1.gEt_kaiSo; ++r) {
        if (!dm.HasLargeKaiArea(r, work)) continue;
        const int col = fm1.ggJtn;
        qint64 A = col >= 0 && col < int(work.size()) ? work[col].I3 : 0;
        // The mechanical spaces beside a self-propelled car park count on the lowest floor.
        if (kind == 5 && r == 1 && P > 9) A += Ceil(16.7L * P);
        const int k = A <= 3000 ? 1 : CeilInt(A / 2850.0L);
        T += A;
        Z += k;
        if (kind == 4) {
            AddLengths(t, A > 1000 ? kSelfLarge : kSelfSmall, A, false);
            V = Litres(A100, Metres(A, 0.06L));
            if (A > 1000) V += Litres(A125, Metres(A, 0.02L));
        } else {
            AddLengths(t, kCombined, A, false);
            if (A > 1000)
                t.pipe[A150] += Metres(A, 0.04L);
            else
                t.pipe[A125] += Metres(A, 0.04L);
            V = A > 1000 ? Litres(A150, Metres(A, 0.04L)) : Litres(A125, Metres(A, 0.04L));
            V += Litres(A100, Metres(A, 0.07L));
        }
        V += FloorBranchLitres();
    }
    M = Ceil(T / 68.0L);
    // The deluge stations shared over three sizes: kind 4 40A / 65A / 50A, kind 5 50A / 80A / 65A.
    const qint64 H = Nearest((kind == 4 ? 0.065L : 0.09L) * M);
    const qint64 I = Nearest((kind == 4 ? 0.15L : 0.05L) * M);
    const qint64 D = M - H - I;
    const int sizeH = kind == 4 ? A40 : A50, sizeI = kind == 4 ? A65 : A80, sizeD = kind == 4 ? A50 : A65;
    t.deluge[sizeH] = H;
    t.deluge[sizeI] = I;
    t.deluge[sizeD] = D;
    t.gate[sizeH] = 2 * H;
    t.gate[sizeI] = 2 * I;
    t.gate[sizeD] = 2 * D;
}

int DetectorHeads(TFm1& fm1) {
    TDM1& dm = *fm1.DM1;
    int total = 0;
    for (int r = 1; r <= fm1.MOGridBou.RowCount() - 2; ++r)
        total += dm.GetCellNum(fm1.MOGridBou, r, 11);
    return total;
}

} // namespace

long double FoamPipeLitres(int size, int length) {
    struct Contents {
        int size;
        long double perMetre;
    };
    static constexpr Contents kContents[] = {
        {15, 0.2L}, {20, 0.4L},  {25, 0.6L},   {32, 1.0L},   {40, 1.4L},   {50, 2.2L},   {65, 3.6L},
        {80, 5.1L}, {100, 8.7L}, {125, 13.4L}, {150, 18.9L}, {200, 32.9L}, {250, 50.8L}, {300, 72.9L}};
    for (const Contents& c : kContents)
        if (c.size == size) return length * c.perMetre;
    return 0;
}

int SelectFoamTankModel(int litres) {
    struct Tank {
        int upTo, code;
    };
    static constexpr Tank kTanks[] = {{200, 21871},  {300, 21872}, {400, 21873},  {500, 21874},
                                      {600, 21875},  {800, 21876}, {1000, 21877}, {1300, 21878},
                                      {1500, 21879}, {2000, 21880}};
    if (litres < 1) return 0;
    for (const Tank& t : kTanks)
        if (litres <= t.upTo) return t.code;
    return 0;
}

bool CalcFoamQuantities(TFm1& fm1) {
    TDM1& dm = *fm1.DM1;
    StringGrid& g = fm1.tmsC372;
    const int kind = dm.GetCellInt(g, 9, 2);
    if (kind < 1 || kind > 5) return false;

    // A quantity past the program's whole numbers stops the work item (RangeError), never wraps.
    const auto add = [&fm1](int code, qint64 qty) { AddFireQty(fm1, kModule, code, CheckedInt32(qty)); };
    add(dm.GetCellInt(g, 14, 2), 1);
    add(kFoamHead, dm.GetCellNum(g, 10, 1));
    add(kWallFoamHead, dm.GetCellNum(g, 11, 1));
    add(kDetectorHead, DetectorHeads(fm1));

    // The pump's outlet bore chooses the flexible joint and the size of its own valves; any bore
    // other than 65, 80 and 125 (none registered included) takes 100A.
    int joint = 14629, pumpSize = A100;
    switch (dm.GetCellNum(g, 14, 4)) {
    case 65:
        joint = 14627, pumpSize = A65;
        break;
    case 80:
        joint = 14628, pumpSize = A80;
        break;
    case 125:
        joint = 14630, pumpSize = A125;
        break;
    default:
        break;
    }

    SizeTable t;
    qint64 V = 0, M = 0, Z = 0;
    const int P = fm1.gEt_PKsu;
    if (kind == 1) {
        AddLengths(t, kKind1, P, P > 40);
        V = Litres(A100, Metres(P, 2.0L)) + Litres(A125, Metres(P, 0.3L));
        if (P > 40) V += Litres(A150, Metres(P, 1.85L));
        V += MechanicalBranchLitres(kKind1);
        MechanicalStations(t, P, A50, M, Z);
    } else if (kind <= 3) {
        if (P > 14) {
            AddLengths(t, kMultiLarge, P, P > 40);
            V = Litres(A100, Metres(P, 1.0L)) + Litres(A125, Metres(P, 4.1L));
            // The contents of the 150A run are reckoned at 1.8 m a space, its length at 1.85.
            if (P > 40) V += Litres(A150, Metres(P, 1.8L));
        } else {
            AddLengths(t, kMultiSmall, P, false);
            V = Litres(A100, Metres(P, 2.5L));
        }
        V += MechanicalBranchLitres(kMultiSmall);
        MechanicalStations(t, P, A80, M, Z);
    } else {
        SelfPropelled(fm1, kind, t, V, M, Z);
    }

    t.gate[A25] = 3;
    t.check[A25] = 2;
    t.gate[pumpSize] += 1;
    t.check[pumpSize] += 1;
    for (int s = A15; s <= A150; ++s) {
        add(kSteelPipe[s], t.pipe[s]);
        add(kGateValve[s], t.gate[s]);
        add(kCheckValve[s], t.check[s]);
        add(kDelugeValve[s], t.deluge[s]);
    }
    add(joint, 1);
    add(kAlarmCheckValve100, Z);
    add(kGateValve[A100], Z);
    add(kManualStartBox, M);
    add(kPipingHeading, 1);

    // The foam agent (3 %) for the pipe contents and ten minutes of the pump's flow.
    const int U = CheckedInt32(Ceil(0.03L * V + 0.03L * 10 * dm.GetCellNum(g, 13, 1)));
    add(kFoamAgent, Trunc(1.5L * U / 10) * 10);
    add(SelectFoamTankModel(U), 1);
    add(kApplicationFee, 1);
    return true;
}
