// The office quantities of work item 463: refrigerant and drain pipes by capacity, pair pipes of
// wall units, risers, the closing wiring and charge entries, and the ducts of ducted and
// outside-air units, on floors filled by hand the way the HVAC page fills MOGrid44 and MOGrid45.
#include "../sanitary/SanitarySampleFixture.h"
#include "../sanitary/WorkItemChecks.h"
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "trades/hvac/Uchi463Ducts.h"
#include "trades/hvac/Uchi463Office.h"
#include "trades/hvac/Uchi463OfficePipes.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"

#include <gtest/gtest.h>

namespace {

class Office463Pipes : public SanitarySampleFixture {
protected:
    void SetUp() override {
        SanitarySampleFixture::SetUp();
        CommitSample(1);
        TFm1& f = fm1();
        ASSERT_EQ(dm1().GetYotoKind(), 1);
        ASSERT_EQ(f.RBtn_CH.ItemIndex(), 0);
        f.gEt_TanHen = 20;
        f.gEt_ChoHen = 40;
        StringGrid& g1 = f.MOGrid1;
        for (int r = 1; r <= g1.RowCount() - 2; ++r) {
            g1.SetCells(1, r, QStringLiteral("400"));
            g1.SetCells(2, r, QStringLiteral("4.0"));
            for (int slot = 1; slot <= 6; ++slot)
                for (int col : {f.ggSu[slot], f.ggMe[slot], f.ggTn[slot]})
                    g1.SetCells(col, r, QString());
        }
        for (StringGrid* g : {&f.MOGrid44, &f.MOGrid45}) {
            g->SetRowCount(g1.RowCount() - 1);
            for (int r = 1; r < g->RowCount(); ++r)
                for (int c = 0; c < g->ColCount(); ++c)
                    g->SetCells(c, r, QString());
        }
        ZeroWorkItemBlock(f, 463);
    }
    // Room slot g of floor row r: rooms, their total area and the short side of a room.
    void Rooms(int r, int g, int rooms, int area, const QString& shortSide) {
        TFm1& f = fm1();
        f.MOGrid1.SetCells(f.ggSu[g], r, QString::number(rooms));
        f.MOGrid1.SetCells(f.ggMe[g], r, QString::number(area));
        f.MOGrid1.SetCells(f.ggTn[g], r, shortSide);
    }
    // A model of room group g (second: its second model) on floor row r.
    void Unit(int r, int g, const QString& model, int count, bool second = false) {
        const int c = 12 + 8 * (g - 1) + (second ? 2 : 0);
        fm1().MOGrid44.SetCells(c, r, model);
        fm1().MOGrid44.SetCells(c + 1, r, QString::number(count));
    }
    void Outdoor(int r, const QString& kw, int units, const QString& system, const QString& place) {
        StringGrid& g = fm1().MOGrid44;
        g.SetCells(3, r, kw);
        g.SetCells(4, r, QString::number(units));
        g.SetCells(5, r, system);
        g.SetCells(6, r, QStringLiteral("標準"));
        g.SetCells(7, r, place);
    }
    int Qty(int code, int underHeading = 0) {
        const int s = underHeading ? fm1().GetDListSerial(463, underHeading, 0) : 0;
        return fm1().GetDListQty(463, code, s);
    }
    QString EntryName(int code) {
        QString name;
        fm1().GetDListName(463, code, fm1().GetDListSerial(463, 10966, 0), name);
        return name;
    }
    int LiquidTotal() {
        int sum = 0;
        for (int code = 13211; code <= 13221; ++code)
            sum += Qty(code, 10958);
        return sum;
    }
};

const QString kSwitch = QStringLiteral("1.ﾋﾞﾙ用ﾏﾙﾁ (冷暖切換)");
const QString kFree = QStringLiteral("2.ﾋﾞﾙ用ﾏﾙﾁ (冷暖ﾌﾘｰ)");

TEST(Office463Sizes, CapacityBandsGiveTheRowsClassAndDrain) {
    struct Case {
        int ch, b;
        long double kW;
        bool ok;
        int liquid, gas, sizeClass, drain;
    } cases[] = {
        {0, 0, 1.9L, false, 0, 0, 99, -1}, // below every band
        {0, 0, 2.2L, true, 0, 2, 0, 1},    // the smallest units are sized too
        {0, 0, 5.6L, true, 0, 2, 0, 1},    {0, 0, 5.7L, true, 1, 3, 1, 1},
        {1, 0, 6.3L, true, 0, 2, 0, 1},    {0, 0, 28.1L, true, 2, 7, 5, 1},
        {0, 0, 121.0L, true, 0, 0, 99, 1}, // past the last branch band
        {0, 1, 16.1L, true, 1, 4, 2, 2},   {1, 1, 17.8L, true, 1, 3, 1, 2},
        {0, 1, 56.1L, true, 3, 7, 7, 3},   {0, 1, 200.0L, true, 4, 10, 10, 5},
    };
    for (const Case& c : cases) {
        const RefPipeSizes sz = SelectRefPipeSizes(c.ch, c.b, c.kW);
        SCOPED_TRACE(double(c.kW));
        EXPECT_EQ(sz.ok, c.ok);
        EXPECT_EQ(sz.liquidRow, c.liquid);
        EXPECT_EQ(sz.gasRow, c.gas);
        EXPECT_EQ(sz.sizeClass, c.sizeClass);
        EXPECT_EQ(sz.drainRow, c.drain);
    }
    struct Cover {
        int sizeClass, n;
        bool hr;
        int code, count;
    } covers[] = {{1, 1, false, 13391, 1},  {3, 4, false, 13392, 1},  {5, 9, false, 13393, 2},
                  {8, 11, false, 13392, 3}, {10, 12, true, 13394, 3}, {99, 20, false, 0, 0}};
    for (const Cover& c : covers) {
        const WalkwayCover w = SelectWalkwayCover(c.sizeClass, c.n, c.hr);
        EXPECT_EQ(w.code, c.code) << c.sizeClass << " × " << c.n;
        EXPECT_EQ(w.count, c.count) << c.sizeClass << " × " << c.n;
    }
}

TEST_F(Office463Pipes, WallUnitsGetPairPipesAndCoversOnly) {
    // 24285 ("C:4.0kw H:5.0kw", read as 4.0 kW on the cooling basis), three of them, storey height 4 m: pair
    // 13361 += 10 × 3, cover 13402 += Ceil(3 × (4 − 0.6)) = 11; no liquid or gas pipe.
    Rooms(1, 1, 1, 50, QStringLiteral("5.0"));
    Unit(1, 1, Name(24285), 3);
    ASSERT_TRUE(CalcFloorPipeQty(fm1()));
    EXPECT_EQ(Qty(13361, 10960), 30);
    EXPECT_EQ(Qty(13402, 10960), 11);
    EXPECT_EQ(Qty(10957), 1);
    EXPECT_EQ(LiquidTotal(), 0);
    EXPECT_EQ(Qty(10958), 0);
}

TEST_F(Office463Pipes, MultiUnitBranchAndNarrowRoomRunReachTheCatalogueFromAFloorWithoutOutdoorUnits) {
    // 22787 5.6 kW, one unit in a room of 3.5 m × 10 m (35 m²): branch 3 m to liquid row 0 and gas
    // row 2, drain Ceil(1.05 × 1) = 2 m on row 1; the narrow-room run Ceil(1.03 × 0.55 × 10) = 6 m
    // to liquid row 1 and gas row 3, drain Ceil(0.85 × 6) = 6 m on row 2. The floor has no outdoor
    // kW, so its lengths are written after the last floor.
    Rooms(2, 1, 1, 35, QStringLiteral("3.5"));
    Unit(2, 1, Name(22787), 1);
    ASSERT_TRUE(CalcFloorPipeQty(fm1()));
    EXPECT_EQ(Qty(13211, 10958), 3);
    EXPECT_EQ(Qty(13212, 10958), 6);
    EXPECT_EQ(Qty(13313, 10959), 3);
    EXPECT_EQ(Qty(13314, 10959), 6);
    EXPECT_EQ(Qty(12352, 10961), 2);
    EXPECT_EQ(Qty(12353, 10961), 6);
    for (int heading : {10960, 10958, 10959, 10961})
        EXPECT_EQ(Qty(heading), 1) << heading;
    EXPECT_EQ(Qty(13440), 0); // no outdoor kW anywhere: no wiring
}

TEST_F(Office463Pipes, HeatRecoveryGasEntriesCarryTheThirdPipeToo) {
    // As above on a heat-recovery floor (with outdoor units elsewhere left out): the narrow-room
    // run's third pipe of 6 m on row 3 joins the gas pipe of row 3: 6 + 6.
    Rooms(2, 1, 1, 35, QStringLiteral("3.5"));
    Unit(2, 1, Name(22787), 1);
    fm1().MOGrid44.SetCells(5, 2, kFree);
    ASSERT_TRUE(CalcFloorPipeQty(fm1()));
    EXPECT_EQ(Qty(13313, 10959), 3);
    EXPECT_EQ(Qty(13314, 10959), 12);
    EXPECT_EQ(Qty(13212, 10958), 6);
}

TEST_F(Office463Pipes, InterUnitWiringFollowsTheLiquidLengthAndTheChargeStartsAbove70) {
    // One floor, room 3.5 m × 10 m with one 22787 (5.6 kW); outdoor 22 kW × 1 on the ground
    // (place 2); floor area 400 m² (trunk factor 0.65). Liquid:
    //   branch 3 + narrow-room run 6
    //   + trunk Ceil(1.03 × long × 0.65)            (long 58: 39; long 59: 40)
    //   + riser Ceil(Ceil(1.1 × 4.0) × 1.05 × 1) = 6 + horizontal Ceil(15 × 1.05) = 16
    // = 70 with a long side of 58 m, 71 with 59 m.
    for (int longSide : {58, 59}) {
        SCOPED_TRACE(longSide);
        ZeroWorkItemBlock(fm1(), 463);
        fm1().gEt_ChoHen = longSide;
        Rooms(1, 1, 1, 35, QStringLiteral("3.5"));
        Unit(1, 1, Name(22787), 1);
        Outdoor(1, QStringLiteral("22"), 1, kSwitch, QStringLiteral("1F･地上"));
        fm1().SetDListQty(462, 24211, 1, 0, 0, QString());
        ASSERT_TRUE(CalcFloorPipeQty(fm1()));
        const int liquid = longSide == 58 ? 70 : 71;
        EXPECT_EQ(LiquidTotal(), liquid);
        EXPECT_EQ(Qty(13440), liquid);
        EXPECT_EQ(Qty(13435), longSide == 58 ? 0 : 71);
        // A central controller of 462: the remote-control wiring, stored negated.
        EXPECT_EQ(Qty(13441), -liquid);
    }
}

TEST_F(Office463Pipes, APackageSystemIsWrittenAtOnceWithItsOutdoorRuns) {
    // 24349 (two indoor units per outdoor unit) rated 14.0 kW in a room 5 m × 20 m, outdoor units
    // on the ground, no outdoor kW on the floor. Unit branch (sized for 7.0 kW: liquid row 1, gas
    // row 3): Ceil(2.5 × 2) = 5, drain Ceil(1.05 × 2) = 3 on row 1. Runs sized for 14.0 kW (class
    // 1, drain row 2): indoor Ceil(1.05 × Ceil(0.4 × 20)) = 9, outdoor Ceil(1.05 × Ceil(0.35 ×
    // 40)) = 15, riser Ceil(1.05 × Ceil(1.1 × 4)) = 6, horizontal Ceil(1.05 × 15) = 16; drain
    // row 2 Ceil(0.85 × 9) + Ceil(0.85 × 15) = 8 + 13. Walkway cover 300 (90 mm × 1) of 12 m.
    Rooms(1, 1, 1, 100, QStringLiteral("5.0"));
    // The package units' names in the sample master carry no "kw" before their heating rating; the
    // text is the form the piping reads.
    Unit(1, 1, QStringLiteral("24349 PAC天ｶｾ 14.0kw/16.0kw"), 1);
    fm1().MOGrid44.SetCells(7, 1, QStringLiteral("1F･地上"));
    ASSERT_TRUE(CalcFloorPipeQty(fm1()));
    EXPECT_EQ(Qty(13212, 10958), 5 + 9 + 15 + 6 + 16);
    EXPECT_EQ(Qty(13314, 10959), 5 + 9 + 15 + 6 + 16);
    EXPECT_EQ(Qty(12352, 10961), 3);
    EXPECT_EQ(Qty(12353, 10961), 8 + 13);
    EXPECT_EQ(Qty(13391), 12);
    EXPECT_EQ(LiquidTotal(), 51);
}

TEST_F(Office463Pipes, ARoofSystemBringsRisersTheDrainMainHumidifierPipesAndWiring) {
    // Floor 1 of seven storeys of 4 m (riser Ceil(1.1 × 28) = 31), sides 40 m × 21 m, floor
    // 400 m²; one 22955 (ducted, with humidifier, 4.5 kW) in a room 3.5 m × 10 m; outdoor 22.4 kW
    // × 1 on the roof.
    //   (4.5 kW sizes as 5.6 kW would: the same bands)
    //   unit: liquid row 0 and gas row 2 3 m, drain row 1 2 m; narrow-room run 6 m (liquid 1,
    //         gas 3, drain row 2 6 m)
    //   trunk: Ceil(1.03 × 40 × 0.65) = 27 (liquid 1, gas 3, drain row 2 Ceil(0.85 × 27) = 23)
    //   riser Ceil(1.05 × 31) = 33 and horizontal Ceil(1.05 × Ceil(16 + 7.35)) = 26, both class 2
    //         (liquid 1, gas 4)
    //   drain main FDP 50A (largest drain row 2): 31 × 1 riser, vent VP 50A 1, fire-stopping
    //         of the 7 floors passed
    //   humidifier: E = 2 + Ceil(0.4 × 10) + Ceil(1.1 × 28) = 37, valves 1 + 7 floors, insulation
    //         Ceil(0.9 × 37) = 34
    //   outlets 3 and flexible duct 150 Ceil(3 × 0.85 × 1.1 × 10) = 29
    fm1().gEt_TanHen = 21;
    Rooms(1, 1, 1, 35, QStringLiteral("3.5"));
    Unit(1, 1, Name(22955), 1);
    Outdoor(1, QStringLiteral("22.4"), 1, kSwitch, QStringLiteral("屋上"));
    ASSERT_TRUE(CalcFloorPipeQty(fm1()));
    EXPECT_EQ(Qty(13211, 10958), 3);
    EXPECT_EQ(Qty(13212, 10958), 6 + 27 + 33 + 26);
    EXPECT_EQ(Qty(13313, 10959), 3);
    EXPECT_EQ(Qty(13314, 10959), 6 + 27);
    EXPECT_EQ(Qty(13315, 10959), 33 + 26);
    EXPECT_EQ(Qty(12352, 10961), 2);
    EXPECT_EQ(Qty(12353, 10961), 6 + 23);
    EXPECT_EQ(Qty(12356, 10961), 31);
    EXPECT_EQ(Qty(14513), 1);
    EXPECT_EQ(Qty(11270), 7);
    EXPECT_EQ(Qty(13391), Ceil(16 + 7.35L));
    EXPECT_EQ(fm1().GetDListQty(463, 10989, fm1().GetDListSerial(463, 13401, 0) - 2), 1);
    EXPECT_EQ(Qty(13440), 95);
    EXPECT_EQ(Qty(13435), 95);
    EXPECT_EQ(Qty(13441), 0);
    EXPECT_EQ(Qty(10955), 1);
    EXPECT_EQ(Qty(11502), 37);
    EXPECT_EQ(Qty(14152), 8);
    EXPECT_EQ(Qty(14542), 1);
    EXPECT_EQ(Qty(14494), 1);
    EXPECT_EQ(Qty(14712), 34);
    QString name;
    fm1().GetDListName(463, 11502, 0, name);
    EXPECT_TRUE(name.endsWith(QStringLiteral(" $34"))) << qPrintable(name);
    EXPECT_EQ(Qty(16152), 3);
    EXPECT_EQ(Qty(16112), 29);
}

TEST_F(Office463Pipes, TheFloorTrunkCarriesEachMultiItemOnce) {
    // Nine multi items lie in 4 columns × 3 rows: the third row carries the ninth item alone (30
    // kW: class 4, liquid row 2, gas row 6), and every item has one run of Ceil(1.03 × 40 × 0.65
    // / 4) = 7 m.
    OfficePipeRun run(fm1());
    InitPipsTable(run, false);
    run.floorArea = 400;
    for (int i = 0; i < 8; ++i)
        run.kwList << QStringLiteral("5");
    run.kwList << QStringLiteral("30");
    MultiBranchRuns(run, 1, 9, 40, 20, 0, 1);
    EXPECT_EQ(SumPipsLen(run, true), 9 * 7);
    EXPECT_EQ(run.PipsTable[2].liquidLength, 7);
    EXPECT_EQ(run.PipsTable[6].gasLength, 7);
    EXPECT_EQ(run.risers, 3);
    EXPECT_EQ(run.maxDrain, 2);
}

TEST_F(Office463Pipes, SgpDrainsCarryTheirInsulationAndShowItsLength) {
    OfficePipeRun run(fm1());
    InitPipsTable(run, true);
    run.PipsTable[4].drainLength = 40;
    FlushPips(run, 0, 0);
    EXPECT_EQ(Qty(11956, 10961), 40);
    EXPECT_EQ(Qty(14716), 40);
    QString name;
    fm1().GetDListName(463, 11956, fm1().GetDListSerial(463, 10961, 0), name);
    EXPECT_TRUE(name.endsWith(QStringLiteral(" $40"))) << qPrintable(name);
}

TEST_F(Office463Pipes, DuctedUnitsGetOutletsAndFlexibleDucts) {
    // 22935 × 2: four outlets each (row 3, 16153 += 8) and Ceil(4 × 0.85 × 1.1 × X) of flexible
    // duct 200 (16113): X = 60 / 6.0 = 10 with one unit per room (37.4 → 38), X = 6.0 with two
    // per room (22.44 → 23).
    struct Case {
        int rooms, area, flex;
    } cases[] = {{2, 120, 38}, {1, 60, 23}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rooms);
        ZeroWorkItemBlock(fm1(), 463);
        Rooms(1, 1, c.rooms, c.area, QStringLiteral("6.0"));
        Unit(1, 1, Name(22935), 2);
        ASSERT_TRUE(CalcFloorPipeQty(fm1()));
        EXPECT_EQ(Qty(16153), 8);
        EXPECT_EQ(Qty(16113), c.flex);
        EXPECT_EQ(Qty(10966), 1);
    }
}

TEST_F(Office463Pipes, OutsideAirUnitsGetSpiralDuctsDampersAndBoxes) {
    // 23201 in a room of short side 7.2 m (s = 8), the supply main left out: spiral duct 250
    // (16054) 2 × 8 = 16 with its insulation (14794) and the insulated length in its remarks; VC,
    // VD and FD 300 one each, VHS box 350 × 350 two. A ducted 22935 on the same floor keeps its
    // outlets.
    Rooms(1, 1, 1, 72, QStringLiteral("7.2"));
    Unit(1, 1, Name(23201), 1);
    Unit(1, 1, Name(22935), 1, true);
    ASSERT_TRUE(CalcFloorPipeQty(fm1()));
    EXPECT_EQ(Qty(16054), 16);
    EXPECT_EQ(Qty(14794), 16);
    EXPECT_TRUE(EntryName(16054).endsWith(QStringLiteral(" $16"))) << qPrintable(EntryName(16054));
    EXPECT_EQ(Qty(16055), 0);
    EXPECT_EQ(Qty(16595), 1);
    EXPECT_EQ(Qty(16435), 1);
    EXPECT_EQ(Qty(16445), 1);
    EXPECT_EQ(Qty(16284), 2);
    EXPECT_EQ(Qty(16153), 4);
}

TEST_F(Office463Pipes, AnOutsideAirUnitInTheCommonAreaColumnGetsItsDucts) {
    // The common areas' outside-air column alone makes the floor one with an outside-air unit:
    // 23205 gives VD and FD 400 (row 6) and three VHS boxes 400 × 400.
    fm1().MOGrid45.SetCells(16, 1, Name(23205));
    fm1().MOGrid45.SetCells(17, 1, QStringLiteral("1"));
    ASSERT_TRUE(CalcFloorPipeQty(fm1()));
    EXPECT_EQ(Qty(16437), 1);
    EXPECT_EQ(Qty(16447), 1);
    EXPECT_EQ(Qty(16285), 3);
}

TEST_F(Office463Pipes, NoDuctedUnitLeavesTheDuctHeadingOut) {
    Rooms(1, 1, 1, 35, QStringLiteral("3.5"));
    Unit(1, 1, Name(22787), 1);
    ASSERT_TRUE(CalcFloorPipeQty(fm1()));
    EXPECT_EQ(Qty(10966), 0);
    EXPECT_EQ(Qty(10955), 0);
}

} // namespace

namespace {

TEST_F(Office463Pipes, ALengthPastTheIntegerRangeIsARangeError) {
    Rooms(1, 1, 1, 35, QStringLiteral("3.5"));
    Unit(1, 1, Name(22787), 900000000);
    EXPECT_THROW(CalcFloorPipeQty(fm1()), RangeError);
}

} // namespace
