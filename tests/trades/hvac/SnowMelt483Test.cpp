// The snow melting (483): gas or electric exterior melting by area, downspout and parapet heaters,
// the lines of the snow-melting frame and the summary texts, with the specification grid filled
// through its editors.
#include "trades/hvac/SnowMelt483.h"

#include "app/TFm1.h"
#include "app/TFrameMu.h"
#include "datamodule/TDM1.h"
#include "trades/sanitary/SanitarySampleFixture.h"
#include "trades/sanitary/WorkItemChecks.h"

#include <map>

namespace {

constexpr int kSummaryRow = 9;

class SnowMelt483 : public SanitarySampleFixture {
protected:
    // The estimator's entries in tmsC471: downspouts, parapet [m], exterior area [m²] and the heat
    // source (0 gas, 1 electric), each through the cell's editor.
    void Enter(int downspouts, int parapet, int area, int heat) {
        StringGrid& g = fm1().tmsC471;
        ASSERT_TRUE(g.UserEditCell(1, 1, QString::number(downspouts)));
        ASSERT_TRUE(g.UserEditCell(1, 2, QString::number(parapet)));
        ASSERT_TRUE(g.UserEditCell(1, 3, QString::number(area)));
        ASSERT_TRUE(g.UserSelectCombo(1, 4, heat));
    }
    std::map<int, int> Booked() {
        std::map<int, int> booked;
        for (int i = 0; i < fm1().DList.Count(); ++i) {
            const auto& rec = fm1().DList.GetItem(i);
            if (rec.Serial / 1000 == 483 && rec.Qty != 0 && rec.Code > 10999) booked[rec.Code] = rec.Qty;
        }
        return booked;
    }
    QString Summary(int col) { return fm1().MOGrid40.Cells(col, kSummaryRow); }
};

TEST_F(SnowMelt483, ExteriorDownspoutAndParapetQuantities) {
    CommitSample(0);
    fm1().gEt_Noki = 12;
    fm1().gEt_ChoHen = 40;
    const struct {
        int downspouts, parapet, area, heat;
        std::map<int, int> expected;
    } cases[] = {
        // 103 m² gas: 25 750 W → one single unit; pipes 6/m², mesh 1.2/m², antifreeze 2/m²;
        // sensors Round(0.47) = 0 → at least 1, with the gas controller.
        {0,
         0,
         103,
         0,
         {{25221, 1},
          {25225, 618},
          {25228, 124},
          {25235, 206},
          {25230, 1},
          {25231, 1},
          {25232, 1},
          {25233, 1}}},
        // 500 m²: 125 000 W → two double units; sensors Round(2.27) = 2.
        {0,
         0,
         500,
         0,
         {{25222, 2},
          {25225, 3000},
          {25228, 600},
          {25235, 1000},
          {25230, 1},
          {25231, 2},
          {25232, 2},
          {25233, 2}}},
        // 1000 m²: 250 000 W → Ceil(2.28) = 3 triple units; sensors Round(4.55) = 5.
        {0,
         0,
         1000,
         0,
         {{25223, 3},
          {25225, 6000},
          {25228, 1200},
          {25235, 2000},
          {25230, 1},
          {25231, 5},
          {25232, 5},
          {25233, 5}}},
        // 330 m² electric: heater 330, lead 4/m² 1320, panel Ceil(82.5) = 83 kW; sensors
        // Round(1.5) = 2 (halves to even), no controller.
        {0, 0, 330, 1, {{25260, 330}, {25261, 1320}, {25264, 83}, {25231, 2}, {25232, 2}}},
        // 4 downspouts × eaves 12 m = 48 m, panel Ceil(1.44) = 2; parapet 120 m on a 40 m long
        // side: controllers Ceil(1.2) = 2, lead Ceil(20 × Ceil(3.6)) = 80, panel Ceil(9.0) = 9.
        {4, 120, 0, 0, {{25241, 48}, {25242, 2}, {25251, 120}, {25253, 2}, {25252, 80}, {25254, 9}}},
        {0, 0, 0, 0, {}},
    };
    for (const auto& c : cases) {
        Enter(c.downspouts, c.parapet, c.area, c.heat);
        dm1().RunModule(483);
        EXPECT_EQ(Booked(), c.expected) << c.area << " " << c.heat;
        // The section headings print only when their section has something.
        EXPECT_EQ(fm1().GetDListQty(483, 10969, 0), c.area > 0 ? 1 : 0);
        EXPECT_EQ(fm1().GetDListQty(483, 10967, 0), c.downspouts > 0 ? 1 : 0);
        EXPECT_EQ(fm1().GetDListQty(483, 10968, 0), c.parapet > 0 ? 1 : 0);
    }
}

// The apartment sample with all three installations: the lines add up to the summary row, and
// the texts pack into the two remark columns (the overflow at the downspout heater cuts one byte,
// the ends two).
TEST_F(SnowMelt483, ApartmentSampleLinesAndSummary) {
    CommitSample(0);
    fm1().gEt_Noki = 12;
    fm1().gEt_ChoHen = 40;
    Enter(4, 120, 103, 0);
    dm1().RunModule(483);
    const StringGrid& grid = fm1().FrameMu407.tmsCGridMu;
    const qint64 sum = SumOfShownAmounts(grid);
    EXPECT_GT(sum, 0);
    EXPECT_EQ(Summary(7).remove(u','), QString::number(sum));
    EXPECT_EQ(Summary(8), QString::fromUtf8("(外構:103m2)ﾋｰﾀ(GAS)42kw-1連×1台/融雪管16A×680m "));
    EXPECT_EQ(Summary(9), QString::fromUtf8("ﾄﾞﾚﾝﾋｰﾀ×48m/電源盤×1 /笠木ﾋｰﾀ300w×120m/制御盤×1"));
}

// The office and the elderly-care home melt snow the same way; an empty grid writes the fixed
// lines only.
TEST_F(SnowMelt483, OfficeAndEmptyGrid) {
    CommitSample(1);
    Enter(0, 0, 330, 1);
    dm1().RunModule(483);
    EXPECT_EQ(Booked().at(25264), 83);
    EXPECT_TRUE(Summary(8).startsWith(QString::fromUtf8("(外構:330m2)電気ﾋｰﾀ(250w/m2)×330m/")))
        << Summary(8).toStdString();
    Enter(0, 0, 0, 0);
    dm1().RunModule(483);
    EXPECT_TRUE(Booked().empty());
    EXPECT_EQ(Summary(8), QString());
}

} // namespace
