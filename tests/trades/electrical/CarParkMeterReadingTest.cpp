// The car-park control (583) and the remote meter reading (585) of the shared weak-current frame,
// and the staff call (562), which has no quantity rules and says so.
#include "support/CatalogueMisses.h"
#include "trades/electrical/ElectricalFixture.h"
#include "trades/electrical/modules/CarPark583.h"
#include "trades/electrical/modules/ElectricalModules.h"
#include "trades/electrical/modules/MeterReading585.h"
#include "trades/sanitary/WorkItemChecks.h"

#include <map>

namespace {

class WeakCurrentItems : public ElectricalFixture {
protected:
    std::map<int, int> Booked(int module, std::initializer_list<int> codes) {
        std::map<int, int> out;
        for (int code : codes)
            if (const int q = Qty(module, code)) out[code] = q;
        return out;
    }
};

TEST_F(WeakCurrentItems, CarParkExits) {
    Commit(1);
    TFm1& f = fm1();
    f.gEt_SikiMen = 1000;
    f.gEt_ChoHen = 40;
    f.gEt_TanHen = 25;
    const auto codes = {41131, 41133, 41141, 41142, 41143, 30800, 32362, 31162, 31241, 30790};
    // e = Ceil(√1200) = 35 m to an exit, f = Ceil(0.65 × 65) = 43 m inside.
    struct Case {
        int exits, method;
        std::map<int, int> expected;
        QList<int> missing;
    };
    const Case cases[] = {
        // Chain gate, two exits: conduit Ceil(0.6 × 43 × 2) = 52, buried Ceil(0.77 × 70) = 54,
        // earthwork Ceil(0.62 × 70) = 44; the power cable (35 + 15) × 2 has no line in the section.
        {2,
         1,
         {{41131, 2},
          {41133, 2},
          {41141, 2},
          {41142, 4},
          {30800, 1},
          {32362, 60},
          {31162, 52},
          {31241, 54},
          {30790, 44}},
         {32183}},
        // Loop coil, one exit: buried Ceil(0.7 × 35) = 25, earthwork Ceil(0.56 × 35) = 20.
        {1,
         0,
         {{41141, 1}, {41142, 2}, {41143, 1}, {30800, 1}, {32362, 45}, {31162, 26}, {31241, 25}, {30790, 20}},
         {32183}},
        {0, 0, {}, {}},
    };
    for (const Case& c : cases) {
        Zero(583);
        Choice(f.tmsC552, 10, c.exits);
        Choice(f.tmsC552, 11, c.method);
        const CatalogueMisses misses;
        EXPECT_EQ(CalcCarParkQuantities(f), c.exits > 0);
        EXPECT_EQ(Booked(583, codes), c.expected) << c.exits;
        EXPECT_EQ(misses.Codes(583), c.missing) << c.exits;
    }
    Choice(f.tmsC552, 10, 2);
    Choice(f.tmsC552, 11, 1);
    MakeUchi583(f);
    EXPECT_EQ(f.MOGrid50.Cells(8, 15), QStringLiteral("駐車場出庫警報( 2ヶ所)"));
    EXPECT_EQ(f.MOGrid50.Cells(9, 15), QStringLiteral("(ﾁｪｰﾝｹﾞｰﾄ式ｶｰｹﾞｰﾄ設置)"));
    EXPECT_EQ(f.MOGrid50.Cells(7, 15), QString::number(SumOfShownAmounts(f.FrameMu510.tmsCGridMu)));
    EXPECT_NE(f.MOGrid50.Cells(7, 15), QStringLiteral("0"));
}

TEST_F(WeakCurrentItems, MeterReadingUpEveryStack) {
    Commit(0);
    TFm1& f = fm1();
    StringGrid& g = f.MOGrid1;
    // Ten storeys of 3 m; three stacks of ten dwellings, then a long run of empty columns and a
    // fourth stack of ten beyond it.
    g.SetRowCount(12);
    const int far = f.ggNo1 + 40;
    if (g.ColCount() <= far) g.SetColCount(far + 1);
    for (int r = 1; r <= 10; ++r) {
        g.SetCells(f.ggKai, r, QStringLiteral("3"));
        for (int c = f.ggNo1; c < g.ColCount(); ++c)
            g.SetCells(c, r, c < f.ggNo1 + 3 || c == far ? QStringLiteral("3LDK") : QString());
    }
    f.gEt_ChoHen = 40;
    f.gEt_TanHen = 20;
    Zero(585);
    Choice(f.tmsC552, 14, 1);
    ASSERT_TRUE(CalcMeterReadingQuantities(f));
    // Per stack: 10 boxes, 10 penetrations, Ceil(1.05 × 30) = 32 m of messenger wire, one anchor,
    // 3 + 6 + ... + 30 = 165 m of cable. Trunk: Ceil(1.6 × Ceil(0.65 × 60) + 10 × 4) = 103.
    EXPECT_EQ(
        Booked(585, {31751, 31941, 34803, 34821, 34292, 33833}),
        (std::map<int, int>{{31751, 40}, {31941, 40}, {34803, 128}, {34821, 4}, {34292, 660}, {33833, 103}}));

    MakeUchi585(f);
    EXPECT_TRUE(f.MOGrid50.Cells(8, 16).startsWith(QStringLiteral("水道用リモート検針用配線設備 /ｹｰﾌﾞﾙ類:")));
    EXPECT_EQ(f.MOGrid50.Cells(7, 16), QString::number(SumOfShownAmounts(f.FrameMu510.tmsCGridMu)));

    // "なし", or a building that is not an apartment house: the row keeps its texts.
    const QString kept = f.MOGrid50.Cells(8, 16);
    Choice(f.tmsC552, 14, 0);
    MakeUchi585(f);
    EXPECT_EQ(f.MOGrid50.Cells(8, 16), kept);
    EXPECT_FALSE(CalcMeterReadingQuantities(f));
}

TEST_F(WeakCurrentItems, StaffCallSaysItIsNotEstimated) {
    Commit(2);
    TFm1& f = fm1();
    MakeUchi562(f);
    StringGrid& grid = f.FrameMu511.tmsCGridMu;
    grid.SetFilterActive(false);
    for (int r = 1; r < grid.RowCount(); ++r)
        EXPECT_NE(grid.Cells(12, r).trimmed().left(3), QStringLiteral("562")) << r;
    EXPECT_EQ(f.MOGrid50.Cells(8, 18), QStringLiteral("(未積算)"));
    EXPECT_EQ(f.MOGrid50.Cells(9, 18), QStringLiteral("数量の算出規則がないため計上していません"));
}

} // namespace
