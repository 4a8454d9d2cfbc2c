// The water-supply sizing: supply pipes by flow and fixture units, the service pipe by the daily
// demand, the method's names, and the main calculation's peak flow, head and hints.
#include "trades/sanitary/WaterSupplyCalcs.h"

#include "datamodule/TMyRecord.h"
#include "trades/sanitary/CalcKyusuiSystem.h"
#include "trades/sanitary/SanitarySampleFixture.h"

#include <tuple>

namespace {

class WaterSupplyCalcsTest : public SanitarySampleFixture {
protected:
    // A water-demand list of one row holding the daily volume [m3] (and no persons).
    void DailyVolume(int m3) {
        StringGrid& g = fm1().MOGrid34;
        g.SetRowCount(3);
        g.ClearRows(1, 2);
        g.SetCells(3, 1, QString::number(m3));
    }
    void Choose(StringGrid& grid, int row, int index) { dm1().SetCellCode(grid, row, index, 2); }
    int ChoiceOf(const StringGrid& grid, int row) { return dm1().GetCellInt(grid, row, 2); }
};

} // namespace

TEST(WaterSupplyPipeTest, SupplyPipeByFlowAndPipeType) {
    const struct {
        int q, type;
        int sizeClass, sizeMm;
    } cases[] = {
        {0, 0, 0, 0},   {-3, 1, 0, 0},    {18, 0, 1, 20},    {19, 0, 2, 25},
        {47, 0, 5, 50}, {47, 1, 6, 60},   {31, 1, 3, 30},    {35, 2, 3, 32},
        {36, 2, 4, 40}, {126, 0, 9, 125}, {127, 0, 10, 150}, {99, 7, 8, 100}, // any other type sizes as steel
    };
    for (const auto& c : cases) {
        int sizeClass = -1;
        EXPECT_EQ(LookupKyusuiPipeSize(c.q, sizeClass, c.type), c.sizeMm) << c.q << "/" << c.type;
        EXPECT_EQ(sizeClass, c.sizeClass) << c.q << "/" << c.type;
    }
}

TEST_F(WaterSupplyCalcsTest, SupplyPipeByFixtureUnitsOrByFlow) {
    const struct {
        double value;
        int type;
        bool byFlow;
        int sizeClass, sizeMm;
    } cases[] = {
        {0.5, 0, false, 0, 0},  // fewer than one unit
        {1, 0, false, 1, 20},   // ⌈5.8823⌉ = 6 L/min
        {222, 0, false, 6, 65}, // ⌈5.8823 × 222^0.4284⌉ = ⌈59.53⌉ = 60
        {30, 1, false, 2, 25},  // ⌈4.7802 × 30^0.4312⌉ = ⌈20.72⌉ = 21
        {30, 5, false, 0, 0},   // no such pipe: no flow
        {47, 0, true, 2, 25},   // bore Round(23.54) = 24 mm at 1.8 m/s
    };
    for (const auto& c : cases) {
        int sizeMm = -1;
        EXPECT_EQ(CalcPipeSizeByFlow(fm1(), c.value, sizeMm, c.type, c.byFlow), c.sizeClass) << c.value;
        EXPECT_EQ(sizeMm, c.sizeMm) << c.value;
    }
}

TEST_F(WaterSupplyCalcsTest, ServicePipeFromPeakFlowOrFromTheTank) {
    TFm1& f = fm1();
    // The apartment house uses its water over 10 hours.
    const struct {
        int method;
        double peak, daily;
        int sizeClass;
    } cases[] = {
        {1, 16, 0, 0},  {1, 17, 0, 1},  {0, 235, 0, 5},
        {1, 408, 0, 6}, {1, 500, 0, 6}, {2, 0, 200, 6}, // bore Round(62.69) = 63
        {4, 0, 529, 7},                                 // 101.95
        {3, 0, 530, 7}, // 102.05: beyond the list, given its largest size, 100A
    };
    for (const auto& c : cases) {
        Choose(f.tmsC345, 1, c.method);
        EXPECT_EQ(GetKyusuiSizeClass(f, c.peak, c.daily), c.sizeClass) << c.peak << "/" << c.daily;
    }

    // CalcServicePipeSize reads the demand list; an elevated tank means tank sizing as well.
    DailyVolume(39);
    Choose(f.tmsC345, 1, 1);
    Choose(f.tmsC346, 10, 0);
    int flow = -1, sizeMm = -1;
    EXPECT_EQ(CalcServicePipeSize(f, flow, sizeMm), 5); // ⌈39000 / 10 / 60 × 2.7⌉ = 176
    EXPECT_EQ(std::tie(flow, sizeMm), std::make_tuple(176, 50));
    Choose(f.tmsC346, 10, 1);
    EXPECT_EQ(CalcServicePipeSize(f, flow, sizeMm), 3); // bore Round(27.68) = 28
    EXPECT_EQ(std::tie(flow, sizeMm), std::make_tuple(65, 30));
    DailyVolume(600);
    EXPECT_EQ(CalcServicePipeSize(f, flow, sizeMm), 7);
    EXPECT_EQ(sizeMm, 100);
}

TEST_F(WaterSupplyCalcsTest, MethodNamesForTheLoadList) {
    TFm1& f = fm1();
    const QString out = QStringLiteral("地上(屋外)");
    const struct {
        int index;
        const char* place;
        const char* name;
    } cases[] = {
        {0, "", " 直結給水"},
        {1, "地上(屋外)", " 増圧ﾎﾟﾝﾌﾟﾕﾆｯﾄ"},
        {2, "１階", " 給水Pﾕﾆｯﾄ(並列交互)"},
        {2, "地上(屋外)", " 給水Pﾕﾆｯﾄ(並列交互)[out]"},
        {3, "地上(屋外)", " 給水Pﾕﾆｯﾄ(台数制御)[out]"},
        {4, "地上(屋外)", " 揚水ﾎﾟﾝﾌﾟ"},
        {5, "", ""},
    };
    for (const auto& c : cases) {
        f.tmsC346.SetCells(1, 6, QString::fromUtf8(c.place));
        EXPECT_EQ(GetKyusuiMethodName(f, c.index), QString::fromUtf8(c.name)) << c.index;
    }
    f.tmsC346.SetCells(1, 6, out);
    Choose(f.tmsC345, 1, 3);
    EXPECT_EQ(GetKyusuiMethodName(f, -1), QStringLiteral(" 給水Pﾕﾆｯﾄ(台数制御)[out]"));
}

TEST_F(WaterSupplyCalcsTest, FloorSupplyPipeFromTheCommonFixtures) {
    CommitSample(1);
    TFm1& f = fm1();
    // Second floor: 3 WCs for women, 2 for men, 2 urinals, 2 + 2 basins, 1 hand dryer, 1 garden
    // tap and 7.6 toilet groups in the floor table (⌈7.6 / 3.8⌉ = 2, not 3).
    StringGrid& g = f.MOGrid33;
    g.ClearRows(1, g.RowCount() - 1);
    const std::pair<int, const char*> cells[] = {{2, "3"}, {3, "2"},  {5, "2"},  {7, "2"},
                                                 {8, "2"}, {10, "1"}, {14, "1"}, {16, "4"}};
    for (const auto& [col, text] : cells)
        g.SetCells(col, 2, QString::fromLatin1(text));
    for (int row = 1; row < f.MOGrid1.RowCount(); ++row)
        f.MOGrid1.SetCells(f.ggWCn, row, row == 2 ? QStringLiteral("7.6") : QString());

    TMyRecord rec;
    ASSERT_TRUE(ReadKaiKiguCounts(f, 2, rec, false));
    EXPECT_EQ(std::make_tuple(rec.I1, rec.I2, rec.I3, rec.I4, rec.I5, rec.I6, rec.I7, rec.I8, rec.I9, rec.D),
              std::make_tuple(3, 2, 2, 2, 2, 1, 0, 1, 2, 4.0));
    ASSERT_TRUE(ReadKaiKiguCounts(f, 0, rec, true)); // the building: the same, weighted
    EXPECT_EQ(rec.I9, 2);
    EXPECT_DOUBLE_EQ(rec.D, 1.35 * 5 + 0.68 * 2 + 0.72 * 4);
    EXPECT_FALSE(ReadKaiKiguCounts(f, f.gEt_kaiSo + 1, rec, false));

    // FU = 4.5 × 5 + 2 × 2 + 4 + 1 + 3 × 2 = 37.5; q = ⌈7.015 × 37.5^0.6791⌉ = 83;
    // steel Round(5.8823 × 83^0.4284) = 39 → 50 mm.
    int sizeMm = 0;
    EXPECT_EQ(CalcKaiKyusuiPipeSize(f, 2, sizeMm, 0, false), 5);
    EXPECT_EQ(sizeMm, 50);
    // Over two systems: FU 18.75, q = ⌈51.35⌉ = 52, Round(31.97) = 32 → 32 mm.
    f.gKyusuiKeito = 2;
    EXPECT_EQ(CalcKaiKyusuiPipeSize(f, 2, sizeMm, 0, true), 3);
    // A system count never set (0) counts as one system rather than dividing by nothing.
    f.gKyusuiKeito = 0;
    EXPECT_EQ(CalcKaiKyusuiPipeSize(f, 2, sizeMm, 0, true), 5);
}

TEST_F(WaterSupplyCalcsTest, PeakFlowOfTheDwellingsByTheirDailyVolume) {
    CommitSample(0);
    TFm1& f = fm1();
    const struct {
        int daily;
        int flow;
        const char* law;
    } cases[] = {
        {10, 90, "42×換算使用水量[m3/d](10)＾0.33  "},      // 42 × 10^0.33 = 89.79
        {11, 95, "19×換算使用水量[m3/d](11)＾0.67  "},      // 19 × 11^0.67 = 94.73
        {601, 1389, "2.8×換算使用水量[m3/d](601)＾0.97  "}, // 2.8 × 601^0.97 = 1388.88
    };
    for (const auto& c : cases) {
        DailyVolume(c.daily);
        int flow = 0;
        CalcKyusuiSystem(f, false, flow);
        EXPECT_EQ(flow, c.flow) << c.daily;
        EXPECT_EQ(f.tmsC346.Cells(1, 2), QString::number(c.flow)) << c.daily;
        EXPECT_EQ(
            f.tmsC346.Cells(3, 2),
            QStringLiteral("【計算 関連値】 ※給水量 ") + QString::number(c.flow) + QStringLiteral("㍑/分 ≒") +
                QString::fromUtf8(c.law) +
                QStringLiteral(
                    "(BL基準による給水量算出法を変形し､かつ1住戸を3LDK( 3.5人相当[250㍑/人･日])とし計算)"))
            << c.daily;
    }
}

TEST_F(WaterSupplyCalcsTest, PeakFlowOfAnOfficeByItsHourlyAverage) {
    CommitSample(1);
    TFm1& f = fm1();
    DailyVolume(30);
    int flow = 0;
    CalcKyusuiSystem(f, false, flow);
    // ⌈30000 / 9⌉ = 3334 L/h, ⌈3334 / 60 × 2.7⌉ = ⌈150.03⌉ = 151.
    EXPECT_EQ(flow, 151);
    EXPECT_EQ(f.tmsC346.Cells(3, 2),
              QStringLiteral(" 【計算 関連値】 ※給水量 151 [㍑/分] ≒  時間平均予想水量9h( 3334 "
                             "[㍑/h] ) × 瞬時最大使用係数( 2.7 ) × 1／60"));
}

TEST_F(WaterSupplyCalcsTest, HeadBelowZeroIsWrittenAsZero) {
    CommitSample(0);
    TFm1& f = fm1();
    Choose(f.tmsC345, 1, 1); // the main gives 18 m
    f.gNoki = -5;
    f.gEt_ChoHen = 0;
    // (-5 + 4 + 15 - 0.375 - 18 + 0.5) × 1.1 = -4.26
    EXPECT_EQ(CalcKyusuiSystem(f, false), 0);
    EXPECT_EQ(f.gYotei, 0);
    EXPECT_EQ(f.tmsC346.Cells(1, 1), QStringLiteral("0"));
    EXPECT_TRUE(f.tmsC346.Cells(3, 1).startsWith(QStringLiteral("【計算関連値】 ※ポンプ揚程:0m，")));
}

TEST_F(WaterSupplyCalcsTest, SecondPumpRunLeavesTheMainPumpAlone) {
    CommitSample(1);
    TFm1& f = fm1();
    f.tmsC346.SetRowCount(15); // the rows of the second pump
    const QStringList before{f.tmsC346.Cells(1, 1), f.tmsC346.Cells(1, 2), f.tmsC346.Cells(1, 3),
                             f.tmsC346.Cells(2, 3), f.tmsC345.Cells(2, 4), f.tmsC345.Cells(2, 8)};
    int flow = 0;
    // ((27 + 28.5) × 1.5 × 0.05 + 15) × 1.1 = 21.08
    EXPECT_EQ(CalcKyusuiSystem(f, true, flow), 21);
    EXPECT_EQ(f.tmsC346.Cells(1, 12), QStringLiteral("21"));
    EXPECT_EQ(f.tmsC346.Cells(1, 13), QString::number(flow));
    EXPECT_EQ((QStringList{f.tmsC346.Cells(1, 1), f.tmsC346.Cells(1, 2), f.tmsC346.Cells(1, 3),
                           f.tmsC346.Cells(2, 3), f.tmsC345.Cells(2, 4), f.tmsC345.Cells(2, 8)}),
              before);
    // The number-controlled 18331 takes it below its curve (51.5 m at 206 L/min).
    QString siyo;
    dm1().LookupZaiSiyo(18331, true, siyo);
    EXPECT_EQ(flow, 206);
    EXPECT_EQ(f.tmsC346.Cells(1, 14), siyo + QStringLiteral("×206L/mi×21m"));
    EXPECT_EQ(f.tmsC346.Cells(2, 14), QStringLiteral("18331"));
}
