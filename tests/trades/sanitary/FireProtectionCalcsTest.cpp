// The fire-pump calculations: the foam pump by parking type and the indoor hydrant pump from the
// building's run and height.
#include "SanitarySampleFixture.h"

#include "app/TFm1.h"
#include "trades/sanitary/FireProtectionCalcs.h"

#include <gtest/gtest.h>

namespace {

class FireProtectionCalcs : public SanitarySampleFixture {
protected:
    void Choose(StringGrid& grid, int row, int index) { dm1().SetCellCode(grid, row, index, 2); }
};

TEST_F(FireProtectionCalcs, FoamPumpHeadAndFlowByParkingType) {
    CommitSample(1);
    struct Case {
        int type, cars, foamHeads, level, head, flow;
    };
    const Case cases[] = {
        {1, 10, 0, 0, 77, 980},   // (12 + 18 + 25 + 5 + 10) × 1.1; 35 × 28
        {2, 14, 0, 0, 77, 1660},  // (15 + 15 + 40) × 1.1; 35 × 36 + 20 × 20
        {3, 15, 0, 0, 77, 1740},  // 24 wall heads above 14 cars
        {4, 10, 6, 20, 88, 1155}, // self-propelled: level 20 of the floor with 6 foam heads; 35 × 33
        {4, 10, 5, 20, 66, 1155}, // 5 heads do not count: level 0, Ceil(60 × 1.1)
        {5, 20, 6, 9, 77, 1655},  // self-propelled Ceil(69 × 1.1) = 76: the mechanical 77 wins
        {5, 20, 6, 10, 77, 1015}, // self-propelled 77 is not exceeded: it stays
        {5, 21, 6, 11, 79, 840},  // above 20 cars 24 heads: 35 × 24
        {0, 10, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Choose(fm1().tmsC372, 9, c.type);
        fm1().gEt_PKsu = c.cars;
        fm1().MOGridBou.SetCells(8, 2, QString::number(c.foamHeads));
        fm1().MOGridBou.SetCells(10, 2, QString::number(c.level));
        int flow = -1;
        EXPECT_EQ(CalcFoamPump(fm1(), flow), c.head) << "type " << c.type << " level " << c.level;
        EXPECT_EQ(flow, c.flow) << "type " << c.type << " level " << c.level;
    }
    Choose(fm1().tmsC372, 9, 1);
    int flow = 0;
    CalcFoamPump(fm1(), flow);
    EXPECT_EQ(fm1().tmsC372.Cells(3, 13),
              QStringLiteral(" 揚程 77m≒( 実揚程:12m＋管損:18m《推定》＋ﾍｯﾄﾞ圧:25m"
                             "＋ｱﾗｰﾑ損:5m＋混合器損:10m )×1.1(余裕率)"));
}

TEST_F(FireProtectionCalcs, HydrantPumpHeadFromTheRunTheHeightAndTheClass) {
    CommitSample(1);
    fm1().MOGrid54.SetRowCount(17);
    fm1().MOGridGE.SetRowCount(9);
    // A 40 m long side and 30 m of storeys in all: the fall is 30 + 5 = 35 m and the run from the
    // pump Lh = Ceil(40 × 0.3) = 12 m.
    fm1().gEt_ChoHen = 40;
    for (int row = 1; row <= fm1().gEt_kaiSo; ++row)
        fm1().MOGrid1.SetCells(2, row, row == 1 ? QStringLiteral("30") : QStringLiteral("0"));
    StringGrid& g = fm1().tmsC371;
    struct Case {
        int classIndex, riserIndex, flow, head, code;
    };
    const Case cases[] = {
        // 2号 40A, one riser: a = 12 + 10 + 12 = 34, Lr = Ceil(22) = 22, b = 30 + 22 - 12 = 40;
        // e = 0.03004 at 70 L/min: Round(48 × e) = 1, Ceil(56 × e) = 2; (17 + 3 + 35 + 25) × 1.1 = 88.
        {9, 0, 70, 88, 17985},
        // 易1号 80A, three risers: a = 36, Lr = Ceil(32.8) = 33, b = 51; Round(54 × 0.01759) = 1,
        // Ceil(76.5 × 0.00488) = 1; (22 + 2 + 35 + 17) × 1.1 = 83.6 -> 84 at 2 × 150 L/min.
        {3, 2, 300, 84, 17989},
        // 1号 50A, two risers: Lr = 30, b = 48; Round(54 × 0.1376) = 7, Ceil((72 + 7) × 0.03817) = 4;
        // (4 + 11 + 35 + 17) × 1.1 = 73.7 -> 74.
        {6, 1, 300, 74, 17988},
    };
    for (const Case& c : cases) {
        Choose(g, 1, c.classIndex);
        Choose(g, 2, c.riserIndex);
        CalcHydrantPump(fm1());
        EXPECT_EQ(g.Cells(1, 6), QString::number(c.flow)) << c.classIndex;
        EXPECT_EQ(g.Cells(1, 5), QString::number(c.head)) << c.classIndex;
        EXPECT_EQ(g.Cells(2, 7), QString::number(c.code)) << c.classIndex;
        EXPECT_EQ(fm1().gXPomp, c.code);
    }
    Choose(g, 1, 9);
    Choose(g, 2, 0);
    CalcHydrantPump(fm1());
    EXPECT_EQ(g.Cells(3, 6),
              QStringLiteral("(2号40A) 揚程 88m ≒( ﾎｰｽ損:17 +ﾉｽﾞﾙ圧:25 +落差:35 ＋管損:3 (主管40A[34+40m] "
                             "+継手･弁類40%[25m])×0.0300～0.0300[m/m] )×1.1(余裕率)"));
    EXPECT_EQ(
        g.Cells(3, 9),
        QStringLiteral(" ※連結送水管放水口が､屋内消火栓箱と併設であっても､ 主管はそれぞれ専用としています｡"));
    EXPECT_EQ(fm1().MOGrid54.Cells(1, 10), QStringLiteral("5.5"));

    // No hydrant class, or no riser system: no pump is sized and nothing is entered.
    for (const auto& [classIndex, riserIndex] : {std::pair{0, 0}, std::pair{9, -1}}) {
        Choose(g, 1, classIndex);
        g.SetCells(2, 2, QString::number(riserIndex));
        g.SetCells(1, 5, QStringLiteral("x"));
        CalcHydrantPump(fm1());
        EXPECT_EQ(g.Cells(1, 5), QStringLiteral("x")) << classIndex << " " << riserIndex;
        EXPECT_EQ(fm1().gXPomp, 17985);
    }
}

TEST_F(FireProtectionCalcs, StandpipeCheckRunsTheRoofBoosterFrom70mUp) {
    CommitSample(1);
    fm1().MOGrid54.SetRowCount(17);
    fm1().MOGridGE.SetRowCount(9);
    StringGrid& g = fm1().tmsC371;
    fm1().gEt_ChoHen = 40;
    Choose(g, 10, 0); // one riser system: run f = Ceil(40 × 0.55 + 10) = 32 m
    const auto storeys = [&](const QString& top) {
        for (int row = 1; row <= fm1().gEt_kaiSo; ++row)
            fm1().MOGrid1.SetCells(2, row, row == fm1().gEt_kaiSo ? top : QStringLiteral("0"));
    };
    // A low building whose feed pressure stays within 160 m: no booster, its rows emptied.
    storeys(QStringLiteral("3"));
    Choose(g, 12, 1);
    g.SetCells(3, 14, QStringLiteral("x"));
    CalcStandpipeBoosterPump(fm1(), 0);
    EXPECT_EQ(g.Cells(2, 12), QStringLiteral("0"));
    EXPECT_EQ(g.Cells(3, 11), QString());
    EXPECT_EQ(g.Cells(3, 13), QString());
    EXPECT_EQ(g.Cells(3, 14), QString());
    // Check 2 at the top floor (fall Ceil(0 + 1) = 1): 102 nozzle + 3 hose + 1 + 3 main 100A + 2 + 2 + 1.
    EXPECT_TRUE(g.Cells(3, 12).startsWith(QStringLiteral("(ﾉｽﾞﾙ圧1.0MPa_800L/min) 設計圧160 >= 送水圧113m(")))
        << g.Cells(3, 12).toStdString();

    // 70 m above ground: the roof booster. Suction s = 160 - (pipe 3 + R0 71 + g 2) = 84; discharge
    // d = Ceil(0.0341 × 32) + hose 7 + nozzle 102 + p2 1 = 112; Ceil((112 - 84) × 1.1) = 31 at
    // 2400 L/min on the roof: 18434, "125φ×22kw".
    storeys(QStringLiteral("70"));
    g.SetCells(2, 12, QStringLiteral("0"));
    CalcStandpipeBoosterPump(fm1(), 0);
    EXPECT_EQ(g.Cells(2, 12), QStringLiteral("2"));
    EXPECT_EQ(g.Cells(1, 13), QStringLiteral("31"));
    EXPECT_EQ(g.Cells(2, 14), QStringLiteral("18434"));
    EXPECT_EQ(g.Cells(3, 14),
              QStringLiteral(" ﾎﾟﾝﾌﾟ揚程 31m ≒( 吐出側損 112 <ﾎｰｽ+ﾉｽﾞﾙ損:109 落差:0 管損:3> － 押込み圧力 84 "
                             "<送水圧:160－落差:71－管損:5>)×(余裕率:1.1)"));
    EXPECT_EQ(fm1().MOGrid54.Cells(1, 13), QStringLiteral("22"));
    EXPECT_EQ(fm1().gFHpomp, 18434);

    // No riser system: nothing is checked.
    g.SetCells(2, 10, QStringLiteral("-1"));
    g.SetCells(1, 13, QStringLiteral("x"));
    CalcStandpipeBoosterPump(fm1(), 0);
    EXPECT_EQ(g.Cells(1, 13), QStringLiteral("x"));
}

} // namespace
