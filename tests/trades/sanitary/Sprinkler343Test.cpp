// The sprinklers (343): the apartment house's dwelling heads, headers and resin branches, the
// office's heads, floor branches, flow band and main, the summary texts, and the cases that have no
// defined figure in the rules (a floor without dwellings, a building with no floor that needs
// branches).
#include "trades/sanitary/Sprinkler343.h"

#include "app/TFm1.h"
#include "app/TFrameMu.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"
#include "trades/sanitary/SanitaryModuleSamples.h"
#include "trades/sanitary/WorkItemChecks.h"

namespace {

constexpr int kSummaryRow = 13;
constexpr int kPump = 18013; // a sprinkler pump unit of the catalogue's block

class Sprinkler343 : public SanitaryModuleSample {
protected:
    // The sample of a building use with its storeys above ground changed in the outline.
    void CommitWithStoreys(int kind, int storeys) {
        SetSampleBuken(fm1(), kind);
        fm1().tmsCGrid0.UserEditCell(1, 7, QString::number(storeys));
        fm1().shBtn2.Click();
        fm1().shBtn3.Click();
    }
    void Choice(int row, int index) { dm1().SetCellCode(fm1().tmsC372, row, index, 2); }
    // A sprinkler system of r risers, its pump on the roof or the lowest floor.
    void System(int s, int risers, bool roof) {
        Choice(1, s);
        Choice(2, risers - 1);
        fm1().tmsC372.SetCells(1, 2, QString::number(risers));
        Choice(3, roof ? 1 : 0);
        fm1().tmsC372.SetCells(1, 3, roof ? QStringLiteral("屋上階に設置") : QStringLiteral("最下階に設置"));
        fm1().tmsC372.SetCells(1, 7, QStringLiteral("SPﾕﾆｯﾄ 50φ×5.5kw"));
        fm1().tmsC372.SetCells(2, 7, QString::number(kPump));
    }
    void Bou(int row, int col, int count) { fm1().MOGridBou.SetCells(col, row, QString::number(count)); }
    void ClearBou() {
        for (int r = 1; r < fm1().MOGridBou.RowCount(); ++r)
            for (int c : {3, 4, 5})
                fm1().MOGridBou.SetCells(c, r, QString());
    }
    int Qty(int code) { return SanitaryModuleSample::Qty(343, code); }
    QString Summary(int col) { return fm1().MOGrid30.Cells(col, kSummaryRow); }
};

TEST(SprinklerHeaders, ByHeadsPerDwelling) {
    const struct {
        int heads, code, perDwelling;
    } cases[] = {{0, 11279, 0},  {1, 11286, 1},  {4, 11286, 1},  {5, 11287, 1},  {8, 11288, 1},
                 {9, 11289, 1},  {12, 11290, 1}, {13, 11288, 2}, {16, 11288, 2}, {18, 11289, 2},
                 {24, 11290, 2}, {25, 11279, 3}, {30, 11279, 4}};
    for (const auto& c : cases) {
        const SprinklerHeaders h = HeadersForHeads(c.heads);
        EXPECT_EQ(h.code, c.code) << c.heads;
        EXPECT_EQ(h.perDwelling, c.perDwelling) << c.heads;
    }
}

TEST(SprinklerFlowBand, TankAndAlarmValveByFlow) {
    const struct {
        int flow, tank, valve;
    } cases[] = {{1, 21841, 21811},    {720, 21841, 21811},  {721, 21842, 21812}, {1080, 21843, 21813},
                 {1350, 21844, 21814}, {1351, 21845, 21815}, {0, 21845, 21815},   {-5, 21845, 21815}};
    for (const auto& c : cases) {
        EXPECT_EQ(FlowBandOf(c.flow).tank, c.tank) << c.flow;
        EXPECT_EQ(FlowBandOf(c.flow).alarmValve, c.valve) << c.flow;
    }
}

// A twelve-storey apartment house (the sample's outline with 12 storeys: L 21 m, W 15 m, 46
// dwellings, four 3LDK on each floor, 12 heads each, storeys 2.9 m then 3 m), small-area heads,
// one riser, the pump on the lowest floor; 40 heads and 8 kitchen heads on each of the two floors
// from the eleventh up.
TEST_F(Sprinkler343, TwelveStoreyApartmentWorkedByHand) {
    CommitWithStoreys(0, 12);
    System(1, 1, false);
    ClearBou();
    for (int row : {11, 12}) {
        Bou(row, 3, 40);
        Bou(row, 4, 8);
    }
    ZeroBlock(343);
    ASSERT_TRUE(CalcJuukoSprinklerQuantities(fm1()));
    // Per floor (rows 11, 12): S1 = Ceil((11.019 + 6.171) × 0.42 × 4) = 29, S2 = 4, A = Ceil(29 / 4)
    // = 8; resin pipe (40 + 8) × 8 = 384, its fittings 1; SGP 40 (Ceil(21 × 0.38) + 4) × 8 = 96;
    // riser Ceil(21 × 0.5) = 11 (insulation Ceil(9.9) = 10); one 10P header and one 40A alarm
    // valve per dwelling. Hs = 2.9 + 11 × 3 = 35.9: riser Ceil(43.08) = 44 (insulation 40), SGP 50
    // Ceil(35.9) = 36, horizontal Ceil(21 × 0.65 + Ceil(8.25)) = 23 (insulation 21), buried
    // Ceil(12.6) = 13 and Ceil(7.35) = 8. Riser 22 + 44 + 23 = 89; insulation 65A 20 + 40 + 21 = 81.
    // Fee Ceil(√46) = 7.
    const QList<std::pair<int, int>> expected{
        {kPump, 1}, {21751, 80},  {21752, 16}, {21771, 96}, {21811, 8},  {21825, 1}, {21617, 1},
        {10950, 1}, {11955, 192}, {11956, 36}, {11957, 89}, {11877, 21}, {14067, 2}, {14297, 2},
        {14617, 2}, {11281, 768}, {11283, 2},  {11290, 8},  {14717, 81}, {15484, 7}, {17971, 1}};
    QList<std::pair<int, int>> booked = Booked(343);
    std::sort(booked.begin(), booked.end());
    QList<std::pair<int, int>> want = expected;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(booked, want);
    fm1().MOGrid30.SetCells(1, kSummaryRow, QStringLiteral("Y"));
    dm1().RunModule(343);
    ExpectLinesAddUp(343, 307);
    EXPECT_EQ(Summary(8), QString::fromUtf8("ﾍｯﾄﾞ72℃×80/ﾍｯﾄﾞ96℃×16/AL40A 湿式×8/1系統"));
    EXPECT_EQ(Summary(9), QString::fromUtf8("(最下階設置)SPﾎﾟﾝﾌﾟ:SPﾕﾆｯﾄ 50φ×5.5kw"));
}

// The office sample as it stands after the areas (one riser, the pump on the roof, 240 L/min at a
// head of 0, the 100A main; L 27 m, W 16 m, seven storeys up to 29 m, none of which needs the
// branch piping), generated through the page with 20 heads and one alarm valve on each floor and
// two auxiliary outlets on the first: band 1-720 (13 m³ tank twice for the roof pump, 40A valves),
// the 100 m auxiliary pump; buried 100A Ceil(27 × 0.75 + 16 × 0.3) = 26 and Ceil(27 × 0.85 + 16 ×
// 0.35) = 29; no floor to test and no riser from a qualifying floor.
TEST_F(Sprinkler343, OfficeSampleWorkedByHand) {
    CommitSample(1);
    for (int r = 3; r < fm1().MOGrid30.RowCount() - 1; ++r)
        fm1().MOGrid30.SetCells(1, r, r == kSummaryRow ? QStringLiteral("Y") : QString());
    Choice(1, 1);
    ClearBou();
    for (int r = 1; r <= 7; ++r) {
        Bou(r, 3, 20);
        Bou(r, 5, 1);
    }
    Bou(1, 4, 2);
    fm1().ShBtn300.Click();
    QList<std::pair<int, int>> booked = Booked(343);
    for (const int derived : {11284, 11891, 11971, 11972}) // the writer's joint and support lines
        booked.removeIf([&](const std::pair<int, int>& b) { return b.first == derived; });
    std::sort(booked.begin(), booked.end());
    EXPECT_EQ(booked, (QList<std::pair<int, int>>{{10950, 1},
                                                  {11879, 55},
                                                  {14069, 1},
                                                  {14299, 1},
                                                  {14629, 1},
                                                  {17970, 1},
                                                  {21556, 1},
                                                  {21601, 1},
                                                  {21617, 1},
                                                  {21701, 2},
                                                  {21753, 140},
                                                  {21781, 140},
                                                  {21811, 7},
                                                  {21841, 2}}));
    ExpectLinesAddUp(343, 307);
    EXPECT_EQ(Summary(8), QString::fromUtf8("ﾍｯﾄﾞ72℃×140/AL40A 湿式×7/1系統"));
    EXPECT_EQ(Summary(9), QString::fromUtf8("(RF設置)SPﾎﾟﾝﾌﾟ:"));
}

// The apartment sample (nine storeys, none from the eleventh up) with ordinary heads, two risers
// and the pump on the lowest floor: the heads' summary as the estimator reads it.
TEST_F(Sprinkler343, ApartmentSampleSummary) {
    CommitSample(0);
    System(2, 2, false);
    ClearBou();
    Bou(1, 3, 120);
    Bou(2, 4, 30);
    fm1().MOGrid30.SetCells(1, kSummaryRow, QStringLiteral("Y"));
    dm1().RunModule(343);
    ExpectLinesAddUp(343, 307);
    EXPECT_EQ(Summary(8), QString::fromUtf8("ﾍｯﾄﾞ72℃×120/ﾍｯﾄﾞ96℃×30/2系統"));
    EXPECT_EQ(Summary(9), QString::fromUtf8("(最下階設置)SPﾎﾟﾝﾌﾟ:SPﾕﾆｯﾄ 50φ×5.5kw"));
}

// Ordinary heads (index 2) hang on the same 65A main as the small-area heads; a roof pump takes the
// 100 m auxiliary pump and the intermediate tank, which the summary names; base isolation adds
// one fire joint and one drainage joint per riser.
TEST_F(Sprinkler343, ApartmentOrdinaryHeadsRoofPumpAndIsolation) {
    CommitWithStoreys(0, 12);
    System(2, 2, true);
    ClearBou();
    Bou(11, 3, 120);
    Bou(12, 4, 30);
    dm1().SetCellCode(fm1().tmsCGrid0, 19, 1, 2);
    fm1().MOGrid30.SetCells(1, kSummaryRow, QStringLiteral("Y"));
    dm1().RunModule(343);
    EXPECT_EQ(Qty(21753), 120);
    EXPECT_EQ(Qty(21754), 30);
    EXPECT_EQ(Qty(21751) + Qty(21752), 0);
    EXPECT_EQ(Qty(17970), 1);
    EXPECT_EQ(Qty(17971), 0);
    EXPECT_EQ(Qty(21840), 1);
    EXPECT_EQ(Qty(14682), 1);
    EXPECT_EQ(Qty(14661), 2);
    EXPECT_GT(Qty(11957), 0);
    EXPECT_EQ(Qty(14297), 2);
    ExpectLinesAddUp(343, 307);
    EXPECT_EQ(Summary(8), QString::fromUtf8("ﾍｯﾄﾞ72℃×120/ﾍｯﾄﾞ96℃×30/AL40A 湿式×8/水槽9m3(SUS)/2系統"));
    EXPECT_EQ(Summary(9), QString::fromUtf8("免震装置×1/(RF設置)SPﾎﾟﾝﾌﾟ:SPﾕﾆｯﾄ 50φ×5.5kw"));
}

// A floor from the eleventh storey up that holds no dwellings of the six types has no run per
// head: its heads get no resin branch (not a division by zero dwellings), the floor's riser
// share stays.
TEST_F(Sprinkler343, FloorWithoutDwellingsGetsNoResinBranches) {
    CommitWithStoreys(0, 12);
    System(1, 1, false);
    ClearBou();
    Bou(12, 3, 10);
    for (int slot = 1; slot <= 6; ++slot)
        fm1().MOGrid1.SetCells(fm1().ggSu[size_t(slot)], 12, QString());
    ZeroBlock(343);
    ASSERT_TRUE(CalcJuukoSprinklerQuantities(fm1()));
    // Floor 11 alone: (0 + 0) × 8 resin pipe, 96 of SGP 40; floor 12 adds nothing to either.
    EXPECT_EQ(Qty(11281), 0);
    EXPECT_EQ(Qty(11955), 96);
    EXPECT_EQ(Qty(11290), 4);
    EXPECT_EQ(Qty(11957), 22 + 44 + 23);
}

// An apartment house without a sprinkler system writes nothing and leaves its summary row; an
// office without one writes the heading, the second line and the cost lines with no quantities.
TEST_F(Sprinkler343, WithoutSystem) {
    for (int kind : {0, 1}) {
        CommitSample(kind);
        Choice(1, 0);
        fm1().MOGrid30.SetCells(8, kSummaryRow, QStringLiteral("kept"));
        dm1().RunModule(343);
        StringGrid& grid = fm1().FrameMu307.tmsCGridMu;
        int lines = 0, materials = 0;
        for (int r = 1; r < grid.RowCount() - 1; ++r) {
            ++lines;
            if (grid.Cells(1, r).toInt() > 10850 && grid.Cells(5, r).toInt() != 0) ++materials;
        }
        EXPECT_EQ(lines > 0, kind == 1) << kind;
        EXPECT_EQ(materials, 0) << kind;
        EXPECT_EQ(Summary(8) == QStringLiteral("kept"), kind == 0) << kind;
    }
}

// The office sample (7 storeys of 27 × 16 m, none from the eleventh up): floors qualify for the
// branch piping from the first floor whose row below stands above 33 m, and every floor above it.
// With no floor qualifying there is no floor to test: no end test valves.
TEST_F(Sprinkler343, OfficeFloorsQualifyAbove33Metres) {
    CommitSample(1);
    System(1, 2, false);
    Choice(6, 3);
    ClearBou();
    for (int r = 1; r <= 7; ++r)
        Bou(r, 3, 30);
    ZeroBlock(343);
    ASSERT_TRUE(CalcSprinklerQuantities(fm1()));
    EXPECT_EQ(Qty(21821), 0);
    EXPECT_EQ(Qty(11953), 0); // no 25A branches

    fm1().MOGridBou.SetCells(10, 3, QStringLiteral("34"));
    ZeroBlock(343);
    ASSERT_TRUE(CalcSprinklerQuantities(fm1()));
    // Rows 4 .. 7 qualify (443 m², perimeter 90 m each): 2 risers × (7 − 4 + 1) end test valves;
    // 25A Ceil(443 × 0.32) = 142 per floor; 40A Ceil(90 × 0.37) = 34 of floor branches and
    // Ceil(443 × 0.08) = 36 by the area per floor.
    EXPECT_EQ(Qty(21821), 8);
    EXPECT_EQ(Qty(11953), 4 * 142);
    EXPECT_EQ(Qty(11955), 4 * 34 + 4 * 36);
}

// A qualifying office floor with 12, 20 or 21 heads: the 65A and 80A pieces, the 80A piece alone,
// or the 100A piece alone (the 150A main keeps the riser out of these sizes).
TEST_F(Sprinkler343, OfficeBranchSizesByHeadsOnTheFloor) {
    CommitWithStoreys(1, 11);
    System(1, 1, true);
    Choice(6, 3);
    const int a = dm1().GetKaiArea(11);
    const struct {
        int heads;
        bool with65, with80, with100;
    } cases[] = {{12, true, true, false}, {20, false, true, false}, {21, false, false, true}};
    for (const auto& c : cases) {
        ClearBou();
        Bou(11, 3, c.heads);
        ZeroBlock(343);
        ASSERT_TRUE(CalcSprinklerQuantities(fm1()));
        EXPECT_EQ(Qty(11957), c.with65 ? CeilInt(a * 0.02L) : 0) << c.heads;
        EXPECT_EQ(Qty(11958), c.with80 ? CeilInt(a * 0.008L) : 0) << c.heads;
        EXPECT_EQ(Qty(11959), c.with100 ? CeilInt(a * 0.048L) : 0) << c.heads;
        // One riser; the tenth floor qualifies too, as the ninth below it stands at 37 m.
        EXPECT_EQ(Qty(21821), 2) << c.heads;
    }
}

// The office's flow bands and head-dependent auxiliary pump; a roof pump doubles the tank.
TEST_F(Sprinkler343, OfficeFlowBandsTanksAndValves) {
    CommitSample(1);
    ClearBou();
    Bou(2, 3, 50);
    Bou(3, 4, 2);
    Bou(2, 5, 3);
    const struct {
        int flow, head;
        bool roof;
        int tank, tanks, valve, auxPump;
    } cases[] = {{720, 100, false, 21841, 1, 21811, 17970},
                 {721, 101, true, 21842, 2, 21812, 17971},
                 {1350, 60, false, 21844, 1, 21814, 17970},
                 {1351, 60, true, 21845, 2, 21815, 17970},
                 {0, 60, false, 21845, 1, 21815, 17970}};
    for (const auto& c : cases) {
        System(1, 1, c.roof);
        fm1().tmsC372.SetCells(1, 4, QString::number(c.head));
        fm1().tmsC372.SetCells(1, 5, QString::number(c.flow));
        ZeroBlock(343);
        ASSERT_TRUE(CalcSprinklerQuantities(fm1()));
        EXPECT_EQ(Qty(c.tank), c.tanks) << c.flow;
        EXPECT_EQ(Qty(c.valve), 3) << c.flow;
        EXPECT_EQ(Qty(c.auxPump), 1) << c.flow;
        EXPECT_EQ(Qty(21753), 50) << c.flow;
        EXPECT_EQ(Qty(21781), 50) << c.flow;
        EXPECT_EQ(Qty(21701), 2) << c.flow;
        EXPECT_EQ(Qty(21556), 1) << c.flow;
        EXPECT_EQ(Qty(kPump), 1) << c.flow;
    }
}

} // namespace
