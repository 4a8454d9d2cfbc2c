// The quantities of the hot-water supply (325): the heaters of the water-heater list, the hot-water
// and reheating pipes of the dwellings, and the connections of the other heaters.
#include "trades/sanitary/Kyuto325.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"
#include "trades/sanitary/HotWaterGasCalcs.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kModule = 325;
constexpr int kHotWaterHeading = 10935;
constexpr int kReheatHeading = 10936;

void Add(TFm1& fm1, int code, int qty, int afterSerial = 0) {
    fm1.AddDListQty(kModule, code, qty, afterSerial, 0);
}

void Set(TFm1& fm1, int code, int qty, int afterSerial = 0) {
    fm1.SetDListQty(kModule, code, qty, afterSerial, 0, QString());
}

int Ceil32(long double x) {
    return CheckedInt32(CeilAmount(x));
}

// The dwelling pipe codes of a pipe material (tmsC345 row 11): the 16A main run, the 13A branch
// runs, the reheating pair pipe and the fittings and supports of the reheating pipe. Lined steel
// and stainless steel both carry the hot water in stainless steel.
struct DwellingPipes {
    int main, branch, pair, fittings, supports;
};

DwellingPipes PipesOf(int material) {
    switch (material) {
    case 1:
        return {11043, 11042, 11051, 11061, 11062};
    case 2:
    case 3:
        return {12132, 12131, 11011, 12151, 12152};
    default:
        return {11003, 11002, 11011, 11021, 11022};
    }
}

// The heater count of a row of the water-heater list: the whole number its count cell begins with.
int RowHeaterCount(const TFm1& fm1, int row) {
    return std::max(0, TFm1::NumTextToInt(fm1.MOGrid36.Cells(1, row)));
}

// The piping of one dwelling type for n heaters: L1 the run from the heater per dwelling, s2 the
// dwelling's branch measure, Hv and Hd the storey-height runs [m].
void AddDwellingPiping(TFm1& fm1, const DwellingPipes& pipes, int method, int n, int place, long double L1,
                       long double s2, long double Hv, long double Hd) {
    const int hot = fm1.GetDListSerial(kModule, kHotWaterHeading, 0);
    const int reheat = fm1.GetDListSerial(kModule, kReheatHeading, 0);
    const bool ceiling = method >= 2 && method <= 4;
    const long double L = ceiling ? L1 + Hv : L1 + 1.8L;
    long double T = 0;
    switch (method) {
    case 0:
        T = (0.25L * s2 + 1.5L) + (0.3L * s2 + 1.5L) + (0.5L * s2 + 1.5L);
        break;
    case 2:
        T = (0.25L * s2 + Hv + 1) + (0.3L * s2 + Hd) + (0.5L * s2 + Hd + 1);
        break;
    case 3:
    case 4:
        T = (0.35L * s2 + Hv + 1) + (0.2L * s2 + Hd) + (0.75L * s2 + Hv + 1);
        break;
    default: // 1, and a choice outside the list
        T = (0.35L * s2 + 1.5L) + (0.2L * s2 + 1.5L) + (0.75L * s2 + 1.5L);
        break;
    }
    const bool sleeves = method != 0 && method != 2 && method != 4;
    const bool header = method != 0 && method != 2;

    Add(fm1, pipes.main, method == 2 ? RoundInt(n * L) : Ceil32(n * L), hot);
    Add(fm1, pipes.branch, RoundInt(n * T), hot);
    if (sleeves) {
        Add(fm1, 11183, Ceil32(n * L * 0.96L), hot);
        Add(fm1, 11181, Ceil32(n * T * 0.96L), hot);
        Add(fm1, 11261, n, hot);
    }
    if (header) Add(fm1, 11253, n);
    if (place == 2) Add(fm1, 11267, n);
    Add(fm1, pipes.pair, Ceil32(n * (L + 2)), reheat);
    Add(fm1, 11184, Ceil32(n * (L + 2) * 0.96L), reheat);
    Set(fm1, pipes.fittings, 1, reheat);
    Set(fm1, pipes.supports, 1, reheat);
}

// The heaters of the rows from firstRow to the last data row that are not dwelling types: each
// heater with its stainless connection, two flexible joints and two valves.
void AddOtherHeaters(TFm1& fm1, int firstRow) {
    const StringGrid& g = fm1.MOGrid36;
    const int lastRow = g.RowCount() - 2;
    qint64 total = 0;
    for (int r = firstRow; r <= lastRow; ++r)
        total += RowHeaterCount(fm1, r);
    if (total <= 0) return;
    for (int r = firstRow; r <= lastRow; ++r) {
        const int count = RowHeaterCount(fm1, r);
        const int model = TDM1::GetCodeOfText(g.Cells(2, r));
        if (count <= 0 || model <= 0) continue;
        const int pair = CheckedInt32(2 * qint64(count));
        Set(fm1, kHotWaterHeading, 1);
        Add(fm1, model, count);
        Add(fm1, 12132, count);
        Add(fm1, 14542, pair);
        Add(fm1, 14182, pair);
    }
}

} // namespace

bool CalcKyutoJuukoQtys(TFm1& fm1) {
    const TDM1& dm = *fm1.DM1;
    const long double storey = std::max(0, fm1.GetDListQty(100, 505, 0)) / 100.0L;
    const long double Hv = storey * 1.15L, Hd = storey * 0.7L;
    const DwellingPipes pipes = PipesOf(dm.GetCellInt(fm1.tmsC345, 11, 2));
    const int method = dm.GetCellInt(fm1.tmsC345, 12, 2);
    const bool frost = dm.GetCellInt(fm1.tmsC345, 15, 2) == 1;

    // The list holds one row per dwelling type present, in the order of the types.
    int row = 0;
    for (int t = 0; t <= 5; ++t) {
        const int dwellings = fm1.GetDListQty(100, 101 + t, 0);
        if (dwellings <= 0) continue;
        Set(fm1, kHotWaterHeading, 1);
        ++row;
        const int place = GetHeaterPlaceIndex(fm1, row);
        int code = 0;
        const int n = GetHeaterRowCount(fm1, row, code);
        if (code > 0) Add(fm1, code, n);
        // Piping only for the heaters that also reheat the bath: the latent-heat recovery heaters
        // with auto or full-auto bath, the heat-pump and the electric storage heaters.
        if (code < 19311 || code > 19343) continue;
        Set(fm1, kReheatHeading, 1);

        const long double A =
            std::max(0, fm1.GetDListQty(100, 301 + t, 0)) / static_cast<long double>(dwellings);
        const long double s1 = std::sqrt(2.7L * A), s2 = std::sqrt(0.7L * A);
        const bool floor = method == 0 || method == 1;
        const int e = t == 0 ? (floor ? 5 : 3) : t <= 2 ? (floor ? 4 : 3) : (floor ? 2 : 1);
        const long double k = place == 3 ? 0.55L : 0.65L;
        AddDwellingPiping(fm1, pipes, method, n, place, k * s1 + e, s2, Hv, Hd);
        if (frost) Add(fm1, 14475, n);
    }
    // The rows after the dwelling types hold the other rooms (management room, meeting room, office,
    // shop); each row is booked once, by the dwelling pass or here.
    AddOtherHeaters(fm1, row + 1);
    return true;
}

bool CalcKyutoOfficeQtys(TFm1& fm1) {
    AddOtherHeaters(fm1, 1);
    return true;
}
