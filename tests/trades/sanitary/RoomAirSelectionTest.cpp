// Default air conditioners and ventilation fans of the per-dwelling and common-room grids.
#include "trades/sanitary/RoomAirSelection.h"

#include "building/BuildingModel.h"
#include "platform/StringGrid.h"
#include "support/ProgramFixture.h"

#include <utility>

namespace {

class RoomAirSelectionTest : public ProgramFixture {
protected:
    RoomAirSelectionTest() { SetSampleBuken(fm1(), 0); }
    // Area and count of a room type of the apartment house (7 management room .. 11 machine rooms).
    void Rooms(int type, int count, int area) {
        fm1().SetDListQty(100, 100 + type, count, 0, 0, {});
        fm1().SetDListQty(100, 300 + type, area, 0, 0, {});
    }
    std::pair<int, int> Pac(int kind, int mode) {
        int count = -1;
        const int code = SelectRoomPacModel(fm1(), kind, count, mode);
        return {code, count};
    }
    std::pair<int, int> Fan(int kind, int series) {
        int count = -1;
        const int code = SelectRoomVentFan(fm1(), kind, count, series);
        return {code, count};
    }
};

} // namespace

TEST_F(RoomAirSelectionTest, AirConditionerBandsByRegionAndMode) {
    const struct {
        int region, type, count, area, kind, mode, code, units;
    } cases[] = {
        // Management room of 20 m2: Ceil(20 × 0.7) = 14 m2; 3080 W warm, 4200 W cold, 3780 W middle.
        {2, 7, 1, 20, 14, 0, 24284, 1},
        {0, 7, 1, 20, 14, 0, 24294, 1},
        {1, 7, 1, 20, 14, 0, 24293, 1},
        // Two rooms of 40 m2 in all are sized per room.
        {2, 7, 2, 40, 14, 0, 24284, 1},
        // Meeting rooms take ceiling cassettes: 70 m2, 15400 W warm, 21000 W cold.
        {2, 8, 1, 100, 16, 1, 24355, 1},
        {0, 8, 1, 100, 16, 1, 24363, 1},
        // Offices of 5000 m2: 3500 m2, 770000 W, Round(27.5) = 28 of the largest cassette.
        {2, 9, 1, 5000, 18, 1, 24367, 28},
        // Beyond the last band (902000 W) and below 500 W (2 m2, 440 W): no air conditioner.
        {2, 9, 1, 5858, 18, 1, 10989, 0},
        {2, 9, 1, 2, 18, 1, 10989, 0},
        // 1,405,625,663 m2 × 220 W: wrapped to 32 bits it would read as 548 W, a small wall unit.
        {2, 7, 1, 2008036661, 14, 0, 10989, 0},
        // No rooms of the type: nothing to size.
        {2, 9, 0, 100, 18, 1, 10989, 0},
    };
    for (const auto& c : cases) {
        fm1().gKanrei = c.region;
        Rooms(c.type, c.count, c.area);
        EXPECT_EQ(Pac(c.kind, c.mode), std::make_pair(c.code, c.units))
            << "region " << c.region << " type " << c.type << " area " << c.area;
    }
}

TEST_F(RoomAirSelectionTest, CommonLiftHallsAreSizedPerFloorAndCountedForEach) {
    // Six storeys, lift halls of 12 m2 on the five above the first, region 1: Ceil(12 × 5 / 5 × 0.7)
    // = 9 m2, 2430 W, one cassette per floor.
    TFm1& f = fm1();
    f.gKanrei = 1;
    f.gEt_Ukai = 6, f.gEt_Gkai = 0, f.gEt_kaiSo = 6;
    f.MOGrid1.SetColCount(12);
    f.MOGrid1.SetRowCount(8);
    f.ggEnt = 10;
    f.MOGrid1.SetCells(10, 1, QStringLiteral("40"));
    for (int r = 2; r <= 6; ++r)
        f.MOGrid1.SetCells(10, r, QStringLiteral("12"));
    f.MOGrid1.SetCells(10, 7, QStringLiteral("100")); // the total row is not a floor
    EXPECT_EQ(Pac(4, 5), std::make_pair(24331, 5));
    // The entrance hall: the first floor alone, 28 m2, 7560 W.
    EXPECT_EQ(Pac(2, 5), std::make_pair(24339, 1));
    EXPECT_EQ(Pac(8, 5), std::make_pair(10989, 0));
}

TEST_F(RoomAirSelectionTest, FanSeriesByAirVolume) {
    // The refuse store (kind 8): its area in the common-room grid's header × 2.5 m × 8 changes.
    const struct {
        const char* area;
        int series, code, count;
    } cases[] = {
        {"32.5", 0, 25424, 1},   // 650 m3/h
        {"32.505", 0, 25423, 2}, // 651
        {"70", 0, 25424, 3},     // 1400: Ceil(1400 / 650)
        {"40", 1, 25534, 1},     // 800
        {"220", 3, 25562, 3},    // 4400: Ceil(4400 / 2100)
        {"150", 5, 25504, 1},    // 3000
        {"300", 6, 25504, 4},    // 6000: two pairs
        {"35", 99, 25461, 3},    // 700
        {"35", 2, 10980, 0},     // no such series
        {"0.5", 0, 10980, 0},    // 10 m3/h is negligible
    };
    fm1().MOGrid41b.SetColCount(14);
    for (const auto& c : cases) {
        fm1().MOGrid41b.SetCells(9, 0, QString::fromUtf8(c.area));
        EXPECT_EQ(Fan(8, c.series), std::make_pair(c.code, c.count)) << c.area << " series " << c.series;
    }
}

TEST_F(RoomAirSelectionTest, RoomFansFromTheRoomTypes) {
    // Meeting rooms: 60 m2 in two rooms, 30 × 2.5 × 5 = 375 m3/h.
    Rooms(8, 2, 60);
    EXPECT_EQ(Fan(16, 0), std::make_pair(25423, 1));
    Rooms(8, 0, 60);
    EXPECT_EQ(Fan(16, 0), std::make_pair(10980, 0));
    // The "other" common rooms and the management room get no fan.
    Rooms(7, 1, 100);
    EXPECT_EQ(Fan(12, 0), std::make_pair(10980, 0));
    EXPECT_EQ(Fan(14, 0), std::make_pair(10980, 0));
}
