// The quantities of the indoor drainage and vent (332) of an office.
#include "trades/sanitary/Haisui332.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "datamodule/TMyRecord.h"
#include "platform/Numbers.h"
#include "trades/sanitary/WaterSupplyCalcs.h"

#include <array>
#include <cmath>

using namespace haisui;

namespace {

// Drain pipe codes by nominal size (rows) and material (columns: DVLP, FDP, DNTA, CIP, VP, SGP, HIVP).
struct PipeRow {
    int size;
    std::array<int, 7> codes;
};
// Neighbouring sizes may share a code, as 75 and 80 do. From 100 to 125 the code rises by exactly
// one for each material, and the rain-water pipe below relies on that step.
constexpr PipeRow kPipes[] = {
    {40, {11685, 12355, 11715, 12626, 12225, 11955, 12495}},
    {50, {11686, 12356, 11716, 12626, 12226, 11956, 12496}},
    {65, {11687, 12357, 11717, 12628, 12227, 11957, 12497}},
    {75, {11688, 12358, 11718, 12628, 12228, 11958, 12498}},
    {80, {11688, 12358, 11718, 12628, 12228, 11958, 12498}},
    {100, {11689, 12359, 11719, 12629, 12229, 11959, 12499}},
    {125, {11690, 12360, 11720, 12630, 12230, 11960, 12500}},
    {150, {11691, 12361, 11721, 12631, 12231, 11961, 12501}},
    {200, {11692, 12361, 11722, 12632, 12232, 11962, 12501}},
    {250, {11692, 12361, 11723, 12633, 12233, 11962, 12501}},
    {300, {11692, 12361, 11724, 12633, 12234, 11962, 12501}},
};
constexpr int kVP = 4;

// The pipe code of a size and material; 0 (nothing booked) for a size or material not listed.
int PipeCode(int size, int material) {
    // The office passes -1 for a stack material outside its four choices, which ends here as code
    // 0.
    if (material < 0 || material > 6) return 0;
    for (const PipeRow& r : kPipes)
        if (r.size == size) return r.codes[size_t(material)];
    return 0;
}

// Roof joints of the stacks by size and region (0, 1, 2).
int RoofJoint(int size, int region) {
    constexpr int k100[] = {12746, 12745, 12744}, k125[] = {12748, 12748, 12747};
    if (region < 0 || region > 2) return 0;
    // SizeStacks yields only 100 or 125, so the final 0 is for other callers' sizes.
    return size == 100 ? k100[region] : size == 125 ? k125[region] : 0;
}

int Ceil32(long double x) {
    return CheckedInt32(Ceil(x));
}

// A column number of 0 or less is not read from the grid and counts 0.
int CellNum(const TFm1& fm1, int col, int row) {
    return col > 0 ? RoundInt(TDM1::TextToValue(fm1.MOGrid1.Cells(col, row))) : 0;
}

// One stack group: load P over s stacks is 125 mm (insulation 14720) above 450 a stack, else 100 mm
// (14719).
struct StackSize {
    int size, insulation;
};
StackSize SizeStacks(long double P, int s) {
    // A load of 1000 over two stacks is 500 each and gives 125 mm, over three it is about 333 and
    // gives 100 mm; exactly 450 stays at 100 mm. The floor of 1 keeps a stack count of zero from
    // dividing.
    return P / std::max(1, s) > 450 ? StackSize{125, 14720} : StackSize{100, 14719};
}

// Quantities booked after sub-headings: (code, quantity, sub-heading).
struct Booking {
    int code, qty, afterCode;
};
// The sub-heading decides which entry of a code receives the quantity, since one code can stand
// under several: 12228 takes R1 under sewage and R2 under the vents.
void Book(TFm1& fm1, std::initializer_list<Booking> bookings) {
    for (const Booking& b : bookings)
        Add332(fm1, b.code, b.qty, b.afterCode);
}

// Books the drains and vents of floor f and adds its fixture loads to S and M, which the caller
// carries from floor to floor and later uses to size the stacks.
void AddFloorDrains(TFm1& fm1, const HaisuiChoices& c, int f, long double& S, long double& M) {
    TDM1& dm = *fm1.DM1;
    const int n = CellNum(fm1, fm1.ggWCn, f), k = CellNum(fm1, fm1.ggPot, f);
    // T divides the fixture sums below, so it is held to at least 1.
    const int T = std::max(1, dm.GetKaiToiletCount(f, false));
    TMyRecord rec;
    ReadKaiKiguCounts(fm1, f, rec, false);
    const long double F1 = rec.I1, M1 = rec.I2, U = rec.I3, F2 = rec.I4, M2 = rec.I5, x = rec.I9;
    // K and N act as floor areas per toilet room, with 2.8 or 1.7 for each fixture.
    const int K = Ceil32((F1 * 2.8L + F2 * 1.7L + x * 1.7L) / T);
    const int N = Ceil32((M1 * 2.8L + M2 * 1.7L + U * 1.7L) / T);
    // The two roots are the sides of a rectangle of about that area, because 1.9 × 0.53 is close
    // to 1, with the long side about 1.9 times the short one. K = 20 gives 7 and 4 after rounding
    // up.
    const int a1 = Ceil32(std::sqrt(K * 1.9L)), a2 = Ceil32(std::sqrt(K * 0.53L));
    const int b1 = Ceil32(std::sqrt(N * 1.9L)), b2 = Ceil32(std::sqrt(N * 0.53L));
    // R1 runs along the short sides and R2 along the long ones. The division is done in floating
    // point so that a half is rounded up, not lost: a2 = 4, b2 = 3 and n = 1 give 6.5, booked as
    // 7.
    const int R1 = Ceil32((a2 + b2 + 6) * static_cast<long double>(n) / 2);
    const int R2 = Ceil32((a1 + b1 + 6) * static_cast<long double>(n) / 2);

    int first = 0, second = 0, third = 0, fourth = 0;
    // With gEt_Gkai at 1, floor 3 is the first whose sums count.
    dm.SumKaiFixtures(f, first, second, third, fourth);
    // Only the floors from the second storey above ground up load the stacks.
    if (f - fm1.gEt_Gkai >= 2) {
        S += first + second;
        M += third + fourth;
    }

    // These lengths take the fixtures of the whole floor, not the share of one toilet room as K
    // and N do.
    const int basins = Ceil32((F2 + M2) * 1.7L), urinals = Ceil32(U * 1.7L), derived = Ceil32(x * 1.7L);
    const int wcs = Ceil32((F1 + M1) * 2.8L);
    const int k2 = CheckedInt32(2 * qint64(k)), k5 = CheckedInt32(5 * qint64(k));
    // Separate drainage needs two sets of pipes, so R1 and R2 are booked under sewage and again
    // under miscellaneous, each with vents of its own. Combined drainage books them once, and its
    // k5 run takes 12229 in place of 12228.
    if (c.separate) {
        Show332(fm1, kSewage);
        Book(fm1, {{12226, urinals, kSewage},
                   {12228, wcs, kSewage},
                   {12228, R1, kSewage},
                   {12229, R2, kSewage},
                   {12713, n, kSewage},
                   {12714, n, kSewage},
                   {12227, R1, kVents},
                   {12228, R2, kVents}});
        Show332(fm1, kMisc);
        Book(fm1, {{12225, basins, kMisc},
                   {12227, derived, kMisc},
                   {12227, R1, kMisc},
                   {12228, R2, kMisc},
                   {12712, n, kMisc},
                   {12713, n, kMisc},
                   {12226, k2, kMisc},
                   {12228, k5, kMisc},
                   {12713, k, kMisc},
                   {12226, R1, kVents},
                   {12227, R2, kVents}});
    } else {
        Book(fm1, {{12225, basins, kIndoor},
                   {12226, urinals, kIndoor},
                   {12227, derived, kIndoor},
                   {12228, wcs, kIndoor},
                   {12228, R1, kIndoor},
                   {12229, R2, kIndoor},
                   {12713, n, kIndoor},
                   {12714, n, kIndoor},
                   {12226, k2, kIndoor},
                   {12229, k5, kIndoor},
                   {12713, k, kIndoor},
                   {12227, R1, kVents},
                   {12228, R2, kVents}});
    }
    Add332(fm1, 12227, k5, kVents);
}

// One stack group of s stacks: the stacks, their horizontal part one size up, the vent stacks and the
// roof joints. Returns the group's insulation code.
int AddStackGroup(TFm1& fm1, long double P, int s, int material, int region, int stackHeading,
                  int horizontal) {
    // The size chosen from the load drives the rest of the group. Adding 25 turns 100 into 125 and
    // 125 into 150, both of which are rows of kPipes.
    const StackSize z = SizeStacks(P, s);
    const int H = Ceil32(static_cast<long double>(fm1.gEt_Noki) * s);
    const int W = Ceil32(static_cast<long double>(fm1.gEt_TanHen) * s);
    Add332(fm1, PipeCode(z.size, material), H, stackHeading);
    Add332(fm1, PipeCode(z.size + 25, material), W, horizontal);
    Show332(fm1, kVents);
    // The vent stacks repeat the pipe and length of the drain stacks; only the sub-heading keeps
    // the two entries apart.
    Add332(fm1, PipeCode(z.size, material), H, kVents);
    Add332(fm1, RoofJoint(z.size, region), s);
    return z.insulation;
}

} // namespace

bool CalcHaisuiOfficeQtys(TFm1& fm1) {
    const TDM1& dm = *fm1.DM1;
    const HaisuiChoices c = ReadHaisuiChoices(fm1);
    AddDrainPumps(fm1, c, 1);

    long double S = 0, M = 0;
    // The floors must all be walked before the stacks are booked, because the stack size depends
    // on the totals in S and M.
    for (int f = 1; f <= fm1.MOGrid33.RowCount() - 1; ++f)
        AddFloorDrains(fm1, c, f, S, M);

    const int region = dm.GetCellInt(fm1.tmsCGrid0, 4, 2);
    // Choices 0 to 3 match the first four columns of kPipes; -1 leaves the stack pipes without a
    // code.
    const int material = c.material >= 0 && c.material <= 3 ? c.material : -1;
    int insulation = 0;
    if (c.separate) {
        Show332(fm1, kSewageStacks);
        Show332(fm1, kSewage);
        insulation = AddStackGroup(fm1, S, c.nS, material, region, kSewageStacks, kSewage);
        Show332(fm1, kMiscStacks);
        Show332(fm1, kMisc);
        insulation = AddStackGroup(fm1, M, c.nM, material, region, kMiscStacks, kMisc);
    } else {
        Show332(fm1, kStacks);
        insulation = AddStackGroup(fm1, S + M, c.nC, material, region, kStacks, kIndoor);
    }

    const int H = fm1.gEt_Noki;
    // Z gathers the length to be insulated: the drain stacks here, the rain-water pipes further
    // down. The vent stacks are left out.
    qint64 Z = qint64(H) * (c.separate ? qint64(c.nS) + c.nM : c.nC);
    const int r = dm.GetCellInt(fm1.tmsC352, 8, 2);
    if (r > 0 && r <= 3) {
        Show332(fm1, kRain);
        // One rain-water pipe serves each started 100 units of area, with the long side cut to
        // 0.9. Sides of 45 and 15 give 41 × 15 / 100 = 6.15, so 7 pipes.
        const int q =
            Ceil32(Ceil(fm1.gEt_ChoHen * 0.9L) * static_cast<long double>(Ceil(fm1.gEt_TanHen)) / 100);
        // The rain-water pipe: DVLP, VP or SGP of size 100, its horizontal part one size up.
        const int material = r == 1 ? 0 : r == 2 ? kVP : 5;
        const int p = PipeCode(100, material);
        Add332(fm1, p, CheckedInt32(qint64(H) * q), kRain);
        // Each pipe's horizontal part is half the shortened long side: 41 gives 21, times 7 pipes
        // is 147. The next code is the same material in size 125.
        Add332(fm1, p + 1, CheckedInt32(Ceil(Ceil(fm1.gEt_ChoHen * 0.9L) * 0.5L) * q), kRain);
        Z += qint64(H) * q;
    }
    if (dm.GetCellInt(fm1.tmsCGrid0, 19, 2) > 0) Add332(fm1, 14663, c.separate ? c.nS + c.nM : c.nC);
    // A blank line among the drain fittings.
    const int cleanout = Serial332(fm1, 12711);
    // The blank line is placed by serial, two below that of 12711, and is skipped when that entry
    // has no positive serial.
    if (cleanout > 0) fm1.SetDListQty(332, 10989, 1, cleanout - 2, 0, QString());

    const int z = CheckedInt32(Z);
    if (c.insulation == 0 || c.insulation == 1) Add332(fm1, insulation, z);
    // Choice 0 books both layers, 1 the insulation alone and 2 the sound sheet alone. The sheet
    // code lies 27 below the insulation code: 14719 gives 14692 and 14720 gives 14693.
    if (c.insulation == 0 || c.insulation == 2) Add332(fm1, insulation - 27, z);
    return true;
}
