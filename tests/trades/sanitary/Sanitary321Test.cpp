// The outdoor water supply (321): the service connection by method and size, the garden taps with
// their yard piping, the summary texts, and "明細 生成" on the sample properties against
// quantities worked out by hand.
#include "trades/sanitary/Kyusui321.h"

#include "app/TFm1.h"
#include "app/TFrameMu.h"
#include "datamodule/TDM1.h"
#include "platform/Errors.h"
#include "trades/sanitary/WorkItemChecks.h"
#include "trades/sanitary/SanitarySampleFixture.h"

namespace {

constexpr int kYardHeading = 10931;

class Sanitary321 : public SanitarySampleFixture {
protected:
    void Commit(int kind) {
        CommitSample(kind);
        ZeroBlock();
    }
    void ZeroBlock() { ZeroWorkItemBlock(fm1(), 321); }
    int Qty(int code, int after = 0) { return fm1().GetDListQty(321, code, after); }
    // The quantity of a code in the yard-piping group.
    int Yard(int code) { return Qty(code, fm1().GetDListSerial(321, kYardHeading, 0)); }
    void Choice(StringGrid& grid, int row, int index) { dm1().SetCellCode(grid, row, index, 2); }
    void Taps(const QString& model, int count) {
        fm1().MOGrid31.SetCells(24, 16, model);
        fm1().MOGrid31.SetCells(25, 16, QString::number(count));
    }
    void Generate(int kind) {
        CommitSample(kind);
        dm1().RunModule(321);
    }
    // The amounts of the work item's lines add up to its total line and to its summary row.
    void ExpectLinesAddUp() {
        const StringGrid& grid = fm1().FrameMu304.tmsCGridMu;
        const qint64 sum = SumOfShownAmounts(grid);
        EXPECT_GT(sum, 0);
        EXPECT_EQ(fm1().MOGrid30.Cells(7, 3), QString::number(sum));
        for (int r = 1; r < grid.RowCount() - 1; ++r)
            EXPECT_TRUE(grid.Cells(12, r).startsWith(QStringLiteral("321"))) << r;
    }
};

// Each size class of the service pipe prices its own connection, meter, box and valve; the tank
// methods add the inlet fittings of the receiving tank twice.
TEST_F(Sanitary321, ServiceConnectionBySizeClassAndMethod) {
    Commit(0);
    TFm1& f = fm1();
    f.tmsC345.SetCells(1, 3, QStringLiteral("25"));
    const struct {
        int method, sizeClass;
        int laying, main, meter, box, bypass, valve, valveBox;
        int levelValve, ballTap, flexJoint; // 0: direct supply, none
    } cases[] = {
        {0, 0, 15451, 15441, 15401, 15431, 15370, 15342, 15361, 0, 0, 0},
        {2, 0, 15451, 15441, 15401, 15431, 15370, 15342, 15361, 15313, 15281, 14583},
        {1, 3, 15454, 15444, 15404, 15434, 15372, 15344, 15361, 0, 0, 0},
        {3, 5, 15456, 15446, 15406, 15436, 15374, 15346, 15361, 15316, 15282, 14586},
        {4, 6, 15457, 15447, 15407, 15437, 15375, 15347, 15362, 15317, 15282, 14588},
        {2, 7, 15458, 15448, 15408, 15438, 15375, 15348, 15362, 15318, 15282, 14589},
        // The pipe sizing's 125A and an unread class both price as 100.
        {2, 8, 15458, 15448, 15408, 15438, 15375, 15348, 15362, 15318, 15282, 14589},
        {0, -1, 15458, 15448, 15408, 15438, 15375, 15348, 15362, 0, 0, 0},
    };
    for (const auto& c : cases) {
        ZeroBlock();
        Choice(f.tmsC345, 1, c.method);
        f.tmsC345.SetCells(2, 4, QString::number(c.sizeClass));
        ASSERT_TRUE(CalcKyusuiHikikomiQty(f));
        const auto where = testing::Message() << "method " << c.method << " class " << c.sizeClass;
        EXPECT_EQ(Qty(10932), 1) << where;
        EXPECT_EQ(Qty(c.laying), 25) << where;
        for (int code : {c.main, c.meter, c.box, c.bypass, c.valve, c.valveBox})
            EXPECT_EQ(Qty(code), 1) << where << ' ' << code;
        int fittings = 0;
        for (int code = 15313; code <= 15318; ++code)
            fittings += Qty(code);
        EXPECT_EQ(fittings, c.levelValve ? 2 : 0) << where;
        if (c.levelValve) {
            EXPECT_EQ(Qty(c.levelValve), 2) << where;
            EXPECT_EQ(Qty(c.ballTap), 2) << where;
            EXPECT_EQ(Qty(c.flexJoint), 2) << where;
        }
        EXPECT_EQ(Qty(kYardHeading), 0) << where;
    }
}

// The yard pipe's length from the number of taps and the plan; four taps and more go round the
// site, also at 100 taps and beyond.
TEST_F(Sanitary321, YardPipeLengthFromTapsAndPlan) {
    const struct {
        int taps, longSide, shortSide, site, length;
    } cases[] = {
        {0, 30, 12, 800, 0},     {-3, 30, 12, 800, 0}, {1, 30, 12, 800, 12},
        {2, 30, 12, 800, 30},    {3, 30, 12, 800, 45}, {4, 30, 12, 800, 78}, // 30 + 24 + ⌈√400⌉ + 4
        {99, 30, 12, 800, 173},                                              // 30 + 24 + 20 + 99
        {100, 30, 12, 800, 174},                                             // the same rule, one tap more
        {250, 30, 12, 801, 325},                                             // ⌈√400.5⌉ = 21
        {5, 30, 12, 0, 59},                                                  // no site area
        {5, 30, 12, -50, 59},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SansuiPipeLength(c.taps, c.longSide, c.shortSide, c.site), c.length) << c.taps;
    EXPECT_THROW(SansuiPipeLength(2147483000, 30000, 20000, 800), RangeError);
}

// The garden taps and the yard group: one tap on a plan with a 12 m short side takes 12 m of pipe
// and earthwork, one stop valve and one box in the yard group; the service group's valve and box
// are not touched. The yard material chooses the pipe and its joints.
TEST_F(Sanitary321, GardenTapsAndTheYardGroupByMaterial) {
    Commit(0);
    TFm1& f = fm1();
    f.gEt_ChoHen = 30;
    f.gEt_TanHen = 12;
    f.gEt_SikiMen = 800;
    const struct {
        int material, pipe;
        int joints; // the joints line that gets 1: the one after the pipe; 0: none in the catalogue
    } cases[] = {{0, 11602, 11621}, {1, 12082, 0}, {2, 12582, 0}, {3, 12492, 11621}, {7, 11602, 11621}};
    for (const auto& c : cases) {
        ZeroBlock();
        Taps(QStringLiteral("20285 水栓柱     1.2m"), 1);
        Choice(f.tmsC345, 14, c.material);
        CalcSansuiQty(f);
        const auto where = testing::Message() << "material " << c.material;
        EXPECT_EQ(Qty(20285), 1) << where;
        EXPECT_EQ(Qty(kYardHeading), 1) << where;
        // The blank line before the sub-heading separates the groups.
        const int s = f.GetDListSerial(321, kYardHeading, 0);
        EXPECT_EQ(Qty(10989, s - 2), 1) << where;
        // HIVP: the whole length on the pipe, none of it booked as joints.
        EXPECT_EQ(Yard(c.pipe), 12) << where;
        EXPECT_EQ(Qty(11621, f.GetDListSerial(321, c.pipe, s)), c.joints ? 1 : 0) << where;
        EXPECT_EQ(Yard(15342), 1) << where;
        EXPECT_EQ(Yard(15361), 1) << where;
        EXPECT_EQ(Qty(15342), 0) << where; // the service group's valve and box
        EXPECT_EQ(Qty(15361), 0) << where;
        EXPECT_EQ(Qty(10780), 12) << where;
    }

    // Four taps: 30 + 24 + ⌈√400⌉ + 4 = 78 m; a model text without a code books no tap.
    ZeroBlock();
    Choice(f.tmsC345, 14, 0);
    Taps(QStringLiteral("水栓柱"), 4);
    CalcSansuiQty(f);
    EXPECT_EQ(Yard(11602), 78);
    EXPECT_EQ(Qty(10780), 78);
    EXPECT_EQ(Yard(15342), 4);
    for (int code = 20282; code <= 20288; ++code)
        EXPECT_EQ(Qty(code), 0) << code;

    // No taps: the yard group stays hidden and nothing of it is counted.
    ZeroBlock();
    Taps(QStringLiteral("20285 水栓柱     1.2m"), 0);
    CalcSansuiQty(f);
    const int s = f.GetDListSerial(321, kYardHeading, 0);
    for (int code : {kYardHeading, 11602, 11621, 15342, 15361, 10780})
        EXPECT_EQ(Qty(code), 0) << code;
    EXPECT_EQ(Qty(10989, s - 2), 0);
}

// The office reads its garden taps from the first floor above ground of the common fixtures, the
// elderly-care home from the pair of columns its layout gives them.
TEST_F(Sanitary321, GardenTapsOfTheOtherUsesComeFromTheCommonFixtures) {
    Commit(1);
    TFm1& f = fm1();
    ASSERT_EQ(f.gEt_Gkai, 0);
    f.MOGrid33.SetCells(13, 1, QStringLiteral("20284 散水栓 伸縮型 SUS"));
    f.MOGrid33.SetCells(14, 1, QStringLiteral("3"));
    f.MOGrid33.SetCells(14, 2, QStringLiteral("9")); // the floor above is not read
    CalcSansuiQty(f);
    EXPECT_EQ(Qty(20284), 3);
    EXPECT_EQ(Yard(15342), 3);
}

TEST_F(Sanitary321, ElderlyCareGardenTapsAreNotItsJanitorSinks) {
    Commit(2);
    TFm1& f = fm1();
    ASSERT_EQ(f.MOGrid33.Cells(17, 0), QStringLiteral("散水栓"));
    f.MOGrid33.SetCells(13, 1, QStringLiteral("20121 ｽﾛｯﾌﾟ ﾏﾙﾁｼﾝｸ 小形"));
    f.MOGrid33.SetCells(14, 1, QStringLiteral("1"));
    f.MOGrid33.SetCells(17, 1, QStringLiteral("20286 不凍水栓柱 1.2m"));
    f.MOGrid33.SetCells(18, 1, QStringLiteral("2"));
    CalcSansuiQty(f);
    EXPECT_EQ(Qty(20286), 2);
    EXPECT_EQ(Yard(15342), 2);
    EXPECT_EQ(Qty(10780), f.gEt_ChoHen); // two taps: the long side
}

TEST_F(Sanitary321, SummaryTexts) {
    const struct {
        int method;
        const char* text;
    } methods[] = {{0, "直結給水方式"},
                   {1, "増圧直結給水方式"},
                   {2, "受水槽加圧給水方式"},
                   {3, "受水槽加圧給水方式"},
                   {4, "受水槽重力給水方式"},
                   {5, ""},
                   {-1, ""}};
    for (const auto& m : methods)
        EXPECT_EQ(GetKyusuiHoshikiText(m.method), QString::fromUtf8(m.text)) << m.method;

    // The office works 9 hours a day, every other use 10.
    Commit(1);
    Choice(fm1().tmsC345, 1, 4);
    SetUchi321Summary(fm1(), 3);
    EXPECT_EQ(fm1().MOGrid30.Cells(8, 3),
              QString::fromUtf8("受水槽重力給水方式 /引込ｻｲｽﾞ:50A  /引込長さ:26m"));
    EXPECT_EQ(fm1().MOGrid30.Cells(9, 3), QString::fromUtf8("対象人員:461人 /1日給水量:41m3(9H)"));
}

// More garden taps than an Integer holds metres of yard pipe for: the generation fails with the
// overflow named, and the other work items of the page are still generated.
TEST_F(Sanitary321, AnOverflowingYardPipeIsReportedNotWritten) {
    CommitSample(0);
    Taps(QStringLiteral("20285 水栓柱     1.2m"), 2147483600);
    fm1().ShBtn300.Click();
    const QStringList texts = services().messages.Texts();
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_TRUE(texts.last().contains(QString::fromUtf8("# 屋外給水設備工事 : ")))
        << texts.last().toStdString();
    EXPECT_EQ(fm1().MOGrid30.Cells(7, 3), QString());
    EXPECT_NE(fm1().MOGrid30.Cells(7, 4), QString()); // the indoor water supply still has its amount
}

// "明細 生成" of 321 on the apartment sample: 30A service pipe of 32 m, booster supply (no tank
// fittings), two hose-tap posts on a 36 × 15 m plan with HIVP yard pipe.
TEST_F(Sanitary321, ApartmentSampleWorkedOutByHand) {
    Generate(0);
    // Class 3 (32): connection fee, 32 m of laying, meter, bypass 32A, meter box, valve 32, box
    // ≤ 50. Two taps: L = the long side, 36 m; 2 stop valves and boxes; 36 m of earthwork.
    const std::pair<int, int> service[] = {{10932, 1}, {15444, 1}, {15454, 32}, {15404, 1},
                                           {15372, 1}, {15434, 1}, {15344, 1},  {15361, 1}};
    for (const auto& [code, qty] : service)
        EXPECT_EQ(Qty(code), qty) << code;
    EXPECT_EQ(Qty(15313), 0);
    EXPECT_EQ(Qty(15282), 0);
    EXPECT_EQ(Qty(14583), 0);
    const std::pair<int, int> yard[] = {{12492, 36}, {15342, 2}, {15361, 2}};
    for (const auto& [code, qty] : yard)
        EXPECT_EQ(Yard(code), qty) << code;
    EXPECT_EQ(Qty(kYardHeading), 1);
    EXPECT_EQ(Qty(20285), 2);
    EXPECT_EQ(Qty(10780), 36);
    // The pipe line carries the allowance of 1.1: Round(39.6) = 40 m, and its joints line.
    const StringGrid& grid = fm1().FrameMu304.tmsCGridMu;
    int pipeRow = -1;
    for (int r = 1; r < grid.RowCount() - 1; ++r)
        if (grid.Cells(1, r) == QStringLiteral("12492")) pipeRow = r;
    ASSERT_GT(pipeRow, 0);
    EXPECT_EQ(grid.Cells(5, pipeRow), QStringLiteral("40"));
    EXPECT_EQ(grid.Cells(1, pipeRow + 1), QStringLiteral("11621"));
    ExpectLinesAddUp();
    // 151 + 1 persons, 38 + 1 m3 a day.
    EXPECT_EQ(fm1().MOGrid30.Cells(8, 3), QString::fromUtf8("増圧直結給水方式 /引込ｻｲｽﾞ:30A  /引込長さ:32m"));
    EXPECT_EQ(fm1().MOGrid30.Cells(9, 3), QString::fromUtf8("対象人員:152人 /1日給水量:39m3(10H)"));
}

// The office sample: 50A service pipe of 26 m, two hose-tap posts on the first floor, 27 × 16 m.
TEST_F(Sanitary321, OfficeSampleWorkedOutByHand) {
    Generate(1);
    const std::pair<int, int> service[] = {{15446, 1}, {15456, 26}, {15406, 1}, {15374, 1},
                                           {15436, 1}, {15346, 1},  {15361, 1}};
    for (const auto& [code, qty] : service)
        EXPECT_EQ(Qty(code), qty) << code;
    // Two taps: 27 m of HIVP, 2 valves, 2 boxes, 27 m of earthwork.
    EXPECT_EQ(Yard(12492), 27);
    EXPECT_EQ(Yard(15342), 2);
    EXPECT_EQ(Yard(15361), 2);
    EXPECT_EQ(Qty(20285), 2);
    EXPECT_EQ(Qty(10780), 27);
    ExpectLinesAddUp();
}

// The elderly-care sample: 50A service pipe of 62 m; seven garden taps without a model on the
// first floor, 75 × 26 m on 3,800 m²: 75 + 52 + ⌈√1900⌉ + 7 = 178 m.
TEST_F(Sanitary321, ElderlyCareSampleWorkedOutByHand) {
    Generate(2);
    EXPECT_EQ(Qty(15456), 62);
    EXPECT_EQ(Yard(12492), 178);
    EXPECT_EQ(Yard(15342), 7);
    EXPECT_EQ(Qty(10780), 178);
    ExpectLinesAddUp();
    // 0 + 23 + 27 residents; 8 + 11 + 13 m3 a day.
    EXPECT_EQ(fm1().MOGrid30.Cells(9, 3), QString::fromUtf8("対象人員:50人 /1日給水量:32m3(10H)"));
}

// Looking at the ／給水 tab writes the water-use list's total row; generating again counts the
// floors only, as the tab's own total row shows them.
TEST_F(Sanitary321, TheWaterTabsTotalRowIsNoFloorOfTheRemark) {
    CommitSample(2);
    TFm1& f = fm1();
    const QString remark = QString::fromUtf8("対象人員:50人 /1日給水量:32m3(10H)");
    f.ShBtn300.Click();
    ASSERT_EQ(f.MOGrid30.Cells(9, 3), remark);
    ASSERT_TRUE(f.PageControl3.UserSelectTab(4));
    const StringGrid& list = f.MOGrid34;
    const int total = list.RowCount() - 1;
    EXPECT_EQ(list.Cells(0, total), QStringLiteral(".計"));
    EXPECT_EQ(list.Cells(1, total), QStringLiteral("50"));
    EXPECT_EQ(list.Cells(4, total), QStringLiteral("32"));
    ASSERT_TRUE(f.PageControl3.UserSelectTab(0));
    f.ShBtn300.Click();
    EXPECT_EQ(f.MOGrid30.Cells(9, 3), remark);
    EXPECT_EQ(list.Cells(1, total), QStringLiteral("50"));
}

} // namespace
