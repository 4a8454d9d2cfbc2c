// The sprinkler pump: its head from the building's run and height with the derivation text, the
// per-floor heads and alarm valves, and the pump it registers.
#include "SanitarySampleFixture.h"

#include "app/TFm1.h"
#include "building/BuildingModel.h"
#include "datamodule/TDM1.h"
#include "platform/Errors.h"
#include "trades/sanitary/FireProtectionCalcs.h"

#include <gtest/gtest.h>

namespace {

class SprinklerPump : public SanitarySampleFixture {
protected:
    void Choose(int row, int index) { dm1().SetCellCode(fm1().tmsC372, row, index, 2); }
    // Sprinklers on with one riser system, the pump place and the main of index mainIndex; the
    // load lists laid out so that the registration can write into them.
    void SetUp(int kind, int place, int mainIndex) {
        CommitSample(kind);
        Configure(place, mainIndex);
    }
    void Configure(int place, int mainIndex) {
        fm1().MOGrid54.SetRowCount(17);
        fm1().MOGridGE.SetRowCount(9);
        Choose(1, 1);
        Choose(2, 0);
        Choose(3, place);
        Choose(6, mainIndex);
    }
    QStringList Bou(int row) {
        return {fm1().MOGridBou.Cells(3, row), fm1().MOGridBou.Cells(4, row), fm1().MOGridBou.Cells(5, row)};
    }
};

TEST_F(SprinklerPump, ApartmentHeadOnTheLowestFloorAndOnTheRoof) {
    // The apartment sample: L 36 + W 15 = 51 m, nine storeys of 2.9 m, no basement, at most 5
    // dwellings a floor, 240 L/min. One riser: R = Ceil(100 / 500) = 1, so g 0.05 and f 0.6.
    // Main index 1 (the row's list shows "100A"; an apartment's index 1 is the 65A main),
    // e = 0.027000; e40 = 0.293486; resin 16A 1.920930.
    //   main (lowest) = Ceil(51 × e × 0.66 × 1.5 = 1.363) + Ceil(51 × e × 0.05 × 1.5 = 0.103)
    //                 + Ceil(27 × e × 0.05 × 1.5 = 0.055) = 2 + 1 + 1 = 4, H = Ceil(26.1) = 27
    //   branch = Ceil(e40 × 6 = 1.761) = 2; dwelling = Ceil((51 × 0.6 × 1.5 + 10) × e40 = 16.41) = 17
    //   resin = Ceil(1.920930 × 12.5 = 24.01) = 25; P = 4 + 2 + 17 + 25 = 48
    //   head = Nearest((10 + 27 + 48 + 5 + 4) × 1.1 = 103.4) = 103
    // The apartment pumps at 240 L/min: 90-103 m on the lowest floor 18012, 53-73 m on the roof
    // 18001.
    // On the roof H = 0 and the main loses its height term: P = 47, Nearest(66 × 1.1 = 72.6) = 73.
    struct Case {
        int place, head;
        const char16_t* note;
        const char* pump;
    };
    const Case cases[] = {
        {0, 103,
         u" 揚程 103m≒( 実揚程:27m＋管損:48m(主管損100A[4m]､分岐管損40A[2m]､住戸管損40A[17m]､"
         u"樹脂管損16A[25m])＋ｱﾗｰﾑ損:5m＋ﾍｯﾄﾞ圧:10m＋加算損:4m )×1.1(余裕率)",
         "18012"},
        {1, 73,
         u" 揚程 73m≒( 実揚程:0m＋管損:47m(主管損100A[3m]､分岐管損40A[2m]､住戸管損40A[17m]､"
         u"樹脂管損16A[25m])＋ｱﾗｰﾑ損:5m＋ﾍｯﾄﾞ圧:10m＋加算損:4m )×1.1(余裕率)",
         "18001"},
    };
    CommitSample(0);
    for (const Case& c : cases) {
        Configure(c.place, 1);
        CalcSprinklerPump(fm1(), 1);
        StringGrid& g = fm1().tmsC372;
        EXPECT_EQ(g.Cells(1, 4), QString::number(c.head)) << c.place;
        for (int row = 4; row <= 7; ++row)
            EXPECT_EQ(g.Cells(3, row), QString::fromUtf16(c.note)) << c.place << " row " << row;
        // Nine storeys: no floor from the eleventh up, no heads, kitchen heads or alarm valves.
        for (int row = 1; row <= fm1().MOGridBou.RowCount() - 2; ++row)
            EXPECT_EQ(Bou(row), (QStringList{"", "", ""})) << row;
        EXPECT_EQ(g.Cells(2, 7), QString::fromLatin1(c.pump)) << c.place;
        EXPECT_EQ(fm1().gSPomp, QString::fromLatin1(c.pump).toInt()) << c.place;
    }
}

TEST_F(SprinklerPump, TwelveStoreyApartmentCountsTheDwellingHeadsFromTheEleventhStorey) {
    // The apartment sample with 12 storeys in the outline: L 21 + W 15 = 36 m, four 3LDK on each
    // floor with 10 heads and 2 kitchen heads each, storeys 2.9 m then 3 m (Ha = Ceil(35.9) = 36).
    // Rows 11 and 12: 40 heads, 8 kitchen heads, 4 alarm valves; the floors below stay blank.
    // At most 4 dwellings a floor, one riser: R = Ceil(100 / 400) = 25, g 0.05, f 0.6.
    //   main = Ceil(36 × 0.027 × 0.99 = 0.96) + Ceil(36 × 0.027 × 0.075 = 0.07)
    //        + Ceil(36 × 0.027 × 0.075) = 3; branch 2; dwelling Ceil(42.4 × 0.293486 = 12.44) = 13;
    //   resin 25; P = 43; head = Nearest((10 + 36 + 43 + 5 + 4) × 1.1 = 107.8) = 108, 104-120 m on
    //   the lowest floor at 240 L/min: 18026.
    SetSampleBuken(fm1(), 0);
    fm1().tmsCGrid0.UserEditCell(1, 7, QStringLiteral("12"));
    fm1().shBtn2.Click();
    fm1().shBtn3.Click();
    Configure(0, 1);
    CalcSprinklerPump(fm1(), 1);
    for (int row = 1; row <= 10; ++row)
        EXPECT_EQ(Bou(row), (QStringList{"", "", ""})) << row;
    EXPECT_EQ(Bou(11), (QStringList{"40", "8", "4"}));
    EXPECT_EQ(Bou(12), (QStringList{"40", "8", "4"}));
    EXPECT_EQ(Bou(fm1().MOGridBou.RowCount() - 1), (QStringList{"80", "16", "8"}));
    EXPECT_EQ(fm1().tmsC372.Cells(1, 4), QStringLiteral("108"));
    EXPECT_EQ(fm1().tmsC372.Cells(2, 7), QStringLiteral("18026"));
    EXPECT_EQ(fm1().gSPomp, 18026);
}

TEST_F(SprinklerPump, OfficeFloorsAbove33MetresCarryHeadsAndSizeTheBranches) {
    // The office sample: L 27, W 16, seven storeys 4.5 + 6 × 4 m (H = Ceil(28.5) = 29), 443 m² and a
    // 90 m perimeter on floors 2-7, hydrant boxes on every floor. Floor 5 is taken to stand at 36 m: floors 6
    // and 7 qualify.
    //   heads Ceil(443 × 0.117 = 51.83) = 52, valves Ceil(443 × 1.18 / 3000 = 0.17) = 1
    //   auxiliary outlets only where no hydrant box: floor 7 taken without one, Round(90^1.4065 × 0.002) = 1
    //   branches at Q 240: 3 × 0.283577 + 2 × 1.022294 + 3 × 0.618127 + Ceil(4.5) 5 × 0.436616
    //     + Ceil(10.8) 11 × 0.027000 + 5 × 0.011644 + Ceil(70.2) 71 × 0.003187 = 7.514, Bmax = 7.514
    //   branch = Ceil(1.6 × 7.514 = 12.02) = 13
    //   lowest-floor pump, 100A main: Lm = Ceil(22.95) 23 + Ceil(4.8) 5 + 29 = 57,
    //     main = Ceil(57 × 0.003187 × 1.6 = 0.29) = 1; P = 14
    //   head = Nearest((10 + 29 + 14 + 5 + 6) × 1.1 = 70.4) = 70
    SetUp(1, 0, 1);
    fm1().MOGridBou.SetCells(10, 5, QStringLiteral("36"));
    fm1().MOGridBou.SetCells(1, 7, QString());
    CalcSprinklerPump(fm1(), 1);
    StringGrid& g = fm1().tmsC372;
    EXPECT_EQ(g.Cells(1, 4), QStringLiteral("70"));
    const QString note = QStringLiteral(" 揚程 70m≒( 実揚程:29m＋管損:14m( 主管損100A[1m]､分岐管損[13m]) "
                                        "＋ｱﾗｰﾑ損:5m＋ﾍｯﾄﾞ圧:10m＋加算損:6m )×1.1(余裕率)");
    for (int row = 4; row <= 7; ++row)
        EXPECT_EQ(g.Cells(3, row), note) << row;
    for (int row = 1; row <= 5; ++row)
        EXPECT_EQ(Bou(row), (QStringList{"", "", ""})) << row;
    EXPECT_EQ(Bou(6), (QStringList{"52", "", "1"}));
    EXPECT_EQ(Bou(7), (QStringList{"52", "1", "1"}));
    const int total = fm1().MOGridBou.RowCount() - 1;
    EXPECT_EQ(Bou(total), (QStringList{"104", "1", "2"}));
    // 240 L/min at 70 m on the lowest floor: 18516..18518 end below it (18517 at 50.07 m), 18519
    // (150..300 L/min) reaches 127.25 - 0.218 × 240 = 74.93 m.
    EXPECT_EQ(g.Cells(1, 7), QStringLiteral("50φ×7.5kw ｽﾃﾝﾚｽ製 防振架台共×240L/min×70m"));
    EXPECT_EQ(g.Cells(2, 7), QStringLiteral("18519"));
    EXPECT_EQ(fm1().gSPomp, 18519);
}

TEST_F(SprinklerPump, OfficeWithoutAQualifyingFloorSizesTheMainAlone) {
    // No floor from the eleventh up and none above 33 m: no branches (Bmax 0) and no riser.
    // Roof pump, 100A: Lm = Ceil(27 × 0.75 = 20.25) 21 + 5 = 26, main = Ceil(26 × 0.003187 × 1.6
    // = 0.13) = 1; head = Nearest((10 + 0 + 1 + 5 + 6) × 1.1 = 24.2) = 24.
    SetUp(1, 1, 1);
    CalcSprinklerPump(fm1(), 1);
    StringGrid& g = fm1().tmsC372;
    EXPECT_EQ(g.Cells(1, 4), QStringLiteral("24"));
    EXPECT_EQ(g.Cells(3, 4), QStringLiteral(" 揚程 24m≒( 実揚程:0m＋管損:1m( 主管損100A[1m]､分岐管損[0m]) "
                                            "＋ｱﾗｰﾑ損:5m＋ﾍｯﾄﾞ圧:10m＋加算損:6m )×1.1(余裕率)"));
    for (int row = 1; row <= fm1().MOGridBou.RowCount() - 2; ++row)
        EXPECT_EQ(Bou(row), (QStringList{"", "", ""})) << row;
}

TEST_F(SprinklerPump, OffChangesNothingAndBadInputHasADefinedResult) {
    SetUp(0, 0, 1);
    Choose(1, 0);
    const int pump = fm1().gSPomp;
    CalcSprinklerPump(fm1(), 1);
    EXPECT_EQ(fm1().tmsC372.Cells(1, 4), QStringLiteral("0"));
    EXPECT_EQ(fm1().tmsC372.Cells(3, 4), QString());
    EXPECT_EQ(fm1().gSPomp, pump);

    // A riser index of -1 still counts one system: the same head as one riser.
    Choose(1, 1);
    fm1().tmsC372.SetCells(2, 2, QStringLiteral("-1"));
    CalcSprinklerPump(fm1(), 1);
    EXPECT_EQ(fm1().tmsC372.Cells(1, 4), QStringLiteral("103"));

    // A storey height no building has: a range error, never a wrapped head.
    fm1().MOGrid1.SetCells(2, 1, QStringLiteral("3000000000"));
    EXPECT_THROW(CalcSprinklerPump(fm1(), 1), RangeError);
}

} // namespace
