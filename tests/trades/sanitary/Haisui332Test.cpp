// The indoor drainage and vent (332): the samples worked out by hand, the stack shares of the
// dwellings, the building mains by storeys, the office stacks by their load, and the summary texts.
#include "trades/sanitary/Haisui332.h"

#include "trades/sanitary/SanitaryModuleSamples.h"

namespace {

class Haisui332 : public SanitaryModuleSample {
protected:
    int Qty(int code, int afterCode = 0) { return SanitaryModuleSample::Qty(332, code, afterCode); }
    void Choice(StringGrid& grid, int row, int index) { dm1().SetCellCode(grid, row, index, 2); }
    struct Expected {
        int code, afterCode, qty;
    };
    void ExpectQtys(std::initializer_list<Expected> expected) {
        for (const Expected& e : expected)
            EXPECT_EQ(Qty(e.code, e.afterCode), e.qty) << e.code << " after " << e.afterCode;
    }
};

TEST_F(Haisui332, ApartmentSampleWorkedOutByHand) {
    GenerateSample(0);
    // The sample: 14 combined stacks of fire-resistant two-layer pipe (FDP), insulation and sound
    // sheet, one rain-water and one miscellaneous pump, 5 water-supply systems, warm region, not
    // base-isolated, heaters outdoors. 9 storeys of 2.9 m; dwelling columns 31 and 35 hold a 3LDK
    // on floors 2-9 (5 dwellings a floor), columns 32-34 on floors 1-9 (3 on floor 1).
    // Per dwelling h = 2.9 × 1.1 = 3.19 (floor 1: 2.0 × 1.1 = 2.2), share 14/5 (floor 1: 14/3):
    //   columns 31, 35: 8 × 2.8 × 3.19 + 3 × 2.8 = 79.856 each; fittings 8 × 2.8 + 2.8 = 25.2;
    //   vent 2.8 × 2.9 = 8.12;
    //   columns 32-34: 71.456 + 14/3 × 2.2 + 3 × 14/3 = 95.7227 each; fittings 22.4 + 14/3;
    //   vent 14/3 × 2.9.
    // Stack Ceil(446.88) = 447, fittings Round(131.6) = 132, vent Ceil(56.84) = 57.
    // Dwelling drains for 43 dwellings: VP 40 2 × 43 + 43 slop sinks = 129, VP 50 8 × 43, FDP 65A
    // 3 × 43, FDP 75A 2 × 43; slop length 40 × 3.19 + 3 × 2.2 = 134.2 → 135 of VP 75.
    // Pumps: delivery Ceil(36 × 0.75 + 15) = 42 m of HIVP 50 for each of the 2 pumps.
    // Mains: L = Ceil(36 / 5 × 1.3) = 10; c = Ceil(√(8 × 5.5 i) × 6) = 40, 57, 69, 80, 89 → VP 125,
    // 150, 200, 200, 200; B = Ceil(15 × 0.7 × 14) = 147 of VP 100 and of VP 150 (9 storeys).
    // Insulation: stacks 0.9 × 447 → 403 of 100 (and sound sheet), slop VP 75 0.9 × 135 → 122
    // of 80; indoor drains 0.9 × 147 → 133 of 100, 0.9 × 10 → 9 of 125, 0.9 × 157 → 142 of 150,
    // 0.9 × 30 → 27 of 200.
    using namespace haisui;
    ExpectQtys({{kPumpDelivery, 0, 1},
                {17952, 0, 1},
                {17954, 0, 1},
                {17957, 0, 0},
                {12496, kPumpDelivery, 84},
                {kStacks, 0, 1},
                {12359, kStacks, 447},
                {12661, 0, 132},
                {12671, 0, 14},
                {12745, 0, 14},
                {12742, 0, 5},
                {12228, kStacks, 135},
                {kIndoor, 0, 1},
                {12229, kIndoor, 147},
                {12230, kIndoor, 10},
                {12231, kIndoor, 157},
                {12232, kIndoor, 30},
                {kDwellings, 0, 1},
                {12225, kDwellings, 129},
                {12226, kDwellings, 344},
                {12357, kDwellings, 129},
                {12358, kDwellings, 86},
                {kVents, 0, 1},
                {12359, kVents, 57},
                {14718, 0, 122},
                {14719, 0, 536},
                {14720, 0, 9},
                {14721, 0, 142},
                {14722, 0, 27},
                {14692, 0, 403},
                {14691, 0, 0},
                {14693, 0, 0},
                {12356, 0, 0},
                {12738, 0, 0},
                {kRainIsolation, 0, 0}});
    ExpectLinesAddUp(332, 305);
    const int row = SummaryRow(332);
    EXPECT_EQ(fm1().MOGrid30.Cells(8, row), QStringLiteral("合流式:立管(14) /管種(FDP) /保温･遮音"));
    EXPECT_EQ(fm1().MOGrid30.Cells(9, row), QStringLiteral("雨水P×1組 /雑排P×1組 "));
}

TEST_F(Haisui332, OfficeSampleWorkedOutByHand) {
    GenerateSample(1);
    // The sample: 2 combined FDP stacks, insulation only, one rain-water and one miscellaneous pump,
    // 7 floors, eaves 29 m, short side 16 m. Every floor: WCs 3 + 2, urinals 2, basins 2 + 2, two
    // toilet groups (n 2, T 2, x = Ceil(2 / 3.8) = 1), one kitchenette (k 1).
    // K = Ceil((8.4 + 3.4 + 1.7) / 2) = 7, N = Ceil((5.6 + 3.4 + 3.4) / 2) = 7; a1 = b1 = Ceil(√13.3)
    // = 4, a2 = b2 = Ceil(√3.71) = 2; R1 = Ceil(10 × 2 / 2) = 10, R2 = Ceil(14 × 2 / 2) = 14.
    // A floor, after the indoor drains: VP 40 Ceil(6.8) = 7, VP 50 Ceil(3.4) + 2 = 6, VP 65 2,
    // VP 75 14 + 10 = 24, VP 100 14 + 5 = 19, COA 75 2 + 1, COA 100 2; vents VP 65 10 + 5, VP 75 14.
    // Loads of floors 2-7: (12 + 16) + (5 + 2) = 35 a floor, 210 over 2 stacks = 105 ≤ 450: 100 mm.
    // Stacks 29 × 2 = 58 of FDP 100A, horizontal 16 × 2 = 32 of FDP 125A, vents 58, roof joints
    // 100φ×450H (warm region) 2, insulation 58 of 100. Pumps: HIVP 75 Ceil(16 × 1.6 × 2) = 52,
    // gate and check valves 2 × 2.
    using namespace haisui;
    ExpectQtys({{kPumpDelivery, 0, 1}, {17952, 0, 1},         {17954, 0, 1},        {11958, 0, 0},
                {12498, 0, 52},        {14038, 0, 4},         {14298, 0, 4},        {kStacks, 0, 1},
                {12359, kStacks, 58},  {12360, kIndoor, 32},  {kVents, 0, 1},       {12359, kVents, 58},
                {12744, 0, 2},         {12225, kIndoor, 49},  {12226, kIndoor, 42}, {12227, kIndoor, 14},
                {12228, kIndoor, 168}, {12229, kIndoor, 133}, {12713, 0, 21},       {12714, 0, 14},
                {12227, kVents, 105},  {12228, kVents, 98},   {14719, 0, 58},       {14692, 0, 0}});
    ExpectLinesAddUp(332, 305);
    const int row = SummaryRow(332);
    EXPECT_EQ(fm1().MOGrid30.Cells(8, row), QStringLiteral("合流式:立管(2) /管種(FDP) /保温工事"));
    EXPECT_EQ(fm1().MOGrid30.Cells(9, row), QStringLiteral("雨水P×1組 /雑排P×1組 "));
}

TEST_F(Haisui332, OfficeWithSeparateDrainage) {
    CommitSample(1);
    TFm1& f = fm1();
    Choice(f.tmsC351, 1, 1); // 2 sewage and 2 miscellaneous stacks, as the sample has them
    ZeroBlock(332);
    ASSERT_TRUE(CalcHaisuiOfficeQtys(f));
    // The sample's floors as in the office sample test (R1 10, R2 14, n 2, k 1), seven of them.
    // Sewage side a floor: VP 50 Ceil(3.4) = 4, VP 75 14 + 10, VP 100 14, COA 75 2, COA 100 2;
    // miscellaneous: VP 40 7, VP 65 2 + 10, VP 75 14 + 5, VP 50 2, COA 65 2, COA 75 2 + 1; vents
    // VP 65 10 + 14 + 5, VP 75 14, VP 50 10. Stacks: 168 / 2 and 42 / 2, both 100 mm: 58 m of
    // FDP 100A each, 32 m of 125A horizontal each, vents 2 × 58, roof joints 2 + 2, insulation
    // 29 × 4 = 116.
    using namespace haisui;
    ExpectQtys({{kSewage, 0, 1},       {kMisc, 0, 1},
                {kSewageStacks, 0, 1}, {kMiscStacks, 0, 1},
                {kVents, 0, 1},        {kStacks, 0, 0},
                {12226, kSewage, 28},  {12228, kSewage, 168},
                {12229, kSewage, 98},  {12225, kMisc, 49},
                {12227, kMisc, 84},    {12228, kMisc, 133},
                {12226, kMisc, 14},    {12712, 0, 14},
                {12713, 0, 35},        {12714, 0, 14},
                {12227, kVents, 203},  {12228, kVents, 98},
                {12226, kVents, 70},   {12359, kSewageStacks, 58},
                {12360, kSewage, 32},  {12359, kMiscStacks, 58},
                {12360, kMisc, 32},    {12359, kVents, 116},
                {12744, 0, 4},         {14719, 0, 116}});
}

TEST_F(Haisui332, BuildingMainsByStoreysAboveGround) {
    CommitSample(0);
    TFm1& f = fm1();
    // B = 147 as in the sample. One storey: no sized mains, only VP 100 B. Three storeys: c =
    // Ceil(√(2 × 5.5 i) × 6) = 20, 29, 35, 40, 45 → four mains of VP 125 and one of 150 (10 m each),
    // and B of VP 100 and of VP 125. Nine: the sample's.
    struct Case {
        int storeys, vp100, vp125, vp150, vp200;
    };
    for (const Case& c : {Case{1, 147, 0, 0, 0}, Case{3, 147, 187, 10, 0}, Case{9, 147, 10, 157, 30}}) {
        f.gEt_Ukai = c.storeys;
        ZeroBlock(332);
        ASSERT_TRUE(CalcHaisuiJuukoQtys(f));
        using haisui::kIndoor;
        EXPECT_EQ(
            (std::array{Qty(12229, kIndoor), Qty(12230, kIndoor), Qty(12231, kIndoor), Qty(12232, kIndoor)}),
            (std::array{c.vp100, c.vp125, c.vp150, c.vp200}))
            << c.storeys;
    }
}

TEST_F(Haisui332, StackSharesByTheDwellingsOfTheirFloor) {
    CommitSample(0);
    TFm1& f = fm1();
    // One dwelling cell, a 3LDK on floor 2; separate drainage with 2 sewage stacks and 1
    // miscellaneous stack.
    for (int c = f.ggNo1; c < f.MOGrid1.ColCount(); ++c)
        for (int r = 1; r <= f.gEt_kaiSo; ++r)
            f.MOGrid1.SetCells(c, r, QString());
    f.MOGrid1.SetCells(f.ggNo1, 2, QStringLiteral("3LDK"));
    Choice(f.tmsC351, 1, 1);
    Choice(f.tmsC351, 3, 1);
    Choice(f.tmsC351, 4, 0);
    // Four dwellings on the floor: 2/4 = 0.5 × h = 0.5 × 3.19 of sewage stack and 0.25 × 3.19 of
    // miscellaneous stack, 3 m below each share: Ceil(1.595 + 0.7975 + 1.5 + 0.75) = 5; fittings
    // Round(0.75 + 0.75) = 2; vent Ceil(0.75 × 2.9) = 3. A floor whose room slots count no
    // dwellings gives no share: no stack, the dwelling's own drains and slop sink only.
    struct Case {
        const char* dwellings;
        int stack, fittings, vent, slopPipe;
    };
    using namespace haisui;
    for (const Case& c : {Case{"4", 5, 2, 3, 4}, Case{"0", 0, 0, 0, 4}}) {
        f.MOGrid1.SetCells(f.ggSu[1], 2, QString::fromUtf8(c.dwellings));
        ZeroBlock(332);
        ASSERT_TRUE(CalcHaisuiJuukoQtys(f));
        EXPECT_EQ(Qty(12359, kStacks), c.stack) << c.dwellings;
        EXPECT_EQ(Qty(12661), c.fittings) << c.dwellings;
        EXPECT_EQ(Qty(12359, kVents), c.vent) << c.dwellings;
        EXPECT_EQ(Qty(kStacks), c.stack > 0 ? 1 : 0) << c.dwellings;
        EXPECT_EQ(Qty(12742), 1) << c.dwellings; // one stack column
        EXPECT_EQ(Qty(12671), 3) << c.dwellings; // the stack total
        // Ceil(3.19) of VP 75 for the slop sink; VP 40 2 + 1 slop sink, VP 50 8.
        EXPECT_EQ(Qty(12228, kStacks), c.slopPipe) << c.dwellings;
        EXPECT_EQ(Qty(12225, kDwellings), 3) << c.dwellings;
        EXPECT_EQ(Qty(12226, kDwellings), 8) << c.dwellings;
    }
}

TEST_F(Haisui332, HeatersIndoorsDrainDownTheirColumns) {
    CommitSample(0);
    TFm1& f = fm1();
    f.MOGrid36.SetCells(3, 1, QStringLiteral("室内"));
    // The storey lengths of the five dwelling columns: 2 × 8 × 3.19 + 3 × (8 × 3.19 + 2.2) = 134.2
    // → 135 m of FDP 50A and a floor drain for each of the 43 dwellings; two dwellings that share
    // one system share them: Ceil(135 / 2), Ceil(43 / 2). VP 75 3 × 5 columns beside the slop
    // sinks' 135.
    struct Case {
        bool shared;
        int drain, floorDrains;
    };
    for (const Case& c : {Case{false, 135, 43}, Case{true, 68, 22}}) {
        f.gJuko2 = c.shared;
        ZeroBlock(332);
        ASSERT_TRUE(CalcHaisuiJuukoQtys(f));
        EXPECT_EQ(Qty(12356), c.drain) << c.shared;
        EXPECT_EQ(Qty(12738), c.floorDrains) << c.shared;
        EXPECT_EQ(Qty(12228), 150) << c.shared;
    }
}

TEST_F(Haisui332, OfficeStacksAbove450AStackGoUpASize) {
    CommitSample(1);
    TFm1& f = fm1();
    StringGrid& g = f.MOGrid33;
    for (int c = 1; c < g.ColCount(); ++c)
        for (int r = 1; r < g.RowCount(); ++r)
            g.SetCells(c, r, QString());
    for (int r = 1; r <= f.MOGrid1.RowCount() - 2; ++r)
        f.MOGrid1.SetCells(f.ggWCn, r, QString());
    // The load of one floor above the first: women's basins count 1 each on the miscellaneous side;
    // over the sample's 2 combined stacks (FDP, insulation only, warm region).
    struct Case {
        const char* basins;
        int stack, horizontal, roofJoint, insulation;
    };
    using namespace haisui;
    for (const Case& c : {Case{"900", 12359, 12360, 12744, 14719}, Case{"902", 12360, 12361, 12747, 14720}}) {
        g.SetCells(7, 2, QString::fromUtf8(c.basins));
        ZeroBlock(332);
        ASSERT_TRUE(CalcHaisuiOfficeQtys(f));
        EXPECT_EQ(Qty(c.stack, kStacks), 58) << c.basins;
        EXPECT_EQ(Qty(c.horizontal, kIndoor), 32) << c.basins;
        EXPECT_EQ(Qty(c.stack, kVents), 58) << c.basins;
        EXPECT_EQ(Qty(c.roofJoint), 2) << c.basins;
        EXPECT_EQ(Qty(c.insulation), 58) << c.basins;
    }
    EXPECT_EQ(Qty(12359, kStacks), 0);
    EXPECT_EQ(Qty(14719), 0);
}

TEST_F(Haisui332, BaseIsolatedApartmentGetsSeismicJoints) {
    CommitSample(0);
    TFm1& f = fm1();
    dm1().SetCellCode(f.tmsCGrid0, 19, 1, 2);
    ZeroBlock(332);
    ASSERT_TRUE(CalcHaisuiJuukoQtys(f));
    // The five mains (c = 40, 57, 69, 80, 89): 150A twice, 200A three times; the rain-water pipe's
    // joint for a plan of 36 × 15 = 540 m² (below 638): one 150A after its sub-heading.
    using namespace haisui;
    EXPECT_EQ(Qty(14663), 2);
    EXPECT_EQ(Qty(14664), 3);
    EXPECT_EQ(Qty(kRainIsolation), 1);
    EXPECT_EQ(Qty(14663, kRainIsolation), 1);
}

TEST_F(Haisui332, SummaryTexts) {
    CommitSample(0);
    TFm1& f = fm1();
    struct Case {
        int separate, combined, sewage, misc, material, rain, insulation, pR, pM, pS;
        const char16_t *c8, *c9;
    };
    const Case cases[] = {
        {1, 0, 2, 1, 2, 3, 2, 0, 1, 2, u"分流式:汚(3)､雑(2) /管種(DNTA) /雨水(SGP) /遮音ｼｰﾄ巻",
         u"雑排P×1組 /汚水P×2組 "},
        {0, 0, 0, 0, 3, 1, 3, 2, 0, 0, u"合流式:立管(1) /管種(CIP) /雨水(DVLP) /保温無し", u"雨水P×2組 "},
        {0, 4, 0, 0, 0, 2, 0, 0, 0, 0, u"合流式:立管(5) /管種(DVLP) /雨水(FDP) /保温･遮音", u""},
    };
    const int row = SummaryRow(332);
    for (const Case& c : cases) {
        Choice(f.tmsC351, 1, c.separate);
        Choice(f.tmsC351, 2, c.combined);
        Choice(f.tmsC351, 3, c.sewage);
        Choice(f.tmsC351, 4, c.misc);
        Choice(f.tmsC351, 5, c.material);
        Choice(f.tmsC351, 6, c.insulation);
        Choice(f.tmsC352, 8, c.rain);
        Choice(f.tmsC351, 9, c.pR);
        Choice(f.tmsC351, 10, c.pM);
        Choice(f.tmsC351, 11, c.pS);
        WriteHaisuiSummary(f, row);
        EXPECT_EQ(f.MOGrid30.Cells(8, row), QString::fromUtf16(c.c8));
        EXPECT_EQ(f.MOGrid30.Cells(9, row), QString::fromUtf16(c.c9));
    }
}

TEST_F(Haisui332, ElderlyCareWritesTheFixedLinesOfBothItemsWithoutQuantities) {
    CommitSample(2);
    dm1().RunModule(327);
    dm1().RunModule(332);
    EXPECT_TRUE(Booked(327).isEmpty());
    EXPECT_TRUE(Booked(332).isEmpty());
    for (const auto& [module, frame] : {std::pair{327, 303}, std::pair{332, 305}}) {
        StringGrid& grid = fm1().FrameByTag(frame)->tmsCGridMu;
        int lines = 0;
        for (int r = 1; r < grid.RowCount() - 1; ++r) {
            const int kno = grid.Cells(TFrameMu::ColKno, r).toInt();
            if (kno / 10 != module) continue;
            ++lines;
            const int code = grid.Cells(1, r).toInt();
            EXPECT_TRUE(code <= 10850 || code == 10120 || code == 10130) << module << " " << code;
        }
        EXPECT_GT(lines, 2) << module;
    }
}

} // namespace
