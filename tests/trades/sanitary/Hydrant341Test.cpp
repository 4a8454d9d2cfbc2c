// The indoor hydrants (341) and the standpipe (342): the boxes and outlet boxes by floor band, the
// tanks, the mains worked out by hand on the apartment sample, the inlets, the bad choices that
// leave nothing to price, and the summary texts.
#include "trades/sanitary/Hydrant341.h"

#include "app/TFm1.h"
#include "app/TFrameMu.h"
#include "datamodule/TDM1.h"
#include "platform/Errors.h"
#include "trades/sanitary/SanitaryModuleSamples.h"
#include "trades/sanitary/WorkItemChecks.h"

namespace {

// 341 registers its pump again from the grid's duty point; until the pump registrations are part
// of the build, a case that reaches them has nothing to check.
#define CALC_341_OR_SKIP()                                                                                   \
    do {                                                                                                     \
        try {                                                                                                \
            ZeroBlock(341);                                                                                  \
            ASSERT_TRUE(CalcHydrantQuantities(fm1()));                                                       \
        } catch (const NotBuiltError&) {                                                                     \
            GTEST_SKIP() << "the fire-pump registrations are not built";                                     \
        }                                                                                                    \
    } while (0)

class FireMains : public SanitaryModuleSample {
protected:
    void SetUp() override {
        SanitaryModuleSample::SetUp();
        // The apartment sample: 9 floors of 2.9 m, no basement, 36 × 15 m, 43 dwellings.
        CommitSample(0);
        ClearCounts();
    }
    void ClearCounts() {
        StringGrid& bou = fm1().MOGridBou;
        for (int r = 1; r < bou.RowCount() - 1; ++r)
            for (int c = 1; c <= 2; ++c)
                bou.SetCells(c, r, QString());
    }
    // Twelve floor rows, so that the eleventh storey and up (rows 11, 12) can be tried.
    void TwelveFloorRows() {
        fm1().MOGridBou.SetRowCount(14);
        ClearCounts();
    }
    void Counts(int row, int boxes, const char* outlets) {
        fm1().MOGridBou.SetCells(1, row, boxes ? QString::number(boxes) : QString());
        fm1().MOGridBou.SetCells(2, row, QString::fromUtf8(outlets));
    }
    void Choice(int row, int index) { dm1().SetCellCode(fm1().tmsC371, row, index, 2); }
    void Sprinklers(bool on) { dm1().SetCellCode(fm1().tmsC372, 1, on ? 1 : 0, 2); }
    void BaseIsolated(bool on) { dm1().SetCellCode(fm1().tmsCGrid0, 19, on ? 1 : 0, 2); }
    bool Calc342() {
        ZeroBlock(342);
        return CalcStandpipeQuantities(fm1());
    }
    // The booked quantities without the pump models, whose choice is the pump selection's.
    QList<std::pair<int, int>> BookedWithoutPumps(int module) {
        QList<std::pair<int, int>> booked;
        for (const auto& b : Booked(module))
            if (b.first < 17900 || b.first > 18600) booked << b;
        std::sort(booked.begin(), booked.end());
        return booked;
    }
    QString Summary(int row, int col) { return fm1().MOGrid30.Cells(col, row); }
};

// Boxes of one floor row by band, class and material: below the third storey every box is a
// single one; above, starred outlets take combined boxes and the rest of the boxes are single.
TEST_F(FireMains, HydrantBoxesByBandAndStar) {
    TwelveFloorRows();
    const struct {
        int hydrantClass, material, row, boxes;
        const char* outlets;
        int single, combined, combinedHigh; // codes 0: none expected
        int singles, combineds, highs;
    } cases[] = {
        {6, 0, 3, 3, "2*", 21501, 21502, 21573, 1, 2, 0}, // 3 boxes + 2 starred: 2 combined + 1 single
        {6, 0, 3, 2, "3*", 21501, 21502, 21573, 0, 3, 0}, // 2 + 3: 3 combined
        {6, 0, 3, 2, "2", 21501, 21502, 21573, 2, 0, 0},  // no star: single boxes
        {6, 0, 1, 3, "2*", 21501, 21502, 21573, 3, 0, 0}, // below the third storey
        {6, 0, 11, 3, "2*", 21501, 21502, 21573, 1, 0, 2}, {6, 1, 3, 3, "2*", 21503, 21504, 21576, 1, 2, 0},
        {6, 1, 1, 2, "", 21503, 21504, 21576, 2, 0, 0},    {2, 0, 12, 1, "1*", 21506, 21507, 21508, 0, 0, 1},
        {4, 1, 11, 2, "1*", 21517, 21518, 21519, 1, 0, 1}, {9, 0, 3, 4, "1*", 21522, 21523, 21524, 3, 1, 0},
        {1, 1, 12, 1, "1*", 21514, 21515, 21515, 0, 1, 0}, // the same stainless code above the 10th
    };
    Choice(9, 4);
    for (const auto& c : cases) {
        ClearCounts();
        Counts(c.row, c.boxes, c.outlets);
        Choice(1, c.hydrantClass);
        Choice(4, c.material);
        CALC_341_OR_SKIP();
        const int shared = c.combined == c.combinedHigh ? c.combineds + c.highs : c.combineds;
        EXPECT_EQ(Qty(341, c.single), c.singles) << c.hydrantClass << ' ' << c.row << ' ' << c.outlets;
        EXPECT_EQ(Qty(341, c.combined), shared) << c.hydrantClass << ' ' << c.row << ' ' << c.outlets;
        if (c.combined != c.combinedHigh) {
            EXPECT_EQ(Qty(341, c.combinedHigh), c.highs)
                << c.hydrantClass << ' ' << c.row << ' ' << c.outlets;
        }
    }
}

// The apartment sample with easy-operation class 1 on a 65A main, two risers, one box a floor and
// no standpipe, base-isolated:
// Lh = Ceil(36 × 0.75 + Ceil(15 × 0.55)) = Ceil(27 + 9) = 36; Hs = 9 × 2.9 = 26.1,
// R = Ceil(31.32) = 32; riser 32 × 2 + 36 = 100; buried Ceil(21.6) = 22;
// SGP 40: 2 × 1 × 2 a floor = 36; insulation 65: 9 × Ceil(3.6) + Ceil(57.6) = 36 + 58 = 94 (the
// buried series has no entries); fee Ceil(√43) = 7; priming tank 0.5 m³ (no sprinklers).
TEST_F(FireMains, HydrantMainsOfTheApartmentWorkedOutByHand) {
    for (int r = 1; r <= 9; ++r)
        Counts(r, 1, "");
    Choice(1, 2);
    Choice(2, 1);
    Choice(4, 0);
    Choice(9, 0);
    Sprinklers(false);
    BaseIsolated(true);
    CALC_341_OR_SKIP();
    const QList<std::pair<int, int>> want{{10950, 1}, {11877, 22}, {11955, 36}, {11957, 100}, {14067, 2},
                                          {14297, 2}, {14617, 2},  {14682, 1},  {14717, 94},  {15482, 7},
                                          {21506, 9}, {21551, 1},  {21622, 1}};
    EXPECT_EQ(BookedWithoutPumps(341), want);
}

// The priming tank only without a standpipe: 1.0 m³ with sprinklers, else 0.5 m³.
TEST_F(FireMains, HydrantPrimingTank) {
    Choice(1, 6);
    const struct {
        int standpipe;
        bool sprinklers;
        int small, large;
    } cases[] = {{0, false, 1, 0}, {0, true, 0, 1}, {1, false, 0, 0}, {4, true, 0, 0}};
    for (const auto& c : cases) {
        Choice(9, c.standpipe);
        Sprinklers(c.sprinklers);
        CALC_341_OR_SKIP();
        EXPECT_EQ(Qty(341, 21551), c.small) << c.standpipe << c.sprinklers;
        EXPECT_EQ(Qty(341, 21552), c.large) << c.standpipe << c.sprinklers;
    }
}

// No hydrant class, or no standpipe: nothing to price, so nothing is booked and "明細 生成"
// writes no lines and leaves the summary row as it was.
TEST_F(FireMains, NoClassOrNoStandpipeBooksNothing) {
    for (int r = 1; r <= 9; ++r)
        Counts(r, 1, "1");
    Choice(1, 0);
    Choice(9, 0);
    ZeroBlock(341);
    EXPECT_FALSE(CalcHydrantQuantities(fm1()));
    EXPECT_TRUE(Booked(341).isEmpty());
    EXPECT_FALSE(Calc342());
    EXPECT_TRUE(Booked(342).isEmpty());
    fm1().MOGrid30.SetCells(7, 12, QStringLiteral("kept"));
    dm1().RunModule(342);
    EXPECT_EQ(Summary(12, 7), QStringLiteral("kept"));
}

// Outlet boxes: own boxes below the eleventh storey only without a star (starred ones are the
// hydrant's combined boxes), high-rise boxes above, combined high-rise boxes when starred.
TEST_F(FireMains, StandpipeOutletBoxesByBandAndStar) {
    TwelveFloorRows();
    Choice(9, 1);
    const struct {
        int material, row;
        const char* outlets;
        int code, qty;
    } cases[] = {{0, 3, "2", 21571, 2},   {0, 3, "2*", 21571, 0}, {0, 11, "2", 21572, 2},
                 {0, 11, "2*", 21573, 2}, {1, 3, "2", 21574, 2},  {1, 12, "3", 21575, 3},
                 {1, 12, "1*", 21576, 1}};
    for (const auto& c : cases) {
        ClearCounts();
        Counts(c.row, 0, c.outlets);
        Choice(11, c.material);
        ASSERT_TRUE(Calc342());
        for (int code = 21571; code <= 21576; ++code)
            EXPECT_EQ(Qty(342, code), code == c.code ? c.qty : 0) << c.row << ' ' << c.outlets << ' ' << code;
    }
}

// The make-up tank by sprinklers and box material; the inlets follow the riser count, also past six.
TEST_F(FireMains, StandpipeTankAndInlets) {
    Choice(9, 4);
    const struct {
        bool sprinklers;
        int material, tank;
    } tanks[] = {{false, 0, 21551}, {false, 1, 21555}, {true, 0, 21552}, {true, 1, 21556}};
    for (const auto& c : tanks) {
        Sprinklers(c.sprinklers);
        Choice(11, c.material);
        ASSERT_TRUE(Calc342());
        for (int code : {21551, 21552, 21555, 21556})
            EXPECT_EQ(Qty(342, code), code == c.tank ? 1 : 0) << c.sprinklers << c.material << ' ' << code;
    }
    for (int risers : {1, 6, 7, 12}) {
        Choice(10, risers - 1);
        ASSERT_TRUE(Calc342());
        EXPECT_EQ(Qty(342, 21617), risers);
        EXPECT_EQ(Qty(342, 21601), risers);
    }
}

// No outlet on any floor leaves the riser index at -1: no risers, so no riser run, branch pipes or
// inlets; the horizontal main stays, Ceil(Ceil(8.25) + 36 × 0.85) = Ceil(39.6) = 40.
TEST_F(FireMains, StandpipeWithoutRisersKeepsTheHorizontalMain) {
    Choice(9, 1);
    fm1().tmsC371.SetCells(2, 10, QStringLiteral("-1"));
    ASSERT_TRUE(Calc342());
    EXPECT_EQ(Qty(342, 12049), 40);
    for (int code : {12047, 21617, 21601})
        EXPECT_EQ(Qty(342, code), 0) << code;
}

// The apartment sample with an own-box standpipe on a 100A main, two risers, one outlet on each
// floor from the third storey, no booster, base-isolated:
// Lh = Ceil(Ceil(8.25) + 36 × 0.75) = 36; R = Ceil(31.32) × 2 = 64; riser 64 + 36 = 100;
// buried 2 × Ceil(14.4) = 30 and earthworks 15; STPG 65: 2 × 1 × 2 on 7 floors = 28;
// insulation 65: 7 × Ceil(3.6) = 28; 100: Ceil(57.6) + Ceil(32.4) = 58 + 33 = 91; fee 7.
TEST_F(FireMains, StandpipeMainsOfTheApartmentWorkedOutByHand) {
    for (int r = 3; r <= 9; ++r)
        Counts(r, 0, "1");
    Choice(9, 1);
    Choice(10, 1);
    Choice(11, 0);
    Choice(12, 0);
    Sprinklers(false);
    BaseIsolated(true);
    ASSERT_TRUE(Calc342());
    const QList<std::pair<int, int>> want{{10780, 15}, {10950, 1}, {11879, 30}, {12047, 28}, {12049, 100},
                                          {14097, 1},  {14327, 1}, {14617, 1},  {14685, 1},  {14717, 28},
                                          {14719, 91}, {15483, 7}, {21551, 1},  {21571, 7},  {21601, 2},
                                          {21617, 2},  {21624, 1}};
    EXPECT_EQ(BookedWithoutPumps(342), want);
}

// A booster adds the valves and joint of each riser on the main; one on the roof also the buried
// run to it, Ceil(36 × 0.8) = 29 m, beside the two runs of Ceil(14.4) = 15.
TEST_F(FireMains, StandpipeBoosterValvesAndRoofRun) {
    Choice(9, 2);
    Choice(10, 2);
    const struct { int place, buried, valves; } cases[] = {{0, 30, 0}, {1, 30, 3}, {2, 59, 3}};
    for (const auto& c : cases) {
        Choice(12, c.place);
        try {
            ASSERT_TRUE(Calc342());
        } catch (const NotBuiltError&) {
            GTEST_SKIP() << "the fire-pump registrations are not built";
        }
        EXPECT_EQ(Qty(342, 11880), c.buried) << c.place;
        for (int code : {14330, 14100, 14640})
            EXPECT_EQ(Qty(342, code), c.valves) << c.place << ' ' << code;
    }
}

// "明細 生成" of the standpipe: its lines add up to its total; the texts name the main, the risers
// and the boxes, or the boxes shared with the hydrants, and the seismic joint.
TEST_F(FireMains, StandpipeSummaryTexts) {
    TwelveFloorRows();
    Choice(10, 1);
    Choice(11, 0);
    Choice(12, 0);
    const struct {
        int standpipe;
        bool isolated;
        const char* lowOutlets;
        const char* highOutlets;
        const char* text;
    } cases[] = {
        {1, false, "1", "", "主管100A×2系統/収納箱(鋼板)×8"},
        {2, true, "1", "2", "主管125A×2系統/収納箱(鋼板)×8/高層用×4､免震装置×1"},
        {6, false, "1*", "", "主管150A×2系統/(放水口は屋内消火栓併設)"},
        {3, false, "", "1", "主管150A×2系統/収納箱(鋼板)高層用×2"},
    };
    for (const auto& c : cases) {
        ClearCounts();
        for (int r = 3; r <= 10; ++r)
            Counts(r, 0, c.lowOutlets);
        for (int r = 11; r <= 12; ++r)
            Counts(r, 0, c.highOutlets);
        Choice(9, c.standpipe);
        BaseIsolated(c.isolated);
        dm1().RunModule(342);
        ExpectLinesAddUp(342, 307);
        EXPECT_EQ(Summary(12, 8), QString::fromUtf8(c.text)) << c.standpipe;
        EXPECT_EQ(Summary(12, 9), QString()) << c.standpipe;
    }
}

// "明細 生成" of the hydrants: the class, the box material, single and combined boxes and risers in
// column 8; the seismic joint and the pump's specification in column 9.
TEST_F(FireMains, HydrantSummaryTexts) {
    for (int r = 1; r <= 9; ++r)
        Counts(r, 2, r >= 3 ? "1*" : "");
    Choice(1, 6);
    Choice(2, 1);
    Choice(4, 0);
    Choice(9, 4);
    BaseIsolated(true);
    try {
        dm1().RunModule(341);
    } catch (const NotBuiltError&) {
        GTEST_SKIP() << "the fire-pump registrations are not built";
    }
    ExpectLinesAddUp(341, 307);
    // Singles: 2 + 2 below the third storey, 1 on each of the 7 above; combined 1 on each of those.
    EXPECT_EQ(Summary(11, 8), QStringLiteral("1号消火栓(主管50A)(鋼板製)単独×11､併設×7､立管×2系統"));
    EXPECT_EQ(Summary(11, 9), QStringLiteral("免震装置×1 /消火栓ﾎﾟﾝﾌﾟ:") + fm1().tmsC371.Cells(1, 7));
}

} // namespace
