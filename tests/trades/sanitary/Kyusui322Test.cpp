// The indoor water supply (322): the shared equipment routines, the apartment quantities that do
// not need the dwelling piping, and the summary texts, on the committed sample properties.
#include "trades/sanitary/Kyusui322.h"

#include "app/TFm1.h"
#include "building/BuildingModel.h"
#include "datamodule/TDM1.h"
#include "support/ProgramFixture.h"

#include <cmath>

namespace {

class Kyusui322 : public StartedProgramFixture {
protected:
    void Commit(int kind) {
        SetSampleBuken(fm1(), kind);
        fm1().shBtn2.Click();
        fm1().shBtn3.Click();
        ZeroBlock();
    }
    void ZeroBlock() {
        for (int i = 0; i < fm1().DList.Count(); ++i)
            if (fm1().DList.GetItem(i).Serial / 1000 == 322) fm1().DList.GetItem(i).Qty = 0;
    }
    int Qty(int code, int after = 0) { return fm1().GetDListQty(322, code, after); }
    void Choice(StringGrid& grid, int row, int index) { dm1().SetCellCode(grid, row, index, 2); }
    void Number(StringGrid& grid, int row, const QString& value) { grid.SetCells(1, row, value); }
};

TEST_F(Kyusui322, TanksByMethodTypeAndVolume) {
    Commit(1);
    TFm1& f = fm1();
    // Booster pump of an office with a 30 m3 FRP elevated tank: the tank and its valve set.
    Choice(f.tmsC345, 1, 1);
    Choice(f.tmsC346, 10, 1);
    Number(f.tmsC346, 11, QStringLiteral("30"));
    AddKyusuiTanks(f);
    EXPECT_EQ(Qty(18783), 1);
    EXPECT_EQ(Qty(18802), 1);

    // Pumps from a 20 m3 single-panel FRP receiving tank: band 8 and the 100A valve set; the
    // elevated tank's valve set is only set for the booster method.
    ZeroBlock();
    Choice(f.tmsC345, 1, 2);
    Choice(f.tmsC346, 8, 1);
    Number(f.tmsC346, 9, QStringLiteral("20"));
    Choice(f.tmsC346, 10, 2);
    Number(f.tmsC346, 11, QStringLiteral("5"));
    AddKyusuiTanks(f);
    EXPECT_EQ(Qty(18649), 1);
    EXPECT_EQ(Qty(18802), 1);
    EXPECT_EQ(Qty(18705), 1); // stainless elevated tank of 5 m3
    EXPECT_EQ(Qty(18801), 0);
}

TEST_F(Kyusui322, PumpFittingsAddTwiceButSetThePvcPipesOnce) {
    Commit(1);
    TFm1& f = fm1();
    // Stainless common pipes with a 40 mm supply: the 80 mm stainless pipe and valves.
    Choice(f.tmsC345, 9, 1);
    Choice(f.tmsC345, 8, 4);
    Number(f.tmsC345, 8, QStringLiteral("40"));
    AddKyusuiPumpFittings(f);
    AddKyusuiPumpFittings(f);
    EXPECT_EQ(Qty(12138), 8);
    EXPECT_EQ(Qty(14188), 2);
    EXPECT_EQ(Qty(14186), 4);
    EXPECT_EQ(Qty(16632), 4);
    EXPECT_EQ(Qty(12226), 6);
    EXPECT_EQ(Qty(12228), 10);
    EXPECT_EQ(Qty(12229), 15);
    // Joints: class 4 gives 14585, 40 mm gives 14585 too.
    EXPECT_EQ(Qty(14585), 12);
}

TEST_F(Kyusui322, InsulationFollowsThePipesBookedSoFar) {
    Commit(1);
    TFm1& f = fm1();
    Choice(f.tmsC345, 9, 0);
    f.AddDListQty(322, 11502, 10, 0, 0); // 20A lined steel
    f.AddDListQty(322, 11505, 7, 0, 0);  // 40A
    AddKyusuiInsulation(f, 322);
    EXPECT_EQ(Qty(14712), 9);
    EXPECT_EQ(Qty(14715), 7); // Ceil(6.3)
    EXPECT_EQ(Qty(14713), 0);
}

TEST_F(Kyusui322, ApartmentFeesMetersAndRisersWithoutDwellingPiping) {
    Commit(0);
    TFm1& f = fm1();
    // No dwelling types: the piping inside the dwellings is left out.
    for (int l = 0; l < 6; ++l)
        f.SetDListQty(100, 101 + l, 0, 0, 0, QString());
    Choice(f.tmsC345, 1, 0);  // direct
    Choice(f.tmsC345, 10, 0); // no central meter reading
    f.Label_ko.SetCaption(QStringLiteral("1,234"));
    ASSERT_TRUE(CalcKyusuiJuukoQtys(f));
    EXPECT_EQ(Qty(15480), 36);
    EXPECT_EQ(Qty(15402), 1234);
    EXPECT_EQ(Qty(14471), 1234);
    EXPECT_EQ(Qty(28001), 0);
    EXPECT_EQ(Qty(10934), 0);

    // Central meter reading for 300 dwellings: the 512 panel.
    ZeroBlock();
    Choice(f.tmsC345, 10, 1);
    f.Label_ko.SetCaption(QStringLiteral("300"));
    CalcKyusuiJuukoQtys(f);
    EXPECT_EQ(Qty(28006), 1);
    EXPECT_EQ(Qty(28001), 300);
    EXPECT_EQ(Qty(15402), 0);
}

TEST_F(Kyusui322, SummaryTexts) {
    Commit(1);
    TFm1& f = fm1();
    const int row = 4;
    Choice(f.tmsC345, 1, 0);
    Choice(f.tmsC345, 10, 0);
    Choice(f.tmsC346, 8, 0);
    Choice(f.tmsC346, 10, 0);
    WriteKyusuiSummary(f, row);
    EXPECT_EQ(f.MOGrid30.Cells(8, row), QStringLiteral("直結給水引込方式"));
    EXPECT_EQ(f.MOGrid30.Cells(9, row), QStringLiteral("高置水槽:無し"));

    Choice(f.tmsC345, 1, 1);
    f.tmsC346.SetCells(1, 3, QStringLiteral("18052 増圧ﾕﾆｯﾄ"));
    f.tmsC346.SetCells(1, 5, QStringLiteral("1 系統 × 2台"));
    WriteKyusuiSummary(f, row);
    EXPECT_EQ(f.MOGrid30.Cells(8, row), QStringLiteral("直結増圧P/18052 増圧ﾕﾆｯﾄ-1ﾗｲﾝ-2台"));

    // The apartment house with a receiving tank of 20 m3 and no elevated tank; no dwelling
    // lines are shown, so the dwelling pipe reads 0 m.
    Commit(0);
    Choice(f.tmsC345, 1, 2);
    Choice(f.tmsC345, 11, 0);
    Choice(f.tmsC345, 12, 0);
    Choice(f.tmsC345, 10, 0);
    Choice(f.tmsC346, 8, 1);
    Number(f.tmsC346, 9, QStringLiteral("20"));
    Choice(f.tmsC346, 10, 0);
    WriteKyusuiSummary(f, row);
    EXPECT_EQ(f.MOGrid30.Cells(9, row),
              QStringLiteral("住戸/架橋ﾎﾟﾘｴﾁﾚﾝ管×0m/床上配管/分岐式/受水槽FRP単板(20m3)/高置水槽:無し"));
}

} // namespace

namespace {

// "明細 生成" of 322 on a committed sample: the booked quantities, and the lines of the frame
// adding up to the amount in the summary row.
class Kyusui322Sample : public Kyusui322 {
protected:
    void Generate(int kind) {
        SetSampleBuken(fm1(), kind);
        fm1().shBtn2.Click();
        fm1().shBtn3.Click();
        dm1().RunModule(322);
    }
    void ExpectLinesAddUp() {
        const StringGrid& grid = fm1().FrameMu304.tmsCGridMu;
        qint64 sum = 0;
        for (int r = 1; r < grid.RowCount() - 1; ++r)
            sum += QString(grid.Cells(7, r)).remove(u',').toLongLong();
        EXPECT_GT(sum, 0);
        EXPECT_EQ(fm1().MOGrid30.Cells(7, 4), QString::number(sum));
    }
};

TEST_F(Kyusui322Sample, ApartmentQuantitiesWorkedOutByHand) {
    Generate(0);
    // The sample: 9 storeys of 2.9 m, 43 dwellings of one type (3LDK, 3,180 m² in all), 5 on
    // every floor but the first (3); booster pump (m 1, no unit chosen: the pump search meets a
    // model without data), supply class 6 (65A), lined steel common pipes, 5 systems, no central
    // meter reading, XPE dwelling pipes laid on the floor with sheath pipes and headers (pm 1).
    // Risers: L = Ceil(2.9 × 1.1) = 4, F = 5 risers down every floor: 9 × 5 × 4 = 180 m of 65A;
    // pump-side main Ceil(Max(15, Ceil(15 × 1.7)) / 2) = 13 m of 65A; pump header 8 m of 65A and
    // 2 valves of 65A. Dwellings: Ceil(3.5 × 43) = 151 m of 20A, 43 + 5 valves of 20A.
    // Dwelling piping: a = 3180 / 43, K = √(2.7a)/2 + 4, D = √(0.7a); x = K + 1.8, y = 0.7D + 5
    // (the heater is not by the entrance), z = 1.65D + 6: 13A Round(43z) = 768, 16A Round(43x) +
    // Round(43y) = 553 + 432; sheaths Ceil(0.96·43z) = 738 (22φ), 532 + 415 (28φ).
    // Insulation Ceil(0.9 × pipe): 136 (20A), 181 (65A). Fee Ceil(√43) = 7.
    const std::pair<int, int> expected[] = {
        {10933, 1},   {11502, 151}, {11507, 201}, {10934, 1},   {11002, 768}, {11003, 985},
        {11181, 738}, {11183, 947}, {11256, 43},  {11261, 129}, {11267, 43},  {14152, 48},
        {14157, 2},   {15402, 43},  {14471, 43},  {14712, 136}, {14717, 181}, {15480, 7}};
    for (const auto& [code, qty] : expected)
        EXPECT_EQ(Qty(code), qty) << code;
    EXPECT_EQ(Qty(28001), 0); // no central meter reading
    ExpectLinesAddUp();
    EXPECT_EQ(fm1().MOGrid30.Cells(9, 4),
              QString::fromUtf8("住戸/架橋ﾎﾟﾘｴﾁﾚﾝ管×1929m/床上配管/ｻﾔ管ﾍｯﾀﾞ式/受水槽FRP複合板(20m3)/"
                                "高置水槽FRP複合板(4m3)"));
}

TEST_F(Kyusui322Sample, OfficeBranchesValvesAndInsulation) {
    Generate(1);
    // The sample: 7 storeys, booster pump (m 1) without tanks, one system, lined steel pipes.
    ASSERT_EQ(fm1().gKyusuiKeito, 1);
    // Every floor gets a gate valve and a pressure-reducing valve at its branch's size.
    int valves = 0, reducers = 0;
    for (int k = 0; k <= 10; ++k) {
        valves += std::max(0, Qty(14151 + k));
        reducers += std::max(0, Qty(14251 + k));
    }
    EXPECT_EQ(reducers, fm1().gEt_kaiSo);
    // One more gate valve of 25A with the air vent of the system, and two at the one pump unit.
    EXPECT_EQ(valves, fm1().gEt_kaiSo + 1 + 2);
    EXPECT_EQ(Qty(14495), 1);
    // Insulation: Ceil(0.9 × the pipe of its size), 20A to 150A.
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(Qty(14711 + k), Qty(11501 + k) > 0 ? int(std::ceil(0.9 * Qty(11501 + k) - 1e-9)) : 0) << k;
    // No tanks, no fittings.
    EXPECT_EQ(Qty(16632), 0);
    ExpectLinesAddUp();
    EXPECT_EQ(fm1().MOGrid30.Cells(9, 4), QString::fromUtf8("高置水槽:無し"));
}

// Building uses without a routine of their own (kinds 3 to 6) write nothing; the elderly-care
// home writes its fixed lines with zero quantities.
TEST_F(Kyusui322Sample, OtherBuildingUsesWriteNothingOrTheirFixedLines) {
    Generate(0);
    const StringGrid& grid = fm1().FrameMu304.tmsCGridMu;
    for (const char* use : {"【ビジネスホテル】", "【店舗】", "【クリニック】", "【その他】"}) {
        fm1().Panel_yoto.SetCaption(QString::fromUtf8(use));
        dm1().RunModule(322);
        EXPECT_EQ(grid.RowCount(), 2) << use; // the caption row and the total row only
    }
    fm1().Panel_yoto.SetCaption(QStringLiteral("【老人介護施設】"));
    dm1().RunModule(322);
    ASSERT_GT(grid.RowCount(), 4);
    for (int r = 3; r < grid.RowCount() - 1; ++r)
        EXPECT_LE(grid.Cells(1, r).toInt(), 10850) << r; // only cost lines, no material
}

// The dwelling header's ports: 7 with the heater by the entrance and a slop sink, 6 with one of
// them, 5 with neither; the staircase type classes the direct method's risers by its dwellings.
TEST_F(Kyusui322, DwellingHeadersAndStaircaseRisers) {
    Commit(0);
    TFm1& f = fm1();
    const struct {
        int hp, slop, header;
    } cases[] = {{1, 1, 11257}, {1, 0, 11256}, {2, 1, 11256}, {2, 0, 11255}};
    for (const auto& c : cases) {
        ZeroBlock();
        AddJuukoKyusuiPiping(f, 1, 10, c.hp, c.slop, 12, 7, 3, 2, 11002, 11003);
        EXPECT_EQ(Qty(c.header), 10) << c.hp << ' ' << c.slop;
    }

    // Direct supply, staircase type, 9 storeys: Band(18) = class 4, the 40A pipe (11505).
    ZeroBlock();
    for (int l = 0; l < 6; ++l)
        f.SetDListQty(100, 101 + l, 0, 0, 0, QString());
    Choice(f.tmsC345, 1, 0);
    f.RBtn_2.SetChecked(true);
    ASSERT_EQ(f.gEt_Ukai, 9);
    CalcKyusuiJuukoQtys(f);
    EXPECT_GT(Qty(11505), 0);
    EXPECT_EQ(Qty(11507), 0);
}

} // namespace
