// The fire-pump calculations: head and flow of each pump from the building outline, the floor
// table and the fire-protection grids, with a derivation text beside them; the registration then
// chooses the model and enters its motor in the load lists.
#include "trades/sanitary/FireProtectionCalcs.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Format.h"
#include "platform/Numbers.h"
#include "trades/sanitary/FireBoxCounts.h"
#include "trades/sanitary/FirePumpRegistration.h"

#include <algorithm>
#include <array>

namespace {

long double Friction(int size, long double flow, int kind) {
    return TDM1::PipeFrictionLoss(size, double(flow), kind);
}

QString Num(qint64 value) {
    return QString::number(value);
}

// Summed storey heights of floor rows from..to (basements first).
long double SumHeights(TFm1& f, int from, int to) {
    long double sum = 0;
    for (int row = std::max(1, from); row <= std::min(to, f.gEt_kaiSo); ++row)
        sum += f.DM1->GetKaiHeight(row);
    return sum;
}

// One hydrant class: its caption, hose loss, nozzle pressure, the fixed runs X and Y, the share of
// fittings and valves, the main sizes by index within the class and the flow of one hydrant.
struct HydrantClass {
    const char16_t* caption;
    int hose, nozzle, x, y;
    long double fittings;
    int firstIndex;
    int sizes[3];
    int flow;
};

constexpr HydrantClass kHydrantClasses[] = {
    {u"易1号", 22, 17, 14, 0, 0.5L, 1, {50, 65, 80}, 150},
    {u"易2号", 17, 25, 12, 0, 0.4L, 4, {40, 50, 0}, 70},
    {u"1号", 4, 17, 14, 7, 0.5L, 6, {50, 65, 80}, 150},
    {u"2号", 17, 25, 12, 0, 0.4L, 9, {40, 50, 0}, 70},
};

const HydrantClass* HydrantClassOf(int index) {
    const HydrantClass* found = nullptr;
    for (const HydrantClass& c : kHydrantClasses)
        if (index >= c.firstIndex) found = &c;
    if (!found || index - found->firstIndex > 2 || found->sizes[index - found->firstIndex] == 0)
        return nullptr;
    return found;
}

void WriteRows(TDM1& dm, StringGrid& grid, std::initializer_list<int> rows, const QString& text, int col) {
    for (int row : rows)
        dm.SetCellText(grid, row, text, col);
}

// Car-park foam: the heads that discharge at once and the wall heads, by parking type.
void GetFoamDischargeHeads(TFm1& f, int type, int& heads, int& wallHeads) {
    heads = wallHeads = 0;
    switch (type) {
    case 1:
        heads = 28;
        break;
    case 2:
    case 3:
        heads = 36;
        wallHeads = f.gEt_PKsu <= 14 ? 20 : 24;
        break;
    case 4:
        heads = 33;
        break;
    case 5:
        heads = f.gEt_PKsu <= 20 ? 29 : 24;
        wallHeads = f.gEt_PKsu <= 20 ? 32 : 64;
        break;
    default:
        break;
    }
}

// The level of the highest floor whose foam heads (MOGridBou column 8) exceed 5; 0 when none does.
int SelfPropelledFoamLift(TFm1& f) {
    TDM1& dm = *f.DM1;
    int lift = 0;
    for (int row = 1; row <= f.MOGridBou.RowCount() - 2; ++row)
        if (dm.GetCellNum(f.MOGridBou, row, 8) > 5) lift = dm.GetCellNum(f.MOGridBou, row, 10);
    return lift;
}

// The two checks of the standpipe: flow, nozzle pressure and hose loss, and their rows.
struct StandpipeCheck {
    int flow, nozzle;
    qint64 hose;
    const char16_t* caption;
    int row;
};

// One floor examined by a check: feed pressure, fall, pipe loss and main size.
struct FloorFeed {
    qint64 pressure = 0, fall = 0, pipe = 0;
    int size = 0;
    int floorRow = 0;
    bool valid = false;
};

// The pipe loss of the standpipe main of a size up to a floor, and the pressure the nozzle needs
// there without the inlet losses.
qint64 CalcStandpipeLoss(qint64 run, qint64 fall, int size, int flow, qint64 hose, int nozzle, qint64& pipe) {
    pipe = Ceil((Round(run * 1.5L + 13) + fall * 1.5L) * Friction(size, flow, 1));
    return hose + nozzle + fall + pipe;
}

QString WriteStandpipeNote(TFm1& f, const StandpipeCheck& c, const FloorFeed& feed, qint64 run, qint64 inlet,
                           qint64 p2) {
    if (!feed.valid) return QString();
    const bool over = feed.pressure > 160;
    const qint64 fallRun = run + feed.fall;
    return (over ? QStringLiteral("* ") : QString()) + QString::fromUtf16(c.caption) +
           QStringLiteral(" 設計圧160 ") + (over ? QStringLiteral("<") : QStringLiteral(">=")) +
           QStringLiteral(" 送水圧") + Num(feed.pressure) + QStringLiteral("m(") +
           Num(feed.floorRow - f.gEt_Gkai) + QStringLiteral("F) ≒ ") + QStringLiteral("ﾉｽﾞﾙ圧:") +
           Num(c.nozzle) + QStringLiteral("+") + QStringLiteral("ﾎｰｽ損:") + Num(c.hose) +
           QStringLiteral("+") + QStringLiteral("落差:") + Num(feed.fall) + QStringLiteral("＋") +
           QStringLiteral("管損:") + Num(feed.pipe + inlet + p2) + QStringLiteral("《(主管") +
           Num(feed.size) + QStringLiteral("A[") + Num(fallRun) + QStringLiteral("m]+継手[") +
           Num(Round(fallRun * 0.5L)) + QStringLiteral("m])×") + QStringLiteral("主") +
           FormatFloat(QStringLiteral("0.###0"), Friction(feed.size, c.flow, 1)) + QStringLiteral("～") +
           QStringLiteral("枝") +
           FormatFloat(QStringLiteral("0.###0"), Friction(65, CeilInt(c.flow / 2.0L), 1)) +
           QStringLiteral("[m/m] +送放水口") + Num(inlet) + QStringLiteral("》");
}

// The booster pump of the standpipe, on an intermediate floor (row 12 choice 1) or on the roof.
void CalcBoosterPump(TFm1& f, int lastRow, qint64 pressureBelow, qint64 g, qint64 p2, qint64 run) {
    TDM1& dm = *f.DM1;
    StringGrid& grid = f.tmsC371;
    const qint64 hose = Ceil(Friction(65, 600, 0) * 45);
    constexpr int kNozzle = 102;
    const long double e150 = Friction(150, 2400, 1);
    const bool midFloor = dm.GetCellInt(grid, 12, 2) == 1;
    qint64 P = 160, R1 = 0, R0 = 0, pipe = 0, s = 0, d = 0;
    if (midFloor) {
        P = pressureBelow;
        R1 = Ceil(SumHeights(f, lastRow - 1 - f.gEt_Gkai, f.gEt_kaiSo - 1) + 1);
        R0 = Ceil(SumHeights(f, f.gEt_Gkai + 1, lastRow - 2 - f.gEt_Gkai) + 1);
        pipe = Ceil((10 + 34 + R1 * 1.5L) * e150);
        s = P - (pipe + R0 + g);
        d = R1 + pipe + hose + p2 + kNozzle;
    } else {
        R0 = Ceil(SumHeights(f, f.gEt_Gkai + 1, f.gEt_kaiSo)) + 1;
        pipe = Ceil((run + 34) * e150);
        s = 160 - (pipe + R0 + g);
        d = Ceil(Friction(150, 2400, 0) * run) + hose + kNozzle + p2;
    }
    const int head = CheckedInt32(Ceil((d - s) * 1.1L));
    RegisterStandpipeBoosterPump(f, head, 2400, midFloor ? 1 : 0);
    dm.SetCellText(grid, 13, Num(head), 1);
    dm.SetCellText(grid, 14,
                   QStringLiteral(" ﾎﾟﾝﾌﾟ揚程 ") + Num(head) + QStringLiteral("m ≒") +
                       QStringLiteral("( 吐出側損 ") + Num(d) + QStringLiteral(" <ﾎｰｽ+ﾉｽﾞﾙ損:") +
                       Num(hose + kNozzle) + QStringLiteral(" 落差:") + Num(R1) + QStringLiteral(" 管損:") +
                       Num(pipe) + QStringLiteral(">") + QStringLiteral(" － 押込み圧力 ") + Num(s) +
                       QStringLiteral(" <送水圧:") + Num(P) + QStringLiteral("－落差:") + Num(R0) +
                       QStringLiteral("－管損:") + Num(pipe + g) + QStringLiteral(">)×(余裕率:1.1)"),
                   3);
}

// The building variable of the most dwellings on one floor (block 100).
constexpr int kVarMaxDwellingsPerFloor = 502;
// The kitchen's place in the head counts of one dwelling.
constexpr int kKitchenHeads = 10;

// The shares of the sprinkler main (g) and of the run inside the dwellings (f) by the riser
// systems against the dwellings of the fullest floor, in percent.
void SprinklerShares(int percent, long double& g, long double& f) {
    g = f = 0;
    if (percent >= 1 && percent <= 59) {
        g = 0.05L;
        f = 0.6L;
    } else if (percent >= 60 && percent <= 99) {
        g = 0.3L;
        f = 0.3L;
    } else if (percent == 100) {
        g = 0.66L;
        f = 0.05L;
    }
}

// Heads, kitchen heads and alarm valves of the dwellings of an apartment house, floor by floor from
// the eleventh storey up; the floors below have none.
void CountJuukoSprinklers(TFm1& f) {
    TDM1& dm = *f.DM1;
    StringGrid& bou = f.MOGridBou;
    for (int r = 1; r <= bou.RowCount() - 2; ++r) {
        qint64 heads = 0, kitchen = 0, valves = 0;
        if (r >= f.gEt_Gkai + 11) {
            dm.BuildJuukoTable(r, 0);
            for (int t = 0; t < kJuukoTypes && t < int(f.JuA.size()); ++t) {
                const qint64 n = f.JuA[size_t(t)].SUU;
                if (n <= 0) continue;
                std::array<int, 11> counts{};
                const int all = dm.CountJuukoHeads(t, counts);
                heads += n * (all - counts[kKitchenHeads]);
                kitchen += n * counts[kKitchenHeads];
                valves += n;
            }
        }
        bou.SetCells(3, r, heads > 0 ? Num(CheckedInt32(heads)) : QString());
        bou.SetCells(4, r, kitchen > 0 ? Num(CheckedInt32(kitchen)) : QString());
        bou.SetCells(5, r, valves > 0 ? Num(CheckedInt32(valves)) : QString());
    }
}

// The sprinkler pump of an apartment house: its head and derivation text.
qint64 JuukoSprinklerHead(TFm1& f, bool lowest, qint64 H, QString& note) {
    TDM1& dm = *f.DM1;
    const StringGrid& c372 = f.tmsC372;
    // A riser index of -1 (none counted) still feeds one system.
    const qint64 S = std::max(1, dm.GetCellInt(c372, 2, 2) + 1);
    const qint64 M = f.GetDListQty(100, kVarMaxDwellingsPerFloor, 0);
    const qint64 R = Ceil(S * 100.0L / std::max<qint64>(1, 100 * M));
    long double g = 0, share = 0;
    SprinklerShares(R > 100 ? 0 : int(R), g, share);
    CountJuukoSprinklers(f);

    static constexpr int kMainSizes[] = {50, 65, 80, 100};
    const int index = dm.GetCellInt(c372, 6, 2);
    const int D = index >= 0 && index <= 3 ? kMainSizes[index] : 0;
    const long double LW = (long double)f.gEt_ChoHen + f.gEt_TanHen;
    const long double e = Friction(D, 240, 0);
    qint64 main = Ceil(LW * e * 0.66L * 1.5L) + Ceil(LW * e * g * 1.5L);
    if (lowest) main += Ceil(H * e * g * 1.5L);
    const long double e40 = Friction(40, 240, 0);
    const qint64 branch = Ceil(e40 * 4 * 1.5L);
    const qint64 dwelling = Ceil((LW * share * 1.5L + 10) * e40);
    const qint64 resin = Ceil(Friction(16, 60, 3) * 10 * 1.25L);
    const qint64 P = main + branch + dwelling + resin;
    const qint64 head = Round((10 + H + P + 5 + 4) * 1.1L);
    note = QStringLiteral(" 揚程 ") + Num(head) + QStringLiteral("m") + QStringLiteral("≒( 実揚程:") +
           Num(H) + QStringLiteral("m") + QStringLiteral("＋管損:") + Num(P) + QStringLiteral("m") +
           QStringLiteral("(主管損") + dm.GetCellText(c372, 6, 1) + QStringLiteral("[") + Num(main) +
           QStringLiteral("m]､") + QStringLiteral("分岐管損40A[") + Num(branch) + QStringLiteral("m]､") +
           QStringLiteral("住戸管損40A[") + Num(dwelling) + QStringLiteral("m]､") +
           QStringLiteral("樹脂管損16A[") + Num(resin) + QStringLiteral("m])") +
           QStringLiteral("＋ｱﾗｰﾑ損:5m") + QStringLiteral("＋ﾍｯﾄﾞ圧:10m") +
           QStringLiteral("＋加算損:4m )×1.1(余裕率)");
    return head;
}

// The sprinkler pump of the other uses: heads, auxiliary outlets and alarm valves of the floors
// that need sprinklers, the head from the worst floor's branches and the main, and its text.
qint64 OfficeSprinklerHead(TFm1& f, bool lowest, qint64 H, int Q, QString& note) {
    TDM1& dm = *f.DM1;
    StringGrid& c372 = f.tmsC372;
    StringGrid& bou = f.MOGridBou;
    long double Bmax = 0;
    int firstRow = 0;
    bool high = false;
    for (int r = 1; r <= bou.RowCount() - 2; ++r) {
        // Once a floor below stands above 33 m, every floor above it needs sprinklers.
        if (r > 1 && dm.GetCellNum(bou, r - 1, 10) > 33) high = true;
        if (r < f.gEt_Gkai + 11 && !high) continue;
        const long double a = dm.GetKaiArea(r);
        const long double p = dm.GetKaiPerimeter(r);
        bou.SetCells(3, r, Num(Ceil(a * 0.117L)));
        if (dm.GetCellNum(bou, r, 1) <= 0) bou.SetCells(4, r, Num(CountAuxSprinklingOutlets(f, r)));
        bou.SetCells(5, r, Num(Ceil(a * 1.18L / 3000)));
        const struct {
            int size;
            long double flow, length;
        } pieces[] = {
            {25, 80, 3},
            {25, 160, 2},
            {32, 240, 3},
            {50, 560, (long double)Ceil(p * 0.05L)},
            {65, (long double)Q, (long double)Ceil(p * 0.12L)},
            {80, (long double)Q, (long double)Ceil(p * 0.05L)},
            {100, (long double)Q, (long double)Ceil(p * 0.78L)},
        };
        long double loss = 0;
        for (const auto& piece : pieces)
            loss += Friction(piece.size, piece.flow, 0) * piece.length;
        Bmax = std::max(Bmax, loss);
        if (firstRow == 0) firstRow = r;
    }

    static constexpr int kMainSizes[] = {80, 100, 125, 150};
    const int index = dm.GetCellInt(c372, 6, 2);
    const int D = index >= 0 && index <= 3 ? kMainSizes[index] : 0;
    const long double L = f.gEt_ChoHen, W = f.gEt_TanHen;
    qint64 Lm = 0;
    if (lowest) {
        Lm = Ceil(L * 0.85L) + Ceil(W * 0.3L) + H;
        dm.SetCellText(c372, 6, Num(Lm), 3);
    } else {
        Lm = Ceil(L * 0.75L) + Ceil(W * 0.3L);
        // The riser from the first sprinklered floor to the top, shown beside the main; no floor
        // with sprinklers, no riser.
        int floors = 0;
        dm.SetCellText(c372, 6, firstRow > 0 ? Num(dm.CalcRiserLength(firstRow, floors, 92)) : QString(), 3);
    }
    const qint64 main = Ceil(Lm * Friction(D, Q, 0) * 1.6L);
    const qint64 branch = Ceil(1.6L * Bmax);
    const qint64 P = main + branch;
    const qint64 head = Round((10 + H + P + 5 + 6) * 1.1L);
    note = QStringLiteral(" 揚程 ") + Num(head) + QStringLiteral("m") + QStringLiteral("≒( 実揚程:") +
           Num(H) + QStringLiteral("m") + QStringLiteral("＋管損:") + Num(P) + QStringLiteral("m") +
           QStringLiteral("( 主管損") + dm.GetCellText(c372, 6, 1) + QStringLiteral("[") + Num(main) +
           QStringLiteral("m]､") + QStringLiteral("分岐管損[") + Num(branch) + QStringLiteral("m]) ") +
           QStringLiteral("＋ｱﾗｰﾑ損:5m") + QStringLiteral("＋ﾍｯﾄﾞ圧:10m") +
           QStringLiteral("＋加算損:6m )×1.1(余裕率)");
    return head;
}

} // namespace

void CalcHydrantPump(TFm1& fm1) {
    TDM1& dm = *fm1.DM1;
    StringGrid& g = fm1.tmsC371;
    const int classIndex = dm.GetCellInt(g, 1, 2);
    const int systems = dm.GetCellInt(g, 2, 2) + 1;
    const HydrantClass* c = HydrantClassOf(classIndex);
    // No hydrant class or no riser system: there is no hydrant pump to size, and none is entered
    // from a flow that is none of the classes; the page's worker empties its rows when the class
    // is taken away.
    if (!c || systems < 1) return;
    const int size = c->sizes[classIndex - c->firstIndex];
    const QString classText = QString::fromUtf16(c->caption) + Num(size) + QStringLiteral("A");
    const int q = c->flow;
    const int flowClass = systems >= 2 ? 2 * q : q;

    long double h0 = SumHeights(fm1, 1, fm1.gEt_kaiSo);
    if (dm.GetCellText(g, 3, 1) == QStringLiteral("10階まで")) h0 = SumHeights(fm1, 1, fm1.gEt_Gkai + 10);
    const qint64 fall = Ceil(h0) + 5;

    const long double L = fm1.gEt_ChoHen;
    const qint64 lh = Ceil(L * 0.3L);
    const qint64 a = lh + 10 + c->x;
    const long double k = systems == 1 ? 0.55L : systems == 2 ? 0.75L : 0.82L;
    const qint64 lr = Ceil(L * k);
    const qint64 b = Round(h0) + lr - lh;

    const long double ea = Friction(size, systems >= 2 ? 2 * q : q, 0);
    const long double eb = Friction(size, q, 0);
    dm.SetCellText(g, 6, Num(flowClass), 1);
    const long double F = c->fittings;
    const qint64 loss = Round(Round((1 + F) * a) * ea) + Ceil(((1 + F) * b + c->y) * eb);
    const qint64 head = Round((c->hose + loss + fall + c->nozzle) * 1.1L);

    RegisterHydrantPump(fm1, flowClass, CheckedInt32(head));

    WriteRows(
        dm, g, {1, 2, 9, 10},
        QStringLiteral(" ※連結送水管放水口が､屋内消火栓箱と併設であっても､ 主管はそれぞれ専用としています｡"),
        3);
    // The derivation text beside the pump.
    const QString note =
        QStringLiteral("(") + classText + QStringLiteral(") 揚程 ") + Num(head) + QStringLiteral("m ≒") +
        QStringLiteral("( ﾎｰｽ損:") + Num(c->hose) + QStringLiteral(" +") + QStringLiteral("ﾉｽﾞﾙ圧:") +
        Num(c->nozzle) + QStringLiteral(" +") + QStringLiteral("落差:") + Num(fall) + QStringLiteral(" ＋") +
        QStringLiteral("管損:") + Num(loss) + QStringLiteral(" (主管") + Num(size) + QStringLiteral("A[") +
        Num(a) + QStringLiteral("+") + Num(b) + QStringLiteral("m]") + QStringLiteral(" +継手･弁類") +
        FormatFloat(QStringLiteral("#0"), F * 100) + QStringLiteral("%[") + Num(Round((b + lr) * F) + c->y) +
        QStringLiteral("m])×") + FormatFloat(QStringLiteral("0.###0"), ea) + QStringLiteral("～") +
        FormatFloat(QStringLiteral("0.###0"), eb) + QStringLiteral("[m/m] )×1.1(余裕率)");
    WriteRows(dm, g, {5, 6, 7}, note, 3);
}

void CalcStandpipeBoosterPump(TFm1& fm1, int mainSize) {
    TDM1& dm = *fm1.DM1;
    StringGrid& grid = fm1.tmsC371;
    const int systems = dm.GetCellInt(grid, 10, 2) + 1;
    // Without a standpipe riser system (none chosen, or the index -1) there is no run to check.
    if (dm.GetCellText(grid, 10, 2).trimmed().isEmpty() || systems < 1) return;
    if (dm.GetCellInt(grid, 12, 2) == 0) dm.SetCellCode(grid, 12, 2, 2);
    const long double k = systems == 1 ? 0.55L : systems == 2 ? 0.75L : 0.82L;
    const qint64 run = Ceil(fm1.gEt_ChoHen * k + 10);
    bool booster = SumHeights(fm1, fm1.gEt_Gkai + 1, fm1.gEt_kaiSo) >= 70;

    const StandpipeCheck checks[] = {
        {2400, 61, Ceil(Friction(65, 600, 0) * 45), u"(ﾉｽﾞﾙ圧0.6MPa_2400L/min)", 10},
        {800, 102, Ceil(Friction(50, 200, 0) * 45), u"(ﾉｽﾞﾙ圧1.0MPa_800L/min)", 12},
    };
    FloorFeed last, below;
    qint64 g = 0, p2 = 0;
    int lastRow = 0;
    for (const StandpipeCheck& c : checks) {
        g = Ceil(Friction(100, c.flow, 1) * 39);
        const qint64 h = Ceil(Friction(65, CeilInt(c.flow / 4.0L), 1) * 24);
        p2 = Ceil(Friction(65, CeilInt(c.flow / 2.0L), 1) * 7.5L);
        last = below = FloorFeed{};
        for (int j = fm1.gEt_Gkai + 3; j <= fm1.gEt_kaiSo; ++j) {
            FloorFeed feed;
            feed.floorRow = j;
            feed.valid = true;
            feed.fall = Ceil(SumHeights(fm1, fm1.gEt_Gkai + 1, j - 1) + 1);
            const auto pressureWith = [&](int size) {
                feed.size = size;
                return CalcStandpipeLoss(run, feed.fall, size, c.flow, c.hose, c.nozzle, feed.pipe) + g + h +
                       p2;
            };
            if (mainSize == 0) {
                for (int size : {100, 125, 150})
                    if ((feed.pressure = pressureWith(size)) <= 160 || size == 150) break;
            } else {
                feed.pressure = pressureWith(mainSize == 100 || mainSize == 125 ? mainSize : 150);
            }
            if (c.row == 10) {
                // The standpipe choice follows the size found, as its own box or combined with a hydrant.
                const int choice = dm.GetCellInt(grid, 9, 2);
                const int step = feed.size == 100 ? 0 : feed.size == 125 ? 1 : 2;
                if (choice >= 1 && choice <= 3) dm.SetCellCode(grid, 9, 1 + step, 2);
                if (choice >= 4 && choice <= 6) dm.SetCellCode(grid, 9, 4 + step, 2);
            }
            below = last;
            last = feed;
            lastRow = j;
            if (feed.pressure > 160) {
                booster = true;
                break;
            }
        }
        dm.SetCellText(grid, c.row, WriteStandpipeNote(fm1, c, last, run, g + h, p2), 3);
        dm.SetCellText(
            grid, c.row + 1,
            booster && fm1.gEt_Ukai > 1 ? WriteStandpipeNote(fm1, c, below, run, g + h, p2) : QString(), 3);
    }
    if (booster && lastRow > 0) {
        CalcBoosterPump(fm1, lastRow, below.pressure, g, p2, run);
    } else {
        dm.SetCellText(grid, 14, QString(), 1);
        dm.SetCellText(grid, 14, QString(), 3);
        dm.SetCellCode(grid, 12, 0, 2);
    }
}

void CalcSprinklerPump(TFm1& fm1, int) {
    TDM1& dm = *fm1.DM1;
    StringGrid& c372 = fm1.tmsC372;
    if (dm.GetCellInt(c372, 1, 2) <= 0) return;
    const bool lowest = dm.GetCellInt(c372, 3, 2) == 0;
    const qint64 Hb = Ceil(SumHeights(fm1, 1, fm1.gEt_Gkai));
    const qint64 Ha = Ceil(SumHeights(fm1, fm1.gEt_Gkai + 1, fm1.gEt_kaiSo));
    const qint64 H = lowest ? Hb + Ha : 0;
    const int Q = dm.GetCellNum(c372, 5, 1);
    QString note;
    const int head = CheckedInt32(dm.GetYotoKind() == 0 ? JuukoSprinklerHead(fm1, lowest, H, note)
                                                        : OfficeSprinklerHead(fm1, lowest, H, Q, note));
    dm.SetCellText(c372, 4, Num(head), 1);
    RegisterSpPump(fm1, Q, head, dm.GetCellInt(c372, 3, 2));
    WriteRows(dm, c372, {4, 5, 6, 7}, note, 3);
    dm.WriteTotalRow(fm1.MOGridBou, 0);
}

int CalcFoamPump(TFm1& fm1, int& flow) {
    TDM1& dm = *fm1.DM1;
    const int type = dm.GetCellInt(fm1.tmsC372, 9, 2);
    int heads = 0, wallHeads = 0;
    GetFoamDischargeHeads(fm1, type, heads, wallHeads);
    constexpr int kHeadPressure = 25, kAlarmLoss = 5, kMixerLoss = 10;
    const auto headOf = [&](qint64 real, qint64 pipe) {
        return Ceil((real + pipe + kHeadPressure + kAlarmLoss + kMixerLoss) * 1.1L);
    };
    qint64 real = 0, pipe = 0;
    flow = 0;
    switch (type) {
    case 1:
        flow = 35 * heads;
        real = 12;
        pipe = 18;
        break;
    case 2:
    case 3:
        flow = 35 * heads + 20 * wallHeads;
        real = 15;
        pipe = 15;
        break;
    case 4:
        flow = 35 * heads;
        real = SelfPropelledFoamLift(fm1);
        pipe = 20;
        break;
    case 5: {
        // The mechanical variant where it needs more head than the self-propelled one.
        const qint64 selfReal = SelfPropelledFoamLift(fm1);
        if (headOf(15, 15) > headOf(selfReal, 20)) {
            flow = 35 * heads + 20 * wallHeads;
            real = 15;
            pipe = 15;
        } else {
            flow = 35 * heads;
            real = selfReal;
            pipe = 20;
        }
        break;
    }
    default:
        return 0;
    }
    const int head = CheckedInt32(headOf(real, pipe));
    const QString note =
        QStringLiteral(" 揚程 ") + Num(head) + QStringLiteral("m") + QStringLiteral("≒( 実揚程:") +
        Num(real) + QStringLiteral("m") + QStringLiteral("＋管損:") + Num(pipe) + QStringLiteral("m") +
        QStringLiteral("《推定》") + QStringLiteral("＋ﾍｯﾄﾞ圧:") + Num(kHeadPressure) + QStringLiteral("m") +
        QStringLiteral("＋ｱﾗｰﾑ損:") + Num(kAlarmLoss) + QStringLiteral("m") + QStringLiteral("＋混合器損:") +
        Num(kMixerLoss) + QStringLiteral("m )×1.1(余裕率)");
    WriteRows(dm, fm1.tmsC372, {12, 13, 14}, note, 3);
    return head;
}
