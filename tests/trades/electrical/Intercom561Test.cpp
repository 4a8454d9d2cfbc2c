// The intercom (561): the dwellings' units and sensors up every stack, the video amplifiers and the
// common equipment of an apartment house; the stations and the toilet call of an office.
#include "trades/electrical/ElectricalFixture.h"
#include "trades/electrical/modules/ElectricalModules.h"
#include "trades/electrical/modules/Intercom561.h"
#include "trades/sanitary/WorkItemChecks.h"

#include "platform/Numbers.h"

namespace {

class Intercom561 : public ElectricalFixture {
protected:
    // A floor table of the given floors (3 m each, named 1F ..) with dwellings of the type in the
    // given stacks up to the given floor; every other dwelling column empty.
    void Stacks(int floors, const QList<int>& stacks, int top, const QString& type) {
        StringGrid& g = fm1().MOGrid1;
        g.SetRowCount(floors + 2);
        if (g.ColCount() <= fm1().ggNo1 + 10) g.SetColCount(fm1().ggNo1 + 11);
        for (int r = 1; r <= floors; ++r) {
            g.SetCells(0, r, QStringLiteral("%1F").arg(r));
            g.SetCells(fm1().ggKai, r, QStringLiteral("3"));
            for (int c = fm1().ggNo1; c < g.ColCount(); ++c)
                g.SetCells(c, r, stacks.contains(c - fm1().ggNo1) && r <= top ? type : QString());
        }
    }
};

TEST_F(Intercom561, VideoAmplifiersOfTheStacks) {
    Commit(0);
    TFm1& f = fm1();
    f.gEt_ChoHen = 40;
    // Three 20-storey stacks: one amplifier each, 3 halved up to 2.
    Stacks(20, {0, 1, 2}, 20, QStringLiteral("3LDK"));
    EXPECT_EQ(IntercomAmplifierCount(f), 2);
    // A 14-storey stack needs none.
    Stacks(14, {0}, 14, QStringLiteral("3LDK"));
    EXPECT_EQ(IntercomAmplifierCount(f), 0);
    // A long side of 210 m: two for every stack that holds dwellings, none for the empty columns.
    f.gEt_ChoHen = 210;
    Stacks(5, {0, 3}, 5, QStringLiteral("3LDK"));
    EXPECT_EQ(IntercomAmplifierCount(f), 2);
}

TEST_F(Intercom561, DwellingSensorsAndCommonEquipment) {
    Commit(0);
    TFm1& f = fm1();
    f.gEt_ChoHen = 40;
    f.gEt_TanHen = 20;
    // One stack of three dwellings on floors 1F-3F.
    Stacks(3, {0}, 3, QStringLiteral("3LDK"));
    double s = 0;
    bool ep = false;
    const double l = DwellingGeometry(f, QStringLiteral("3LDK"), s, ep);
    ASSERT_GT(l, 0);
    StringGrid& spec = f.tmsC551;
    Choice(spec, 1, 1);
    Choice(spec, 2, 3); // 戸別式: one entrance station
    Choice(spec, 4, 0);
    Choice(spec, 5, 1);
    Choice(spec, 6, 4); // window sensors (6) on the ground floor and the top floor
    Choice(spec, 7, 0);
    Choice(spec, 8, 0);
    Choice(spec, 9, 0);
    Zero(561);
    ASSERT_TRUE(CalcIntercomDwelling(f));
    EXPECT_EQ(Qty(561, 38623), 3);
    EXPECT_EQ(Qty(561, 38631), 3);
    EXPECT_EQ(Qty(561, 38657), 3 + 1); // a door sensor each, and the common one
    EXPECT_EQ(Qty(561, 38656), 2 * 6);
    EXPECT_EQ(Qty(561, 38581), 1);
    // AE 0.9-2C: door sensors Ceil(0.65 L) + 2 each; six window sensors 7.5 + 3 = 10.5 → 11 m
    // on two of the three dwellings.
    EXPECT_EQ(Qty(561, 33541), 3 * (Ceil(0.65L * l) + 2) + 2 * 11);
    // The stack's riser: Ceil(1.1 × 9) = 10 m and the trunk Ceil(1.1 × Ceil(0.65 × 60)) = 43 m,
    // over Ceil(0.65 L + 0.45 S + 2) per dwelling.
    EXPECT_EQ(Qty(561, 33823), 3 * Ceil(0.65L * l + 0.45L * s + 2) + 10 + 43);

    // Eight window sensors: 10 + 3 × 2 = 16 m each, on every dwelling (choice 11).
    Choice(spec, 6, 11);
    Zero(561);
    ASSERT_TRUE(CalcIntercomDwelling(f));
    EXPECT_EQ(Qty(561, 38656), 3 * 8);
    EXPECT_EQ(Qty(561, 33541), 3 * (Ceil(0.65L * l) + 2) + 3 * 16);

    Choice(spec, 1, 0);
    Zero(561);
    EXPECT_FALSE(CalcIntercomDwelling(f));
    EXPECT_EQ(Qty(561, 38623), 0);
}

TEST_F(Intercom561, OfficeStationsAndToiletCall) {
    Commit(1);
    TFm1& f = fm1();
    StringGrid& spec = f.tmsC551;
    struct Case {
        int masters, controller, large;
    };
    for (const Case c : {Case{74, 38706, 0}, Case{75, 38716, 1}, Case{130, 38717, 1}}) {
        Zero(561);
        Choice(spec, 1, 2);
        Number(spec, 2, QStringLiteral("1"));
        Number(spec, 3, QString::number(c.masters));
        Choice(spec, 5, 0);
        ASSERT_TRUE(CalcIntercomOffice(f));
        EXPECT_EQ(Qty(561, c.controller), 1) << c.masters;
        EXPECT_EQ(Qty(561, c.large ? 38713 : 38703), c.masters);
    }
    // 45 call buttons: three one-line displays.
    Zero(561);
    Choice(spec, 5, 1);
    Number(spec, 6, QStringLiteral("45"));
    ASSERT_TRUE(CalcIntercomOffice(f));
    EXPECT_EQ(Qty(561, 39661), 3);
    EXPECT_EQ(Qty(561, 39667), 45);
    Choice(spec, 1, 0);
    Zero(561);
    EXPECT_FALSE(CalcIntercomOffice(f));
}

TEST_F(Intercom561, SummaryRowsOfTheSamples) {
    Commit(0);
    TFm1& f = fm1();
    Choice(f.tmsC551, 1, 1);
    Choice(f.tmsC551, 2, 0);
    Choice(f.tmsC551, 4, 1);
    Choice(f.tmsC551, 7, 5);
    MakeUchi561(f);
    EXPECT_TRUE(
        f.MOGrid50.Cells(8, 13).startsWith(QStringLiteral("集合式(玄関機×1)/住戸親機:2通話/2映像/録画")));
    EXPECT_TRUE(f.MOGrid50.Cells(9, 13).startsWith(QStringLiteral("ｾﾝｻ:火災/ｶﾞｽ/漏水/")));
    EXPECT_EQ(f.MOGrid50.Cells(7, 13), QString::number(SumOfShownAmounts(f.FrameMu510.tmsCGridMu)));
    EXPECT_NE(f.MOGrid50.Cells(7, 13), QStringLiteral("0"));
}

} // namespace
