// The earth-wire, cable-diameter, rack, handhole and buried-conduit tables of the trunk lines.
#include "trades/electrical/common/CableSelection.h"

#include <gtest/gtest.h>

namespace {

// The currents come in pairs around each limit, such as 30 and 31: the limit itself still belongs
// to the lower band. 5000 gets the same wire as 1000, and zero or a negative current gives code 0
// and size 0.
TEST(CableSelection, EarthWireByFeederCurrent) {
    const struct {
        int current, code, wireSize;
    } cases[] = {{0, 0, 0},          {-5, 0, 0},        {1, 32003, 20},     {30, 32003, 20},
                 {31, 32006, 55},    {50, 32006, 55},   {51, 32008, 140},   {150, 32008, 140},
                 {151, 32009, 220},  {200, 32009, 220}, {201, 32010, 380},  {600, 32010, 380},
                 {601, 32011, 600},  {800, 32011, 600}, {801, 32012, 1000}, {1000, 32012, 1000},
                 {5000, 32012, 1000}};
    for (const auto& c : cases) {
        // No row expects -1, so a call that leaves the size unwritten fails, even where 0 is
        // expected.
        int wireSize = -1;
        EXPECT_EQ(GetEarthWireCode(c.current, wireSize), c.code) << c.current;
        EXPECT_EQ(wireSize, c.wireSize) << c.current;
    }
}

// Without bare, 10 mm is added even to a size the table lacks: 7 with no cores gives 0 bare and 10
// otherwise.
TEST(CableSelection, OuterDiameters) {
    const struct {
        int size, cores;
        bool bare;
        int diameter;
    } cases[] = {
        // The trunk-line work item asks with no cores and spacing: a 14 mm² cable counts 31 mm.
        {14, 0, false, 31},
        {325, 0, false, 76},
        {14, 1, true, 10},
        {8, 4, true, 9},
        {325, 3, false, 43},
        {7, 0, true, 0},
        {7, 0, false, 10},
        // Control cables by their cores: listed counts, any other by the formula.
        {1, 5, true, 4},
        {4, 6, true, 6},
        {200, 5, true, 39},
        {7, 5, true, 17},   // Round(7 x 0.1135 + 16.385) = Round(17.18)
        {50, 5, false, 32}, // Round(22.06) + 10
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetCableOuterDiameter(c.size, c.cores, c.bare), c.diameter) << c.size << " " << c.cores;
}

// One rack reaches 940; wider loads are shared by equal racks, so limits are multiples: 1880 = 2 x
// 940 takes two 31536, 2319 = 3 x 773 three 31535, and 2821, one past 3 x 940, four. Corrosion
// rows expect codes 50 higher: 31584 for 31534 at 941. A width of 0 or less has code 0 but count
// 1.
TEST(CableSelection, RacksByTotalWidth) {
    const struct {
        int width;
        bool corrosion;
        int code, count;
    } cases[] = {
        {0, false, 0, 1},        {-3, true, 0, 1},        {1, false, 31531, 1},    {190, false, 31531, 1},
        {191, false, 31532, 1},  {356, false, 31532, 1},  {357, false, 31533, 1},  {441, false, 31534, 1},
        {773, false, 31535, 1},  {774, false, 31536, 1},  {940, false, 31536, 1},  {941, false, 31534, 2},
        {1212, false, 31534, 2}, {1213, false, 31533, 3}, {1321, false, 31535, 2}, {1547, false, 31536, 2},
        {1880, false, 31536, 2}, {1881, false, 31535, 3}, {2319, false, 31535, 3}, {2320, false, 31536, 3},
        {2400, false, 31536, 3}, {2821, false, 31536, 4}, {1, true, 31581, 1},     {940, true, 31586, 1},
        {941, true, 31584, 2},   {2400, true, 31586, 3},
    };
    for (const auto& c : cases) {
        int count = -1;
        EXPECT_EQ(SelectCableRack(c.width, count, c.corrosion), c.code) << c.width << " " << c.corrosion;
        EXPECT_EQ(count, c.count) << c.width << " " << c.corrosion;
    }
}

TEST(CableSelection, HandholesAndBuriedConduits) {
    // C rows of handholes at the start and C more every 35 m: (18841, 70) = 2 + 2 x 2.
    EXPECT_EQ(CountHandholes(18841, 70), 6);
    // Up to 18840 a row has one handhole. 35 m adds one row, 1 + 1 = 2; 36 m already adds a
    // second, 1 + 2 = 3.
    EXPECT_EQ(CountHandholes(18840, 35), 2);
    EXPECT_EQ(CountHandholes(18840, 36), 3);
    // With no length only the starting row is left.
    EXPECT_EQ(CountHandholes(100, 0), 1);
    EXPECT_EQ(CountHandholes(0, 70), 0);

    const struct {
        int size, conduit, pipe;
    } cases[] = {{14, 31242, 31284},
                 {22, 31243, 31285},
                 {38, 31243, 31286},
                 {60, 31244, 31286},
                 {100, 31244, 31287},
                 {150, 31245, 31288},
                 {200, 31246, 31288},
                 {250, 31246, 31289},
                 {325, 31247, 31290},
                 {8, 0, 0},
                 {0, 0, 0}};
    // Conduit and pipe change at different sizes, so both are checked: 22 and 38 share conduit
    // 31243 but not the pipe, 38 and 60 pipe 31286 but not the conduit.
    for (const auto& c : cases) {
        int pipe = -1;
        EXPECT_EQ(SelectBuriedConduit(c.size, pipe), c.conduit) << c.size;
        EXPECT_EQ(pipe, c.pipe) << c.size;
    }
}

} // namespace
