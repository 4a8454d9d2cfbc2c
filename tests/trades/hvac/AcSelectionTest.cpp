// The air-conditioning sizing of the office grids: loads of room groups and common blocks, the
// indoor units of the series, picked models, the outdoor units by load band, and the heat
// recovery of the ventilation units.
#include "trades/hvac/AcSelection.h"
#include "trades/hvac/AcSeriesTables.h"
#include "trades/hvac/SelectAcSeriesModel.h"
#include "trades/hvac/SelectRoomAircon.h"
#include "trades/hvac/VentFans.h"

#include "../sanitary/SanitarySampleFixture.h"

#include <tuple>

namespace {

QString U(const char* s) {
    return QString::fromUtf8(s);
}

class AcSelection : public SanitarySampleFixture {
protected:
    // The automatic choice or the count of a picked model: (result, count).
    std::pair<QString, int> Size(AcSeriesRoutine routine, int watts, const QString& model = {}) {
        int count = -1;
        QString result;
        routine(fm1(), watts, 0, 0, count, model, result);
        return {result, count};
    }
    void Basis(bool heating) { fm1().RBtn_CH.SetItemIndex(heating ? 1 : 0); }
};

TEST_F(AcSelection, TheLoadBandsChooseTheFourWayCassettes) {
    const struct {
        bool heating;
        int watts, code, count;
    } cases[] = {
        {false, 0, 22781, 1},     {false, 2800, 22781, 1},  {false, 2801, 22783, 1},
        {false, 7200, 22783, 2},  {false, 20000, 22789, 3}, {false, 28400, 22789, 4},
        {false, 28401, 22789, 5}, // Ceil(28401 / 7100)
        {true, 3200, 22781, 1},   {true, 3201, 22783, 1},   {true, 32000, 22789, 4},
        {true, 32001, 22789, 5}, // Ceil(32001 / 8000)
    };
    for (const auto& c : cases) {
        Basis(c.heating);
        EXPECT_EQ(Size(SizeAcSeries22781, c.watts), std::make_pair(Name(c.code), c.count))
            << c.heating << " " << c.watts;
    }
    ASSERT_TRUE(Name(22781).startsWith(U("22781 ")));
}

// Each band-choosing series with its own table, at a band edge and beyond its last band.
TEST_F(AcSelection, EverySeriesChoosesByItsOwnBands) {
    const struct {
        AcSeriesRoutine routine;
        bool heating;
        int watts, code, count;
    } cases[] = {
        {SizeAcSeries22831, false, 19700, 22841, 3}, {SizeAcSeries22831, false, 19701, 22839, 4},
        {SizeAcSeries22831, true, 28401, 22841, 4},  {SizeAcSeries22881, false, 2200, 22881, 1},
        {SizeAcSeries22881, false, 28401, 22891, 5}, {SizeAcSeries22931, false, 56001, 22941, 5},
        {SizeAcSeries22931, true, 64001, 22941, 5},  {SizeAcSeries23301, false, 36001, 23311, 5},
        {SizeAcSeries23331, true, 189001, 23339, 4}, {SizeAcSeries23181, false, 14000, 23201, 1},
        {SizeAcSeries23181, true, 63001, 23205, 3},  {SizeAcSeries24331, false, 6301, 24349, 1},
        {SizeAcSeries24331, false, 28001, 24341, 4}, {SizeAcSeries24331, true, 34001, 24341, 4},
        {SizeAcSeries24371, false, 6301, 24389, 1},  {SizeAcSeries24371, false, 28001, 24383, 3},
        {SizeAcSeries24371, true, 34001, 24383, 3},  {SizeAcSeries24281, false, 7200, 24284, 2},
        {SizeAcSeries24281, true, 34001, 24288, 5},
    };
    for (const auto& c : cases) {
        Basis(c.heating);
        EXPECT_EQ(Size(c.routine, c.watts), std::make_pair(Name(c.code), c.count))
            << c.code << " " << c.watts;
    }
    // The ceiling-hung and the single four-way package series never choose by themselves.
    EXPECT_EQ(Size(SizeAcSeries24461, 5000), std::make_pair(QString(), 0));
    EXPECT_EQ(Size(SizeAcSeries24481, 5000), std::make_pair(QString(), 0));
}

TEST_F(AcSelection, APickedModelIsCountedByItsCapacityOnTheChosenBasis) {
    const struct {
        AcSeriesRoutine routine;
        bool heating;
        int watts;
        const char* model;
        int count;
    } cases[] = {
        {SizeAcSeries22781, true, 20000, "22791 ﾏﾙﾁ天ｶｾ4方 8.0kw/9.0kw", 3}, // Ceil(20000 / 9000)
        {SizeAcSeries22781, false, 17000, "22791", 3},                       // Ceil(17000 / 8000)
        {SizeAcSeries22781, true, 17000, "22791", 2},
        {SizeAcSeries24461, false, 18001, "24463", 3}, // 9000 on either basis
        {SizeAcSeries24461, true, 18001, "24463", 3},
        {SizeAcSeries24331, true, 20000, "24421", 2}, // 10800 heating
        {SizeAcSeries23181, false, 9660, "23181", 2}, // 4830
        // A code the series does not list, and a load of nothing, count no unit.
        {SizeAcSeries22781, false, 5000, "22782", 0},
        {SizeAcSeries22781, false, 5000, "24463", 0},
        {SizeAcSeries22781, false, 0, "22791", 0},
    };
    for (const auto& c : cases) {
        Basis(c.heating);
        EXPECT_EQ(Size(c.routine, c.watts, U(c.model)), std::make_pair(U(c.model).left(5), c.count))
            << c.model;
    }
}

// A pick in an air-conditioning grid: the load of one room of the group chooses the count.
TEST_F(AcSelection, APickedModelGoesToTheSeriesOfItsCodeRange) {
    const struct {
        int units, area;
        double load;
        const char* model;
        int count;
        const char* code;
    } cases[] = {
        // Two rooms of 30 m2 at 150 W/m2: 4500 W per room.
        {2, 60, 150, "22785 ﾏﾙﾁ天ｶｾ4方 4.5kw/5.0kw", 1, "22785"},
        {2, 60, 150, "22783", 2, "22783"},
        {2, 60, 150, "24463", 1, "24463"},
        {2, 60, 150, "24441", 1, "24441"},
        {2, 60, 150, "24421", 1, "24421"},
        {2, 60, 150, "23339", 1, "23339"},
        {3, 100, 150, "24285", 2, "24285"}, // Ceil(100 / 3) = 34 m2, 5100 W of 4000
        // Outside every series: the count the caller passed.
        {2, 60, 150, "25401 空調換気扇", -7, "25401"},
        {2, 60, 150, "23340", -7, "23340"},
    };
    for (const auto& c : cases) {
        int count = -7;
        QString code;
        SelectAcSeriesModel(fm1(), c.units, c.area, c.load, 3.0, count, U(c.model), code);
        EXPECT_EQ(std::make_pair(count, code), std::make_pair(c.count, U(c.code))) << c.model;
    }
    // No rooms or no area: nothing at all.
    int count = -7;
    QString code = QStringLiteral("kept");
    SelectAcSeriesModel(fm1(), 0, 60, 150, 3.0, count, U("22785"), code);
    SelectAcSeriesModel(fm1(), 2, 0, 150, 3.0, count, U("22785"), code);
    EXPECT_EQ(std::make_pair(count, code), std::make_pair(-7, QStringLiteral("kept")));
}

TEST_F(AcSelection, RoomAirConditionersAndOutdoorUnitsByLoadBand) {
    const struct {
        bool heating, cold;
        int type, load, code, units, loadAfter;
    } cases[] = {
        {false, false, 1, 190, 22431, 2, 95},
        {false, false, 1, 381, 22431, 4, 96}, // Trunc(381 / 95 + 0.5) = 4, Ceil(381 / 4)
        {false, false, 1, 0, 22401, 1, 0},
        {false, false, 1, 23, 22401, 1, 23},
        {false, false, 1, 24, 22404, 1, 24},
        {false, false, 1, 96, 22416, 2, 48},
        {false, false, 1, 380, 22431, 4, 95},
        {true, false, 1, 25, 22401, 1, 25},
        {true, false, 1, 26, 22404, 1, 26},
        {true, false, 1, 424, 22431, 4, 106},
        {true, false, 1, 500, 22431, 5, 100}, // Trunc(500 / 106 + 0.5) = 5
        {false, true, 1, 190, 22501, 2, 95},
        {true, true, 1, 212, 22501, 2, 106},
        // Heat recovery has one code in either region.
        {false, false, 2, 120, 22562, 2, 60},
        {false, true, 2, 120, 22562, 2, 60},
        // A shop floor's simultaneous multi system gets the switch system's outdoor units.
        {false, false, 3, 120, 22422, 2, 60},
        {false, true, 3, 45, 22483, 1, 45},
        // No system: no model and one unit.
        {false, false, 0, 120, 0, 1, 120},
        {false, false, 4, 120, 0, 1, 120},
    };
    for (const auto& c : cases) {
        Basis(c.heating);
        fm1().RBtn_cold.SetItemIndex(c.cold ? 1 : 0);
        int load = c.load, units = -1;
        const int code = SelectRoomAircon(fm1(), load, units, c.type);
        EXPECT_EQ(std::make_tuple(code, units, load), std::make_tuple(c.code, c.units, c.loadAfter))
            << c.type << " " << c.load << " " << c.heating << c.cold;
    }
}

TEST_F(AcSelection, HeatRecoveryEfficiencyByCurveAndCap) {
    const struct {
        int code;
        double volume;
        bool heating;
        double eta;
    } cases[] = {
        {25401, 100, true, (-19.64 * std::log(100.0) + 144.4) / 100}, // 53.95 %
        {25401, 10, true, 0.71},                                      // 99.2 % capped
        {25401, 0, true, 0.71},                                       // no air: the cap
        {25411, 150, true, (-0.0003 * 22500 + 0.0249 * 150 + 72.88) / 100},
        {25411, 300, false, (-0.0003 * 90000 - 0.0032 * 300 + 70.51) / 100},
        {25433, 100, false, (-0.0199 * 100 + 71.241) / 100},
        {25436, 500, false, (-0.0149 * 500 + 77.256) / 100}, // linear for cooling, log for heating
        {25436, 100, false, 0.73},                           // 75.8 % capped
        {25436, 1000, true, (-9.266 * std::log(1000.0) + 137.2) / 100},
        {25461, 500, true, 0.67},
        {25461, 500, false, 0.60},
        // A curve that runs below nothing at a large volume recovers nothing.
        {25403, 300, true, 0},
        // Not a heat-recovery unit.
        {25521, 100, true, 0},
        {0, 100, false, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(GetHeatExchangeEfficiency(c.code, c.volume, c.heating), c.eta, 1e-12)
            << c.code << " " << c.volume;
}

// Loads of an office's room groups and common blocks, on the office sample's room-type list.
class AcLoads : public AcSelection {
protected:
    AcLoads() {
        CommitSample(1);
        fm1().gKanrei = 2;
        fm1().gEt_TanHen = 20; // depth k = Ceil(13.2) = 14
    }
    int Room(const char* use, bool heating, double rate = 6.0, int fan = 0, int fans = 0, bool top = false,
             int rooms = 2, int area = 200, double ceiling = 2.7) {
        return CalcRoomAcLoad(fm1(), U(use), top, rooms, area, fan, fans, ceiling, rate, 0, heating);
    }
};

TEST_F(AcLoads, ARoomGroupsLoadFollowsItsUseRegionFloorAndHeatRecovery) {
    // Cooling, warm region, no heat recovery: Near((140 + 0 + Near((6 - 4) × 5.5)) × 1.15) = 174.
    EXPECT_EQ(Room("事務所 A", false), 174);
    // A shop: density 0.5 adds Near(0.3 × 120) = 36; its rate 15 adds Near(60.5) = 60.
    EXPECT_EQ(Room("店舗", false, 15.0), 271); // 236 × 1.15 = 271.4
    // Storage: density 0.1 takes 12 off.
    EXPECT_EQ(Room("書庫･倉庫", false, 3.0), 140); // (140 - 12 + Near(-5.5) = -6) × 1.15 = 140.3
    // Heating from the depth: Near(-26.4 ln 14 + 229) = 159 on the top floor, 145 below; + 16.
    EXPECT_EQ(Room("事務所 A", true, 6.0, 0, 0, true), 201);  // 175 × 1.15 = 201.25
    EXPECT_EQ(Room("事務所 A", true, 6.0, 0, 0, false), 185); // 161 × 1.15 = 185.15
    // Two 25411 per room of 100 m2 at 6: 300 m3/h each, η 42.55 %; (0.5745 × 6 - 4) × 5.5 = -3.04.
    EXPECT_EQ(Room("事務所 A", false, 6.0, 25411, 2), 158); // 137 × 1.15 = 157.55
    // The cold region: cooling × 0.89, heating × 1.23.
    fm1().gKanrei = 0;
    EXPECT_EQ(Room("事務所 A", false), 155); // 151 × 0.89 × 1.15 = 154.55
    EXPECT_EQ(Room("事務所 A", true), 228);  // 161 × 1.23 × 1.15 = 227.73
    fm1().gKanrei = 1;
    EXPECT_EQ(Room("事務所 A", false), 179); // 151 × 1.03 × 1.15 = 178.86
    // Machine rooms, and a group without rooms, area or ceiling, carry no load.
    EXPECT_EQ(Room("機械室類", false), 0);
    EXPECT_EQ(Room("事務所 A", false, 6.0, 0, 0, false, 0), 0);
    EXPECT_EQ(Room("事務所 A", false, 6.0, 0, 0, false, 2, 0), 0);
    EXPECT_EQ(Room("事務所 A", false, 6.0, 0, 0, false, 2, 200, 0.9), 0);
    // A building without a short side is taken one metre deep: ln 1 = 0.
    fm1().gKanrei = 2;
    fm1().gEt_TanHen = 0;
    EXPECT_EQ(Room("事務所 A", true, 6.0, 0, 0, true), 282); // (229 + 16) × 1.15 = 281.75
}

TEST_F(AcLoads, ACommonBlockHasNoHeatRecoveryAndItsOwnDensity) {
    // The area text of a block is its text: density 0.2; a fan of the block recovers nothing.
    EXPECT_EQ(CalcCommonAcLoad(fm1(), U("120"), false, 1, 120, 25411, 1, 2.7, 6.0, 0, false), 174);
    EXPECT_EQ(CalcCommonAcLoad(fm1(), U("多目的"), false, 1, 120, 0, 0, 2.7, 6.0, 0, false),
              215); // 187 × 1.15
    // A machine-room text is no rule for a block.
    EXPECT_EQ(CalcCommonAcLoad(fm1(), U("機械"), false, 1, 120, 0, 0, 2.7, 6.0, 0, false), 174);
    EXPECT_EQ(CalcCommonAcLoad(fm1(), U("120"), false, 1, 0, 0, 0, 2.7, 6.0, 0, false), 0);
    EXPECT_EQ(GetRoomDensityFactor(fm1(), U("会議･研修")), 0.2);
    EXPECT_EQ(GetRoomDensityFactor(fm1(), U("食堂･休憩")), 0.5);
    EXPECT_EQ(GetRoomDensityFactor(fm1(), U("更衣室他")), 0.2);
    EXPECT_EQ(GetRoomDensityFactor(fm1(), U("機械室類")), 0.1);
    EXPECT_EQ(GetCommonDensityFactor(U("多目的")), 0.5);
}

TEST_F(AcLoads, TheShortSideChoosesTheSeriesOfARoomGroup) {
    const struct {
        const char* use;
        int rooms, area, load;
        double side;
        int code, count;
    } cases[] = {
        // Three rooms of 30 m2 at 174 W/m2: 5220 W each.
        {"事務所 A", 3, 90, 174, 3.1, 22839, 3},
        {"事務所 A", 3, 90, 174, 3.2, 22787, 3},
        {"書庫･倉庫", 3, 90, 174, 3.1, 24337, 3},
        {"書庫･倉庫", 3, 90, 174, 3.2, 24377, 3},
        // One room of 100 m2: 17400 W, three 22789 on the four-way bands.
        {"事務所 A", 1, 100, 174, 5.0, 22789, 3},
    };
    for (const auto& c : cases) {
        int count = -1;
        QString model;
        SelectFloorAcUnits(fm1(), U(c.use), c.rooms, c.area, c.load, c.side, count, model);
        EXPECT_EQ(std::make_pair(model, count), std::make_pair(Name(c.code), c.count))
            << c.use << " " << c.side;
    }
    for (const auto& [rooms, area, side] : {std::tuple{0, 90, 3.0}, {3, 0, 3.0}, {3, 90, 0.9}}) {
        int count = -1;
        QString model = QStringLiteral("old");
        SelectFloorAcUnits(fm1(), U("事務所 A"), rooms, area, 174, side, count, model);
        EXPECT_EQ(std::make_pair(model, count), std::make_pair(QString(), 0));
    }
}

// The master's air conditioners carry the rating that the sizing uses, where the grids read it:
// the kW totals of a floor row read the cooling rating before "/" and 6 bytes of the heating one.
TEST_F(AcSelection, TheMastersMultiUnitsNameTheCapacitiesTheSizingUses) {
    // The rows are filled by hand: the basis is switched without choosing the floors' models afresh.
    fm1().RBtn_CH.OnClick = nullptr;
    StringGrid& g44 = fm1().MOGrid44;
    g44.SetColCount(std::max(g44.ColCount(), 14));
    g44.SetRowCount(std::max(g44.RowCount(), 2));
    fm1().MOGrid45.SetColCount(std::max(fm1().MOGrid45.ColCount(), 20));
    fm1().MOGrid45.SetRowCount(std::max(fm1().MOGrid45.RowCount(), 2));
    int checked = 0;
    for (int s = 0; s < kAcSeriesCount; ++s)
        for (const AcCapacity& c : GetAcSeries(AcSeriesIndex(s)).capacities) {
            if (TDM1::AirconCodeClass(c.code) != 0) continue; // the catalogue's own package and wall units
            const QString name = Name(c.code);
            ASSERT_TRUE(name.startsWith(QString::number(c.code) + u' ')) << c.code;
            g44.SetCells(12, 1, name);
            g44.SetCells(13, 1, QStringLiteral("1"));
            for (bool heating : {false, true}) {
                Basis(heating);
                int units = 0;
                const double watts = heating ? c.heatW : c.coolW;
                EXPECT_NEAR(dm1().SumAirconKw(1, units, 0), std::round(watts / 100) / 10, 1e-9)
                    << name.toStdString();
            }
            // The first rating is also what the indoor-unit total of a floor reads.
            QString kw;
            dm1().RegExSubMatches(name, QStringLiteral("(\\d{1,3}.\\d|\\d{1,3})kw*"), kw);
            EXPECT_EQ(kw.toDouble(), std::round(c.coolW / 100.0) / 10) << name.toStdString();
            // The accessory entry that the equipment work item writes after the unit.
            EXPECT_TRUE(Name(c.code + 1).startsWith(QString::number(c.code + 1) + u' ')) << c.code;
            ++checked;
        }
    EXPECT_EQ(checked, 20 + 22 + 9 + 18 + 9 + 5 + 9);
    // The outdoor units of every band with their accessory and cold-region entries, and the branch
    // selectors of heat-recovery systems.
    for (const RoomAirconBand& b : RoomAirconBands())
        for (int code : {b.standard, b.coldRegion, b.type2})
            for (int entry : {code, code + 1, code + 2})
                EXPECT_TRUE(Name(entry).startsWith(QString::number(entry) + u' ')) << entry;
    EXPECT_TRUE(Name(22431).contains(U("95.0kw/106kw")));
    for (int code : {22601, 22602, 22603})
        EXPECT_TRUE(Name(code).contains(U("BSﾕﾆｯﾄ"))) << code;
    // Outdoor units, outside-air units and branch selectors are priced as air conditioners.
    for (int code : {22401, 22571, 23181, 23201, 22601, 22831}) {
        int cd = 0;
        QString mei, siyo, tai, biko;
        double tan = 0, bu = 0;
        dm1().LookupZaiFields(code, 462, cd, mei, siyo, tai, tan, bu, biko);
        EXPECT_EQ(std::make_pair(cd, tai), std::make_pair(61, U("台"))) << code;
        EXPECT_GE(tan, 250000) << code;
    }
    // Outside-air units tell themselves by "外調", the humidifying units by "加湿".
    EXPECT_TRUE(Name(23201).contains(U("外調")));
    EXPECT_TRUE(Name(23215).contains(U("加湿")));
    EXPECT_TRUE(Name(22955).contains(U("加湿")));
}

} // namespace

namespace {

// A pick of an indoor unit on the office sample's second floor (three rooms of "事務所 B", 335 m2:
// 112 m2 a room) counts the units of the rooms and the outdoor units of the floor's system.
TEST_F(AcLoads, APickOnAShopFloorCountsItsOutdoorUnitsByTheBands) {
    TFm1& f = fm1();
    StringGrid& g44 = f.MOGrid44;
    g44.SetRowCount(std::max(g44.RowCount(), 3));
    g44.SetColumnReadOnly(12, false);
    g44.SetCells(11, 2, QStringLiteral("300")); // 33600 W a room: six 22787 (5.6 kW) each
    // The floor's common parts have no multi units of their own here.
    f.MOGrid45.ClearRows(2, 1);
    for (const char* system : {"3.同時ﾏﾙﾁ", "1.ﾋﾞﾙ用ﾏﾙﾁ (冷暖切換)"}) {
        ASSERT_TRUE(dm1().CDSetNewM.Locate("code", 22787));
        g44.SetCells(5, 2, U(system));
        f.gCalTag = 44;
        f.gCol = 12;
        f.gRow = 2;
        dm1().ApplyPickedZai(0);
        EXPECT_EQ(g44.Cells(12, 2), Name(22787));
        EXPECT_EQ(g44.Cells(13, 2), QStringLiteral("18"));
        // 18 × 5.6 = 100.8 kW, 101 in the band 101-112: two outdoor units of 50.4 kW.
        EXPECT_EQ(g44.Cells(4, 2), QStringLiteral("2")) << system;
        EXPECT_EQ(g44.Cells(3, 2), QStringLiteral("50")) << system;
    }
}

} // namespace
