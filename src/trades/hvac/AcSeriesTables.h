#pragma once

#include <span>

// The air-conditioner model series of the mechanical master: the cooling and heating capacity of
// each code of a series and, for the automatic choice, the load bands; and the bands of the
// outdoor units (room air conditioners) chosen by a load.

struct AcCapacity {
    int code;
    int coolW;
    int heatW;
};

// Loads up to upToW [W] take count units of code.
struct AcBand {
    int upToW;
    int code;
    int count;
};

struct AcSeries {
    std::span<const AcCapacity> capacities;
    std::span<const AcBand> coolBands; // empty: the series never chooses a model by itself
    std::span<const AcBand> heatBands;
    // Above the last band: Ceil(load / per unit) units of aboveCode.
    int aboveCode;
    int aboveCoolW;
    int aboveHeatW;
};

enum AcSeriesIndex {
    kAcSeries22781,
    kAcSeries22831,
    kAcSeries22881,
    kAcSeries22931,
    kAcSeries23301,
    kAcSeries23331,
    kAcSeries23181,
    kAcSeries24331,
    kAcSeries24371,
    kAcSeries24281,
    kAcSeries24461,
    kAcSeries24481,
    kAcSeriesCount
};

const AcSeries& GetAcSeries(AcSeriesIndex index);
// The capacity [W] of a code in a series on the cooling or heating basis; 0 for a code the series
// does not list.
int AcSeriesCapacity(const AcSeries& series, int code, bool heating);

// A band of the room air conditioners (and of the outdoor units counted by whole kW): loads up to
// cool (cooling basis) or heat (heating basis), the code of type 1 in a standard and a cold region
// and of type 2, and the units; units 0 above the last band.
struct RoomAirconBand {
    int cool;
    int heat;
    int standard;
    int coldRegion;
    int type2;
    int units;
};
std::span<const RoomAirconBand> RoomAirconBands();
