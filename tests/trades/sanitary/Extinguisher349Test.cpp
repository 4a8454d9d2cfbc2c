// The extinguishers (349) and the connected sprinkling (340): extinguishers and their stands or
// boxes by the type chosen and the floor counts, the mobile powder units, the application fee, the
// summary texts; 340's fixed lines.
#include "trades/sanitary/Extinguisher349.h"

#include "app/TFm1.h"
#include "app/TFrameMu.h"
#include "datamodule/TDM1.h"
#include "trades/sanitary/SanitaryModuleSamples.h"
#include "trades/sanitary/WorkItemChecks.h"

namespace {

constexpr int kSummaryRow = 10;

class Extinguisher349 : public SanitaryModuleSample {
protected:
    void Choice(int row, int index) { dm1().SetCellCode(fm1().tmsC371, row, index, 2); }
    // Extinguishers on the floors from the bottom up; the other floors none.
    void Floors(std::initializer_list<int> counts) {
        for (int r = 1; r < fm1().MOGridBou.RowCount(); ++r)
            fm1().MOGridBou.SetCells(7, r, QString());
        int r = 1;
        for (int c : counts)
            fm1().MOGridBou.SetCells(7, r++, c ? QString::number(c) : QString());
    }
    int Qty(int code) { return SanitaryModuleSample::Qty(349, code); }
    QString Summary(int col) { return fm1().MOGrid30.Cells(col, kSummaryRow); }
};

// Every type of row 15 takes its extinguisher and its stand or box, one of each per extinguisher;
// type 0 has neither, so counts typed into the floors add nothing.
TEST_F(Extinguisher349, ExtinguisherAndHolderByType) {
    CommitSample(1);
    Floors({2, 0, 3});
    const struct {
        int type, extinguisher, holder;
    } cases[] = {{1, 21651, 21656}, {2, 21652, 21656}, {3, 21651, 21657},
                 {4, 21652, 21657}, {5, 21651, 21659}, {6, 21652, 21659},
                 {7, 21653, 21658}, {8, 21654, 21658}, {9, 21651, 21660}};
    for (const auto& c : cases) {
        Choice(15, c.type);
        ZeroBlock(349);
        ASSERT_TRUE(CalcExtinguisherQuantities(fm1()));
        EXPECT_EQ(Qty(c.extinguisher), 5) << c.type;
        EXPECT_EQ(Qty(c.holder), 5) << c.type;
    }
    Choice(15, 0);
    ZeroBlock(349);
    ASSERT_TRUE(CalcExtinguisherQuantities(fm1()));
    EXPECT_EQ(Booked(349), (QList<std::pair<int, int>>{{10842, 1}}));
}

// Mobile powder units: 1-20 steel, from 21 stainless (index − 20); the application fee is one for
// an office and Ceil(√dwellings) for an apartment house.
TEST_F(Extinguisher349, MobileUnitsAndApplicationFee) {
    CommitSample(1);
    Floors({});
    const struct {
        int index, steel, stainless;
    } cases[] = {{0, 0, 0}, {1, 1, 0}, {20, 20, 0}, {21, 0, 1}, {40, 0, 20}};
    for (const auto& c : cases) {
        Choice(16, c.index);
        ZeroBlock(349);
        ASSERT_TRUE(CalcExtinguisherQuantities(fm1()));
        EXPECT_EQ(Qty(21641), c.steel) << c.index;
        EXPECT_EQ(Qty(21642), c.stainless) << c.index;
        EXPECT_EQ(Qty(10842), 1) << c.index;
    }
}

TEST_F(Extinguisher349, ApartmentFeeByDwellings) {
    CommitSample(0);
    const struct {
        const char* dwellings;
        int fee;
    } cases[] = {{"50", 8}, {"49", 7}, {"1", 1}, {"0", 0}};
    for (const auto& c : cases) {
        fm1().Label_ko.SetCaption(QString::fromUtf8(c.dwellings));
        ZeroBlock(349);
        ASSERT_TRUE(CalcExtinguisherQuantities(fm1()));
        EXPECT_EQ(Qty(15485), c.fee) << c.dwellings;
        EXPECT_NE(Qty(10842), 1) << c.dwellings; // the office fee is not in the apartment's block
    }
}

// The office sample through the sanitary page's "明細 生成": type 3 with 2, 0 and 3 extinguishers
// and three steel units. Its lines add up to the summary row, which names the extinguisher with its
// box and the units.
TEST_F(Extinguisher349, OfficeSampleGeneratedWithItsSummary) {
    CommitSample(1);
    for (int r = 3; r < fm1().MOGrid30.RowCount() - 1; ++r)
        if (fm1().MOGrid30.Cells(1, r) == QStringLiteral("Y") && r != kSummaryRow)
            fm1().MOGrid30.SetCells(1, r, QStringLiteral("N"));
    Choice(15, 3);
    Choice(16, 3);
    Floors({2, 0, 3});
    fm1().ShBtn300.Click();
    EXPECT_EQ(Booked(349), (QList<std::pair<int, int>>{{21651, 5}, {21657, 5}, {21641, 3}, {10842, 1}}));
    ExpectLinesAddUp(349, 307);
    EXPECT_EQ(Summary(8),
              QString::fromUtf8("粉末消火器 10型 ｽﾁｰﾙ製蓄圧式 消防認定品(消火器収納箱 床置 ｽﾁｰﾙ製蓄圧式 "
                                "消防認定品)×5"));
    EXPECT_EQ(Summary(9), QString::fromUtf8("移動式粉末消火設備 33kg SS消防認定品 鋼板製×3"));
}

// The apartment sample: floor-stand extinguishers, one on each of its nine floors, and the fee
// for its 43 dwellings, Ceil(√43) = 7.
TEST_F(Extinguisher349, ApartmentSampleGenerated) {
    CommitSample(0);
    Choice(15, 1);
    Choice(16, 0);
    Floors({1, 1, 1, 1, 1, 1, 1, 1, 1});
    dm1().RunModule(349);
    EXPECT_EQ(Booked(349), (QList<std::pair<int, int>>{{21651, 9}, {21656, 9}, {15485, 7}}));
    ExpectLinesAddUp(349, 307);
    EXPECT_EQ(Summary(8),
              QString::fromUtf8("粉末消火器 10型 ｽﾁｰﾙ製蓄圧式 消防認定品(消火器用ｽﾀﾝﾄﾞ蓄圧式 消防認定品)×9"));
}

// Without extinguishers and units: column 8 still reads "()×0"; column 9 is left as it is, so the
// page's generate (which clears it first) leaves it empty and the frame's own button keeps it.
TEST_F(Extinguisher349, NothingCountedStillWritesColumn8) {
    CommitSample(1);
    for (int r = 3; r < fm1().MOGrid30.RowCount() - 1; ++r)
        if (fm1().MOGrid30.Cells(1, r) == QStringLiteral("Y") && r != kSummaryRow)
            fm1().MOGrid30.SetCells(1, r, QStringLiteral("N"));
    Choice(15, 0);
    Choice(16, 0);
    Floors({});
    fm1().MOGrid30.SetCells(9, kSummaryRow, QStringLiteral("earlier"));
    dm1().RunModule(349);
    EXPECT_EQ(Summary(8), QStringLiteral("()×0"));
    EXPECT_EQ(Summary(9), QStringLiteral("earlier"));
    fm1().ShBtn300.Click();
    EXPECT_EQ(Summary(8), QStringLiteral("()×0"));
    EXPECT_EQ(Summary(9), QString());
}

// 340 computes nothing: for the apartment house, the office and the elderly-care home it writes its
// heading and second line and posts their total, with no summary texts; other uses get nothing.
TEST_F(Extinguisher349, ConnectedSprinklingWritesItsFixedLines) {
    CommitSample(1);
    StringGrid& grid = fm1().FrameMu307.tmsCGridMu;
    fm1().MOGrid30.SetCells(8, 16, QStringLiteral("kept"));
    dm1().RunModule(340);
    QStringList names;
    for (int r = 1; r < grid.RowCount() - 1; ++r)
        if (grid.Cells(TFrameMu::ColKno, r).startsWith(QStringLiteral("340"))) names << grid.Cells(2, r);
    ASSERT_EQ(names.size(), 2);
    EXPECT_TRUE(names[0].contains(QString::fromUtf8("【連結散水設備工事】"))) << names[0].toStdString();
    EXPECT_EQ(fm1().MOGrid30.Cells(7, 16), QString::number(SumOfShownAmounts(grid)));
    EXPECT_EQ(fm1().MOGrid30.Cells(8, 16), QStringLiteral("kept"));
}

} // namespace
