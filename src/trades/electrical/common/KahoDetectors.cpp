#include "trades/electrical/common/KahoDetectors.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// The first value of a band table whose upper bound holds c; `last` beyond the table.
struct Band {
    int upTo;
    int index;
};

template <size_t N> int PickBand(const Band (&bands)[N], int c, int last) {
    for (const Band& b : bands)
        if (c <= b.upTo) return b.index;
    return last;
}

// Coverage [m²] of one detector (smoke, heat) by structure kind, class and mounting-height band
// (below 4 m, 4 to 8 m, 8 to 15 m, 15 to 20 m). Passages (kinds 10 and 11) give metres of length.
struct Coverage {
    int smoke, heat;
};
constexpr Coverage kCoverage[4][3][4] = {
    // kind 0: fire-resistant structure
    {{{150, 90}, {75, 45}, {75, 0}, {75, 0}},
     {{150, 70}, {75, 35}, {75, 0}, {0, 0}},
     {{50, 0}, {0, 0}, {0, 0}, {0, 0}}},
    // kind 1: any other structure
    {{{150, 50}, {75, 30}, {75, 0}, {75, 0}},
     {{150, 40}, {75, 25}, {75, 0}, {0, 0}},
     {{50, 0}, {0, 0}, {0, 0}, {0, 0}}},
    // kind 10: passage
    {{{30, 15}, {30, 15}, {30, 0}, {30, 0}},
     {{30, 13}, {30, 13}, {30, 0}, {0, 0}},
     {{20, 0}, {0, 0}, {0, 0}, {0, 0}}},
    // kind 11: passage
    {{{30, 10}, {30, 10}, {30, 0}, {30, 0}},
     {{30, 8}, {30, 8}, {30, 0}, {0, 0}},
     {{20, 0}, {0, 0}, {0, 0}, {0, 0}}},
};

// Ceil of a figure worked out with decimal rates, taken to six decimals first so that the binary
// form of a rate cannot lift a whole result to the next number (0.8 × 40 is 32, not 33).
qint64 CeilOf(long double value) {
    return CeilAmount(value);
}

// Detectors of one coverage for a room: past 80 % of the coverage a room is no longer taken as one
// square, and each detector then covers only the given share of its area.
qint64 RoomDetectors(int area, int cover, long double share) {
    if (cover <= 0) return 0;
    if (CeilOf(0.8L * cover) < area) return CeilOf(area / (long double)cover / share);
    return CeilOf(area / (long double)cover);
}

} // namespace

int SelectKahoReceiver(int n, int mode) {
    if (mode == 0) {
        static constexpr Band bands[] = {{5, 20},  {10, 21}, {20, 23}, {25, 24}, {30, 25}, {40, 26},
                                         {45, 27}, {50, 31}, {60, 32}, {65, 33}, {75, 34}, {80, 35}};
        const qint64 c = CeilOf(1.2L * n);
        // No circuit needs no receiver: the blank entry, not the largest panel.
        if (c <= 0) return 0;
        return c > 80 ? 38 : PickBand(bands, int(c), 38);
    }
    if (mode == 10) {
        static constexpr Band bands[] = {{5, 9},   {10, 10}, {20, 11}, {25, 12}, {30, 13}, {35, 14},
                                         {40, 15}, {50, 16}, {60, 18}, {65, 19}, {75, 20}, {80, 21}};
        const qint64 c = CeilOf(1.15L * n);
        if (c <= 0) return 0;
        return c > 80 ? 25 : PickBand(bands, int(c), 25);
    }
    return SelectAddressReceiver(mode);
}

int SelectAddressReceiver(int addresses) {
    // 766 to 1020 addresses take the free-standing 1020 receiver, not the wall-mounted one.
    static constexpr Band bands[] = {{255, 1},   {510, 2},   {765, 3},   {1020, 9},  {1275, 10}, {1530, 11},
                                     {1785, 12}, {2040, 13}, {2295, 14}, {2550, 15}, {2805, 16}};
    if (addresses <= 0) return 0;
    return PickBand(bands, addresses, 17);
}

int CountDetectorsByArea(int area, int& second, double height, int kind, int detectorClass) {
    second = 0;
    if (height > 20) return 0;
    int k;
    switch (kind) {
    case 0:
        k = 0;
        break;
    case 1:
        k = 1;
        break;
    case 10:
        k = 2;
        break;
    case 11:
        k = 3;
        break;
    default:
        return 0;
    }
    const qint64 f = Floor(10.0L * height);
    const int band = f < 40 ? 0 : f < 80 ? 1 : f < 150 ? 2 : 3;
    const int c = detectorClass == 1 ? 0 : detectorClass == 2 ? 1 : 2;
    const Coverage cover = kCoverage[k][c][band];
    if (kind == 10 || kind == 11) {
        // A passage counts along its length, taken 1.8 m wide.
        const auto along = [area](int per) { return per > 0 ? CheckedInt32(CeilOf(area / 1.8L / per)) : 0; };
        second = along(cover.heat);
        return along(cover.smoke);
    }
    second = CheckedInt32(RoomDetectors(area, cover.heat, 0.84L));
    return CheckedInt32(RoomDetectors(area, cover.smoke, 0.77L));
}

int CalcDetectorWireLength(int area, int detectors) {
    if (area < 1 || detectors < 1) return 0;
    const int B = detectors;
    const qint64 n = Round(0.968L * std::pow((long double)B, 0.47L));
    const qint64 h = CeilOf(B / (long double)n);
    const qint64 L = CeilOf(std::sqrt(1.7L * area));
    const qint64 M = CeilOf(std::sqrt(area / (long double)L));
    const long double d3 = L / (long double)h;
    const long double d4 = M / (long double)n;
    if (n == 1) return CheckedInt32(B + L);
    return CheckedInt32(CeilOf(n * (h - 1) * d3 + (n - 1) * d4 + B + d3));
}

int CalcAirTubeUnits(int area, int& tube, double, double height, bool fireResistant) {
    tube = 0;
    if (height > 15 || area < 5) return 0;
    // The fitted lines go below zero for the smallest rooms: no tube there, not a negative one.
    if (fireResistant) {
        tube = std::max(0, CheckedInt32(CeilOf(0.3449L * area - 2.8552L)));
        return RoundInt(0.005L * area + 0.0855L);
    }
    tube = std::max(0, CheckedInt32(CeilOf(0.3734L * area - 3.4615L)));
    return RoundInt(0.0064L * area + 0.1837L);
}
