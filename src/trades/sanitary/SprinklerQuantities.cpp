// The quantities of the sprinklers (343): the apartment house's dwelling heads, headers and resin
// branches with the 65A main, and the office-type building's heads, floor branches by head count,
// flow band and main size.
#include "trades/sanitary/Sprinkler343.h"

#include "app/TFm1.h"
#include "datamodule/JuukoTable.h"
#include "datamodule/TDM1.h"
#include "datamodule/TMyRecord.h"
#include "platform/Numbers.h"
#include "trades/sanitary/FirePumpRegistration.h"

#include <array>
#include <cmath>

namespace {

constexpr int kModule = 343;
constexpr int kPipingHeading = 10950;
constexpr int kAuxPump100 = 17970, kAuxPump200 = 17971;
constexpr int kRoofTank = 21840, kMakeUpTank = 21556;
constexpr int kResinPipe = 11281, kResinFittings = 11283;
constexpr int kSgp25 = 11953, kSgp40 = 11955, kSgp50 = 11956;
constexpr int kDwellingAlarmValve = 21811, kEndTestValve = 21821, kSprinklerInlet = 21825;
constexpr int kBrigadeInlet = 21601, kInletValveUnit = 21617;
constexpr int kAuxOutlet = 21701, kHeadDrop = 21781, kHeadGuard = 21771;
constexpr int kDrainIsolationJoint = 14661, kFireIsolationJoint = 14682;
constexpr int kFee = 15484, kBuried100 = 11879;

int Ceil32(long double x) {
    return CheckedInt32(Ceil(x));
}

// A code of 0 or less books nothing, so callers may pass an unset choice straight through.
// Quantities arrive in 64 bits and are narrowed only here.
void Add(TFm1& fm1, int code, qint64 qty) {
    if (code > 0) fm1.AddDListQty(kModule, code, CheckedInt32(qty), 0, 0);
}

// The sum of a MOGridBou column over its data rows (the last row is the total footer).
int SumBouColumn(TFm1& fm1, int col) {
    // Summed in 64 bits, so that the total is range-checked once at the end instead of wrapping on
    // the way.
    qint64 sum = 0;
    for (int r = 1; r <= fm1.MOGridBou.RowCount() - 2; ++r)
        sum += fm1.DM1->GetCellNum(fm1.MOGridBou, r, col);
    return CheckedInt32(sum);
}

bool BaseIsolated(TFm1& fm1) {
    return fm1.DM1->GetCellInt(fm1.tmsCGrid0, 19, 2) > 0;
}

int Dwellings(TFm1& fm1) {
    // The count comes from a label's text; the lower bound 0 keeps a negative number out of the
    // square root taken for the fee.
    return std::max(0, TFm1::NumTextToInt(fm1.Label_ko.Caption()));
}

// The fire main of a sprinkler system: riser and buried pipe, check valve, gate valve and
// flexible joint of one size.
struct MainSet {
    // size is the nominal bore, used as the key for AddFirePipeQty and sgpOf; the other fields are
    // material codes.
    int size = 0;
    int riser = 0, buried = 0, check = 0, gate = 0, joint = 0;
};

// The apartment house's 65A main, for both kinds of heads.
constexpr MainSet kJuukoMain{65, 11957, 11877, 14297, 14067, 14617};

// The office mains by tmsC372 row 6; the riser goes into the SGP accumulator of its size.
constexpr MainSet kOfficeMains[] = {{80, 11958, 11878, 14298, 14068, 14628},
                                    {100, 11959, 11879, 14299, 14069, 14629},
                                    {125, 11960, 11880, 14300, 14070, 14630},
                                    {150, 11961, 11881, 14301, 14071, 14631}};

} // namespace

// The count is per dwelling: 14 heads give two of 11288, and 30 heads give Ceil(30 / 9) = 4 of
// 11279. The divisor is written 9.0L because integer division would drop the remainder before
// rounding up.
SprinklerHeaders HeadersForHeads(int heads) {
    if (heads >= 1 && heads <= 4) return {11286, 1};
    if (heads >= 5 && heads <= 6) return {11287, 1};
    if (heads >= 7 && heads <= 8) return {11288, 1};
    if (heads == 9) return {11289, 1};
    if (heads >= 10 && heads <= 12) return {11290, 1};
    if (heads >= 13 && heads <= 16) return {11288, 2};
    if (heads >= 17 && heads <= 18) return {11289, 2};
    if (heads >= 19 && heads <= 24) return {11290, 2};
    return {11279, heads > 0 ? Ceil32(heads / 9.0L) : 0};
}

// The bands join without gaps for whole numbers; a flow outside 1 to 1350, zero included, takes
// the last pair.
SprinklerFlowBand FlowBandOf(int flow) {
    if (flow >= 1 && flow <= 720) return {21841, 21811};
    if (flow >= 721 && flow <= 900) return {21842, 21812};
    if (flow >= 901 && flow <= 1080) return {21843, 21813};
    if (flow >= 1081 && flow <= 1350) return {21844, 21814};
    return {21845, 21815};
}

// Leaves before the first booking when no system is chosen. Otherwise it books pump, tank and
// heads, then the branches floor by floor while adding up the storey heights, and finally the
// mains that depend on the total height.
bool CalcJuukoSprinklerQuantities(TFm1& fm1) {
    TDM1& dm = *fm1.DM1;
    const StringGrid& c372 = fm1.tmsC372;
    const StringGrid& bou = fm1.MOGridBou;
    const int s = dm.GetCellInt(c372, 1, 2);
    if (s <= 0) return false;
    // The choice counts from 0, so r is the choice plus one and at least 1; the divisions by r
    // below rely on that.
    const int r = std::max(1, dm.GetCellInt(c372, 2, 2) + 1);
    const long double L = fm1.gEt_ChoHen, W = fm1.gEt_TanHen;
    const long double k = r == 1 ? 0.65L : r == 2 ? 0.75L : 0.85L;
    // The cross run is rounded up before it is added: L = 45, W = 12 and r = 1 give 29.25 + 7 =
    // 36.25, hence 37.
    const int Lh = Ceil32(L * k + Ceil(W * 0.55L));

    Add(fm1, dm.GetCellInt(c372, 7, 2), 1);
    const bool roof = dm.GetCellInt(c372, 3, 2) == 1;
    Add(fm1, dm.GetCellInt(c372, 3, 2) == 0 ? kAuxPump200 : kAuxPump100, 1);
    if (roof) Add(fm1, kRoofTank, 1);

    const int G = SumBouColumn(fm1, 3), K = SumBouColumn(fm1, 4);
    const int head72 = s == 1 ? 21751 : 21753, head96 = s == 1 ? 21752 : 21754;
    if (G >= 1) Add(fm1, head72, G);
    if (K >= 1) Add(fm1, head96, K);
    if (G + K >= 1) Add(fm1, kHeadGuard, qint64(G) + K);

    // Small-area and ordinary heads hang on the same 65A main.
    const MainSet& main = kJuukoMain;
    long double Hs = 0;
    for (int i = 1; i <= bou.RowCount() - 2; ++i) {
        // Rows start at the lowest basement floor, so the 11th storey above ground is row gEt_Gkai
        // + 11, which is row 12 with one basement floor. Lower floors get no branch piping here.
        if (i >= fm1.gEt_Gkai + 11) {
            // JuA is shared by the whole form, so it has to be rebuilt for floor i before the type
            // records are read below.
            dm.BuildJuukoTable(i, 0);
            TRoomTotals totals;
            dm.CollectRoomTypeTotals(totals, i);
            const int c3 = dm.GetCellNum(bou, i, 3), c4 = dm.GetCellNum(bou, i, 4);
            // S1 gathers the branch length over all dwellings and S2 their number; A below is the
            // rounded-up mean. Two dwellings with xmT + ymT = 15 add 13 and three with 20 add 26,
            // so A = Ceil(39 / 5) = 8.
            qint64 S1 = 0, S2 = 0;
            for (int t = 1; t <= 6 && t < int(totals.size()); ++t) {
                if (totals[size_t(t)][0] < 1 || t > int(fm1.JuA.size())) continue;
                // Types 1 to 6 correspond to room columns 25 down to 20.
                const int n = dm.CountKaiRooms(i, 26 - t);
                const TJuukoRec& type = fm1.JuA[size_t(t - 1)];
                S1 += Ceil((static_cast<long double>(type.xmT) + type.ymT) * 0.42L * n);
                S2 += n;
                std::array<int, 11> heads{};
                const SprinklerHeaders headers = HeadersForHeads(dm.CountJuukoHeads(t - 1, heads));
                Add(fm1, headers.code, qint64(headers.perDwelling) * n);
                Add(fm1, kDwellingAlarmValve, n);
            }
            // A floor without dwellings of the six types has no run per head: its heads get no
            // resin branches, rather than a run divided by zero dwellings.
            const qint64 A = S2 > 0 ? Ceil(static_cast<long double>(S1) / S2) : 0;
            Add(fm1, kResinPipe, (qint64(c3) + c4) * A);
            Add(fm1, kResinFittings, 1);
            Add(fm1, kSgp40, (Ceil(L * 0.38L / r) + 4) * A);
            const int riser = Ceil32(L * 0.5L / r);
            Add(fm1, main.riser, riser);
            // A main length is both booked as material and registered by size; the last argument
            // is 0 for risers and 1 for buried pipe.
            AddFirePipeQty(fm1, kModule, main.size, riser, 0);
        }
        // Stands outside the floor test because the riser also passes the floors that get no
        // branches.
        Hs += dm.GetKaiHeight(i);
    }

    Add(fm1, kPipingHeading, 1);
    // Rounded up per riser and multiplied afterwards: Hs = 43 and r = 2 give 52 each, 104 in all,
    // while the 50A pipe takes Ceil(86) = 86.
    const int R = Ceil32(Hs * 1.2L);
    Add(fm1, main.riser, qint64(R) * r);
    AddFirePipeQty(fm1, kModule, main.size, CheckedInt32(qint64(R) * r), 0);
    Add(fm1, kSgp50, Ceil(r * Hs));
    Add(fm1, main.riser, Lh);
    AddFirePipeQty(fm1, kModule, main.size, Lh, 0);
    const int buried = Ceil32(L * 0.6L);
    Add(fm1, main.buried, buried);
    AddFirePipeQty(fm1, kModule, main.size, buried, 1);
    Add(fm1, main.buried, Ceil(L * 0.35L));
    Add(fm1, kSprinklerInlet, 1);
    Add(fm1, main.check, 2);
    Add(fm1, main.gate, 2);
    Add(fm1, main.joint, 2);
    Add(fm1, kInletValveUnit, 1);
    if (BaseIsolated(fm1)) {
        Add(fm1, kFireIsolationJoint, 1);
        Add(fm1, kDrainIsolationJoint, r);
    }
    // The fee grows with the square root of the dwellings: 50 dwellings give Ceil(7.07) = 8, none
    // give 0.
    Add(fm1, kFee, Ceil(std::sqrt(static_cast<long double>(Dwellings(fm1)))));
    return true;
}

// Pipe lengths by size are collected in sgp across the floors and the main, then booked together
// at the end, so every addition through sgpOf has to come before that last loop.
bool CalcSprinklerQuantities(TFm1& fm1) {
    TDM1& dm = *fm1.DM1;
    const StringGrid& c372 = fm1.tmsC372;
    const StringGrid& bou = fm1.MOGridBou;
    const int s = dm.GetCellInt(c372, 1, 2);
    if (s <= 0) return true;
    const int p = std::max(1, dm.GetCellInt(c372, 2, 2) + 1);
    const bool roof = dm.GetCellInt(c372, 3, 2) == 1;
    const int head = dm.GetCellNum(c372, 4, 1);
    const int Q = dm.GetCellNum(c372, 5, 1);
    const int m = dm.GetCellInt(c372, 6, 2);
    const long double L = fm1.gEt_ChoHen, W = fm1.gEt_TanHen;
    // SGP 25 .. 150, codes 11953 .. 11961.
    std::array<qint64, 9> sgp{};
    // size must be one of the nine listed, since a miss would index past the array. The position
    // also gives the code: 80 is at index 5, and 11953 + 5 = 11958, the riser code of the 80A
    // main.
    auto sgpOf = [&](int size) -> qint64& {
        constexpr int kSizes[] = {25, 32, 40, 50, 65, 80, 100, 125, 150};
        return sgp[size_t(std::find(std::begin(kSizes), std::end(kSizes), size) - std::begin(kSizes))];
    };

    Add(fm1, dm.GetCellInt(c372, 7, 2), 1);
    Add(fm1, head <= 100 ? kAuxPump100 : kAuxPump200, 1);
    Add(fm1, kMakeUpTank, 1);
    const SprinklerFlowBand band = FlowBandOf(Q);
    Add(fm1, band.tank, 1);
    // The roof variant takes a second tank of the same flow band.
    if (roof) Add(fm1, band.tank, 1);
    if (const int G = SumBouColumn(fm1, 3); G > 0) {
        Add(fm1, 21753, G);
        Add(fm1, kHeadDrop, G);
    }
    if (const int K = SumBouColumn(fm1, 4); K > 0) Add(fm1, kAuxOutlet, K);
    if (const int V = SumBouColumn(fm1, 5); V > 0) Add(fm1, band.alarmValve, V);
    Add(fm1, kBrigadeInlet, p);
    Add(fm1, kInletValveUnit, p);
    Add(fm1, kPipingHeading, 1);

    qint64 B = 0;
    int first = 0;
    bool tall = false;
    for (int i = 1; i <= bou.RowCount() - 2; ++i) {
        // Once the floor below exceeds 33 in column 10, tall stays set, and this floor and all
        // above it are piped even below the 11th storey. The test must run before the continue, or
        // lower floors would never set it.
        if (i > 1 && dm.GetCellNum(bou, i - 1, 10) > 33) tall = true;
        if (i < fm1.gEt_Gkai + 11 && !tall) continue;
        const long double a = dm.GetKaiArea(i);
        B += Ceil(dm.GetKaiPerimeter(i) * 0.37L);
        // Sizes 25 to 50 apply to each floor with heads; the larger ones depend on w: up to 12
        // heads 65 and 80, 13 to 20 only 80, from 21 only 100. With a = 510 and w = 15 the floor
        // adds 164, 16, 41, 46 and, for size 80, 5.
        if (const int w = dm.GetCellNum(bou, i, 3); w > 0) {
            sgpOf(25) += Ceil(a * 0.32L);
            sgpOf(32) += Ceil(a * 0.03L);
            sgpOf(40) += Ceil(a * 0.08L);
            sgpOf(50) += Ceil(a * 0.09L);
            if (w < 13) sgpOf(65) += Ceil(a * 0.02L);
            if (w < 21) sgpOf(80) += Ceil(a * 0.008L);
            if (w > 20) sgpOf(100) += Ceil(a * 0.048L);
        }
        // Keeps the lowest piped floor, 0 meaning none. With one basement floor, 14 above ground
        // and first = 12, the end-test valves cover 14 + 1 - 12 + 1 = 4 floors.
        if (first == 0) first = i;
    }

    int floors = 0;
    qint64 R = 0, o = 0;
    // With the roof variant the riser is measured from the first piped floor and the horizontal
    // run o is booked as buried pipe; otherwise it starts at row 1, the horizontal run joins R and
    // o stays 0.
    if (roof) {
        R = dm.CalcRiserLength(first, floors, 92);
        o = Ceil(L * 0.75L + W * 0.3L);
    } else {
        R = dm.CalcRiserLength(1, floors, 92) + Ceil(L * 0.85L + W * 0.3L);
    }
    // A building with no floor that needs the branch piping has no floor to test at the end of
    // its systems.
    if (first > 0) Add(fm1, kEndTestValve, qint64(p) * (fm1.gEt_Ukai + fm1.gEt_Gkai - first + 1));
    Add(fm1, kSgp50, p * R);
    const bool isolated = BaseIsolated(fm1);
    if (isolated) Add(fm1, kDrainIsolationJoint, p);
    Add(fm1, kSgp40, B);
    // A choice outside the table books no main, and R then counts only towards the 50A pipe.
    if (m >= 0 && m < int(std::size(kOfficeMains))) {
        const MainSet& main = kOfficeMains[m];
        sgpOf(main.size) += R;
        Add(fm1, main.buried, o);
        AddFirePipeQty(fm1, kModule, main.size, CheckedInt32(o), 1);
        Add(fm1, main.check, 1);
        Add(fm1, main.gate, 1);
        Add(fm1, main.joint, 1);
    }
    Add(fm1, kBuried100, p * Ceil(L * 0.85L + W * 0.35L));
    if (isolated) Add(fm1, kFireIsolationJoint, p);
    // Relies on the nine codes being consecutive and in the order of kSizes.
    for (size_t k = 0; k < sgp.size(); ++k)
        Add(fm1, kSgp25 + int(k), sgp[k]);
    return true;
}
