// The sanitary and air-conditioning defaults that follow the committed areas, on the sample
// properties and on the cases where a rule turns.
#include "building/SanitaryHvacDefaults.h"

#include "building/SpecRowCaptions.h"
#include "building/TradeGridLayoutFixture.h"

#include <functional>
#include <tuple>
#include <vector>

namespace {

class SanitaryHvacDefaultsTest : public TradeGridLayoutFixture {
protected:
    // The sample property of the use, its outline and areas committed and the defaults run as the
    // area commit runs them.
    // adjust changes the sample's outline before it is committed.
    void CommitSample(int kind, const std::function<void()>& adjust = {}) {
        SetSampleBuken(fm1(), kind);
        if (adjust) adjust();
        fm1().kFlgSt = true;
        fm1().Tab1_BukenExit();
        StoreFloorTableItems(fm1());
        FinishFloorTable(fm1());
        TFm1& f = fm1();
        for (StringGrid* g : {&f.tmsC345, &f.tmsC346, &f.tmsC351, &f.tmsC352, &f.tmsC361, &f.tmsC362})
            SetSpecRowCaptions(f, *g);
        RunDefaults();
    }
    void RunDefaults() {
        TFm1& f = fm1();
        SetJuukoKiguDefaults(f);
        SetKyusuiHaisuiDefaults(f);
        SetHeaterPlaceDefaults(f);
        SetJuukoKuchoDefaults(f);
    }
    // The equipment name of a material code as the masters give it.
    QString Name(int code) {
        QString text;
        dm1().LookupZaiPmei(code, true, text);
        return text;
    }
    // Name and count of an equipment pair.
    std::vector<QString> Pair(const StringGrid& g, int col, int row) {
        return {g.Cells(col, row), g.Cells(col + 1, row)};
    }
    std::vector<QString> Pair(int code, const char* count) { return {Name(code), QString::fromUtf8(count)}; }
    // Shown text and item index of a choice row.
    static std::vector<QString> Choice(const StringGrid& g, int row) {
        return {g.Cells(1, row), g.Cells(2, row)};
    }
    static std::vector<QString> Choice(const char* text, int index) {
        return {QString::fromUtf8(text), QString::number(index)};
    }
    static QStringList Row(const StringGrid& g, int row, int fromCol, int toCol) {
        QStringList cells;
        for (int c = fromCol; c <= toCol; ++c)
            cells << g.Cells(c, row);
        return cells;
    }
    static QStringList Texts(std::initializer_list<const char*> texts) {
        QStringList list;
        for (const char* t : texts)
            list << QString::fromUtf8(t);
        return list;
    }
};

} // namespace

TEST_F(SanitaryHvacDefaultsTest, ApartmentSample) {
    // 9 floors of 2.9 m, none below; 43 3LDK dwellings (at most 5 on a floor) and a management room
    // of 10 m2; Tokyo; site 1000 m2, 36 m × 15 m; no mechanical car park.
    CommitSample(0);
    TFm1& f = fm1();

    // Heights above ground: Ceil(2.9) = 3 on the first floor with the unit, Ceil(8.7) = 9 on the third.
    EXPECT_EQ(Row(f.MOGridBou, 1, 0, 0), Texts({"1 F /3m"}));
    EXPECT_EQ(Row(f.MOGridBou, 3, 0, 0), Texts({"3 F /9"}));
    EXPECT_EQ(f.MOGridBou.Cells(10, 3), QStringLiteral("9"));

    // Fixtures per dwelling type.
    EXPECT_EQ(f.MOGrid31.RowCount(), 23);
    EXPECT_EQ(f.MOGrid31.ColCount(), 26);
    EXPECT_TRUE(f.MOGrid31.Cells(2, 1).startsWith(QStringLiteral("20013 ")));
    EXPECT_EQ(Pair(f.MOGrid31, 2, 1), Pair(20013, "1"));
    EXPECT_EQ(Pair(f.MOGrid31, 12, 1), Pair(20012, "1"));
    EXPECT_EQ(Pair(f.MOGrid31, 20, 1), Pair(20011, "1"));
    EXPECT_EQ(Pair(f.MOGrid31, 22, 1), Pair(20010, ""));
    EXPECT_EQ(Pair(f.MOGrid31, 4, 12), Pair(20122, "1")); // slop sinks: large in 4LDK, small in 3LDK
    EXPECT_EQ(Pair(f.MOGrid31, 6, 12), Pair(20121, "1"));
    EXPECT_EQ(Pair(f.MOGrid31, 24, 16), Pair(20285, "2")); // hose taps of the warm region
    for (int row = 1; row <= 15; ++row)
        EXPECT_EQ(Pair(f.MOGrid31, 24, row), (std::vector<QString>{"", ""})) << row;

    // Water use: 43 × 3.5 = 150.5 persons → 151 and Ceil(250 × 150.5 / 1000) = 38 m3; the management room.
    EXPECT_EQ(f.MOGrid34.RowCount(), 4);
    EXPECT_EQ(Row(f.MOGrid34, 1, 0, 3), Texts({"3LDK", "151", "250", "38"}));
    EXPECT_EQ(Row(f.MOGrid34, 2, 0, 3), Texts({"管理室", "1", "250", "1"}));
    // Service pipe Round(√1000) = 32 m, sized by the booster's peak flow in the pump grid, none
    // before the water-supply calculation; 5 water-supply systems; no freeze protection in Tokyo.
    EXPECT_EQ(f.tmsC345.Cells(1, 3), QStringLiteral("32"));
    EXPECT_EQ(Choice(f.tmsC345, 4), Choice("15A ", 0));
    EXPECT_EQ(Choice(f.tmsC345, 7), Choice("5 [系統]", 4));
    EXPECT_EQ(Choice(f.tmsC345, 15), Choice("無し", 0));
    // Pumps: G = Ceil(540 / 1000) = 1 rainwater (site ≥ 500 m2) and 1 waste-water set, no sewage.
    EXPECT_EQ(Choice(f.tmsC351, 9), Choice("1 [組]", 1));
    EXPECT_EQ(Choice(f.tmsC351, 10), Choice("1 [組]", 1));
    EXPECT_EQ(Choice(f.tmsC351, 11), Choice(" なし", 0));
    // Outdoor drainage: Y = Ceil(√540 × 2.5) = 59, 15 m for the existing public pit, P = 102;
    // pits Ceil(14 stacks' index 13 × 1.15) = 15, rain pits Ceil(161 / 12) = 14.
    EXPECT_EQ(Row(f.tmsC352, 4, 1, 1), Texts({"74"}));
    EXPECT_EQ(Row(f.tmsC352, 5, 1, 1), Texts({"15"}));
    EXPECT_EQ(Row(f.tmsC352, 6, 1, 1), Texts({"161"}));
    EXPECT_EQ(Row(f.tmsC352, 7, 1, 1), Texts({"14"}));
    // Water heaters; the management room has none. Gas risers follow the water systems.
    EXPECT_EQ(f.MOGrid36.RowCount(), 4);
    EXPECT_EQ(Row(f.MOGrid36, 1, 0, 3),
              (QStringList{"3LDK", "43", Name(19317), QStringLiteral("屋外(ﾊﾞﾙｺﾆｰ等)")}));
    EXPECT_EQ(Row(f.MOGrid36, 2, 0, 3), Texts({"管理室", "", "", ""}));
    EXPECT_EQ(Choice(f.tmsC362, 7), Choice("5 [系統]", 4));
    EXPECT_EQ(f.Label147.Caption(), QStringLiteral("給湯設備･ ガス配管設備"));

    // Air conditioning: the management room Ceil(10 × 0.7) = 7 m2, 1540 W, a small wall unit; no
    // meeting rooms.
    EXPECT_EQ(Pair(f.MOGrid41, 14, 1), Pair(24281, "1"));
    EXPECT_EQ(Pair(f.MOGrid41, 16, 1), Pair(10989, "0"));
    EXPECT_EQ(Pair(f.MOGrid41, 2, 4), Pair(25121, "1"));
    EXPECT_EQ(Pair(f.MOGrid41, 12, 8), (std::vector<QString>{"なし", ""}));
    EXPECT_EQ(Pair(f.MOGrid41, 14, 7), Pair(25076, "1"));
    EXPECT_EQ(Pair(f.MOGrid41, 20, 11), Pair(25522, "1"));
    // Entrance hall of 106 m2: Ceil(74.2) = 75 m2, 16500 W; 106 × 2.5 × 3 = 795 m3/h.
    EXPECT_EQ(Pair(f.MOGrid41b, 2, 1), Pair(24363, "1"));
    EXPECT_EQ(Pair(f.MOGrid41b, 2, 4), Pair(25423, "2"));
    EXPECT_EQ(Pair(f.MOGrid41b, 2, 5), Pair(10980, ""));
    // The designed pairs of the common parts reach the last column pair.
    ASSERT_EQ(f.MOGrid41b.ColCount(), 14);
    EXPECT_EQ(Pair(f.MOGrid41b, 12, 5), Pair(10980, ""));
}

TEST_F(SanitaryHvacDefaultsTest, OfficeSample) {
    // 7 floors (4.5 m, then 4.0 m) of about 443 m2, two toilet groups and a kitchenette each, the
    // accessible toilet on the first; site 700 m2, 27 m × 16 m.
    CommitSample(1);
    TFm1& f = fm1();
    EXPECT_EQ(Row(f.MOGridBou, 2, 0, 0), Texts({"2 F /9"}));

    EXPECT_EQ(f.MOGrid33.RowCount(), 8);
    TMyRecord rec;
    for (const int row : {1, 2}) {
        dm1().CalcKaiToiletFixtures(row, rec, 50);
        EXPECT_EQ(Row(f.MOGrid33, row, 0, 10),
                  (QStringList{f.MOGrid1.Cells(0, row), Name(20351), QString::number(rec.I1),
                               QString::number(rec.I2), Name(20361), QString::number(rec.I3), Name(20372),
                               QString::number(rec.I4), QString::number(rec.I5), Name(20381),
                               QString::number(rec.I6)}));
    }
    EXPECT_EQ(Pair(f.MOGrid33, 11, 1), Pair(20391, "1"));
    EXPECT_EQ(Pair(f.MOGrid33, 13, 1), Pair(20285, "2"));
    EXPECT_EQ(Row(f.MOGrid33, 2, 11, 14), Texts({"", "", "", ""}));

    // 59 persons on the first floor: Ceil(59 × 80 / 1000) = 5 m3; 67 above.
    EXPECT_EQ(Row(f.MOGrid34, 1, 0, 3), Texts({"1 F", "59", "80", "5"}));
    EXPECT_EQ(Row(f.MOGrid34, 2, 0, 3), Texts({"2 F", "67", "80", "6"}));
    // One water system (Round(443 / 2500) = 0, raised to 1); two toilet stacks.
    EXPECT_EQ(f.gKyusuiKeito, 1);
    EXPECT_EQ(Choice(f.tmsC345, 7), Choice("1 [系統]", 0));
    EXPECT_EQ(f.tmsC345.Cells(1, 3), QStringLiteral("26"));
    for (const int row : {2, 3, 4})
        EXPECT_EQ(Choice(f.tmsC351, row), Choice("2 [系統]", 1)) << row;
    // Main drain Ceil(27 + 8) = 35 m; pits 2 × 2 + 1 waste-water pump set; rain pipe 27 + 16 (short
    // side below 36 m); rain pits Ceil(432 / 100) + 1 rainwater pump set.
    EXPECT_EQ(Row(f.tmsC352, 4, 1, 1), Texts({"35"}));
    EXPECT_EQ(Row(f.tmsC352, 5, 1, 1), Texts({"5"}));
    EXPECT_EQ(Row(f.tmsC352, 6, 1, 1), Texts({"43"}));
    EXPECT_EQ(Row(f.tmsC352, 7, 1, 1), Texts({"6"}));

    // Kitchenettes of floors up to 700 m2 get the small heater.
    EXPECT_EQ(Row(f.MOGrid36, 3, 0, 3), (QStringList{"3 F", "1", Name(19162), QStringLiteral("湯沸室")}));
    // Offices have no gas.
    EXPECT_EQ(f.TabPip_yu_gas.Caption(), QStringLiteral("／給湯"));
    EXPECT_EQ(f.Label147.Caption(), QStringLiteral("給湯設備"));
    EXPECT_FALSE(f.tmsC362.Visible());
    EXPECT_FALSE(f.FrameMu305.RadioGroupMu.ButtonEnabled(2));
    EXPECT_FALSE(f.FrameMu306.RadioGroupMu.ButtonEnabled(1));
}

TEST_F(SanitaryHvacDefaultsTest, ElderlyCareSample) {
    // 3 floors of 3.1 m: 1560 m2 without beds, then 1820 m2 with 23 single and 12 four-bed rooms
    // (71 beds); site 3800 m2, 75 m × 26 m (P = 202).
    CommitSample(2);
    TFm1& f = fm1();
    EXPECT_EQ(Row(f.MOGridBou, 3, 0, 0), Texts({"3 F /10"}));

    // First floor: B = 156, C = 39, D = 117; u 1, t 4, o 2, basins Ceil(156^0.73 × 0.1438) = 6;
    // fewer than 5 beds: accessible Ceil(5 × 0.25) = 2, sluices and bath taps Ceil(1.56) = 2;
    // SK Ceil(5 × 0.165) = 1; hose taps Ceil(202 / 40) + 1 = 7.
    EXPECT_EQ(Row(f.MOGrid33, 1, 0, 0), Texts({"1 F"}));
    const int codes[] = {8914, 8514, 8713, 8813, 7205, 8022, 8011, 7512, 8113};
    const char* floor1[] = {"2", "5", "2", "6", "0", "2", "1", "2", "7"};
    // Second floor: B = 182, C = 46, D = 137; u 1, t 5, o 2, basins 7; accessible Ceil(23 / 4) = 6,
    // sluices Ceil(71 × 0.05) = 4, SK 1, bath taps Round(8.52) = 9; no hose taps.
    const char* floor2[] = {"6", "6", "2", "7", "71", "4", "1", "9", ""};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(Pair(f.MOGrid33, 1 + 2 * i, 1), Pair(codes[i], floor1[i])) << i;
        if (i < 8) {
            EXPECT_EQ(Pair(f.MOGrid33, 1 + 2 * i, 2), Pair(codes[i], floor2[i])) << i;
        }
    }
    EXPECT_EQ(Row(f.MOGrid33, 2, 17, 18), Texts({"", ""}));

    // Staff only on the first floor: Ceil(45 × 160 / 1000) = 8 m3, Round(8000 / 45) = 178 L.
    EXPECT_EQ(Row(f.MOGrid34, 1, 0, 4), Texts({"1 F", "0", "45", "178", "8"}));
    EXPECT_EQ(Row(f.MOGrid34, 2, 0, 4), Texts({"2 F", "23", "28", "216", "11"}));
    // Round(1820 / 580) = 3 water systems, and as many drainage stacks.
    EXPECT_EQ(Choice(f.tmsC345, 7), Choice("3 [系統]", 2));
    EXPECT_EQ(Choice(f.tmsC351, 2), Choice("3 [系統]", 2));
    EXPECT_EQ(Choice(f.tmsC351, 9), Choice("2 [組]", 2)); // Ceil(1950 / 1000)
    // Z = 15 + Ceil(√1950 × 2.5) = 126; pits Ceil(2 × 1.15) = 3; 202 + 126; Ceil(202 / 12) +
    // Round(10.5) = 17 + 10.
    EXPECT_EQ(Row(f.tmsC352, 4, 1, 1), Texts({"126"}));
    EXPECT_EQ(Row(f.tmsC352, 5, 1, 1), Texts({"3"}));
    EXPECT_EQ(Row(f.tmsC352, 6, 1, 1), Texts({"328"}));
    EXPECT_EQ(Row(f.tmsC352, 7, 1, 1), Texts({"27"}));
    // Central hot water Ceil(5200 × 4 / 100) × 100 L a day, a fifth of it at 70 % in the tank
    // (⌈59.4⌉ × 100 L) and heated by 55 K in 7 hours (⌈19.003⌉ × 10 kW).
    EXPECT_EQ(Row(f.tmsC361, 2, 1, 1), Texts({"20800"}));
    EXPECT_EQ(Row(f.tmsC361, 3, 1, 1), Texts({"6000"}));
    EXPECT_EQ(Row(f.tmsC361, 4, 1, 1), Texts({"200"}));
    EXPECT_TRUE(f.tmsC362.Visible());
}

TEST_F(SanitaryHvacDefaultsTest, ElderlyCareBasementShowsZeroCounts) {
    CommitSample(2, [this] { // one basement floor
        fm1().tmsCGrid0.SetCells(1, 8, QStringLiteral("1"));
        fm1().tmsCGrid0Exit();
    });
    const StringGrid& g = fm1().MOGrid33;
    EXPECT_EQ(Row(g, 1, 1, 16), (QStringList{"", "0", Name(8514), "0", Name(8713), "0", Name(8813), "0", "",
                                             "0", "", "0", Name(8011), "0", "", "0"}));
    EXPECT_EQ(g.Cells(18, 2), QStringLiteral("7")); // the hose taps go to the ground floor
}

TEST_F(SanitaryHvacDefaultsTest, WaterUseFollowsPersonsPerDwellingAndSkipsMeetingRooms) {
    CommitSample(0);
    TFm1& f = fm1();
    for (int i = 0; i < 11; ++i)
        f.DList.GetItem(i).Qty = 0;
    f.DList.GetItem(2).Qty = 10; // 3LDK
    f.DList.GetItem(7).Qty = 2;  // 集会･他
    for (const auto& [base, persons, volume] : {std::tuple{3.5, "35", "9"}, std::tuple{4.0, "40", "10"}}) {
        f.DwellingPersonsBase = base;
        RunDefaults();
        EXPECT_EQ(f.MOGrid34.RowCount(), 3);
        EXPECT_EQ(Row(f.MOGrid34, 1, 0, 3), (QStringList{"3LDK", persons, "250", volume}));
    }
    EXPECT_EQ(f.MOGrid36.RowCount(), 4);
    EXPECT_EQ(Row(f.MOGrid36, 2, 0, 3), Texts({"集会･他", "", "", ""}));

    // No rooms at all: the lists keep their rows.
    for (int i = 0; i < 11; ++i)
        f.DList.GetItem(i).Qty = 0;
    RunDefaults();
    EXPECT_EQ(f.MOGrid34.RowCount(), 3);
    EXPECT_EQ(f.MOGrid34.Cells(0, 1), QStringLiteral("3LDK"));
}

TEST_F(SanitaryHvacDefaultsTest, WaterSystemsFromTheMostDwellingsOnAFloor) {
    CommitSample(0);
    const struct {
        int dwellings;
        bool message;
        int index;
    } cases[] = {{79, false, 78}, {80, true, 0}, {-3, true, 0}, {0, false, 0}};
    for (const auto& c : cases) {
        services().messages.Clear();
        fm1().SetDListQty(100, 502, c.dwellings, 0, 0, {});
        SetKyusuiHaisuiDefaults(fm1());
        EXPECT_EQ(fm1().tmsC345.Cells(2, 7), QString::number(c.index)) << c.dwellings;
        EXPECT_EQ(services().messages.Texts(),
                  c.message
                      ? QStringList{QStringLiteral("申し分けございません｡\r\n系統数がオーバーしました｡")}
                      : QStringList{})
            << c.dwellings;
    }
}

TEST_F(SanitaryHvacDefaultsTest, DrainagePumps) {
    CommitSample(0); // 36 m × 15 m: G = 1
    TFm1& f = fm1();
    const struct {
        int site, basements;
        const char* park;
        int spaces, method;
        int rain, misc, sewage;
        const char* tank;
        int moch;
    } cases[] = {
        {499, 0, "なし", 0, 0, 0, 1, 0, "使用しない ", 1},
        {500, 0, "なし", 0, 0, 1, 1, 0, "使用しない ", 1},
        {500, 0, "タワー型駐車場", 40, 0, 1, 1, 0, "使用しない ", 1},
        {500, 0, "多段式機械駐車", 40, 0, 1, 1 + 3, 0, "使用しない ", 0}, // Ceil(40 / 19)
        {500, 1, "なし", 0, 1, 1, 2, 1, "使用しない ", 0},
        {500, 1, "なし", 0, 2, 1, 2, 1, "FRP 複合板 ", 0},
    };
    for (const auto& c : cases) {
        f.gMoch = 1;
        f.gEt_SikiMen = c.site;
        f.gEt_Gkai = c.basements;
        f.gEt_PKsu = c.spaces;
        f.tmsCGrid0.SetCells(1, 15, QString::fromUtf8(c.park));
        dm1().SetCellCode(f.tmsC345, 1, c.method, 2);
        dm1().SetCellCode(f.tmsC346, 8, 0, 2);
        SetHaisuiPumpDefaults(f);
        EXPECT_EQ(f.tmsC351.Cells(2, 9), QString::number(c.rain)) << c.site << c.park;
        EXPECT_EQ(f.tmsC351.Cells(2, 10), QString::number(c.misc)) << c.site << c.park;
        EXPECT_EQ(f.tmsC351.Cells(2, 11), QString::number(c.sewage)) << c.site << c.park;
        EXPECT_EQ(f.tmsC346.Cells(1, 8), QString::fromUtf8(c.tank)) << c.method;
        EXPECT_EQ(f.gMoch, c.moch) << c.site << c.park;
    }
    // With a basement the power-load list names the water-supply method, here the last case's.
    EXPECT_EQ(f.MOGrid54.Cells(0, 1), QStringLiteral(" 給水Pﾕﾆｯﾄ(並列交互)"));
}

TEST_F(SanitaryHvacDefaultsTest, TwoFloorsOrFewerTakeWaterFromTheMain) {
    CommitSample(0);
    TFm1& f = fm1();
    dm1().SetCellCode(f.tmsC345, 1, 3, 2);
    dm1().SetCellCode(f.tmsC346, 8, 2, 2);
    f.gEt_Ukai = 2;
    SetKyusuiHaisuiDefaults(f);
    EXPECT_EQ(Choice(f.tmsC345, 1), Choice("水道直結式 ", 0));
    EXPECT_EQ(f.tmsC346.Cells(2, 8), QStringLiteral("0"));
    EXPECT_EQ(f.tmsC346.Cells(2, 6), QStringLiteral("0"));
    for (int row = 1; row <= 11; ++row)
        EXPECT_TRUE(f.tmsC346.CellReadOnly(1, row)) << row;
}

TEST_F(SanitaryHvacDefaultsTest, HighBuildingsGetTheHighRiseGasService) {
    CommitSample(0);
    TFm1& f = fm1();
    const int total = f.MOGrid1.RowCount() - 1;
    for (const auto& [height, index] : {std::pair{"59.9", "0"}, std::pair{"60", "2"}}) {
        dm1().SetCellCode(f.tmsC362, 1, 0, 2);
        f.MOGrid1.SetCells(f.ggKai, total, QString::fromUtf8(height));
        SetHeaterPlaceDefaults(f);
        EXPECT_EQ(f.tmsC362.Cells(2, 1), QString::fromUtf8(index)) << height;
    }
    EXPECT_EQ(f.tmsC362.Cells(1, 1), QStringLiteral("有り(高層建物対応)"));
}

TEST_F(SanitaryHvacDefaultsTest, OfficeFloorWithoutToiletGroupKeepsItsAccessibleToilet) {
    CommitSample(1);
    TFm1& f = fm1();
    f.MOGrid1.SetCells(f.ggWCn, 1, QString());
    SetJuukoKiguDefaults(f);
    EXPECT_EQ(Row(f.MOGrid33, 1, 1, 10), Texts({"", "", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(Pair(f.MOGrid33, 11, 1), Pair(20391, "1"));
}

TEST_F(SanitaryHvacDefaultsTest, OfficeKitchenetteHeaterBySizeOfFloor) {
    CommitSample(1);
    TFm1& f = fm1();
    f.MOGrid1.SetCells(1, 2, QStringLiteral("700"));
    f.MOGrid1.SetCells(1, 3, QStringLiteral("701"));
    f.MOGrid1.SetCells(f.ggPot, 4, QString());
    SetHeaterPlaceDefaults(f);
    EXPECT_EQ(f.MOGrid36.Cells(2, 2), Name(19162));
    EXPECT_EQ(f.MOGrid36.Cells(2, 3), Name(19163));
    EXPECT_EQ(Row(f.MOGrid36, 4, 0, 3), Texts({"4 F", "", "", ""}));
}

TEST_F(SanitaryHvacDefaultsTest, OtherUsesGetOnlyTheCommonDefaults) {
    CommitSample(0);
    TFm1& f = fm1();
    f.Panel_yoto.SetCaption(QStringLiteral("【店舗】"));
    f.MOGridBou.SetCells(0, 1, QString());
    f.tmsC362.SetVisible(false);
    f.MOGrid34.SetCells(1, 1, QStringLiteral("keep"));
    f.MOGrid36.SetCells(1, 1, QStringLiteral("keep"));
    f.MOGrid41.SetCells(14, 1, QStringLiteral("keep"));
    f.tmsC351.SetCells(2, 10, QStringLiteral("7"));
    f.gEt_Ukai = 2;
    RunDefaults();
    EXPECT_EQ(f.MOGridBou.Cells(0, 1), QStringLiteral("1 F /3m"));
    EXPECT_TRUE(f.tmsC362.Visible());
    EXPECT_EQ(f.tmsC345.Cells(2, 1), QStringLiteral("0"));
    for (const auto& [grid, col] :
         {std::pair{&f.MOGrid34, 1}, std::pair{&f.MOGrid36, 1}, std::pair{&f.MOGrid41, 14}})
        EXPECT_EQ(grid->Cells(col, 1), QStringLiteral("keep")) << qPrintable(grid->Name());
    EXPECT_EQ(f.tmsC351.Cells(2, 10), QStringLiteral("7"));
}

TEST_F(SanitaryHvacDefaultsTest, ColderRegionsProtectMetersAndHoseTapsFromFrost) {
    CommitSample(0);
    TFm1& f = fm1();
    for (const auto& [region, heater, hoseTap] :
         {std::tuple{0, "有り", 20285}, std::tuple{1, "有り", 20286}, std::tuple{2, "無し", 20285}}) {
        f.gKanrei = region;
        RunDefaults();
        EXPECT_EQ(f.tmsC345.Cells(1, 15), QString::fromUtf8(heater)) << region;
        EXPECT_EQ(Pair(f.MOGrid31, 24, 16), Pair(hoseTap, "2")) << region;
    }
    EXPECT_NE(Name(20286), Name(20285));
}
