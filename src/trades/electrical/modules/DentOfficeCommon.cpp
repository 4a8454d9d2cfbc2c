// The common areas of the office part of 541, one floor at a time: the lighting circuits of the
// common spaces, toilets and kitchenettes, exit signs, guide and emergency lights (MOGrid53), the
// outdoor lights, and the staircase circuits. Everything goes after the common-part sub-heading.
//
// Run lengths of the common spaces (ours to choose within the given codes and rules):
// - a space of area A with n fixtures is d long (its length from the floor geometry by the column
//   header; the toilet column, and a space the geometry does not size, square: √A); its fixtures
//   stand in rows of the program's grouping by the aspect 1.7, and the switched run through them is
//   Ceil(rows + d) × fixtures per row of VVF 1.6-2C, as in the rented rooms;
// - one circuit per started 50 m² (at least one), each with its home run Ceil(F × 0.66) of VVF
//   2.0-3C and remote-control signal line Ceil(F × 0.5), F being the floor's length;
// - conduit as in the rented rooms: the drops Ceil(circuits × height) + Ceil(ceiling height)
//   (ceiling height for concealed wiring, storey height for exposed), plus Ceil(per row × d) along
//   the rows for every method but the ceiling run;
// - exit signs, guide lights and emergency lights: one circuit per kind and floor, the run
//   Ceil(F + rows) × per row laid per fixture, the same run in conduit where conduit is laid;
// - toilets and kitchenettes: one outlet circuit for the toilets' five outlets and one per
//   kitchenette, laid as the rented rooms' wall outlets.
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"
#include "trades/electrical/modules/DentOffice.h"
#include "trades/electrical/modules/DentDwelling.h"

#include <algorithm>
#include <cmath>

using namespace dentoffice;
using dent::CeilMetres;

namespace {

// The fixture columns of MOGrid53's office layout.
constexpr int kSpaceCols[] = {2, 5, 8, 11, 14};
constexpr int kToiletCol = 17;
constexpr int kSignCols[] = {19, 21, 23};
constexpr int kPoleCol = 25;
constexpr int kGardenCol = 27;
constexpr int kWallLightCol = 29;

struct Circuit {
    int fixtures = 0;
    int rows = 0;
    int perRow = 0;
    int circuits = 0;
    qint64 run = 0;      // the switched run [m]
    qint64 alongRun = 0; // conduit along the fixtures [m]
};

bool Exposed(const OfficeRun& run) {
    return run.method >= 2;
}

// The fixture count of a fixture column, 0 when the fixture cell is empty.
int FixtureCount(const OfficeRun& run, int col) {
    const StringGrid& g = run.fm1.MOGrid53;
    if (g.Cells(col, run.row).trimmed().isEmpty()) return 0;
    return std::max(0, run.dm1.GetCellNum(g, run.row, col + 1));
}

void AddConduit(OfficeRun& run, const Circuit& c) {
    const int C = run.commonSerial;
    const long double drop = Exposed(run) ? run.storey : run.ceiling;
    const qint64 drops = CeilMetres(c.circuits * drop) + CeilMetres(run.ceiling);
    const qint64 along = run.method == 0 ? 0 : c.alongRun;
    AddQty(run, Exposed(run) ? run.codes.gp22 : run.codes.pf22, along + drops, C);
}

// What every lit space from the parking column to the emergency lights has besides its switched
// run: home runs and signal lines per circuit, the fixture boxes and the remote-control switches.
void AddCircuitParts(OfficeRun& run, const Circuit& c) {
    const int C = run.commonSerial;
    const int F = run.floorLength;
    AddQty(run, run.codes.vvf20x3, CeilMetres(F * 0.66L) * c.circuits, C);
    AddQty(run, 33941, CeilMetres(F * 0.5L) * c.circuits, C);
    AddQty(run, run.codes.box102, c.fixtures, C);
    if (Exposed(run)) AddQty(run, 31712, c.fixtures, C);
    AddSwitches(run, c.circuits, 1, Exposed(run), C);
}

// A lit common space of area A with n fixtures, d long.
Circuit SpaceCircuit(int n, int area, long double d) {
    Circuit c;
    c.fixtures = n;
    c.rows = TDM1::SplitIntoGroups(n, 1.7, c.perRow);
    c.run = CeilMetres(c.rows + d) * c.perRow;
    c.alongRun = CeilMetres(c.perRow * d);
    c.circuits = std::max(1, CeilInt(area / 50.0L));
    return c;
}

void AddSpace(OfficeRun& run, int col) {
    const StringGrid& g = run.fm1.MOGrid53;
    const int n = FixtureCount(run, col);
    const int area = run.dm1.GetCellNum(g, run.row, col - 1);
    if (n <= 0 || area <= 0) return;
    double height = 0, length = 0;
    int unitArea = 0, units = 0;
    run.dm1.GetAreaDimensions(0, run.row, g.Cells(col - 1, 0), height, length, unitArea, units);
    const long double d = length > 0 ? length : std::sqrt((long double)area);
    const Circuit c = SpaceCircuit(n, area, d);
    const int C = run.commonSerial;
    AddQty(run, 32101, c.run, C);
    AddConduit(run, c);
    // One waterproof outlet in each space, on a box of the wiring's kind.
    AddQty(run, 35184, 1, C);
    AddQty(run, Exposed(run) ? 31712 : run.codes.box102, 1, C);
    if (col >= 5) AddCircuitParts(run, c);
}

// Toilets and kitchenettes: their lighting, the kitchenettes' 200 V outlets, five outlets of the
// toilets, two switches, and the toilets' motion sensors.
void AddToilets(OfficeRun& run) {
    const StringGrid& g = run.fm1.MOGrid53;
    const int n = FixtureCount(run, kToiletCol);
    const int area = run.dm1.GetCellNum(g, run.row, kToiletCol - 1);
    if (n <= 0 || area <= 0) return;
    const int C = run.commonSerial;
    const Circuit c = SpaceCircuit(n, area, std::sqrt((long double)area));
    AddQty(run, 32101, c.run, C);
    AddConduit(run, c);
    AddCircuitParts(run, c);

    double height = 0, length = 0;
    int unitArea = 0, kitchenettes = 0;
    run.dm1.GetAreaDimensions(0, run.row, QStringLiteral("湯沸"), height, length, unitArea, kitchenettes);
    kitchenettes = std::max(0, kitchenettes);
    const qint64 outlets = 2 * qint64(kitchenettes) + 5;
    AddQty(run, 35179, 2 * qint64(kitchenettes), C);
    AddQty(run, 35174, 5, C);
    AddQty(run, 35091, 2, C);
    AddQty(run, Exposed(run) ? 31722 : 31731, 2, C);
    const qint64 circuits = 1 + qint64(kitchenettes);
    const long double s = run.storey, t = run.ceiling;
    AddQty(run, run.codes.vvf20x3,
           CeilMetres(run.floorLength * 0.65L * circuits + circuits * s + 2 * circuits), C);
    AddQty(run, run.codes.box102, outlets, C);
    if (Exposed(run)) {
        AddQty(run, 31712, outlets, C);
        AddQty(run, run.codes.gp22, CeilMetres(circuits * s), C);
    } else {
        AddQty(run, run.codes.pf22, CeilMetres(circuits * t), C);
    }

    const int groups = run.dm1.GetCellNum(run.fm1.MOGrid1, run.row, run.fm1.ggWCn);
    int parents = 0, children = 0;
    CalcOfficeToiletCircuits(run.fm1, run.row, groups > 0 ? 1 : 0, parents, children);
    AddQty(run, 35201, parents, C);
    AddQty(run, 35202, children, C);
}

// Exit signs, guide lights or emergency lights of the floor: one circuit along the floor.
void AddSigns(OfficeRun& run, int col) {
    const int n = FixtureCount(run, col);
    if (n <= 0) return;
    Circuit c;
    c.fixtures = n;
    c.circuits = 1;
    c.rows = TDM1::SplitIntoGroups(n, 1.7, c.perRow);
    c.run = CeilMetres((long double)run.floorLength + c.rows) * c.perRow;
    c.alongRun = c.run;
    AddQty(run, 32101, c.run * n, run.commonSerial);
    AddConduit(run, c);
    AddCircuitParts(run, c);
}

// Pole lights round the site, garden lights round the building, wall lights on it.
void AddOutdoor(OfficeRun& run) {
    TFm1& f = run.fm1;
    const int C = run.commonSerial;
    const long double F = run.floorLength;
    if (const int n = FixtureCount(run, kPoleCol); n > 0) {
        const long double q = f.gEt_SikiMen > 0 ? std::sqrt(f.gEt_SikiMen * 1.7L) : 0;
        const long double p = q > 0 ? f.gEt_SikiMen / q : 0;
        const qint64 L = CeilMetres((q + p) * 2 * 0.88L + F * 0.66L);
        const qint64 s = CeilMetres(L * 0.85L);
        const qint64 e = CeilMetres(s * 0.85L);
        AddQty(run, 32204, L, C);
        AddQty(run, 31243, s, C);
        AddQty(run, 30790, e, C);
        AddQty(run, 35591, CeilMetres(e * 1.05L), C);
        AddQty(run, 30721, n, C);
    }
    if (FixtureCount(run, kGardenCol) > 0) {
        const qint64 q = CeilMetres(f.gEt_ChoHen * 1.2L), p = CeilMetres(f.gEt_TanHen * 1.2L);
        const qint64 L = CeilMetres((q + p) * 2 + F * 0.66L);
        const qint64 s = CeilMetres(L * 0.85L);
        AddQty(run, 32203, L, C);
        AddQty(run, 31241, s, C);
        AddQty(run, 30790, CeilMetres(s * 0.85L), C);
    }
    if (const int n = FixtureCount(run, kWallLightCol); n > 0) {
        const qint64 L = CeilMetres((qint64(f.gEt_ChoHen) + f.gEt_TanHen) * 2 * 0.7L + F * 0.66L);
        AddQty(run, run.codes.vvf20x3, L, C);
        AddQty(run, run.codes.pf22, CeilMetres(L * 0.85L), C);
        AddQty(run, run.codes.box102, n, C);
    }
}

// The lighting circuit of the floor's inner and of its outer staircases; the lowest floor adds
// the run along the floor to them. Outer staircases are always in exposed steel conduit.
void AddStairs(OfficeRun& run) {
    TFm1& f = run.fm1;
    const int C = run.commonSerial;
    const qint64 rise = CeilMetres(run.storey * 2);
    const qint64 along = run.row == 1 ? CeilMetres(run.floorLength * 0.66L) : 0;
    const qint64 conduit = CeilMetres(rise * 0.9L) + along;
    const int inner = run.dm1.GetCellNum(f.MOGrid1, run.row, f.ggKdm);
    const int outer = run.dm1.GetCellNum(f.MOGrid1, run.row, f.ggKds);
    for (const bool outdoor : {false, true}) {
        if ((outdoor ? outer : inner) <= 0) continue;
        AddQty(run, run.codes.vvf20x2, rise + along, C);
        if (outdoor || Exposed(run)) {
            AddQty(run, run.codes.gp22, conduit, C);
            AddQty(run, 31712, 1, C);
        } else {
            AddQty(run, run.codes.pf22, conduit, C);
            AddQty(run, run.codes.box102, 2, C);
        }
    }
}

} // namespace

namespace dentoffice {

void AddCommonCircuits(OfficeRun& run) {
    for (const int col : kSpaceCols)
        AddSpace(run, col);
    AddToilets(run);
    for (const int col : kSignCols)
        AddSigns(run, col);
    AddOutdoor(run);
    AddStairs(run);
}

} // namespace dentoffice
