// The duct quantities of an office's work item 463.
#include "trades/hvac/Uchi463Ducts.h"

#include "app/TFm1.h"
#include "platform/Numbers.h"
#include "trades/hvac/Uchi463OfficePipes.h"

#include <cmath>

namespace {

constexpr int kItem = 463;

// The floor factor of the outside-air units' supply main: 0 leaves only the branch terms.
constexpr long double kOutsideAirMainFactor = 0.0L;

void Grow(OfficePipeRun& run, DuctFigure figure, int row, qint64 add) {
    int& field = run.PipsTable[row].ducts[figure];
    field = CheckedInt32(qint64(field) + add);
}

// The supply-main term of the outside-air units for a floor: Ceil(k × Sqrt(area × F)).
qint64 MainRun(long double k, int area) {
    const long double x = std::max(0, area) * kOutsideAirMainFactor;
    return Ceil(k * std::sqrt(x));
}

// The supply-main term of an outside-air figure.
enum MainTerm { NoMain, Main65, Main72, Main40 };

// One figure of an outside-air unit: (main + sides × s) × n on duct size row `row`, or
// pieces × n for the dampers and boxes.
struct OutsideAirFigure {
    DuctFigure figure;
    int row;
    MainTerm main;
    int sides;
    int pieces;
};

struct OutsideAirUnit {
    int codes[2];
    OutsideAirFigure figures[8];
};

constexpr OutsideAirUnit kOutsideAirUnits[] = {
    {{23181, 23181},
     {{DuctSpiralLength, 2, Main65, 2, 0},
      {DuctSpiralLength, 1, Main40, 2, 0},
      {DuctInsulatedLength, 2, Main65, 1, 0},
      {DuctVC, 2, NoMain, 0, 2},
      {DuctVD, 1, NoMain, 0, 1},
      {DuctFD, 2, NoMain, 0, 1},
      {DuctE2, 1, NoMain, 0, 2},
      {DuctHS, 1, NoMain, 0, 2}}},
    {{23183, 23185},
     {{DuctSpiralLength, 3, Main65, 2, 0},
      {DuctSpiralLength, 2, Main40, 2, 0},
      {DuctInsulatedLength, 3, Main65, 1, 0},
      {DuctVC, 3, NoMain, 0, 2},
      {DuctVD, 2, NoMain, 0, 1},
      {DuctFD, 3, NoMain, 0, 1},
      {DuctE2, 2, NoMain, 0, 2},
      {DuctHS, 2, NoMain, 0, 2}}},
    {{23201, 23215},
     {{DuctSpiralLength, 4, Main72, 0, 0},
      {DuctSpiralLength, 3, NoMain, 2, 0},
      {DuctInsulatedLength, 4, Main72, 0, 0},
      {DuctInsulatedLength, 3, NoMain, 2, 0},
      {DuctVC, 4, NoMain, 0, 1},
      {DuctVD, 4, NoMain, 0, 1},
      {DuctFD, 4, NoMain, 0, 1},
      {DuctVHS, 3, NoMain, 0, 2}}},
    {{23203, 23217},
     {{DuctSpiralLength, 5, Main72, 0, 0},
      {DuctSpiralLength, 4, NoMain, 2, 0},
      {DuctInsulatedLength, 5, Main72, 0, 0},
      {DuctInsulatedLength, 4, NoMain, 2, 0},
      {DuctVC, 3, NoMain, 0, 2},
      {DuctVD, 5, NoMain, 0, 1},
      {DuctFD, 5, NoMain, 0, 1},
      {DuctVHS, 4, NoMain, 0, 2}}},
    {{23205, 23219},
     {{DuctSpiralLength, 6, Main72, 0, 0},
      {DuctSpiralLength, 4, NoMain, 3, 0},
      {DuctInsulatedLength, 6, Main72, 0, 0},
      {DuctInsulatedLength, 4, NoMain, 3, 0},
      {DuctVC, 4, NoMain, 0, 2},
      {DuctVD, 6, NoMain, 0, 1},
      {DuctFD, 6, NoMain, 0, 1},
      {DuctVHS, 4, NoMain, 0, 3}}},
};

void AddOutsideAirDucts(OfficePipeRun& run, int code, qint64 n, qint64 s) {
    const qint64 mains[] = {0, MainRun(0.65L, run.floorArea), MainRun(0.72L, run.floorArea),
                            MainRun(0.4L, run.floorArea)};
    for (const OutsideAirUnit& unit : kOutsideAirUnits) {
        if (code != unit.codes[0] && code != unit.codes[1]) continue;
        for (const OutsideAirFigure& f : unit.figures)
            Grow(run, f.figure, f.row, (mains[f.main] + f.sides * s) * n + f.pieces * n);
        return;
    }
}

// Outlets per unit and the duct size row of a ceiling-concealed unit; false for other codes.
bool DuctedUnit(int code, int& k, int& row) {
    struct Unit {
        int code;
        int outlets;
        int row;
    };
    static constexpr Unit kUnits[] = {{22931, 3, 2}, {22933, 4, 2},  {22935, 4, 3},
                                      {22937, 5, 3}, {22939, 6, 3},  {22941, 8, 3},
                                      {22943, 8, 4}, {22945, 10, 4}, {22947, 12, 4}};
    // The series 22955-22971 (with humidifier) repeats 22931-22947 code for code.
    const int base = code >= 22955 && code <= 22971 ? code - 24 : code;
    for (const Unit& u : kUnits)
        if (u.code == base) {
            k = u.outlets;
            row = u.row;
            return true;
        }
    return false;
}

} // namespace

void AddUnitDuctQty(OfficePipeRun& run, int code, int n, int perRoom, int Ar, long double S, bool K) {
    if (n < 1 || S <= 0) return;
    int k = 0, row = 0;
    // A ducted unit needs its outlets and flexible ducts whether or not the floor also has an
    // outside-air unit.
    if (DuctedUnit(code, k, row)) {
        const long double X = perRoom > 1 ? S : Ar / S;
        const long double L = 0.85L * 1.1L * X;
        Grow(run, DuctOutlets, row, qint64(k) * n);
        Grow(run, DuctFlexLength, row, Ceil(k * L));
        return;
    }
    if (K) AddOutsideAirDucts(run, code, n, Ceil(S));
}

void FlushDucts(OfficePipeRun& run) {
    TFm1& fm1 = run.fm1;
    bool any = false;
    for (int i = 0; i <= 6 && !any; ++i) {
        const auto& d = run.PipsTable[i].ducts;
        const qint64 sum = qint64(d[DuctFlexLength]) + d[DuctOutlets] + d[DuctSpiralLength] + d[DuctVC] +
                           d[DuctFD] + d[DuctE2] + d[DuctVHS] + d[DuctHS];
        any = sum > 0;
    }
    if (!any) return;
    fm1.SetDListQty(kItem, 10966, 1, 0, 0, QString());
    const int s = fm1.GetDListSerial(kItem, 10966, 0);
    struct Written {
        DuctFigure figure;
        int firstCode;
    };
    static constexpr Written kOrder[] = {{DuctFlexLength, 16110},   {DuctOutlets, 16150},
                                         {DuctSpiralLength, 16051}, {DuctInsulatedLength, 14791},
                                         {DuctVC, 16591},           {DuctVD, 16431},
                                         {DuctFD, 16441},           {DuctE2, 16271},
                                         {DuctHS, 16291},           {DuctVHS, 16281}};
    for (int i = 0; i <= 6; ++i) {
        const auto& d = run.PipsTable[i].ducts;
        for (const Written& w : kOrder) {
            const int figure = d[w.figure];
            if (figure <= 0) continue;
            if (w.figure != DuctInsulatedLength) {
                fm1.SetDListQty(kItem, w.firstCode + i, figure, s, 0, QString());
                continue;
            }
            // The insulation covers the whole spiral duct of the size, whose line shows it.
            const int spiral = d[DuctSpiralLength];
            fm1.SetDListQty(kItem, 14791 + i, spiral, s, 0, QString());
            if (spiral > 0) fm1.AddDListQty(kItem, 16051 + i, 0, s, spiral);
        }
    }
}
