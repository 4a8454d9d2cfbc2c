// Gas load and pipe sizes of the water heaters, and the central hot-water plant.
#include "trades/sanitary/HotWaterGasCalcs.h"

#include "trades/sanitary/SanitarySampleFixture.h"

#include <tuple>
#include <utility>
#include <vector>

namespace {

class HotWaterGasCalcsTest : public SanitarySampleFixture {
protected:
    // The water-heater list: count and model per row.
    void Heaters(const std::vector<std::pair<const char*, int>>& rows) {
        StringGrid& g = fm1().MOGrid36;
        g.SetRowCount(int(rows.size()) + 2);
        g.ClearRows(1, g.RowCount() - 1);
        for (int i = 0; i < int(rows.size()); ++i) {
            g.SetCells(1, i + 1, QString::fromUtf8(rows[i].first));
            g.SetCells(2, i + 1, rows[i].second ? Name(rows[i].second) : QString());
        }
    }
    // kW, kcal/h and rate of the gas grid.
    QStringList Load() {
        const StringGrid& g = fm1().tmsC362;
        return {g.Cells(1, 3), g.Cells(1, 4), g.Cells(1, 5)};
    }
};

} // namespace

TEST(GasUseRateTest, RateByNumberOfAppliances) {
    const std::pair<int, int> cases[] = {{0, 1},    {1, 100},  {2, 79},   {5, 59},  {10, 47},  {11, 47},
                                         {20, 37},  {29, 32},  {30, 30},  {34, 30}, {35, 28},  {44, 27},
                                         {45, 25},  {50, 24},  {69, 24},  {70, 23}, {100, 21}, {200, 19},
                                         {300, 18}, {499, 18}, {500, 17}, {-1, 17}};
    for (const auto& [n, rate] : cases)
        EXPECT_EQ(GetGasUseRate(n), rate) << n;
}

TEST(GasUseRateTest, HeatInputOfTheHeaters) {
    EXPECT_EQ(GetHeaterKcal(19317, 1), 65172); // 56072 + 9100 for the bath
    EXPECT_EQ(GetHeaterKcal(19317, 0), 56072);
    EXPECT_EQ(GetHeaterKcal(19201, 1), 101000); // no extra load
    EXPECT_EQ(GetHeaterKcal(19315, 1), 0);
    EXPECT_EQ(GetHeaterKcal(19310, 1), 0);
}

TEST(GasPipeTest, SizeByPolesFormulaAndItsLoss) {
    const struct {
        int kind, flow, length, percent, allowed;
        int bore, size;
    } cases[] = {
        {0, 5, 11, 100, 11, 20, 25},  // (25 × 0.68 × 11 / 0.49985 / 11)^(1/5) = 2.0245 cm
        {1, 5, 11, 100, 11, 18, 25},  // LPG
        {0, 5, 11, 100, 0, 33, 40},   // an allowed loss below 1 mmAq counts as 1
        {0, 10, 11, 50, 11, 20, 25},  // at half use: 5 m3/h
        {0, 69, 32, 100, 11, 72, 80}, // 71.6 mm: no 65 A
        {1, 30, 20, 100, 11, 42, 50}, {2, 30, 20, 100, 11, 25, 32}, // another gas keeps 25 mm
        {0, 0, 11, 100, 11, 0, 25},
    };
    for (const auto& c : cases) {
        int bore = -1;
        EXPECT_EQ(CalcGasPipeSize(c.kind, bore, c.flow, c.length, c.percent, c.allowed), c.size) << c.flow;
        EXPECT_EQ(bore, c.bore) << c.flow;
    }
    // The loss at the size chosen stays within the 11 mmAq the sizing allows.
    EXPECT_EQ(CalcGasPipeLoss(0, 5, 11, 25), 4);  // 3.83
    EXPECT_EQ(CalcGasPipeLoss(0, 69, 32, 80), 6); // 6.33
    EXPECT_EQ(CalcGasPipeLoss(1, 30, 20, 50), 4); // 4.43
    EXPECT_EQ(CalcGasPipeLoss(0, 5, 11, 10), 12); // sizes below 20 A count as 20 A
    EXPECT_EQ(CalcGasPipeLoss(2, 5, 11, 25), 0);
}

TEST(CentralHotWaterTest, StorageTankAndHeaterByDailyVolume) {
    const struct {
        int daily, litres, kw;
    } cases[] = {
        {4000, 1200, 40}, // 11.4 → 12 hundred litres; 36.5 kW → 40
        {350, 100, 10},   // exactly 100 L: not one step more
        {20800, 6000, 200},
        {0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CalcStorageTankLitres(c.daily), c.litres) << c.daily;
        EXPECT_EQ(CalcHeaterCapacityKw(c.daily), c.kw) << c.daily;
    }
}

TEST_F(HotWaterGasCalcsTest, HeaterRowsCountPlaceAndCode) {
    CommitSample(0);
    TFm1& f = fm1();
    Heaters({{"43", 19317}, {"12台", 19316}, {"3", 19401}, {"", 0}});
    const char* places[] = {"屋外(ﾊﾞﾙｺﾆｰ等)", "玄関側ＭＢ内", "室内に設置", ""};
    for (int i = 0; i < 4; ++i)
        f.MOGrid36.SetCells(3, i + 1, QString::fromUtf8(places[i]));
    const struct {
        int count, code, place;
    } expected[] = {{43, 19317, 3}, {12, 19316, 1}, {0, 0, 2}, {0, 0, -1}};
    for (int i = 0; i < 4; ++i) {
        int code = -1;
        EXPECT_EQ(GetHeaterRowCount(f, i + 1, code), expected[i].count) << i;
        EXPECT_EQ(code, expected[i].code) << i;
        EXPECT_EQ(GetHeaterPlaceIndex(f, i + 1), expected[i].place) << i;
    }
}

TEST_F(HotWaterGasCalcsTest, GasLoadOfTheHeatersAtTheirRate) {
    CommitSample(0);
    TFm1& f = fm1();
    // No heaters: rate 1 %, no load, and the risers fall back to 10 m3/h.
    Heaters({});
    CalcGasSystem(f, 0);
    EXPECT_EQ(Load(), (QStringList{"0", "0", "1"}));
    EXPECT_TRUE(f.tmsC362.Cells(3, 9).startsWith(
        QStringLiteral(" 立管同時使用率(100%で計算), ガス消費量Q≒10[m3/h],")));
    // Ten and eleven 16号 heaters (34900 kcal/h with the extra load) both run at 47 %; heat-pump
    // and electric heaters use no gas.
    Heaters({{"10", 19302}, {"4", 19321}});
    CalcGasSystem(f, 0);
    EXPECT_EQ(Load(), (QStringList{"191", "164030", "47"})); // ⌈164030 / 860⌉ = 191
    Heaters({{"11", 19302}});
    CalcGasSystem(f, 0);
    EXPECT_EQ(Load(), (QStringList{"210", "180433", "47"}));
}

TEST_F(HotWaterGasCalcsTest, ServiceAndRiserReportsAndTheRiserCappedAtTheService) {
    CommitSample(0);
    TFm1& f = fm1();
    Heaters({{"10", 19302}});
    f.tmsC345.SetCells(1, 3, QStringLiteral("3"));         // 3 m of service pipe
    dm1().SetCellCode(f.tmsC345, 7, 0, 2);                 // one system, one riser
    f.MOGrid1.SetCells(f.ggKai, 1, QStringLiteral("2.9")); // riser ⌈3.19⌉ = 4 m
    CalcGasSystem(f, 0);
    const StringGrid& g = f.tmsC362;
    // Service: ⌈164030 / 11000⌉ = 15 m3/h, 24 mm → 32 A, loss 15² × 0.68 × 3 / 0.49985 / 3.2^5 = 2.7.
    EXPECT_EQ(g.Cells(3, 6),
              QStringLiteral(" ガス消費量Q≒15[m3/h], 管長≒3[m], 算出口径≒24[mm], 管径＝32[A], 管損≒3[mmAq]"));
    EXPECT_EQ(g.Cells(2, 6), QStringLiteral("2"));
    // Riser at full use: 349000 kcal/h → 32 m3/h, 35 mm → 40 A, but no larger than the service.
    EXPECT_EQ(g.Cells(3, 9), QStringLiteral(" 立管同時使用率(100%で計算), ガス消費量Q≒32[m3/h], 管長≒4[m], "
                                            "算出口径≒35[mm], 管径＝40[A], 管損≒5[mmAq]"));
    EXPECT_EQ(std::make_pair(g.Cells(1, 9), g.Cells(2, 9)),
              std::make_pair(QStringLiteral("32A"), QStringLiteral("2")));
    EXPECT_EQ(
        g.Cells(3, 2),
        QStringLiteral(" 発熱量は､ 都市ガス(天然ガス)≒11,000[Kcal/m3], LPG(プロパンガス)≒24,000[Kcal/m3] "
                       "で計算しています｡"));
    EXPECT_EQ(g.Cells(2, 7), QStringLiteral("0")); // the risers follow the water systems
}

TEST_F(HotWaterGasCalcsTest, ElderlyCareHomeAddsItsKitchenAndBathsAtFullUse) {
    CommitSample(2);
    TFm1& f = fm1();
    f.gEt_HoMen = 2000;
    Heaters({});
    CalcGasSystem(f, 0);
    EXPECT_EQ(Load(), (QStringList{"70", "60000", "100"})); // 2000 × 30; ⌈69.8⌉
    CalcGasSystem(f, 5000);
    EXPECT_EQ(Load(), (QStringList{"6", "5000", "100"}));
}

TEST_F(HotWaterGasCalcsTest, LoadBeyondWholeNumbersIsReportedOnceAndChangesNothing) {
    CommitSample(0);
    TFm1& f = fm1();
    CalcGasSystem(f, 0);
    const QStringList before = Load() << f.tmsC362.Cells(3, 6) << f.tmsC362.Cells(2, 9);
    const size_t shown = services().messages.Shown().size();
    Heaters({{"99999", 19209}}); // 99999 × 928800 kcal/h at 17 %
    CalcGasSystem(f, 0);
    EXPECT_EQ(Load() << f.tmsC362.Cells(3, 6) << f.tmsC362.Cells(2, 9), before);
    ASSERT_EQ(services().messages.Shown().size(), shown + 1);
    EXPECT_EQ(services().messages.Shown().back().text,
              QStringLiteral(
                  "申し訳ございません｡\r\nガス消費量が大きすぎるため､ガス設備の計算ができませんでした｡\r\n"
                  "給湯器の台数をご確認下さい｡"));
    // The page's own load calculation stops on the zero rates it then gives.
    int count = -1, rate = -1, riserRate = -1;
    EXPECT_EQ(CalcGasLoad(f, count, rate, riserRate, 0), 0);
    EXPECT_EQ(std::make_tuple(count, rate, riserRate), std::make_tuple(0, 0, 0));
}
