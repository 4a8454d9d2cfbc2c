// The fire-pump models: the ordered table with its stop at a model without performance data, and
// the exact-flow tables of apartment sprinklers, hydrants and standpipe boosters.
#include "trades/sanitary/FirePumpSelection.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(FirePumpModelTableTest, ShipsBothGroupsInOrderWithCurvesForTheKnownModelsOnly) {
    const FirePumpModelTable& t = ShippedFirePumpModels();
    ASSERT_EQ(t.lowest.size(), 86u);
    ASSERT_EQ(t.roof.size(), 39u);
    EXPECT_EQ(t.lowest.front().code, 18511);
    EXPECT_EQ(t.lowest[34].code, 18547); // the first band row, after the 34 limit rows
    EXPECT_EQ(t.lowest.back().code, 18598);
    EXPECT_EQ(t.roof[11].code, 21471);
    EXPECT_EQ(t.roof.back().code, 21497);
    std::vector<int> withData;
    for (const auto group : {t.lowest, t.roof})
        for (const FirePumpModel& m : group)
            if (m.hasData) withData.push_back(m.code);
    EXPECT_EQ(withData, (std::vector<int>{18511, 18520, 18548, 17974, 21471, 21472}));
}

TEST(FirePumpSelectionTest, FirstRowWhoseWindowAndCurvesAdmitTheDutyPoint) {
    struct Case {
        int flow, head, place, code, noData;
    };
    const Case cases[] = {
        {100, 19, 0, 10980, 0}, // below 20 m nothing is tried
        {100, 20, 0, 18511, 0},
        {100, 40, 0, 18511, 0}, // 49.343 - 0.0607 × 100 = 43.273
        {100, 43, 0, 18511, 0},
        {100, 44, 0, 10980, 18512},  // above 18511's line: the next row has no curve
        {300, 40, 0, 10980, 18516},  // the first row whose window holds 300 decides
        {1000, 30, 0, 10980, 0},     // below every band's minimum head at that flow
        {1000, 50, 0, 10980, 18547}, // 18547 takes 800..1350 L/min from 35 m
        {60, 40, 0, 10980, 0},       // no window below 70 L/min
        {4001, 100, 0, 10980, 0},    // nor above 4000
        {100, 52, 1, 17974, 0},      // roof: 61.164 - 9.13 = 52.034
        {100, 53, 1, 10980, 17975},
        {1000, 40, 1, 21471, 0},     // 35 <= 40 <= 44.974 and 40 >= 31.77
        {1000, 46, 1, 10980, 21480}, // above 21471's curve
        {1000, 30, 2, 10980, 21480}, // any place but 0 is the roof; below 21471's 35 m
    };
    for (const Case& c : cases) {
        const PumpPick pick = SelectFirePumpModel(c.flow, c.head, c.place);
        EXPECT_EQ(pick.code, c.code) << c.flow << " L/min " << c.head << " m place " << c.place;
        EXPECT_EQ(pick.noDataModel, c.noData) << c.flow << " L/min " << c.head << " m place " << c.place;
    }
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
