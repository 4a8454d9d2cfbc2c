/*
 * Turns a current, cable size, width or route length into catalogue codes and quantities by
 * scanning small constant tables. The band tables are read upwards and the first upper limit that
 * covers the value wins, so their rows must stay in ascending order. The other tables need an
 * exact size. The functions keep no state; a second result goes out through a reference, set on
 * every path.
 */
#include "trades/electrical/common/CableSelection.h"

#include "platform/Numbers.h"

namespace {

struct EarthBand {
    int upper;
    int code;
    int wireSize;
};

struct DiameterRow {
    int size;
    int cored;
    int sheathed;
};

struct RackBand {
    int upper;
    int rack; // 0 .. 5: 300, 500, 600, 800, 1000, 1200 mm
    int count;
};

struct ConduitRow {
    int size;
    int conduit;
    int pipe;
};

constexpr EarthBand kEarth[] = {{30, 32003, 20},   {50, 32006, 55},   {150, 32008, 140},
                                {200, 32009, 220}, {600, 32010, 380}, {800, 32011, 600}};
constexpr DiameterRow kDiameters[] = {{8, 9, 19},    {14, 10, 21},  {22, 12, 24},  {38, 14, 28},
                                      {60, 16, 33},  {100, 20, 41}, {150, 24, 47}, {200, 27, 55},
                                      {250, 30, 60}, {325, 33, 66}};
constexpr int kControlCores[][2] = {{1, 4},   {2, 5},   {3, 6},   {4, 6},   {5, 7},    {10, 9},
                                    {20, 12}, {30, 16}, {40, 19}, {60, 23}, {100, 28}, {200, 39}};
constexpr RackBand kRacks[] = {{190, 0, 1},  {356, 1, 1},  {440, 2, 1},  {606, 3, 1},
                               {773, 4, 1},  {940, 5, 1},  {1212, 3, 2}, {1320, 2, 3},
                               {1546, 4, 2}, {1880, 5, 2}, {2319, 4, 3}};
constexpr ConduitRow kBuried[] = {{14, 31242, 31284},  {22, 31243, 31285},  {38, 31243, 31286},
                                  {60, 31244, 31286},  {100, 31244, 31287}, {150, 31245, 31288},
                                  {200, 31246, 31288}, {250, 31246, 31289}, {325, 31247, 31290}};

// The widest rack takes this much cable width.
constexpr int kWidestRackLoad = 940;

} // namespace

// Limits are inclusive: 30 A gives code 32003, 31 A gives 32006. Above 800 A the result stays at
// 32012 with size 1000, however large the current.
int GetEarthWireCode(int currentA, int& wireSize) {
    wireSize = 0;
    if (currentA <= 0) return 0;
    for (const EarthBand& b : kEarth)
        if (currentA <= b.upper) {
            wireSize = b.wireSize;
            return b.code;
        }
    wireSize = 1000;
    return 32012;
}

int GetCableOuterDiameter(int size, int cores, bool bare) {
    int diameter = 0;
    if (cores > 4) {
        // The straight line serves core counts missing from the table: 50 gives 22.06, so 22 mm. A
        // listed count then overwrites it.
        diameter = RoundInt(size * 0.1135L + 16.385L);
        for (const auto& [count, mm] : kControlCores)
            if (size == count) diameter = mm;
    } else {
        // An unlisted power cable size leaves 0, so the result is 0 bare and 10 with spacing.
        for (const DiameterRow& r : kDiameters)
            if (size == r.size) diameter = cores >= 1 ? r.cored : r.sheathed;
    }
    return bare ? diameter : diameter + 10;
}

int SelectCableRack(int widthMm, int& rackCount, bool corrosion) {
    rackCount = 1;
    if (widthMm <= 0) return 0;
    const int first = corrosion ? 31581 : 31531;
    for (const RackBand& b : kRacks)
        if (widthMm <= b.upper) {
            rackCount = b.count;
            return first + b.rack;
        }
    // Beyond the last band only the widest rack is used: 2400 / 940 rounds up to 3.
    rackCount = CeilInt(static_cast<long double>(widthMm) / kWidestRackLoad);
    return first + 5;
}

int CountHandholes(int crossSection, int routeLength) {
    if (crossSection <= 0) return 0;
    const qint64 C = Ceil(crossSection / 18840.0L);
    const qint64 E = Ceil(routeLength / 35.0L);
    // With a section of 20000 and 70 m, C is 2 and E is 2, giving 6. A length of 0 leaves just the
    // starting row.
    return CheckedInt32(C + C * E);
}

int SelectBuriedConduit(int size, int& pipeCode) {
    pipeCode = 0;
    for (const ConduitRow& r : kBuried)
        if (size == r.size) {
            pipeCode = r.pipe;
            return r.conduit;
        }
    return 0;
}
