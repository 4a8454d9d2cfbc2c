// Work item 568, the LAN and WAN wiring (WAN_LAN配線設備), written into the TEL/TV/LAN frame beside
// 551 and 555: the riser cables or optical fibre up every stack of dwellings with the UTP, outlets
// and HUBs inside the dwellings, or an office's floor and wall LAN outlets with their UTP runs,
// conduit and risers.
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "datamodule/TMyRecord.h"
#include "platform/Numbers.h"
#include "trades/GenerateModule.h"
#include "trades/electrical/common/DwellingOutlets.h"
#include "trades/electrical/modules/BreakdownRows.h"
#include "trades/electrical/modules/ElectricalModules.h"
#include "trades/electrical/modules/Lan568.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kModule = 568;
constexpr int kTitle = 30304;
constexpr int kUtp = 34431;
constexpr int kUtpTermination = 34440;
constexpr int kFibreTermination = 34442;

// Additions below 1 book nothing (a code of 0, no dwelling type, is no line either).
void Add(TFm1& fm1, int code, qint64 qty, int afterSerial = 0) {
    if (code <= 0 || qty <= 0) return;
    fm1.AddDListQty(kModule, code, CheckedInt32(qty), afterSerial, 0);
}

int Choice(TFm1& fm1, int row) {
    return fm1.DM1->GetCellInt(fm1.tmsC542, row, 2);
}

// One stack of dwellings (a dwelling column of the floor table) up to its highest dwelling.
struct LanStack {
    int dwellings = 0;
    qint64 horizontal = 0;
    // The vertical cable of one dwelling per floor, and the height of the top dwelling's floor.
    long double vertical = 0;
    long double top = 0;
};

LanStack ReadLanStack(TFm1& fm1, int c, int Lh) {
    const StringGrid& g = fm1.MOGrid1;
    LanStack s;
    int top = 0;
    for (int r = g.RowCount() - 2; r >= 1 && top == 0; --r)
        if (!g.Cells(c, r).trimmed().isEmpty()) top = r;
    long double height = 0;
    for (int h = 1; h <= top; ++h) {
        height += TDM1::TextToValue(g.Cells(2, h));
        s.vertical += height;
        if (!g.Cells(c, h).trimmed().isEmpty()) {
            ++s.dwellings;
            s.horizontal += Lh;
        }
    }
    s.top = height;
    return s;
}

} // namespace

int LanLargeRoomOutlets(int t) {
    if (t <= 0) return 0;
    return RoundInt(1.0494L * std::pow((long double)t, 0.2395L));
}

bool CalcLanDwelling(TFm1& fm1) {
    TDM1& dm = *fm1.DM1;
    if (Choice(fm1, 1) <= 0) return true;
    const int F = Choice(fm1, 3);
    const int S = Choice(fm1, 4);
    const int N = TFm1::NumTextToInt(fm1.Label_ko.Caption());
    const int Lh = dm.AvgJuukoValue();

    // The risers of every stack: conduit with a pull wire for the hollow-conduit form, else the
    // cable hung from a messenger wire through one floor penetration a dwelling.
    qint64 V = 0, Hz = 0;
    const StringGrid& g = fm1.MOGrid1;
    for (int c = 31; c < g.ColCount(); ++c) {
        if (fm1.MOGrid1_b.ColumnTag(c) != 1) continue;
        const LanStack s = ReadLanStack(fm1, c, Lh);
        if (s.dwellings == 0) continue;
        Hz += s.horizontal;
        if (F == 2 && s.dwellings <= 750) {
            const qint64 q = Ceil((0.8L * Lh + s.top) * s.dwellings);
            Add(fm1, 31161, q);
            Add(fm1, 34401, Ceil(1.1L * q));
        }
        if (F == 0 || F == 1 || F == 3 || F == 4 || F == 5) {
            Add(fm1, 31941, s.dwellings);
            Add(fm1, 34803, Ceil(1.15L * s.top));
            Add(fm1, 34821, 1);
        }
        V = CheckedInt32(V + Ceil(s.vertical));
    }

    // The common runs: UTP for the metal forms, two-core fibre for the fibre forms, each end of
    // every dwelling's line terminated.
    const qint64 L = V + Hz;
    qint64 utpEnds = 0, fibreEnds = 0;
    if (F == 0 || F == 1 || F == 5) {
        Add(fm1, kUtp, L);
        utpEnds = 4 * qint64(N);
    } else if (F == 3 || F == 4) {
        Add(fm1, 34602, L);
        fibreEnds = 4 * qint64(N);
    }
    if (F == 5) {
        Add(fm1, 31161, Ceil(0.9L * L));
        Add(fm1, 34401, L);
    }

    int conduitLength = 0, conduitCode = 0, outlets = 0;
    TTVbunAry ary;
    const int cable =
        SumDwellingOutlets(fm1, QStringLiteral("LAN"), conduitLength, conduitCode, outlets, ary);
    if (S != 0) {
        Add(fm1, kUtp, cable);
        utpEnds += 2 * qint64(outlets);
        Add(fm1, kUtpTermination, utpEnds);
        if (S >= 2) Add(fm1, 41090, outlets);
        if (S >= 3) Add(fm1, 41075, N);
        Add(fm1, 41060, 1);
    }
    Add(fm1, conduitCode, conduitLength);

    if (F == 3) {
        Add(fm1, kFibreTermination, fibreEnds);
        Add(fm1, 41080, N);
    } else if (F == 4) {
        // The fibre goes on to one optical outlet in each dwelling: the one-core fibre's two ends
        // beside the riser's. The dwellings' LAN jacks are UTP and terminated as such above, so
        // they add no fibre termination.
        Add(fm1, 34601, ary.size() > 10 ? ary[10] : 0);
        Add(fm1, 31161, ary.size() > 11 ? ary[11] : 0);
        Add(fm1, 41095, N);
        Add(fm1, kFibreTermination, 2 * qint64(N) + fibreEnds);
        Add(fm1, 41080, N);
    }

    Add(fm1, 30800, 1);
    Add(fm1, 30989, 1, fm1.GetDListSerial(kModule, 30800, 0));
    return true;
}

namespace {

// One office run: the factors of the entered totals and the sums over the floors.
struct LanOfficeRun {
    TFm1& fm1;
    TDM1& dm;
    long double kf = 0, kw = 0;
    qint64 utp = 0, flagged = 0, unflagged = 0;
    // The floor being worked on: its wiring class, and the flag of the room group.
    int wiringClass = 0;
    bool flag = false;
};

// LAN conduit of a run: run 1 (to the floor outlets) only in flagged groups, run 3 (the drops)
// always, the ceiling runs (run 2) in none; flush PF-S 16 or exposed E 19 by the floor's class.
void AddLanConduit(LanOfficeRun& o, qint64 length, int run) {
    const bool kept = run == 3 || (run == 1 && o.flag);
    if (!kept) return;
    if (const int code = FloorConduitCode(o.wiringClass)) Add(o.fm1, code, length);
}

void AddLanRoomGroup(LanOfficeRun& o, int r, int slot, int Lf) {
    TMyRecord group;
    if (!o.dm.FindRoomGroup(QString(), r, group, slot) || group.Name.isEmpty()) return;
    const int n = group.I2;
    if (n < 1) return;
    double storey = 0;
    const long double hc = o.dm.GetKaiHeights(r, storey);
    const int ar = CeilInt((long double)group.I3 / n);
    const int Lr = CeilInt(std::sqrt(1.7L * std::max(ar, 0)));
    TMyRecord light;
    o.dm.GetKaiLightRec(light, r, slot);
    o.flag = light.I3 != 0;
    const int t = RoundInt(light.I5 * o.kf);
    const int v = RoundInt(light.I6 * o.kw);
    if (t + v <= 0) return;
    const qint64 R1 = CeilInt(0.69L * Lr);
    const qint64 R2 = CeilInt(0.63L * Lf);
    const qint64 drop = Ceil(2 * hc);
    (o.flag ? o.flagged : o.unflagged) += qint64(n) * t;
    if (v > 0) {
        Add(o.fm1, o.wiringClass == 2 || o.wiringClass == 3 ? 31691 : 31751, qint64(n) * v);
        o.utp += n * drop;
        AddLanConduit(o, n * drop, 3);
        o.utp += n * R2;
    }
    if (t >= 1) {
        o.utp += n * R1 * t;
        AddLanConduit(o, n * Ceil(0.85L * R1) * t, 1);
        // A room of more than 120 m² gathers its outlets on fewer drops.
        const qint64 m = ar <= 120 ? t : LanLargeRoomOutlets(t);
        o.utp += n * drop * m;
        AddLanConduit(o, n * drop * m, 3);
        o.utp += n * R2 * m;
    }
}

void AddLanFloor(LanOfficeRun& o, int r) {
    o.wiringClass = o.dm.GetLightWiringClass(r);
    const long double A = TDM1::TextToValue(o.fm1.MOGrid1.Cells(o.fm1.ggMen, r));
    const int Lf = CeilInt(std::sqrt(std::max<long double>(1.7L * A, 0)));
    for (int slot = 1; slot <= 6; ++slot)
        AddLanRoomGroup(o, r, slot, Lf);
    int a = 0, b = 0, oa = 0, floors = 0;
    o.dm.SumKaiLightLoad(a, b, r, oa);
    const int s = a + b;
    if (s > 0) o.utp += qint64(o.dm.CalcRiserLength(r, floors, 91)) * LanLargeRoomOutlets(s);
}

} // namespace

bool CalcLanOffice(TFm1& fm1) {
    TDM1& dm = *fm1.DM1;
    const StringGrid& g = fm1.tmsC542;
    if (Choice(fm1, 1) <= 0) return false;
    LanOfficeRun o{fm1, dm};
    const int Ef = dm.GetCellNum(g, 2, 1);
    const int Ew = dm.GetCellNum(g, 3, 1);
    const int cf = dm.GetCellNum(g, 2, 3) + dm.GetCellNum(g, 2, 4);
    const int Dw = dm.GetCellNum(g, 3, 3);
    o.kf = cf >= 1 ? (long double)Ef / cf : 0;
    o.kw = Dw >= 1 ? (long double)Ew / Dw : 0;

    for (int r = 1; r <= fm1.MOGrid1.RowCount() - 2; ++r)
        AddLanFloor(o, r);

    // The larger of the flagged and unflagged groups takes the difference to the entered total.
    qint64 upOutlets = 0;
    if (o.flagged < o.unflagged) {
        upOutlets = o.flagged;
        Add(fm1, 41104, Ef - o.flagged);
    } else {
        Add(fm1, 41104, o.unflagged);
        upOutlets = Ef - o.unflagged;
    }
    Add(fm1, 41101, upOutlets);
    Add(fm1, 31753, upOutlets);
    Add(fm1, 41090, Ew);
    Add(fm1, kUtp, o.utp);
    Add(fm1, kUtpTermination, qint64(Ef) + Ew);
    return true;
}

namespace {

bool Quantities568(TFm1& fm1, int yotoKind) {
    switch (yotoKind) {
    case 0:
        return CalcLanDwelling(fm1);
    case 1:
        return CalcLanOffice(fm1);
    case 2:
        return FixedLinesOnly(fm1, yotoKind);
    default:
        return false;
    }
}

} // namespace

void MakeUchi568(TFm1& fm1) {
    TradeModule item;
    item.module = kModule;
    item.titleCode = kTitle;
    item.quantities = Quantities568;
    item.summary = WriteLanSummary;
    GenerateModule(fm1, BreakdownGrid(fm1, 509), item);
}
