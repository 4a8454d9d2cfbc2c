// The water-supply, gas and hot-water grids of the sample properties after the areas are
// committed, against figures worked out by hand from the samples' outlines and demand lists (the
// working is in the comments; the pump search meets the models whose performance data is missing).
#include "trades/sanitary/SanitarySampleFixture.h"

namespace {

class WaterSupplySamplesTest : public SanitarySampleFixture {
protected:
    static QStringList Column(const StringGrid& g, int col) {
        QStringList cells;
        for (int row = 1; row <= g.RowCount() - 2; ++row)
            cells << g.Cells(col, row);
        return cells;
    }
    // Shown text and index of a choice row.
    static QStringList Choice(const StringGrid& g, int row) { return {g.Cells(1, row), g.Cells(2, row)}; }
    static QStringList Values(const StringGrid& g, std::initializer_list<int> rows) {
        QStringList cells;
        for (const int row : rows)
            cells << g.Cells(1, row);
        return cells;
    }
};

} // namespace

TEST_F(WaterSupplySamplesTest, ApartmentHouse) {
    CommitSample(0);
    TFm1& f = fm1();
    // 43 3LDK of 3.5 persons and the management room: 38 + 1 = 39 m3 a day, 152 persons. Booster
    // supply (9 storeys), the elevated-tank row left at FRP; 9 storeys of 2.9 m, long side 36 m.
    ASSERT_EQ(Column(f.MOGrid34, 3), (QStringList{"38", "1"}));
    ASSERT_EQ(f.tmsC345.Cells(2, 1), QStringLiteral("1"));
    ASSERT_EQ(f.tmsC346.Cells(2, 10), QStringLiteral("1"));
    EXPECT_EQ(f.gHito, 152);
    // Head Round((26.1 + 4 + 15 + 62.1 × 0.075 - 18 + 0.5) × 1.1) = Round(35.48) = 35; peak flow
    // 19 × 39^0.67 = 221.2; receiving tank Round(19.5) = 20, elevated tank ⌈3.9⌉ = 4.
    EXPECT_EQ(Values(f.tmsC346, {1, 2, 9, 11}), (QStringList{"35", "221", "20", "4"}));
    EXPECT_EQ(f.tmsC346.Cells(3, 1),
              QStringLiteral("【計算関連値】 ※ポンプ揚程:35m，実揚程:30m,必要器具圧力:15mAq,"
                             "想定配管実長:62m,継手相当長(50%)，摩擦損失(0.5 kPa/m固定),"
                             "本管圧力(180kPa),揚程余裕率(1.1)"));
    EXPECT_EQ(f.tmsC346.Cells(3, 2),
              QStringLiteral("【計算 関連値】 ※給水量 221㍑/分 ≒19×換算使用水量[m3/d](39)＾0.67  "
                             "(BL基準による給水量算出法を変形し､かつ1住戸を3LDK( 3.5人相当"
                             "[250㍑/人･日])とし計算)"));
    EXPECT_TRUE(f.tmsC345.Cells(3, 2).startsWith(QStringLiteral(" もし､ポンプエラーが発生した場合は､")));
    // Service pipe from the tank: bore Round(27.7) = 28 mm → 30A. Supply pipe: 222 units, steel,
    // ⌈5.8823 × 222^0.4284⌉ = 60 L/min → 65A.
    EXPECT_EQ(Choice(f.tmsC345, 4), (QStringList{"30A ", "3"}));
    EXPECT_EQ(Choice(f.tmsC345, 8), (QStringList{"65A(60A)", "6"}));
    // The booster search takes 18073, one unit: 221 L/min lies in its curve region (171..231 L/min,
    // 6..54 m), where its curve gives 49.5 m.
    EXPECT_EQ(Values(f.tmsC346, {3, 4}),
              (QStringList{QStringLiteral("32φ×1.5kw ｽﾃﾝﾚｽ製 防振架台共×221L/mi×35m"),
                           QStringLiteral("増圧P 32φ×1.5 kw ③")}));
    EXPECT_EQ(f.tmsC346.Cells(2, 3), QStringLiteral("18073"));
    EXPECT_EQ(f.tmsC346.Cells(3, 3), QString()); // no model passed over
    EXPECT_EQ(f.gPomp, 18073);

    // Gas: 43 heaters of 65172 kcal/h at 27 %: ⌈2802396 × 0.27⌉ = 756647 kcal/h, ⌈879.8⌉ kW.
    const StringGrid& gas = f.tmsC362;
    EXPECT_EQ(Values(gas, {3, 4, 5}), (QStringList{"880", "756647", "27"}));
    // Service: ⌈68.8⌉ = 69 m3/h over the 32 m service length: 71.6 mm → 80 A; risers: 5 systems
    // share ⌈756647 / 27 × 100⌉ = 2802397 kcal/h, 51 m3/h each over ⌈2.9 × 1.1⌉ = 4 m: 42 mm → 50 A.
    EXPECT_EQ(Choice(gas, 6), (QStringList{"75A", "5"}));
    EXPECT_EQ(
        gas.Cells(3, 6),
        QStringLiteral(" ガス消費量Q≒69[m3/h], 管長≒32[m], 算出口径≒72[mm], 管径＝80[A], 管損≒6[mmAq]"));
    EXPECT_EQ(Choice(gas, 9), (QStringList{"50A", "4"}));
    EXPECT_EQ(gas.Cells(3, 9),
              QStringLiteral(" 立管同時使用率(100%で計算), ガス消費量Q≒51[m3/h], 管長≒4[m], 算出口径≒42[mm], "
                             "管径＝50[A], 管損≒5[mmAq]"));
    EXPECT_EQ(Choice(gas, 7), (QStringList{"5 [系統]", "4"}));
}

TEST_F(WaterSupplySamplesTest, Office) {
    CommitSample(1);
    TFm1& f = fm1();
    // 59 persons on the first floor, 67 on each of the six above, 80 L each: 5 + 6 × 6 = 41 m3 a
    // day over 9 hours. Booster supply; 4.5 m + 6 × 4.0 m = 28.5 m, long side 27 m.
    ASSERT_EQ(Column(f.MOGrid34, 3), (QStringList{"5", "6", "6", "6", "6", "6", "6"}));
    ASSERT_EQ(f.tmsC345.Cells(2, 1), QStringLiteral("1"));
    EXPECT_EQ(f.gHito, 59 + 6 * 67);
    EXPECT_EQ(f.gKyusuiKeito, 1);
    // Head Round((28.5 + 4 + 15 + 55.5 × 0.075 - 18 + 0.5) × 1.1) = Round(37.58) = 38; ⌈41000 / 9⌉
    // = 4556 L/h, ⌈4556 / 60 × 2.7⌉ = ⌈205.02⌉ = 206 L/min; tanks Round(20.5) = 20 and ⌈4.1⌉ = 5.
    EXPECT_EQ(Values(f.tmsC346, {1, 2, 9, 11}), (QStringList{"38", "206", "20", "5"}));
    EXPECT_EQ(f.tmsC346.Cells(3, 2),
              QStringLiteral(" 【計算 関連値】 ※給水量 206 [㍑/分] ≒  時間平均予想水量9h( 4556 "
                             "[㍑/h] ) × 瞬時最大使用係数( 2.7 ) × 1／60"));
    // Service pipe, direct: 41000 / 9 / 60 × 2.7 = 205 exactly, not 206 → 50A. Supply:
    // ⌈5.8823 × 206^0.4284⌉ = 58 L/min → 65A.
    EXPECT_EQ(Choice(f.tmsC345, 4), (QStringList{"50A ", "5"}));
    EXPECT_EQ(Choice(f.tmsC345, 8), (QStringList{"65A(60A)", "6"}));
    EXPECT_EQ(f.tmsC346.Cells(1, 3), QStringLiteral("32φ×1.5kw ｽﾃﾝﾚｽ製 防振架台共×206L/mi×38m"));
    EXPECT_EQ(f.gPomp, dm1().GetCellInt(f.tmsC346, 3, 2));
    EXPECT_NE(f.gPomp, 10980);
}

TEST_F(WaterSupplySamplesTest, ElderlyCareHomeWorksFromItsDailyVolumeColumn) {
    CommitSample(2);
    TFm1& f = fm1();
    // The daily volume stands in column 4 (column 3 holds litres per person): 8 + 11 + 13 = 32 m3.
    ASSERT_EQ(Column(f.MOGrid34, 4), (QStringList{"8", "11", "13"}));
    // 32000 L over 10 hours at a peak factor of 4: Round(213.3) = 213 L/min.
    EXPECT_EQ(f.tmsC346.Cells(1, 2), QStringLiteral("213"));
    EXPECT_EQ(f.tmsC346.Cells(3, 2),
              QStringLiteral(" 【計算 関連値】 ※給水量 213 [㍑/分] ≒  時間平均予想水量( 3200 "
                             "[㍑/h]) × 瞬時最大使用係数( 4.0 ) × 1／60"));
    // Central hot water: 20800 L a day: ⌈59.4⌉ × 100 L of storage, ⌈19.003⌉ × 10 kW.
    EXPECT_EQ(Values(f.tmsC361, {2, 3, 4}), (QStringList{"20800", "6000", "200"}));
    // Gas: no heaters, 5200 m2 × 30 kcal/h at full use; ⌈181.4⌉ kW.
    EXPECT_EQ(Values(f.tmsC362, {3, 4, 5}), (QStringList{"182", "156000", "100"}));
}

namespace {

struct RegionCase {
    const char* name; // of the test
    const char* region;
    const char* freeze;
    const char* persons;
};

// Test names and their listing carry the region's short name, not the case's bytes.
void PrintTo(const RegionCase& c, std::ostream* os) {
    *os << c.name;
}

class WaterSupplyRegionTest : public SanitarySampleFixture,
                              public ::testing::WithParamInterface<RegionCase> {};

} // namespace

TEST_P(WaterSupplyRegionTest, ColdRegionsProtectTheMetersFromFrost) {
    const RegionCase& c = GetParam();
    SetSampleBuken(fm1(), 0);
    fm1().tmsCGrid0.SetCells(1, 4, QString::fromUtf8(c.region));
    fm1().shBtn2.Click();
    fm1().shBtn3.Click();
    EXPECT_EQ(fm1().tmsC345.Cells(1, 15), QString::fromUtf8(c.freeze));
    EXPECT_TRUE(fm1().tmsC346.Cells(3, 2).contains(QStringLiteral("3LDK( ") + QString::fromUtf8(c.persons)));
}

INSTANTIATE_TEST_SUITE_P(Regions, WaterSupplyRegionTest,
                         ::testing::Values(RegionCase{"Cold", "寒冷地(盛岡..)", "有り", "3.5人"},
                                           // 4 persons a dwelling in the middle region
                                           RegionCase{"Middle", "準寒冷地(仙台..)", "有り", "4.0人"},
                                           RegionCase{"Warm", "温暖地(東京..)", "無し", "3.5人"}),
                         [](const ::testing::TestParamInfo<RegionCase>& info) {
                             return std::string(info.param.name);
                         });
