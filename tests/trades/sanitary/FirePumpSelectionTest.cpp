// The fire-pump models: the ordered table and the models without curves it passes over, and the
// exact-flow tables of apartment sprinklers, hydrants and standpipe boosters.
#include "trades/sanitary/FirePumpSelection.h"

#include "support/DutySweep.h"
#include "support/ShippedPumpTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const FirePumpModelTable& Shipped() {
    return ShippedPumpTables().fire;
}

TEST(FirePumpModelTableTest, ShipsBothGroupsInOrderWithCurvesForEveryModel) {
    const FirePumpModelTable& t = Shipped();
    ASSERT_EQ(t.lowest.size(), 86u);
    ASSERT_EQ(t.roof.size(), 39u);
    EXPECT_EQ(t.lowest.front().code, 18511);
    EXPECT_EQ(t.lowest[34].code, 18547); // the first band row, after the 34 limit rows
    EXPECT_EQ(t.lowest.back().code, 18598);
    EXPECT_EQ(t.roof[11].code, 21471);
    EXPECT_EQ(t.roof.back().code, 21497);
    EXPECT_EQ(t.roof[29].code, 21491);
    EXPECT_EQ(t.roof[30].code, 21491);
    for (const auto* group : {&t.lowest, &t.roof})
        for (const FirePumpModel& m : *group) {
            EXPECT_TRUE(m.hasData) << m.code;
            EXPECT_GE(m.qMin, 70) << m.code;
            EXPECT_LE(m.qMax, 4000) << m.code;
            EXPECT_LT(m.qMin, m.qMax) << m.code;
        }
    // Windows and minimum heads as the catalogue gives them.
    const FirePumpModel& m18563 = t.lowest[39];
    EXPECT_EQ((std::vector<int>{m18563.code, m18563.qMin, m18563.qMax, m18563.hMin}),
              (std::vector<int>{18563, 1650, 2750, 45}));
    EXPECT_EQ((std::vector<int>{t.roof[30].qMin, t.roof[30].qMax}), (std::vector<int>{1700, 1800}));
}

TEST(FirePumpModelTableTest, EachGroupServesTheDutiesBetweenItsRowsAndEveryRowIsChosenSomewhere) {
    for (const int place : {0, 1}) {
        const std::vector<FirePumpModel>& group = place == 0 ? Shipped().lowest : Shipped().roof;
        std::vector<int> codes;
        int lowestFlow = 65535, highestFlow = 0;
        for (const FirePumpModel& m : group) {
            codes.push_back(m.code);
            lowestFlow = std::min<int>(lowestFlow, m.qMin);
            highestFlow = std::max<int>(highestFlow, m.qMax);
        }
        // The row chosen: where a code stands twice, the first of its rows that admits the duty.
        const auto rowOf = [&](int flow, int head) {
            const int code = SelectFirePumpModel(flow, head, place, Shipped()).code;
            for (std::size_t i = 0; i < group.size(); ++i) {
                if (group[i].code != code || flow < group[i].qMin || flow > group[i].qMax) continue;
                FirePumpModelTable alone;
                (place == 0 ? alone.lowest : alone.roof) = {group[i]};
                if (SelectFirePumpModel(flow, head, place, alone).code == code) return int(i);
            }
            return -1;
        };
        const DutySweep sweep = SweepDuties({lowestFlow, highestFlow, 20, 260}, codes, rowOf);
        EXPECT_EQ(sweep.faults, std::vector<std::string>{}) << "place " << place;
        std::vector<int> never;
        for (std::size_t i = 0; i < codes.size(); ++i)
            if (!sweep.chosen[i]) never.push_back(codes[i]);
        EXPECT_EQ(never, std::vector<int>{}) << "place " << place;
    }
}

TEST(FirePumpSelectionTest, FirstRowWhoseWindowAndCurvesAdmitTheDutyPoint) {
    struct Case {
        int flow, head, place, code;
    };
    const Case cases[] = {
        {100, 19, 0, 10980},                        // below 20 m nothing is tried
        {100, 20, 0, 18511},   {100, 43, 0, 18511}, // 49.343 - 0.0607 × 100 = 43.273
        {100, 44, 0, 18512},                        // above 18511's line: 18512 takes up to 59.206 m
        {100, 59, 0, 18512},   {100, 60, 0, 18513}, // 96.9813 - 0.266875 × 100 = 70.294
        {300, 32, 0, 18516},                        // the first row whose window holds 300 decides (32.311 m)
        {300, 33, 0, 18517},                        // 59.75 - 0.0403333 × 300 = 47.650
        {300, 79, 0, 18520},                        // 105.76 - 0.0881 × 300 = 79.33
        {300, 80, 0, 18531},   // 18530 ends at 61.995 m; 18531 (150..350 L/min) comes before 18523
        {1000, 46, 0, 18547},  // 18547 takes 800..1350 L/min from 35 m up to 46.924 m
        {1000, 47, 0, 18556},  // 18556 (900..1800 L/min, up to 51.906 m) comes before 18548
        {1000, 52, 0, 18548},  // 44.83 <= 52 <= 52.13
        {1000, 53, 0, 18549},  // above 18548's line
        {1000, 30, 0, 10980},  // below every band's minimum head at that flow
        {2700, 63, 0, 18564},  // 101.586 - 0.0139964 × 2700 = 63.796, from 52 m
        {2700, 64, 0, 18565},  // 74.925 - 0.00347222 × 2700 = 65.550
        {60, 40, 0, 10980},    // no window below 70 L/min
        {4001, 100, 0, 10980}, // nor above 4000
        {100, 52, 1, 17974},   // roof: 61.164 - 9.13 = 52.034
        {100, 53, 1, 17975},   {1000, 40, 1, 21471}, // 35 <= 40 <= 44.974 and 40 >= 31.77
        {1000, 47, 1, 21480}, // above 21471's line, below 21480's 60.625 - 0.0134861 × 1000 = 47.139
        {1000, 48, 1, 21472}, // above both, below 21472's parabola (52.98 m)
        {1000, 30, 2, 21480}, // any place but 0 is the roof; below 21471's 35 m
    };
    for (const Case& c : cases) {
        const PumpPick pick = SelectFirePumpModel(c.flow, c.head, c.place, Shipped());
        EXPECT_EQ(pick.code, c.code) << c.flow << " L/min " << c.head << " m place " << c.place;
        EXPECT_TRUE(pick.skipped.empty()) << c.flow << " L/min " << c.head << " m place " << c.place;
    }
}

TEST(FirePumpSelectionTest, AModelWithoutCurvesIsPassedOverWhereItsWindowHoldsTheDutyPoint) {
    FirePumpModelTable table = Shipped();
    table.lowest[1].hasData = false; // 18512, 70..150 L/min
    const PumpPick past = SelectFirePumpModel(100, 44, 0, table);
    EXPECT_EQ(past.code, 18513);
    EXPECT_EQ(past.skipped, std::vector<int>{18512});
    // Outside its window the model is not in question.
    EXPECT_TRUE(SelectFirePumpModel(300, 40, 0, table).skipped.empty());
    // Nothing with data: no fit, and the models in question are named.
    const PumpPick none = SelectFirePumpModel(1000, 40, 1, FirePumpModelsWithoutData());
    EXPECT_EQ(none.code, 10980);
    EXPECT_EQ(none.skipped.size(), 39u - 1u); // 21491 once
}

TEST(FirePumpSelectionTest, ExactFlowClassesWithInclusiveHeadBands) {
    struct Case {
        int kind; // 0 apartment sprinkler, 1 hydrant, 2 standpipe booster
        int flow, head, place, code;
    };
    const Case cases[] = {
        {0, 390, 40, 1, 10980}, // the roof group has no 390 class
        {0, 390, 10, 0, 18013},   {0, 390, 49, 0, 18013},   {0, 390, 50, 0, 18014},
        {0, 240, 9, 0, 10980}, // the bands start at 10 m
        {0, 240, 52, 1, 18000},   {0, 1080, 45, 1, 21472},  {0, 2700, 178, 0, 18598},
        {0, 2700, 179, 0, 10980}, {0, 245, 40, 0, 10980}, // between classes
        {1, 100, 50, 0, 10980},   {1, 70, 55, 0, 17983},    {1, 70, 56, 0, 17984},
        {1, 300, 187, 0, 17997},  {1, 300, 188, 0, 10980},  {1, 140, 9, 0, 10980},
        {2, 1000, 40, 1, -1},     {2, 1600, 0, 1, 18433},   {2, 1600, -1, 1, 10980},
        {2, 1600, 210, 1, 18457}, {2, 1600, 211, 1, 10980}, {2, 2400, 108, 0, 18507},
        {2, 2400, 109, 0, 10980}, {2, 1600, 50, 7, 18491}, // a flag but 1 is the roof
    };
    for (const Case& c : cases) {
        const int code = c.kind == 0   ? SelectJuukoSpPumpModel(c.flow, c.head, c.place)
                         : c.kind == 1 ? SelectHydrantPumpModel(c.flow, c.head)
                                       : SelectStandpipeBoosterPumpModel(c.flow, c.head, c.place);
        EXPECT_EQ(code, c.code) << c.kind << ": " << c.flow << " L/min " << c.head << " m place " << c.place;
    }
}

} // namespace
