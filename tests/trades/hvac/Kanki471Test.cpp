// The ventilation equipment (471): the garbage stores' deodorisers, the apartment sample's dwelling
// and common-room equipment in their two sections, the office's fan pairs per floor, the summary
// texts of both, and the uses that write nothing.
#include "trades/hvac/Kanki471.h"

#include "app/TFm1.h"
#include "app/TFrameMu.h"
#include "datamodule/TDM1.h"
#include "platform/Errors.h"
#include "trades/hvac/KuchoFloorGrids.h"
#include "trades/sanitary/SanitarySampleFixture.h"
#include "trades/sanitary/WorkItemChecks.h"

#include <utility>
#include <vector>

namespace {

constexpr int kModule = 471;
constexpr int kSummaryRow = 5;

using Lines = std::vector<std::pair<QString, QString>>;

class Kanki471 : public SanitarySampleFixture {
protected:
    int Qty(int code, int after = 0) { return fm1().GetDListQty(kModule, code, after); }
    int CommonSerial() { return fm1().GetDListSerial(kModule, 10927, 0); }
    // The work item's lines in a breakdown grid past the heading and the second line, up to the
    // cost lines: code and quantity.
    Lines ItemLines(const StringGrid& grid) {
        Lines lines;
        for (int r = 1; r < grid.RowCount() - 1; ++r) {
            const int code = grid.Cells(1, r).toInt();
            if (grid.Cells(12, r).startsWith(QStringLiteral("471")) && code > 10850)
                lines.emplace_back(grid.Cells(1, r), grid.Cells(5, r));
        }
        return lines;
    }
    QString Summary(int col) { return fm1().MOGrid40.Cells(col, kSummaryRow); }
    void ClearRows(StringGrid& grid, std::initializer_list<int> rows, int lastCol) {
        for (int row : rows)
            for (int c = 2; c <= lastCol + 1; ++c)
                grid.SetCells(c, row, QString());
    }
};

// The garbage store's unit by three times its area: up to 30, 50, 80 and 160, and several of the
// largest beyond; a store of 1 m² has none.
TEST_F(Kanki471, GarbageStoreDeodorizerByArea) {
    CommitSample(0);
    const struct {
        int area, code, units;
    } cases[] = {{2, 24621, 1},  {10, 24621, 1}, {11, 24622, 1}, {17, 24623, 1},
                 {27, 24624, 1}, {53, 24624, 1}, {54, 24624, 2}, {60, 24624, 2}};
    for (const auto& c : cases) {
        ZeroWorkItemBlock(fm1(), kModule);
        AddGomiDeodorizer(fm1(), c.area);
        for (int code = 24621; code <= 24624; ++code)
            EXPECT_EQ(Qty(code), code == c.code ? c.units : 0) << c.area << " m2, " << code;
    }

    // Through the floor table: a store of 1 m² is passed over.
    ZeroWorkItemBlock(fm1(), kModule);
    ClearRows(fm1().MOGrid41b, {4, 5}, 12);
    fm1().MOGrid1.SetCells(fm1().ggGom, 1, QStringLiteral("1"));
    fm1().MOGrid1.SetCells(fm1().ggGom, 2, QStringLiteral("60"));
    ASSERT_TRUE(CalcJuukoKankiQty(fm1()));
    EXPECT_EQ(Qty(24621), 0);
    EXPECT_EQ(Qty(24624), 2);
}

// The apartment sample: 43 3LDK, the management room and the machine rooms counted from the
// header row of MOGrid41; the common rooms' fans of MOGrid41b; a garbage store of 22 m² on the
// first floor.
TEST_F(Kanki471, ApartmentSample) {
    CommitSample(0);
    dm1().RunModule(kModule);
    // ( 専有部 ): range hood 25070 × 43 (3LDK) and × 0 for the empty types, the kitchen fan 25076 of
    // the management room × 1; bathroom dryer 25051 × 43; WC fan 25522 × 1 (the management room;
    // the meeting rooms, offices and shops count 0). ( 共用部 ): 25423 × 2 (entrance hall), the
    // sirocco fans 25554 and 25555 × 1 (garbage store, bicycle store); 22 m² → b = 66 → 24623.
    EXPECT_EQ(Qty(25070), 43);
    EXPECT_EQ(Qty(25423, CommonSerial()), 2);
    EXPECT_EQ(Qty(25423), 0);
    // The range-hood line is the architect's work and carries no price, so the writer passes it
    // while nothing has been priced yet.
    const StringGrid& grid = fm1().FrameMu401.tmsCGridMu;
    EXPECT_EQ(ItemLines(grid), (Lines{{"10926", ""},
                                      {"25076", "1"},
                                      {"25051", "43"},
                                      {"25522", "1"},
                                      {"10927", ""},
                                      {"25423", "2"},
                                      {"25554", "1"},
                                      {"25555", "1"},
                                      {"24623", "1"}}));
    const qint64 sum = SumOfShownAmounts(grid);
    EXPECT_GT(sum, 0);
    EXPECT_EQ(Summary(7), QString::number(sum));
    // The common section's fans and deodoriser come first (16 + 10 + 13 bytes), then the dwellings'
    // bathroom dryers (18: 57 in all); the kitchen fan (18) overflows and starts column 9.
    EXPECT_EQ(Summary(8), QStringLiteral("空調F(天ｶｾ)×2 /ｼﾛｯｺF×2 /脱臭装置×1 /UB(電気乾燥)×43"));
    EXPECT_EQ(Summary(9), QStringLiteral("ﾚﾝｼﾞF(天井扇)×1 /天井扇×1"));
}

// The rows of "( 共用部 )" go to the common tally, those of "( 専有部 )" to the dwellings': a fan
// in both sections counts in each, and the common rooms' fans are told even when the dwellings
// have equipment of their own (the whole breakdown is no longer read as the dwellings').
TEST_F(Kanki471, EachSectionCountsInItsOwnTally) {
    CommitSample(0);
    TFm1& f = fm1();
    ClearRows(f.MOGrid41, {7, 8, 9, 10, 11, 12}, 22);
    ClearRows(f.MOGrid41b, {4, 5}, 12);
    f.MOGrid1.SetCells(f.ggGom, 1, QString());
    // 25522 in the 3LDK's WC row (× 43) and in the entrance hall (× 2).
    f.MOGrid41.SetCells(6, 11, QStringLiteral("25522 天井扇250囗100CMH"));
    f.MOGrid41.SetCells(7, 11, QStringLiteral("1"));
    f.MOGrid41b.SetCells(2, 4, QStringLiteral("25522 天井扇250囗100CMH"));
    f.MOGrid41b.SetCells(3, 4, QStringLiteral("2"));
    dm1().RunModule(kModule);
    EXPECT_EQ(ItemLines(f.FrameMu401.tmsCGridMu),
              (Lines{{"10926", ""}, {"25522", "43"}, {"10927", ""}, {"25522", "2"}}));
    EXPECT_EQ(Summary(8), QStringLiteral("天井扇×2 /天井扇×43"));

    // Without dwelling equipment the common section alone, told as common.
    ClearRows(f.MOGrid41, {11}, 22);
    dm1().RunModule(kModule);
    EXPECT_EQ(Summary(8), QStringLiteral("天井扇×2"));
}

// A dwelling type's equipment counts once per dwelling of the type in the header row; a type
// without dwellings adds nothing but still shows "( 専有部 )". A store's deodoriser without any
// common-room fan is written without "( 共用部 )".
TEST_F(Kanki471, DwellingTypesAndUnheadedDeodorizer) {
    CommitSample(0);
    TFm1& f = fm1();
    ClearRows(f.MOGrid41, {7, 8, 9, 10, 11, 12}, 22);
    ClearRows(f.MOGrid41b, {4, 5}, 12);
    f.MOGrid41.SetCells(2, 9, QStringLiteral("25052 バス乾"));
    f.MOGrid41.SetCells(3, 9, QStringLiteral("2"));
    const struct {
        const char* dwellings;
        int qty;
    } cases[] = {{"12", 24}, {"", 0}};
    for (const auto& c : cases) {
        f.MOGrid41.SetCells(3, 0, QString::fromUtf8(c.dwellings));
        dm1().RunModule(kModule);
        EXPECT_EQ(Qty(25052), c.qty) << c.dwellings;
        Lines expected{{"10926", ""}};
        if (c.qty) expected.emplace_back("25052", QString::number(c.qty));
        expected.emplace_back("24623", "1");
        EXPECT_EQ(ItemLines(f.FrameMu401.tmsCGridMu), expected) << c.dwellings;
    }
}

// A count past the program's whole numbers stops the work item with a range error; nothing is
// booked as a wrapped number.
TEST_F(Kanki471, CountBeyondTheIntegersIsARangeError) {
    CommitSample(0);
    fm1().MOGrid41.SetCells(7, 0, QStringLiteral("100000"));
    fm1().MOGrid41.SetCells(7, 9, QStringLiteral("100000"));
    EXPECT_THROW(dm1().RunModule(kModule), RangeError);
    fm1().MOGrid41.SetCells(7, 9, QStringLiteral("99999999999"));
    EXPECT_THROW(dm1().RunModule(kModule), RangeError);
}

class Kanki471Office : public Kanki471 {
protected:
    void SetUp() override {
        CommitSample(1);
        // The per-floor grids with one row per floor as the page makes them, emptied of the fans
        // the page chose: each case puts its own.
        for (StringGrid* g : {&fm1().MOGrid42, &fm1().MOGrid43}) {
            g->SetRowCount(fm1().MOGrid1.RowCount() - 1);
            g->ClearRows(1, g->RowCount() - 1);
        }
    }
    void Fan(StringGrid& grid, int row, int col, const char* model, const char* count) {
        grid.SetCells(col, row, QString::fromUtf8(model));
        grid.SetCells(col + 1, row, QString::fromUtf8(count));
    }
};

// Both fan pairs of a room group, groups on several floors, and a toilet-group fan of the common
// areas: the same lines in the private and the common frames, the blank line before
// "( 共用部 )" and the fan kinds per section.
TEST_F(Kanki471Office, FanPairsOfBothGridsInBothFrames) {
    TFm1& f = fm1();
    Fan(f.MOGrid42, 1, 7, "25522 天井扇250囗100CMH", "3");
    Fan(f.MOGrid42, 1, 9, "25411 空調換気扇", "2");
    Fan(f.MOGrid42, 2, 15, "25551 天吊ﾌｧﾝ", "1");
    Fan(f.MOGrid42, 3, 7, "25522 天井扇250囗100CMH", "1");
    Fan(f.MOGrid42, 3, 47, "  ", "4"); // a count without a model adds nothing
    Fan(f.MOGrid43, 2, 21, "25523 天井扇300囗120CMH", "2");
    dm1().RunModule(kModule);
    const Lines expected{{"10926", ""}, {"25411", "2"}, {"25522", "4"}, {"25551", "1"},
                         {"10989", ""}, {"10927", ""},  {"25523", "2"}};
    EXPECT_EQ(ItemLines(f.FrameMu402.tmsCGridMu), expected);
    EXPECT_EQ(ItemLines(f.FrameMu403.tmsCGridMu), expected);
    const qint64 sum = SumOfShownAmounts(f.FrameMu403.tmsCGridMu);
    EXPECT_EQ(sum, SumOfShownAmounts(f.FrameMu402.tmsCGridMu));
    EXPECT_EQ(Summary(7), QString::number(sum));
    EXPECT_EQ(Summary(8), QStringLiteral("(専有)空調F(天ｶｾ)*2ｹ /天井扇*4ｹ /ｼﾛｯｺF*1ｹ"));
    EXPECT_EQ(Summary(9), QStringLiteral("(共用)天井扇*2ｹ"));
}

// The office sample with its per-floor grids as the page builds them: 1 F an office A (4 × 25414)
// and the management room (25531 × 1), 2 F - 7 F an office B each (6 × 25413). Common parts: 1 F
// 25412 and 25411 once each, 25531 2 + 1 + 1 for the toilet groups, multi-purpose toilet and
// hot-water room; 2 F - 7 F 25411 and 25412 once, 25531 2 + 1. So 25413 36, 25414 4, 25531 1
// private; 25411 1 + 6 = 7, 25412 7, 25531 4 + 6 × 3 = 22 common.
TEST_F(Kanki471Office, OfficeSample) {
    TFm1& f = fm1();
    BuildFloorKankiGrid(f);
    BuildCommonKankiGrid(f);
    dm1().RunModule(kModule);
    const Lines expected{{"10926", ""}, {"25413", "36"}, {"25414", "4"}, {"25531", "1"}, {"10989", ""},
                         {"10927", ""}, {"25411", "7"},  {"25412", "7"}, {"25531", "22"}};
    EXPECT_EQ(ItemLines(f.FrameMu402.tmsCGridMu), expected);
    EXPECT_EQ(ItemLines(f.FrameMu403.tmsCGridMu), expected);
    const qint64 sum = SumOfShownAmounts(f.FrameMu403.tmsCGridMu);
    EXPECT_GT(sum, 0);
    EXPECT_EQ(Summary(7), QString::number(sum));
    EXPECT_EQ(Summary(8), QStringLiteral("(専有)空調F(天ｶｾ)*40ｹ /天井扇*1ｹ"));
    EXPECT_EQ(Summary(9), QStringLiteral("(共用)空調F(天ｶｾ)*14ｹ /天井扇*22ｹ"));
}

// No fan anywhere: the fixed lines and the blank line before the (unwritten) common heading; the
// summary's heads stand alone. The elderly-care home writes the fixed lines with nothing counted.
TEST_F(Kanki471Office, WithoutFansTheHeadsStandAlone) {
    dm1().RunModule(kModule);
    EXPECT_EQ(ItemLines(fm1().FrameMu402.tmsCGridMu), (Lines{{"10989", ""}}));
    EXPECT_EQ(Summary(8), QStringLiteral("(専有)"));
    EXPECT_EQ(Summary(9), QStringLiteral("(共用)"));

    CommitSample(2);
    fm1().MOGrid40.SetCells(8, kSummaryRow, QStringLiteral("old"));
    dm1().RunModule(kModule);
    EXPECT_TRUE(ItemLines(fm1().FrameMu403.tmsCGridMu).empty());
    EXPECT_EQ(fm1().FrameMu403.tmsCGridMu.Cells(1, 1), QStringLiteral("10330"));
    EXPECT_EQ(Summary(8), QStringLiteral("(専有)"));
}

// The uses without ventilation equipment quantities write nothing and keep their summary row.
TEST_F(Kanki471, ShopWritesNothing) {
    CommitSample(1);
    fm1().Panel_yoto.SetCaption(QStringLiteral("【店舗】"));
    ASSERT_EQ(dm1().GetYotoKind(), 4);
    for (int col : {7, 8, 9})
        fm1().MOGrid40.SetCells(col, kSummaryRow, QStringLiteral("kept"));
    dm1().RunModule(kModule);
    for (const TFrameMu* frame : {&fm1().FrameMu402, &fm1().FrameMu403}) {
        const StringGrid& grid = frame->tmsCGridMu;
        for (int r = 1; r < grid.RowCount(); ++r)
            EXPECT_FALSE(grid.Cells(12, r).startsWith(QStringLiteral("471"))) << r;
    }
    for (int col : {7, 8, 9})
        EXPECT_EQ(Summary(col), QStringLiteral("kept")) << col;
}

// The words the summary looks for in the sample master's names.
TEST_F(Kanki471, SampleMasterCarriesTheWordsTheSummaryLooksFor) {
    const auto mei = [&](int code) {
        const auto found = dm1().CDSetNewM.Lookup(QStringLiteral("code"), code, QStringLiteral("mei"));
        return found.size() == 1 ? found[0].AsString() : QString();
    };
    const struct {
        int code;
        const char* word;
    } cases[] = {{25070, "レンジフ"}, {25072, "レンジフ"}, {25078, "レンジフ"}, {25076, "天井"},
                 {25051, "換気"},     {25031, "天井"},     {25431, "全熱交換"}, {25411, "空調換気"},
                 {25521, "天井扇"},   {25551, "ｼﾛｯｺ"},     {25501, "有圧扇"},   {24621, "脱臭装置"}};
    for (const auto& c : cases)
        EXPECT_TRUE(mei(c.code).contains(QString::fromUtf8(c.word))) << c.code;
}

} // namespace
