// Photovoltaic generation (595): the devices by the array's kW, the run to the receiving equipment
// and its feeder sized by the voltage drop, and the summary texts.
#include "support/CatalogueMisses.h"
#include "trades/electrical/ElectricalFixture.h"
#include "trades/electrical/modules/ElectricalModules.h"
#include "trades/electrical/modules/Solar595.h"
#include "trades/sanitary/WorkItemChecks.h"

namespace {

class Solar595 : public ElectricalFixture {
protected:
    void Set(int kw, int place, int frame, int measuring, int threePhase, int battery) {
        StringGrid& g = fm1().tmsC522;
        Number(g, 1, QString::number(kw));
        Choice(g, 2, place);
        Choice(g, 3, frame);
        Choice(g, 4, measuring);
        Choice(g, 5, threePhase);
        Number(g, 6, QString::number(battery));
    }
};

TEST_F(Solar595, TenKilowattsOnTheRoof) {
    Commit(1);
    TFm1& f = fm1();
    f.gEt_ChoHen = 40;
    f.gEt_Noki = 20;
    Choice(f.tmsC511, 9, 0);
    Zero(595);
    // Run Ceil(24 + 23 + 5) = 52 m; frame Ceil(10 / 0.146) = 69; one junction box; conditioner and
    // secondary work Ceil(√10000) = 100 each; no cubicle: the switchboard work.
    Set(10, 0, 0, 1, 0, 5);
    const CatalogueMisses misses;
    ASSERT_TRUE(CalcSolarQuantities(f));
    for (auto [code, qty] : {std::pair{41211, 10},
                             {41221, 69},
                             {41226, 1},
                             {41231, 100},
                             {41235, 100},
                             {41237, 5},
                             {41240, 1},
                             {41241, 1},
                             {41242, 1},
                             {41243, 1},
                             {41252, 1},
                             {41251, 0},
                             {30800, 1},
                             {34282, 52},
                             {31631, 1},
                             {31651, 1}})
        EXPECT_EQ(Qty(595, code), qty) << code;
    // Single-phase: 50 A over 52 m. The feeder's earth wire runs the whole way; its cable and
    // GP conduit, like the signal cable's conduit, have no line in the section.
    const SolarFeeder feeder = SelectSolarFeeder(f, 1, 10, 52);
    EXPECT_EQ(Qty(595, feeder.earthWire), 52);
    EXPECT_EQ(Qty(595, feeder.pullBox), feeder.pullBox == 31651 ? 2 : 1);
    EXPECT_TRUE(misses.Codes(595).contains(feeder.cable));
    EXPECT_TRUE(misses.Codes(595).contains(31003));

    // Three-phase: the conditioner's own line; a cubicle: the cubicle work.
    Zero(595);
    Choice(f.tmsC511, 9, 1);
    Set(10, 2, 1, 0, 1, 0);
    ASSERT_TRUE(CalcSolarQuantities(f));
    for (auto [code, qty] :
         {std::pair{41232, 100}, {41231, 0}, {41222, 69}, {41251, 1}, {41252, 0}, {41240, 0}})
        EXPECT_EQ(Qty(595, code), qty) << code;
    // Outdoors, 40 m away: Ceil(14 + 40 + 5) = 59 m of signal cable.
    EXPECT_EQ(Qty(595, 34282), 59);

    EXPECT_EQ(SelectSolarFeeder(f, 1, 0, 52).cable, 0);
    Zero(595);
    Set(0, 0, 0, 1, 0, 5);
    EXPECT_FALSE(CalcSolarQuantities(f));
    EXPECT_EQ(Qty(595, 41211), 0);
}

TEST_F(Solar595, SummaryTexts) {
    Commit(1);
    TFm1& f = fm1();
    Set(10, 0, 1, 1, 0, 0);
    MakeUchi595(f);
    EXPECT_EQ(f.MOGrid50.Cells(8, 24), QStringLiteral("太陽光発電(10kw) /蓄電池なし"));
    EXPECT_EQ(f.MOGrid50.Cells(9, 24), QStringLiteral("建物折半屋根架台設置 /計測･表示装置有り"));
    EXPECT_EQ(f.MOGrid50.Cells(7, 24), QString::number(SumOfShownAmounts(f.FrameMu507.tmsCGridMu)));
    // Below 1 kW: the row keeps its texts.
    Set(0, 0, 0, 0, 0, 0);
    MakeUchi595(f);
    EXPECT_EQ(f.MOGrid50.Cells(8, 24), QStringLiteral("太陽光発電(10kw) /蓄電池なし"));
}

} // namespace
