/*
 * Works out outlet, emergency-light and guide-light counts from room dimensions and a type or kind
 * number. The three functions don't call one another: each resets its outputs, picks a rule by the
 * number and divides an area or a length by a spacing, rounding up. Numbers without a rule give
 * zero counts.
 */
#include "trades/electrical/common/RoomQuantities.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <iterator>

bool CalcRoomConCounts(int area, int typeIndex, TMyIntAry& counts, double side) {
    counts.fill(0);
    if (area < 5 || side < 1) return false;
    // The other side is area / side, so the perimeter needs no second length: 20 m² with a side of
    // 4 gives 5 + 4 = 9, and wall(4.6) gives 18 / 4.6, rounded up to 4.
    const qint64 b = Ceil(area / (long double)side + side); // half the perimeter, whole metres
    auto wall = [&](long double spacing) { return CeilInt(2 * b / spacing); };
    if (typeIndex >= 1 && typeIndex <= 4) {
        counts[0] = CheckedInt32(CeilAmount(area * 0.21L));
        counts[1] = CheckedInt32(CeilAmount(area * 0.135L));
        counts[2] = wall(4.6L);
        counts[3] = counts[1];
    } else if (typeIndex >= 5 && typeIndex <= 12) {
        counts[2] = wall(5);
        counts[4] = 1;
    } else if (typeIndex == 13) {
        counts[2] = wall(5);
    } else if (typeIndex == 23 || typeIndex == 25) {
        counts[2] = wall(10);
    } else if (typeIndex == 24) {
        counts[2] = wall(25);
    }
    return true;
}

namespace {

long double Quadratic(const long double (&c)[3], long double h) {
    return c[0] * h * h + c[1] * h + c[2];
}

} // namespace

int CalcEmergencyLightCount(int kind, int& rowCount, double height, double sideA, double sideB) {
    if ((long double)sideA * sideB < 1 || height < 2) return 0;
    rowCount = 0;
    // Coverage distances P1, P2, P3 of the light at a ceiling height.
    static constexpr struct {
        int kind;
        long double p[3][3];
    } kCoverage[] = {
        {9, {{-2.4825L, 11.536L, -9.4463L}, {-2.2253L, 13.233L, -9.4708L}, {-0.3636L, 4.0791L, -0.0628L}}},
        {13, {{-0.7486L, 4.5724L, -2.0695L}, {-0.665L, 6.3166L, -1.0735L}, {-0.248L, 3.7564L, 0.5903L}}},
        {30, {{-0.2447L, 2.8016L, 0.6193L}, {-0.4644L, 6.6637L, -0.6403L}, {-0.2165L, 4.5525L, -0.1215L}}},
    };
    const auto* coverage = std::find_if(std::begin(kCoverage), std::end(kCoverage),
                                        [kind](const auto& c) { return c.kind == kind; });
    if (coverage == std::end(kCoverage)) return 0;
    const long double a = sideA, b = sideB;
    // The stretch one light covers, P1 to both sides less a fifth. For kind 30 at height 3, P1 is
    // about 6.82 and t about 10.9.
    const long double t = 0.8L * Quadratic(coverage->p[0], height) * 2;
    const qint64 nA = t > 0 ? Ceil(a / t) : 1;
    const qint64 nB = t > 0 ? Ceil(b / t) : 1;
    if (a < t && b < t) {
        rowCount = 1;
        return 1;
    }
    // A ceiling beyond the light's curves gives no spacing: no count rather than a division by 0.
    if (nA == 1) {
        if (nB == 1) {
            rowCount = 1;
            return 1;
        }
        // One row along b: after the first light's t, each further P2 spacing adds one. Kind 30 at
        // height 3 with sides 8 and 20 leaves 9.1 over a spacing of 14.4, so 1 + 1 = 2 lights.
        const long double along = 0.95L * Quadratic(coverage->p[1], height);
        if (along <= 0) return 0;
        rowCount = CeilInt((b - t) / along) + 1;
        return rowCount;
    }
    // P3 spaces both directions once a needs several lights; a b within t then gives a single row.
    const long double grid = 0.95L * Quadratic(coverage->p[2], height);
    if (grid <= 0) return 0;
    const int cA = nA >= 2 ? CeilInt((a - t) / grid) + 1 : 1;
    const int cB = nB >= 2 ? CeilInt((b - t) / grid) + 1 : 1;
    rowCount = cB;
    return CheckedInt32(qint64(cA) * cB);
}

int CalcGuideLightCounts(TFm1& fm1, int area, int rooms, int row, int kind, double side, int& exitSigns,
                         int& marker, bool perRoom) {
    exitSigns = 0;
    marker = 0;
    // Thresholds apply to the area per room, rounded up; the floor of 1 keeps zero rooms from
    // dividing by 0.
    const qint64 g = Ceil((long double)area / std::max(rooms, 1));
    const int n = perRoom ? rooms : 1;
    const int signs = CeilInt(side / 12.5L);
    if (kind >= 0 && kind <= 13) {
        if (g < 100) return 0;
        if (g <= 130) {
            marker = 1;
            exitSigns = n;
            return 0;
        }
        exitSigns = CheckedInt32(qint64(signs) * n);
        // Rounded per room before multiplying: 600 m² each in 4 rooms gives 2 × 4 = 8 lights when
        // perRoom is set, else 2. From 131 to 500 only exit signs result.
        return g > 500 ? CheckedInt32(Ceil(g / 560.0L) * n) : 0;
    }
    if (g <= 0) return 0;
    switch (kind) {
    case 22:
        exitSigns = signs;
        return CeilInt(area / 380.0L);
    case 24:
        return CeilInt((long double)Ceil(area / 2.3L) / 24);
    case 25:
        return CeilInt(area / 280.0L);
    case 29: {
        const TDM1& dm1 = *fm1.DM1;
        // Kind 29 reads its signs from two columns of the floor's row instead of deriving them
        // from side, so DM1 must be set.
        exitSigns = dm1.GetCellNum(fm1.MOGrid1, row, fm1.ggKds) + dm1.GetCellNum(fm1.MOGrid1, row, fm1.ggKdm);
        if (fm1.gEt_HoMen >= 50000 || (fm1.gEt_HoMen >= 30000 && row >= 15)) marker = 6;
        return 0;
    }
    default:
        return 0; // 23 and the kinds without guide lights
    }
}
