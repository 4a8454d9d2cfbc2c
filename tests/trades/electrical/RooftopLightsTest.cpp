// The rooftop lights of tmsC566: aviation obstruction lights (594) and emergency rescue lighting
// (593), booked per light and fed from the electrical room.
#include "support/CatalogueMisses.h"
#include "trades/electrical/ElectricalFixture.h"
#include "trades/electrical/modules/ElectricalModules.h"
#include "trades/electrical/modules/RooftopLights.h"
#include "trades/sanitary/WorkItemChecks.h"

#include <map>

namespace {

class RooftopLights : public ElectricalFixture {
protected:
    void SetUp() override {
        ElectricalFixture::SetUp();
        Commit(1);
        // Eave 30 m and a long side of 40 m: the run down to the electrical room is
        // Ceil(30 + 3 + 0.65 × 40) = 59 m.
        fm1().gEt_Noki = 30;
        fm1().gEt_ChoHen = 40;
    }
    std::map<int, int> Booked(int module, std::initializer_list<int> codes) {
        std::map<int, int> out;
        for (int code : codes)
            if (const int q = Qty(module, code)) out[code] = q;
        return out;
    }
};

TEST_F(RooftopLights, AviationLights) {
    TFm1& f = fm1();
    ASSERT_EQ(RooftopRiserRun(f), 59);
    const auto codes = {41181, 41183, 41184, 41187, 41188, 41190, 30800,
                        32283, 32361, 33963, 31962, 31162, 31651, 31751};
    struct Case {
        int medium, low32, low100;
        std::map<int, int> expected;
    };
    // Fixed: panels and photo switch; the medium and 32 cd feeds (20 m, 19 m of conduit each)
    // even without lights; the photo switch's feed Ceil(40 / 2) = 20 m in Ceil(18.6) = 19 m with a
    // pull box; the control cable 59 m in Ceil(54.87) = 55 m with Ceil(5.9) = 6 boxes.
    const Case cases[] = {
        {0,
         0,
         0,
         {{41187, 1},
          {41188, 1},
          {41190, 1},
          {30800, 1},
          {32283, 40},
          {31962, 57},
          {32361, 20},
          {31651, 1},
          {33963, 59},
          {31162, 55},
          {31751, 6}}},
        // Three 100 cd lights: booked in pairs (6); 40 × 3 = 120 m more cable in Ceil(111.6) = 112 m
        // of conduit, Ceil(4.5) = 5 pull boxes. Two medium lights: 2 boxes.
        {2,
         0,
         3,
         {{41181, 2},
          {41184, 6},
          {41187, 1},
          {41188, 1},
          {41190, 1},
          {30800, 1},
          {32283, 160},
          {31962, 169},
          {32361, 20},
          {31651, 8},
          {33963, 59},
          {31162, 55},
          {31751, 6}}},
    };
    for (const Case& c : cases) {
        Zero(594);
        Choice(f.tmsC566, 6, 1);
        Choice(f.tmsC566, 7, c.medium);
        Choice(f.tmsC566, 8, c.low32);
        Choice(f.tmsC566, 9, c.low100);
        ASSERT_TRUE(CalcAviationLightQuantities(f));
        EXPECT_EQ(Booked(594, codes), c.expected) << c.low100;
        // The first blank line after the installation line carries the adjustment.
        EXPECT_EQ(Qty(594, 30989, f.GetDListSerial(594, 30800, 0)), 1);
    }
}

TEST_F(RooftopLights, RescueLighting) {
    TFm1& f = fm1();
    const auto codes = {41161, 41163, 41165, 41167, 30800, 32555, 32805, 31962, 31162, 31651, 31751};
    // Eight boundary lights: circuit Ceil(2 × 2 × 1.5 + 68) = 74 m in Ceil(68.82) = 69 m of conduit
    // with Ceil(7.4 + 4 + 2) = 14 boxes; the panel's feed 20 m and 2 boxes; control cable 59 m.
    Zero(593);
    Choice(f.tmsC566, 1, 1);
    Choice(f.tmsC566, 2, 1);
    Choice(f.tmsC566, 3, 1);
    ASSERT_TRUE(CalcRescueLightQuantities(f));
    EXPECT_EQ(Booked(593, codes), (std::map<int, int>{{41161, 1},
                                                      {41163, 8},
                                                      {41165, 1},
                                                      {41167, 1},
                                                      {30800, 1},
                                                      {32555, 94},
                                                      {32805, 59},
                                                      {31962, 69},
                                                      {31162, 55},
                                                      {31651, 16},
                                                      {31751, 6}}));

    // The wall-mounted panel and the feed's conduit have no line in the section: the catalogue
    // reports each, and the section's panel line stays at 0. Four lights: a 71 m circuit.
    Zero(593);
    const CatalogueMisses misses;
    Choice(f.tmsC566, 2, 0);
    Choice(f.tmsC566, 3, 0);
    ASSERT_TRUE(CalcRescueLightQuantities(f));
    EXPECT_EQ(Qty(593, 41163), 4);
    EXPECT_EQ(Qty(593, 41165), 0);
    EXPECT_EQ(Qty(593, 32555), 91);
    EXPECT_EQ(misses.Codes(593), (QList<int>{41166, 31002}));
}

TEST_F(RooftopLights, NoneKeepsTheSummaryRows) {
    TFm1& f = fm1();
    Choice(f.tmsC566, 1, 1);
    Choice(f.tmsC566, 2, 1);
    Choice(f.tmsC566, 3, 1);
    Choice(f.tmsC566, 6, 1);
    Choice(f.tmsC566, 7, 1);
    Choice(f.tmsC566, 9, 1);
    MakeUchi594(f);
    MakeUchi593(f);
    StringGrid& grid = f.FrameMu513.tmsCGridMu;
    for (int row : {22, 23}) {
        EXPECT_FALSE(f.MOGrid50.Cells(8, row).isEmpty()) << row;
        EXPECT_NE(f.MOGrid50.Cells(7, row), QStringLiteral("0")) << row;
    }
    // The summaries: the lights by the master's words, the panels by their names.
    EXPECT_EQ(f.MOGrid50.Cells(8, 23), QStringLiteral("障害灯:中光度 赤色明滅 LED×1"));
    EXPECT_EQ(f.MOGrid50.Cells(9, 23), QStringLiteral("障害灯:OM-7LB LED式×2 /制御盤(鋼板製屋内形)"));
    EXPECT_EQ(f.MOGrid50.Cells(8, 22),
              QStringLiteral("位置表示灯(") + f.MOGrid50.Cells(8, 22).section(u'(', 1));
    // The last one run shows its lines; they add up to its row.
    EXPECT_EQ(f.MOGrid50.Cells(7, 22), QString::number(SumOfShownAmounts(grid)));
    const QString rescue = f.MOGrid50.Cells(8, 22), aviation = f.MOGrid50.Cells(9, 23);
    Choice(f.tmsC566, 1, 0);
    Choice(f.tmsC566, 6, 0);
    MakeUchi593(f);
    MakeUchi594(f);
    EXPECT_EQ(f.MOGrid50.Cells(8, 22), rescue);
    EXPECT_EQ(f.MOGrid50.Cells(9, 23), aviation);
}

} // namespace
