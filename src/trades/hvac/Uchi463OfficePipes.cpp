// The refrigerant pipe table of an office's work item 463: sizes by capacity, runs, risers, covers
// and the writing of the gathered lengths into block 463.
#include "trades/hvac/Uchi463OfficePipes.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Convert.h"
#include "platform/Numbers.h"
#include "platform/StringGrid.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kItem = 463;

// The sum is formed in 64 bits, so it cannot wrap before CheckedInt32 narrows it back to the
// table's int fields.
void Grow(int& field, qint64 add) {
    field = CheckedInt32(qint64(field) + add);
}

// The upper limits are inclusive and in tenths of a kW. The tables must stay in ascending order,
// because the search takes the first band that fits: a cooling branch of 5.6 kW gives 56 and takes
// the first band, 5.7 kW takes the second. The row numbers index PipsTable.
struct Band {
    int upperCool;
    int upperHeat;
    int liquidRow;
    int gasRow;
    int sizeClass;
};

// A unit's own branch; a capacity above the last band keeps the defaults.
constexpr Band kBranchBands[] = {
    {56, 63, 0, 2, 0}, {160, 180, 1, 3, 1}, {224, 250, 1, 4, 2}, {280, 315, 1, 5, 3}, {1200, 1200, 2, 7, 5}};
// A run carrying several units; a capacity above the last band takes the last row.
constexpr Band kTrunkBands[] = {{160, 178, 1, 3, 1},  {224, 250, 1, 4, 2},
                                {280, 315, 1, 5, 3},  {335, 375, 2, 6, 4},
                                {450, 500, 2, 7, 5},  {500, 560, 3, 7, 6},
                                {670, 775, 3, 7, 7},  {775, 900, 4, 8, 8},
                                {950, 1060, 4, 8, 9}, {2147483647, 2147483647, 4, 10, 10}};
// The smallest capacity the bands size, in tenths of a kW.
constexpr int kLowestBand = 20;

struct RunRows {
    int liquid;
    int gas;
    int third;
};

// Mode 1 runs by size class (0 and unknown classes lay nothing).
bool TrunkRows(int sizeClass, RunRows& rows) {
    // Entry 0 only fills the place so that the class can index the array directly; the check below
    // keeps its -1 rows away from PipsTable. Class 5 gives rows 2, 7 and 5: a 12.7 liquid pipe, a
    // 28.6 gas pipe and a 22.2 third pipe.
    static constexpr RunRows kRows[] = {{-1, -1, -1}, {1, 3, 3}, {1, 4, 3}, {1, 5, 4}, {2, 6, 4}, {2, 7, 5},
                                        {3, 7, 5},    {3, 7, 6}, {4, 8, 7}, {4, 8, 7}, {4, 10, 8}};
    if (sizeClass < 1 || sizeClass > 10) return false;
    rows = kRows[sizeClass];
    return true;
}

// Mode 0 runs by size class.
bool BranchRows(int sizeClass, RunRows& rows) {
    // These are the classes kBranchBands can yield. Class 4 occurs only for trunks, so it falls to
    // the default together with 99, the class of an unsized unit, and rows stays untouched.
    switch (sizeClass) {
    case 0:
        rows = {0, 2, -1};
        return true;
    case 1:
        rows = {1, 3, -1};
        return true;
    case 2:
        rows = {1, 4, -1};
        return true;
    case 3:
        rows = {1, 5, -1};
        return true;
    case 5:
        rows = {2, 7, -1};
        return true;
    default:
        return false;
    }
}

long double StoreyHeight(const TFm1& fm1, int row) {
    return TDM1::TextToValue(fm1.MOGrid1.Cells(2, row));
}

int SerialOf(const TFm1& fm1, int code) {
    return fm1.GetDListSerial(kItem, code, 0);
}

void SetQty(TFm1& fm1, int code, qint64 qty, int afterSerial = 0) {
    fm1.SetDListQty(kItem, code, CheckedInt32(qty), afterSerial, 0, QString());
}

void AddQty(TFm1& fm1, int code, qint64 qty, int afterSerial = 0) {
    fm1.AddDListQty(kItem, code, CheckedInt32(qty), afterSerial, 0);
}

} // namespace

void InitPipsTable(OfficePipeRun& run, bool sgpDrains) {
    static const char* const kDiameters[kPipsRows] = {" 6.4", " 9.5", "12.7", "15.9", "19.1", "22.2",
                                                      "25.4", "28.6", "31.8", "34.9", "38.1"};
    static constexpr int kFdp[] = {12352, 12353, 12355, 12356, 12357, 12359};
    static constexpr int kSgp[] = {11953, 11954, 11955, 11956, 11957, 11959};
    // Liquid, gas, cover and humidifier codes run on with the row number. Row 3 (15.9) gets liquid
    // 13214, gas 13314, drain entry 2 of the chosen list, cover 13403 and humidifier 11504.
    for (int i = 0; i < kPipsRows; ++i) {
        TPipsRec& rec = run.PipsTable[i];
        // A fresh record clears the lengths of an earlier generation and leaves 0 in the codes a
        // row does not have.
        rec = TPipsRec{};
        rec.diameter = QString::fromLatin1(kDiameters[i]);
        rec.liquidCode = 13211 + i;
        rec.gasCode = 13311 + i;
        // Both drain lists have six entries for rows 1 to 6, the same rows that GetDrainClass
        // returns as drain sizes.
        if (i >= 1 && i <= 6) rec.drainCode = sgpDrains ? kSgp[i - 1] : kFdp[i - 1];
        if (i >= 1 && i <= 4) rec.coverCode = 13400 + i;
        if (i >= 1 && i <= 5) rec.humidifierCode = 11501 + i;
    }
    run.unflushed = false;
}

RefPipeSizes SelectRefPipeSizes(int ch, int b, long double kW) {
    RefPipeSizes out;
    const qint64 v = kW > 0 ? Trunc(10.0L * kW) : 0;
    // Every band table starts at 2.0 kW: a smaller unit is sized by none.
    if (v < kLowestBand) return out;
    const bool heating = ch == 1;
    const auto pick = [&](const Band& band) {
        out.liquidRow = band.liquidRow;
        out.gasRow = band.gasRow;
        out.sizeClass = band.sizeClass;
    };
    // When a branch capacity lies above its last band, ok still becomes true and the drain row is
    // still set, so ok alone does not prove that a band matched.
    if (b == 0) {
        for (const Band& band : kBranchBands)
            if (v <= (heating ? band.upperHeat : band.upperCool)) {
                pick(band);
                break;
            }
    } else {
        for (const Band& band : kTrunkBands)
            if (v <= (heating ? band.upperHeat : band.upperCool)) {
                pick(band);
                break;
            }
    }
    out.drainRow = GetDrainClass(b, kW);
    out.ok = true;
    return out;
}

// The result is the PipsTable row of the drain pipe. One unit's branch takes row 1 whatever its
// capacity, while a shared run grows with the load: 60 kW gives 600 and so row 3, and anything
// above 280 kW ends in row 6.
int GetDrainClass(int b, long double kW) {
    if (kW < 0.5L) return 0;
    if (b == 0) return 1;
    const qint64 v = Trunc(10.0L * kW);
    if (v >= 20 && v <= 560) return 2;
    if (v >= 561 && v <= 1120) return 3;
    if (v >= 1121 && v <= 1680) return 4;
    if (v >= 1681 && v <= 2800) return 5;
    return 6;
}

bool PackageUnitsPerSystem(int code, int& u) {
    struct Range {
        int lo;
        int hi;
        int units;
    };
    static constexpr Range kPackages[] = {
        {24331, 24345, 1}, {24371, 24385, 1}, {24421, 24425, 1}, {24441, 24445, 1}, {24461, 24467, 1},
        {24481, 24487, 1}, {24349, 24359, 2}, {24389, 24399, 2}, {24427, 24433, 2}, {24447, 24453, 2},
        {24469, 24473, 2}, {24489, 24493, 2}, {24361, 24363, 3}, {24401, 24403, 3}, {24435, 24435, 3},
        {24455, 24455, 3}, {24365, 24367, 4}, {24405, 24407, 4}};
    // The ranges do not overlap, so their order is free. Code 24350 lies in 24349 to 24359 and
    // gives u = 2.
    for (const Range& r : kPackages)
        if (code >= r.lo && code <= r.hi) {
            u = r.units;
            return false;
        }
    u = 1;
    return true;
}

bool HasHumidifier(int code) {
    return (code >= 22805 && code <= 22823) || (code >= 22855 && code <= 22875) ||
           (code >= 22955 && code <= 22971) || (code >= 23181 && code <= 23185) ||
           (code >= 23215 && code <= 23219);
}

// The width for one unit is multiplied by n, and the total picks the cover and how many lie side
// by side. Class 3 with n = 7 and no heat recovery needs 7 × 100 = 700, one 13394; a total of 2000
// needs three of them.
WalkwayCover SelectWalkwayCover(int sizeClass, int n, bool hr) {
    WalkwayCover out;
    if (sizeClass >= 1 && sizeClass <= 2)
        out.width = hr ? 150 : 90;
    else if (sizeClass >= 3 && sizeClass <= 4)
        out.width = hr ? 160 : 100;
    else if (sizeClass >= 5 && sizeClass <= 7)
        out.width = hr ? 180 : 110;
    else if (sizeClass >= 8 && sizeClass <= 9)
        out.width = hr ? 190 : 120;
    else if (sizeClass == 10)
        out.width = hr ? 200 : 120;
    // A class outside 1 to 10 leaves the width at 0, and a negative n counts as 0. Both end below
    // 50 and return code 0, which PackageOutdoorRuns takes as no cover.
    const qint64 w = qint64(out.width) * std::max(0, n);
    if (w < 50) return out;
    if (w <= 300)
        out = {13391, 1, out.width};
    else if (w <= 450)
        out = {13392, 1, out.width};
    else if (w <= 600)
        out = {13393, 1, out.width};
    else if (w <= 900)
        out = {13394, 1, out.width};
    else if (w <= 1200)
        out = {13393, 2, out.width};
    else if (w <= 1350)
        out = {13392, 3, out.width};
    else if (w <= 1800)
        out = {13393, 3, out.width};
    else
        out = {13394, CheckedInt32(Ceil(w / 900.0L)), out.width};
    return out;
}

// The main is never smaller than row 4 of the drain table: rows 1 to 4 share its code, row 5 has
// its own, and every other value takes that of row 6.
DrainMain GetDrainMainCodes(int drainRow, int drn) {
    const bool sgp = drn != 0;
    if (drainRow >= 1 && drainRow <= 4) return sgp ? DrainMain{11956, 14523} : DrainMain{12356, 14513};
    if (drainRow == 5) return sgp ? DrainMain{11957, 14524} : DrainMain{12357, 14514};
    return sgp ? DrainMain{11959, 14525} : DrainMain{12359, 14515};
}

void AddPipeRun(OfficePipeRun& run, int sizeClass, int drainRow, qint64 length, int mode) {
    if (length < 1) return;
    auto& t = run.PipsTable;
    RunRows rows{};
    if (mode == 0) {
        if (BranchRows(sizeClass, rows)) {
            Grow(t[rows.liquid].liquidLength, length);
            Grow(t[rows.gas].gasLength, length);
        }
        // A unit's own branch drains through row 1 whatever drainRow says, and does so even when
        // its class lays no refrigerant pipe.
        Grow(t[1].drainLength, length);
        run.unflushed = true;
        return;
    }
    if (TrunkRows(sizeClass, rows)) {
        Grow(t[rows.liquid].liquidLength, length);
        Grow(t[rows.gas].gasLength, length);
        // Only a heat-recovery system lays the third pipe.
        if (run.thirdPipes) Grow(t[rows.third].thirdLength, length);
        run.unflushed = true;
    }
    // A drain row outside 2 to 6 lays refrigerant pipe only; PackageOutdoorRuns relies on this.
    // The drain is taken shorter than the run: 10 m gives 8.5, rounded up to 9.
    if (drainRow >= 2 && drainRow <= 6) {
        Grow(t[drainRow].drainLength, Ceil(0.85L * length));
        run.unflushed = true;
    }
}

void AddBranchPipe(OfficePipeRun& run, qint64 length, int sizeClass, int drainRow, int n, int mode) {
    // Drain row -1 leaves the length as given. Otherwise it is raised by 5 % and multiplied by the
    // units: 10 m for 3 units is 31.5, so 32.
    if (drainRow != -1) length = Ceil(length * 1.05L * n);
    AddPipeRun(run, sizeClass, drainRow, length, mode);
}

int CalcRiser(const TFm1& fm1, int J, int place, bool countOnly) {
    // Row 0 and the last row of the grid are kept out of the floors.
    const int lastFloor = fm1.MOGrid1.RowCount() - 2;
    int from = J, to = J;
    if (place == 0) {
        to = lastFloor;
    } else if (place == 2) {
        from = 1;
    }
    // The clamps keep the walk on floor rows; a start above the last floor then leaves an empty
    // span and returns 0.
    from = std::max(from, 1);
    to = std::min(to, lastFloor);
    if (from > to) return 0;
    if (countOnly) return to - from + 1;
    long double sum = 0;
    for (int r = from; r <= to; ++r)
        sum += StoreyHeight(fm1, r);
    // Rounding is done once on the whole sum: three storeys of 4 m give 13.2 and so 14.
    return CheckedInt32(Ceil(1.1L * sum));
}

// Mode 0 shares the load M evenly among the n units of a room. Mode 1 lays the floor's trunk from
// the capacities in kwList instead, and also updates the tallies that FlushPips later needs for
// the drain main. Both modes lay their pipes as mode 1 runs, because each carries a growing load.
void MultiBranchRuns(OfficePipeRun& run, int J, int n, long double longSide, long double shortSide,
                     long double M, int mode) {
    if (n < 1) return;
    const int offset = mode == 0 ? -1 : 0;
    if (mode == 0 && shortSide < 4.0L) {
        // A narrow room: the units stand in one line along it.
        const long double step = n > 1 ? 0.8L * longSide / n : 0.55L * longSide;
        const long double per = M / n;
        long double acc = 0;
        for (int k = 0; k < n; ++k) {
            // Each run is sized for the units gathered so far: with M = 11.2 and n = 4 the sizes
            // follow 2.8, 5.6, 8.4 and 11.2 kW.
            acc += per;
            const RefPipeSizes sz = SelectRefPipeSizes(run.ch, 1, acc);
            AddPipeRun(run, sz.sizeClass, sz.drainRow, Ceil(1.03L * step), 1);
        }
        return;
    }
    int cols = 1, rows = 1;
    if (n <= 3) {
        cols = n;
    } else if (n <= 6) {
        cols = 3;
        rows = 2;
    } else if (n <= 8) {
        cols = 4;
        rows = 2;
    } else if (n <= 12) {
        cols = 4;
        rows = 3;
    } else if (n <= 15) {
        cols = 5;
        rows = 3;
    } else if (n <= 20) {
        cols = 5;
        rows = 4;
    } else if (n <= 24) {
        cols = 6;
        rows = 4;
    } else {
        cols = std::max(1, int(Round(std::sqrt(n / 0.56L))));
        rows = n / cols;
    }
    QList<int> perRowCounts;
    int left = n, rowsLeft = rows, perRow = cols;
    for (int i = 0; i < rows; ++i) {
        const int k = std::min(cols, std::max(1, perRow + offset));
        perRowCounts << k;
        if (rowsLeft > 1) {
            rowsLeft -= 1;
            left -= k;
            perRow = CeilInt((long double)left / rowsLeft);
        }
    }
    // Each layout row is a riser passing every floor counted by CalcRiser: 3 floors and 2 rows add
    // 6.
    if (mode == 1) Grow(run.penetrations, qint64(CalcRiser(run.fm1, J, run.place, true)) * rows);
    const int area = run.floorArea;
    long double f = 0;
    if (area >= 1 && area <= 500)
        f = mode == 0 ? 0.75L : 0.65L;
    else if (area >= 501 && area <= 999)
        f = mode == 0 ? 0.8L : 0.7L;
    else
        f = mode == 0 ? 0.85L : 0.75L;
    // The row spans the share f of the long side. In mode 1 with an area of 600, a side of 30 and
    // 3 columns, the step is 7 and the length 7.21, rounded up to 8.
    const long double step = longSide * f / cols;
    const qint64 length = Ceil(1.03L * step);
    if (mode == 0) {
        const long double per = M / n;
        for (int k : perRowCounts) {
            // Starting from one unit's share makes the first run carry two units. Three units with
            // M = 8.4 get two runs, sized for 5.6 and 8.4 kW.
            long double acc = per;
            for (int j = 0; j < k; ++j) {
                acc += per;
                const RefPipeSizes sz = SelectRefPipeSizes(run.ch, 1, acc);
                AddPipeRun(run, sz.sizeClass, sz.drainRow, length, 1);
            }
        }
        return;
    }
    // The floor's trunk: layout row i carries the multi items i × cols .. i × cols + cols − 1, one
    // run per item, each sized for the items gathered so far along the row.
    const int items = int(run.kwList.size());
    for (int i = 0; i < rows; ++i) {
        long double acc = 0;
        for (int j = 0; j < cols; ++j) {
            const qint64 index = qint64(i) * cols + j;
            // Once the items run out, later rows stop here at once and lay nothing.
            if (index >= items) break;
            acc += StrToFloatDef(run.kwList.at(int(index)), 0);
            const RefPipeSizes sz = SelectRefPipeSizes(run.ch, 1, acc);
            AddPipeRun(run, sz.sizeClass, sz.drainRow, length, 1);
            // Both tallies keep the largest value over all floors, since the run object outlives a
            // single floor.
            run.maxDrain = std::max(run.maxDrain, sz.drainRow);
            run.risers = std::max(run.risers, rows);
        }
    }
}

void PackageOutdoorRuns(OfficePipeRun& run, int J, int n, int sizeClass, int drainRow, long double kW) {
    if (n < 1) return;
    AddBranchPipe(run, Ceil(0.35L * run.longSide), sizeClass, drainRow, n, 1);
    // Row 95 is a marker: it lies outside the drain rows, so no drain is laid, yet it differs from
    // -1, so AddBranchPipe still applies the 5 % and the unit count.
    AddBranchPipe(run, CalcRiser(run.fm1, J, run.place, false), sizeClass, 95, n, 1);
    // These fixed lengths hold for the ground; the roof and the same floor replace them with
    // shares of the building's sides. On the roof, sides of 33 and 20 give H = 20.2, so 21, and T
    // = 16.8, so 17.
    qint64 H = 15, T = 12;
    if (run.place == 0) {
        H = Ceil(0.4L * run.longSide + 0.35L * run.shortSide);
        T = Ceil(0.8L * H);
    } else if (run.place == 1) {
        H = Ceil(0.4L * run.longSide);
        T = Ceil(0.3L * run.shortSide);
    }
    AddBranchPipe(run, H, sizeClass, 95, n, 1);
    const RefPipeSizes whole = SelectRefPipeSizes(run.ch, 1, n * kW);
    const WalkwayCover cover = SelectWalkwayCover(whole.sizeClass, n, false);
    if (cover.code != 0) SetQty(run.fm1, cover.code, T * cover.count);
}

// Codes inside the outer range but in neither list get no pair pipe, only the 13402 entry. Three
// units in a storey of 4 add 30 of the pair pipe and 10.2, so 11, of 13402.
void AddPairPipeQty(TFm1& fm1, int code, int n, int storey) {
    if (n < 1 || code < 24281 || code > 24308) return;
    const int s = SerialOf(fm1, 10960);
    int pair = 0;
    if ((code >= 24281 && code <= 24286) || (code >= 24292 && code <= 24295) ||
        (code >= 24301 && code <= 24306))
        pair = 13361;
    else if (code == 24287 || code == 24288 || code == 24296 || code == 24307 || code == 24308)
        pair = 13362;
    if (pair != 0) AddQty(fm1, pair, 10LL * n, s);
    AddQty(fm1, 13402, Ceil(n * (storey - 0.6L)), s);
    SetQty(fm1, 10957, 1);
}

// The third pipe's length is not part of either sum.
int SumPipsLen(const OfficePipeRun& run, bool liquidOnly) {
    qint64 sum = 0;
    for (const TPipsRec& rec : run.PipsTable) {
        if (rec.liquidLength > 0) sum += rec.liquidLength;
        if (!liquidOnly && rec.gasLength > 0) sum += rec.gasLength;
    }
    return CheckedInt32(sum);
}

void FlushPips(OfficePipeRun& run, int mainCode, int ventCode) {
    TFm1& fm1 = run.fm1;
    // The drain main needs the risers and penetrations of every floor, so it belongs after the
    // last MultiBranchRuns call in mode 1. This path returns without touching the table or its
    // unflushed flag.
    if (mainCode != 0) {
        const int s = SerialOf(fm1, 10961);
        // Each riser runs the full height from the first floor row to the top: three storeys of 4
        // m make 14, and two risers 28.
        const qint64 L = qint64(CalcRiser(fm1, 1, 0, false)) * run.risers;
        AddQty(fm1, mainCode, L, s);
        // Only the three SGP mains have an insulation entry; the other mains leave this at 0 and
        // skip it.
        int insulation = 0;
        if (mainCode == 11956) insulation = 14716;
        if (mainCode == 11957) insulation = 14717;
        if (mainCode == 11959) insulation = 14719;
        if (insulation != 0) {
            AddQty(fm1, insulation, L, s);
            fm1.AddDListQty(kItem, mainCode, 0, s, CheckedInt32(L));
        }
        AddQty(fm1, ventCode, run.risers, s);
        AddQty(fm1, 11270, run.penetrations, s);
        return;
    }
    const auto& t = run.PipsTable;
    SetQty(fm1, 10960, 1);
    int s = SerialOf(fm1, 10958);
    // The flag sets heading 10958 once, and only if some row has a liquid length.
    bool first = true;
    for (const TPipsRec& rec : t)
        if (rec.liquidLength > 0) {
            SetQty(fm1, rec.liquidCode, rec.liquidLength, s);
            if (first) SetQty(fm1, 10958, 1);
            first = false;
        }
    // A heat-recovery system's third pipe is a gas pipe of its row: the gas entry carries both.
    s = SerialOf(fm1, 10959);
    first = true;
    for (const TPipsRec& rec : t) {
        // Each length is floored at 0 on its own, so a negative one cannot reduce the other.
        const qint64 gas = qint64(std::max(0, rec.gasLength)) + std::max(0, rec.thirdLength);
        if (gas > 0) {
            SetQty(fm1, rec.gasCode, gas, s);
            if (first) SetQty(fm1, 10959, 1);
            first = false;
        }
    }
    // Unlike the two pipe headings, this one is set even when no drain length was gathered.
    SetQty(fm1, 10961, 1);
    s = SerialOf(fm1, 10961);
    for (int i = 1; i <= 6; ++i) {
        const TPipsRec& rec = t[i];
        if (rec.drainLength <= 0) continue;
        SetQty(fm1, rec.drainCode, rec.drainLength, s);
        // Only the SGP codes pass this test. The insulation code keeps the same distance from its
        // base: 11954 gives 14714.
        if (rec.drainCode >= 11952 && rec.drainCode <= 11959) {
            SetQty(fm1, 14712 + (rec.drainCode - 11952), rec.drainLength, s);
            fm1.SetDListQty(kItem, rec.drainCode, 0, s, rec.drainLength, QString());
        }
    }
    // The lengths stay in the table, so a later call writes running totals, not just what was
    // added since.
    run.unflushed = false;
}
