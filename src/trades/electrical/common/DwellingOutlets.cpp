#include "trades/electrical/common/DwellingOutlets.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"

#include <cmath>

namespace {

constexpr int kWiringRow = 2;
constexpr int kOneRoomCol = 12;
constexpr int kAryEntries = 15;

bool IsDwellingTypeCol(int c) {
    return c >= 2 && c <= kOneRoomCol && c % 2 == 0;
}

// Bedrooms of a dwelling type: 5 in a 5LDK (column 2) down to none in a 1K･1R (column 12).
int Bedrooms(int c) {
    return 6 - c / 2;
}

// Bedroom outlets N and living-dining outlets M of an outlet-placement choice; false for a choice
// outside 0 .. 9. The one-room type has no bedroom, whatever the choice.
bool PlacesOfChoice(int c, int P, int& N, int& M) {
    if (P < 0 || P > 9) return false;
    static constexpr int kAllRooms = -1;
    static constexpr int kBedrooms[] = {1, 1, kAllRooms, kAllRooms, kAllRooms};
    static constexpr int kLivingDining[] = {1, 2, 1, 2, 3};
    const int base = P % 5;
    N = kBedrooms[base] == kAllRooms ? Bedrooms(c) : kBedrooms[base];
    M = kLivingDining[base];
    if (c == kOneRoomCol) N = 0;
    return true;
}

// The outlet-placement choice of the kind: TEL and TV on the telephone/TV grid, LAN on the LAN grid.
int PlacementChoice(TFm1& fm1, int kindIndex) {
    TDM1& dm = *fm1.DM1;
    switch (kindIndex) {
    case 1:
        return dm.GetCellInt(fm1.tmsC541, 2, 2);
    case 2:
        return dm.GetCellInt(fm1.tmsC541, 11, 2);
    case 3:
        return dm.GetCellInt(fm1.tmsC542, 2, 2);
    default:
        return -1;
    }
}

// The dwellings of the kind are wired in conduit throughout. For the telephone this is the
// in-dwelling part of its service choice: "住戸内配管配線" (1 overhead, 3 underground) takes
// conduit for the whole cable, "住戸内保護管式" (2, 4) a wall protection pipe per outlet, the
// same two forms the TV and LAN choices name.
bool AllConduit(TFm1& fm1, int kindIndex) {
    TDM1& dm = *fm1.DM1;
    switch (kindIndex) {
    case 1: {
        const int intake = dm.GetCellInt(fm1.tmsC541, 1, 2);
        return intake == 1 || intake == 3;
    }
    case 2:
        return dm.GetCellInt(fm1.tmsC541, 10, 2) == 1;
    case 3:
        return dm.GetCellInt(fm1.tmsC542, 1, 2) == 1;
    default:
        return false;
    }
}

// One run from the dwelling's panel: 0.85 of the plan distance plus 3.2 m of drops and 1 m of
// slack.
long double Run(long double x) {
    return 0.85L * x + 4.2L;
}

} // namespace

long double CalcDwellingRuns(DwellingOutletRun& run, int c, int N, int M, long double& conduit) {
    TFm1& fm1 = run.fm1;
    TDM1& dm = *fm1.DM1;
    const int w =
        dm.SpecTextToIndex(fm1.MOGrid51, kWiringRow, fm1.MOGrid51.Cells(c, kWiringRow).trimmed(), c);
    run.conduitCode = w == 2 ? 31041 : 31161;

    // One dwelling: a rectangle of the type's average area with sides 2:1.
    const long double A = std::max<long double>(dm.GetRoomTypeAvgArea(c), 0);
    const long double L = std::sqrt(2 * A);
    const long double S = std::sqrt(A / 2);
    const long double d = S / 2.2L;
    const long double bedroomRuns[] = {Run(L - 2 + d), Run(d + 1.5L), Run(d + 1.5L), Run(L / 2.2L + d),
                                       Run(d + 1.5L)};
    const long double livingRuns[] = {Run(L - 1 + 1.5L), Run(L - 2 + d), Run(L / 2.2L + d)};

    long double cable = 0;
    conduit = 0;
    if (N >= 1 && N <= 5) {
        for (int i = 0; i < N; ++i)
            cable += bedroomRuns[i];
        conduit = 4.7L * N;
    }
    if (M >= 1 && M <= 3) {
        for (int i = 0; i < M; ++i)
            cable += livingRuns[i];
        conduit += 4.7L * M;
    }
    // All-conduit dwellings carry the cable in conduit; otherwise each outlet has its wall
    // protection pipe of 4.7 m.
    if (w == 1 || w == 2 || run.conduitFlag) conduit = 0.93L * cable;
    if (run.kind == QStringLiteral("LAN")) {
        run.ary[12] = RoundInt(livingRuns[0]);
        run.ary[13] = RoundInt(4.7L);
    }
    return cable;
}

long double DwellingRunsByChoice(DwellingOutletRun& run, int c, int P, long double& conduit) {
    conduit = 0;
    int N = 0, M = 0;
    if (!IsDwellingTypeCol(c) || !PlacesOfChoice(c, P, N, M)) return 0;
    return CalcDwellingRuns(run, c, N, M, conduit);
}

int CountDwellingOutlets(DwellingOutletRun& run, int c, int P, int n) {
    int N = 0, M = 0;
    if (!IsDwellingTypeCol(c) || !PlacesOfChoice(c, P, N, M)) return 0;
    const bool tv = run.kind == QStringLiteral("TV");
    // Choices 5 .. 9 have two jacks per place for TEL and LAN; a TV place keeps one unit.
    const int b = tv ? 2 : 1;
    const int o = P <= 4 ? N + M : 2 * (N + M) / b;
    if (tv) AddTvSplitterClass(run, N + M, n);
    return CheckedInt32(qint64(n) * o);
}

void AddTvSplitterClass(DwellingOutletRun& run, int o, int n) {
    if (o % 2 != 0) ++o;
    if (o < 2 || o > 8) return;
    int& entry = run.ary[size_t(o / 2 - 1)];
    entry = CheckedInt32(qint64(entry) + n);
}

int SumDwellingOutlets(TFm1& fm1, const QString& kind, int& conduitLength, int& conduitCode, int& outlets,
                       TTVbunAry& ary) {
    conduitLength = conduitCode = outlets = 0;
    ary.assign(kAryEntries, 0);
    const int kindIndex = TFm1::CommaListIndex(kind, QStringLiteral("TEL,TV,LAN"));
    DwellingOutletRun run{fm1, kind, AllConduit(fm1, kindIndex), 0, ary};
    const int P = PlacementChoice(fm1, kindIndex);

    const StringGrid& g = fm1.MOGrid51;
    qint64 cable = 0, conduitSum = 0, outletSum = 0;
    for (int c = 2; c <= g.ColCount() - 2; ++c) {
        if (!IsDwellingTypeCol(c) || g.ColWidth(c) < 1) continue;
        // The header of the count column holds the dwellings of the type.
        const int n = TFm1::NumTextToInt(g.Cells(c + 1, 0));
        if (n < 1) continue;
        long double conduit = 0;
        const long double perDwelling = DwellingRunsByChoice(run, c, P, conduit);
        cable = CheckedInt32(cable + Round(perDwelling) * n);
        conduitSum = CheckedInt32(conduitSum + Ceil(conduit) * n);
        outletSum = CheckedInt32(outletSum + CountDwellingOutlets(run, c, P, n));
        ary[10] = CheckedInt32(ary[10] + qint64(n) * ary[12]);
        ary[12] = 0;
        ary[11] = CheckedInt32(ary[11] + qint64(n) * ary[13]);
        ary[13] = 0;
        conduitCode = run.conduitCode;
    }
    conduitLength = int(conduitSum);
    outlets = int(outletSum);
    return int(cable);
}
