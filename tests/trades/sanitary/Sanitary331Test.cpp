// The outdoor drainage (331): the main drain's size from the dwellings, the pits, the rain mains by
// the footprint band, the public pit works and the fee, the summary texts, and "明細 生成" on the
// sample properties against quantities worked out by hand.
#include "trades/sanitary/Haisui331.h"

#include "app/TFm1.h"
#include "app/TFrameMu.h"
#include "datamodule/TDM1.h"
#include "trades/sanitary/WorkItemChecks.h"
#include "trades/sanitary/SanitarySampleFixture.h"

namespace {

constexpr int kSewageHeading = 10975;
constexpr int kRainHeading = 10938;

class Sanitary331 : public SanitarySampleFixture {
protected:
    void Commit(int kind) {
        CommitSample(kind);
        Zero();
    }
    void Zero() { ZeroWorkItemBlock(fm1(), 331); }
    int Qty(int code, int after = 0) { return fm1().GetDListQty(331, code, after); }
    int Sewage(int code) { return Qty(code, fm1().GetDListSerial(331, kSewageHeading, 0)); }
    int Rain(int code) { return Qty(code, fm1().GetDListSerial(331, kRainHeading, 0)); }
    // The outdoor-drainage grid's numbers (rows 4 .. 7) and the two choices (rows 1 and 2).
    void Spec(int mainLength, int mainPits, int rainLength, int rainPits, int publicPits = 0,
              int removed = 0) {
        StringGrid& g = fm1().tmsC352;
        g.SetCells(1, 4, QString::number(mainLength));
        g.SetCells(1, 5, QString::number(mainPits));
        g.SetCells(1, 6, QString::number(rainLength));
        g.SetCells(1, 7, QString::number(rainPits));
        dm1().SetCellCode(g, 1, publicPits, 2);
        dm1().SetCellCode(g, 2, removed, 2);
    }
    void Generate(int kind) {
        CommitSample(kind);
        dm1().RunModule(331);
    }
    void ExpectLinesAddUp() {
        const qint64 sum = SumOfShownAmounts(fm1().FrameMu305.tmsCGridMu);
        EXPECT_GT(sum, 0);
        EXPECT_EQ(fm1().MOGrid30.Cells(7, 7), QString::number(sum));
    }
};

// The main drain's size from the dwelling count: x = √(5.5 n) × 0.6, by Ceil(10 x).
TEST_F(Sanitary331, MainDrainSizeFromTheDwellings) {
    Commit(0);
    Spec(1000, 0, 0, 0);
    const struct {
        const char* shown; // Label_ko
        int code;
    } cases[] = {
        {"", 12320},     // an office without dwellings: n = 0
        {"5", 12320},    // c = Ceil(31.46) = 32
        {"8", 12320},    // c = 40
        {"9", 12321},    // c = 43
        {"23", 12321},   // c = 68
        {"24", 12322},   // c = 69
        {"50", 12322},   // x = √275 × 0.6 = 9.95, c = 100
        {"106", 12322},  // c = 145
        {"107", 12323},  // c = 146
        {"349", 12323},  // c = 263
        {"350", 12324},  // c = 264
        {"1,200", 12324} // shown with a separator
    };
    for (const auto& c : cases) {
        Zero();
        fm1().Label_ko.SetCaption(QString::fromUtf8(c.shown));
        ASSERT_TRUE(CalcHaisuiOutdoorQtys(fm1()));
        for (int code = 12320; code <= 12324; ++code)
            EXPECT_EQ(Sewage(code) >= 1000, code == c.code) << c.shown << ' ' << code;
    }
}

// The main pits by depth, the rain pits by height, the public pits and the removals.
TEST_F(Sanitary331, PitsByCount) {
    Commit(0);
    const struct {
        int pits, deep, middle, shallow;
    } mainPits[] = {{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 1, 1, 0}, {3, 1, 2, 0}, {7, 2, 3, 2}, {15, 3, 6, 6}};
    for (const auto& c : mainPits) {
        Zero();
        Spec(0, c.pits, 0, 0);
        CalcHaisuiOutdoorQtys(fm1());
        EXPECT_EQ(Qty(15624), c.deep) << c.pits;
        EXPECT_EQ(Qty(15623), c.middle) << c.pits;
        EXPECT_EQ(Qty(15622), c.shallow) << c.pits;
    }
    const struct { int pits, high, low; } rainPits[] = {{0, 0, 0}, {1, 1, 0}, {3, 2, 1}, {14, 9, 5}};
    for (const auto& c : rainPits) {
        Zero();
        Spec(0, 0, 0, c.pits);
        CalcHaisuiOutdoorQtys(fm1());
        EXPECT_EQ(Qty(15632), c.high) << c.pits;
        EXPECT_EQ(Qty(15631), c.low) << c.pits;
    }
    // Two new public pits, each with its trap pit and sewer connection; three pits removed.
    Zero();
    Spec(0, 0, 0, 0, 2, 3);
    CalcHaisuiOutdoorQtys(fm1());
    for (int code : {15462, 15652, 15472})
        EXPECT_EQ(Qty(code), 2) << code;
    EXPECT_EQ(Qty(15471), 3);
    // The existing pit used, none removed: no public-pit lines.
    Zero();
    Spec(0, 0, 0, 0, 0, 0);
    CalcHaisuiOutdoorQtys(fm1());
    for (int code : {15462, 15652, 15472, 15471})
        EXPECT_EQ(Qty(code), 0) << code;
}

// The rain main's length shared over the sizes by the footprint band; 297, 1040 and 1041 m² open
// the second, stay in the third and open the fourth band.
TEST_F(Sanitary331, RainMainsByFootprintBand) {
    Commit(0);
    Spec(0, 0, 100, 0);
    const struct {
        int footprint;
        int shares[6]; // VP 100 .. VP 300 for 100 m
    } cases[] = {{296, {40, 60, 0, 0, 0, 0}},     {297, {20, 60, 20, 0, 0, 0}},
                 {481, {20, 60, 20, 0, 0, 0}},    {482, {15, 30, 40, 15, 0, 0}},
                 {1040, {15, 30, 40, 15, 0, 0}},  {1041, {13, 22, 32, 20, 13, 0}},
                 {1880, {13, 22, 32, 20, 13, 0}}, {1881, {10, 20, 25, 19, 16, 10}}};
    for (const auto& c : cases) {
        Zero();
        fm1().gEt_ChoHen = c.footprint;
        fm1().gEt_TanHen = 1;
        CalcHaisuiOutdoorQtys(fm1());
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(Rain(12319 + i), c.shares[i]) << c.footprint << " VP " << 12319 + i;
    }
    // Shares of 161 m are rounded up each: 24.15 → 25, 48.3 → 49, 64.4 → 65.
    Zero();
    Spec(0, 0, 161, 0);
    fm1().gEt_ChoHen = 36;
    fm1().gEt_TanHen = 15;
    CalcHaisuiOutdoorQtys(fm1());
    EXPECT_EQ(Rain(12319), 25);
    EXPECT_EQ(Rain(12320), 49);
    EXPECT_EQ(Rain(12321), 65);
    EXPECT_EQ(Rain(12322), 25);
}

// The sewer application fee grows with the root of the dwelling count; none without dwellings.
TEST_F(Sanitary331, ApplicationFee) {
    Commit(0);
    const struct {
        const char* shown;
        int fee;
    } cases[] = {{"", 0}, {"1", 1}, {"4", 2}, {"5", 3}, {"43", 7}};
    for (const auto& c : cases) {
        Zero();
        fm1().Label_ko.SetCaption(QString::fromUtf8(c.shown));
        CalcHaisuiOutdoorQtys(fm1());
        EXPECT_EQ(Qty(15481), c.fee) << c.shown;
    }
}

// The summary's classifier: PVC pipes by the rain flag, pits by the words of their names.
TEST_F(Sanitary331, SummaryTalliesPipesAndPits) {
    const struct {
        int code;
        const char* name;
        bool rain;
        int entry;
    } cases[] = {
        {12322, "塩ﾋﾞVP 200 (地中)", false, 0},        {12322, "塩ﾋﾞVP 200 (地中)", true, 1},
        {12315, "塩ﾋﾞVP 40 (地中)", true, 1},          {12344, "塩ﾋﾞVU 300 (地中)", false, 0},
        {15622, "ｲﾝﾊﾞｰﾄ桝 防臭蓋 500×750H", true, 2},  {15652, "ﾄﾗｯﾌﾟ桝 樹脂製 350×700H", false, 2},
        {15662, "ﾄﾞﾛｯﾌﾟ桝 樹脂製 350×500H", false, 2}, {15641, "排水桝 樹脂製 350×700H", false, 2},
        {15631, "雨水桝 樹脂製 400×400H", true, 3},    {15601, "ため桝 ｺﾝ蓋 500×650H", false, 3},
        {15462, "公設桝設置工事600×1200H", false, 4},  {15472, "下水本管接続工事", false, -1},
    };
    for (const auto& c : cases) {
        OutdoorDrainTally tally;
        TallyOutdoorDrainLine(tally, c.code, 5, QString::fromUtf8(c.name), c.rain);
        for (int e = 0; e < 5; ++e)
            EXPECT_EQ(tally.counts[e], e == c.entry ? 5 : 0) << c.code << ' ' << e;
    }
}

// The elderly-care home is not estimated here: no lines and no summary, even when chosen.
TEST_F(Sanitary331, ElderlyCareHomeWritesNothing) {
    CommitSample(2);
    ASSERT_EQ(fm1().MOGrid30.Cells(1, 7), QStringLiteral("Y"));
    fm1().ShBtn300.Click();
    const StringGrid& grid = fm1().FrameMu305.tmsCGridMu;
    for (int r = 1; r < grid.RowCount(); ++r)
        EXPECT_FALSE(grid.Cells(12, r).startsWith(QStringLiteral("331"))) << r;
    for (int col : {6, 7, 8, 9})
        EXPECT_EQ(fm1().MOGrid30.Cells(col, 7), QString()) << col;
}

// The apartment sample: 43 dwellings (x = √236.5 × 0.6 = 9.23, c = 93: VP 200), at most 5 on a
// floor; 74 m of main with 15 pits; 161 m of rain main on 36 × 15 = 540 m² (third band) with 14
// rain pits; one new public pit.
TEST_F(Sanitary331, ApartmentSampleWorkedOutByHand) {
    Generate(0);
    // Sewage: VP 200 74 m; branches 3 × 5 = 15 m each of VP 125 and VP 150.
    EXPECT_EQ(Sewage(12322), 74);
    EXPECT_EQ(Sewage(12320), 15);
    EXPECT_EQ(Sewage(12321), 15);
    // Pits 3 / 6 / 6; rain 25 / 49 / 65 / 25 m; rain pits 9 + 5; public pit works 1 each;
    // fee Ceil(√43) = 7.
    const std::pair<int, int> expected[] = {{15624, 3}, {15623, 6}, {15622, 6}, {15632, 9}, {15631, 5},
                                            {15462, 1}, {15652, 1}, {15472, 1}, {15471, 0}, {15481, 7}};
    for (const auto& [code, qty] : expected)
        EXPECT_EQ(Qty(code), qty) << code;
    const std::pair<int, int> rain[] = {{12319, 25}, {12320, 49}, {12321, 65}, {12322, 25}, {12323, 0}};
    for (const auto& [code, qty] : rain)
        EXPECT_EQ(Rain(code), qty) << code;
    ExpectLinesAddUp();
    // The written pipe lines carry the allowance of 1.1: soil 17 + 17 + 81 m, rain 28 + 54 + 72 +
    // 28 m; pits 3 + 6 + 6 + the trap pit.
    EXPECT_EQ(fm1().MOGrid30.Cells(8, 7), QString::fromUtf8("雑汚水管:VP×115m /雨水管:VP×182m"));
    EXPECT_EQ(fm1().MOGrid30.Cells(9, 7), QString::fromUtf8("汚水桝×16 /雨水桝×14 /公設桝×1"));
}

// The office sample: 19 shown (x = √104.5 × 0.6 = 6.13, c = 62: VP 150), at most 3 rooms on a
// floor; 35 m of main with 5 pits; 43 m of rain main on 27 × 16 = 432 m² (second band), 6 rain pits.
TEST_F(Sanitary331, OfficeSampleWorkedOutByHand) {
    Generate(1);
    ASSERT_EQ(fm1().Label_ko.Caption(), QStringLiteral("19"));
    EXPECT_EQ(Sewage(12321), 35 + 9);
    EXPECT_EQ(Sewage(12320), 9);
    EXPECT_EQ(Sewage(12322), 0);
    // Rain 8.6 → 9, 25.8 → 26, 8.6 → 9; pits 1 / 2 / 2; rain pits 4 + 2; fee Ceil(√19) = 5.
    const std::pair<int, int> rain[] = {{12319, 9}, {12320, 26}, {12321, 9}, {12322, 0}};
    for (const auto& [code, qty] : rain)
        EXPECT_EQ(Rain(code), qty) << code;
    const std::pair<int, int> expected[] = {{15624, 1}, {15623, 2}, {15622, 2}, {15632, 4},
                                            {15631, 2}, {15462, 1}, {15481, 5}};
    for (const auto& [code, qty] : expected)
        EXPECT_EQ(Qty(code), qty) << code;
    ExpectLinesAddUp();
    // Written: soil 10 + 48 m, rain 10 + 29 + 10 m.
    EXPECT_EQ(fm1().MOGrid30.Cells(8, 7), QString::fromUtf8("雑汚水管:VP×58m /雨水管:VP×49m"));
    EXPECT_EQ(fm1().MOGrid30.Cells(9, 7), QString::fromUtf8("汚水桝×6 /雨水桝×6 /公設桝×1"));
}

} // namespace
