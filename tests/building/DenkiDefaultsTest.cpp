// The electrical defaults after the area commit: lightning protection, rescue and aviation lights
// by the building's measures, and the grids each sample property gets.
#include "building/DenkiDefaults.h"

#include "building/DenkiTrunkColumns.h"
#include "building/SpecRowCaptions.h"
#include "building/TradeGridLayoutFixture.h"
#include "datamodule/TDM1.h"
#include "platform/Colors.h"

namespace {

class DenkiDefaultsTest : public TradeGridLayoutFixture {
protected:
    static QString U(const char* text) { return QString::fromUtf8(text); }

    // Lightning protection for the measures, on the re-captioned grid as the defaults find it.
    StringGrid& Lightning(const DenkiDims& d) {
        SetSpecRowCaptions(fm1(), fm1().tmsC565);
        SetLightningProtectionDefaults(fm1(), d);
        return fm1().tmsC565;
    }
    StringGrid& AviationLights(int H, int L) {
        DenkiDims d;
        d.H = H;
        d.L = L;
        SetRescueAviationLightDefaults(fm1(), d);
        return fm1().tmsC566;
    }

    // The sample property of the use with its outline and areas committed, then the defaults.
    void SampleDefaults(int kind) {
        CommitSampleOutline(kind);
        StoreFloorTableItems(fm1());
        SetDenkiDefaults(fm1());
    }
    // A pair of the common-area lighting grid: the fixture's code (the start of its name) and count.
    QString Pair(int row, int col) {
        const StringGrid& g = fm1().MOGrid53;
        return g.Cells(col, row).left(5) + QLatin1Char('/') + g.Cells(col + 1, row);
    }
    // The nine pairs of a storey.
    QStringList Pairs(int row) {
        QStringList pairs;
        for (int col = 1; col <= 17; col += 2)
            pairs << Pair(row, col);
        return pairs;
    }
    // A storey column of the trunk-line grid as the design fills it: grey, fixed and read-only.
    void ExpectTrunkColumn(int col, const char* header, int width) {
        const StringGrid& g = fm1().MOGrid55;
        const StringGrid::Column& c = g.ColumnAt(col);
        EXPECT_EQ(g.Header(col), U(header)) << col;
        EXPECT_EQ(c.width, width) << col;
        EXPECT_TRUE(c.fixed && c.readOnly) << col;
        EXPECT_EQ(c.editor, edNone) << col;
        EXPECT_EQ(c.color, ColorFromBgr(clBtnFace)) << col;
        EXPECT_EQ(c.floatFormat, QStringLiteral("%.0n")) << col;
    }
};

// The protection method, air terminals and masts by height; the ridge conductor is asked for from
// 45 m. Terminals: one per circle of 12.124 m covering the storey under the roof (600 m²: 3).
TEST_F(DenkiDefaultsTest, LightningProtectionByHeight) {
    struct Case {
        int H;
        const char* method;
        const char* terminalsA;
        const char* mastA;
        const char* terminalsB;
        const char* mastB;
        bool ridgeWritable;
    };
    const Case cases[] = {
        {19, "なし", "0", "  ", "0", "  ", false},
        {20, "突針による保護", "3", "自立型  7m  /鋼管(STK)", "0", "  ", false},
        {44, "突針による保護", "3", "自立型  7m  /鋼管(STK)", "0", "  ", false},
        {45, "突針と棟上げ導体 併用", "3", "自立型  7m  /鋼管(STK)", "0", "  ", true},
        {60, "突針と棟上げ導体 併用", "1", "超高層用 自立型 3m    ", "4", "障害灯用 自立型       ", true},
    };
    for (const Case& c : cases) {
        const StringGrid& g = Lightning({30, 12, 5, 0, c.H, 600});
        EXPECT_EQ(g.Cells(1, 1), U(c.method)) << c.H;
        EXPECT_EQ(g.Cells(1, 2), U(c.terminalsA)) << c.H;
        EXPECT_EQ(g.Cells(1, 3), U(c.mastA)) << c.H;
        EXPECT_EQ(g.Cells(1, 5), U(c.terminalsB)) << c.H;
        EXPECT_EQ(g.Cells(1, 6), U(c.mastB)) << c.H;
        EXPECT_EQ(g.CellReadOnly(1, 8), !c.ridgeWritable) << c.H;
    }
}

// Earth electrodes Ceil(Ceil((L + S) × 2.4) / 50), down conductors Ceil((1.6 S + H × electrodes)
// × 1.2), ridge conductor Ceil((Atop / S + S) × 3.6).
TEST_F(DenkiDefaultsTest, ConductorsAndEarthElectrodes) {
    struct Case {
        DenkiDims d;
        const char *ridge, *down, *electrodes;
    };
    const Case cases[] = {
        {{30, 12, 5, 0, 33, 600}, "224", "142", "3"},
        // (16 + 34) × 1.2 is 60 m exactly: the factor's binary form must not make it 61.
        {{10, 10, 5, 0, 34, 100}, "72", "60", "1"},
        // Without a short side there is no ridge run to work out.
        {{30, 0, 5, 0, 33, 600}, "0", "80", "2"},
    };
    for (const Case& c : cases) {
        const StringGrid& g = Lightning(c.d);
        EXPECT_EQ(g.Cells(1, 8), U(c.ridge)) << c.d.S;
        EXPECT_EQ(g.Cells(1, 9), U(c.down)) << c.d.S;
        EXPECT_EQ(g.Cells(1, 10), U(c.electrodes)) << c.d.S;
    }
}

TEST_F(DenkiDefaultsTest, ObstructionLightLevels) {
    struct Case {
        int H, L, c32, c100;
    };
    // Levels Ceil((H - 149) / 52.5) of 2 lights (4 from L = 45), taking turns from 32 cd.
    const Case cases[] = {
        {149, 50, 0, 0}, {200, 40, 2, 0}, {300, 50, 8, 4}, {500, 50, 16, 12}, {500, 44, 8, 6}};
    for (const Case& c : cases) {
        int c32 = -1, c100 = -1;
        EXPECT_TRUE(SplitObstructionLights(c.H, c.L, c32, c100));
        EXPECT_EQ(c32, c.c32) << c.H << " " << c.L;
        EXPECT_EQ(c100, c.c100) << c.H << " " << c.L;
    }
}

// Rescue lighting from 46 m, obstruction lights from 60 m with their counts; counts above 10 show
// as the counts they are.
TEST_F(DenkiDefaultsTest, RescueAndAviationLightsByHeight) {
    struct Case {
        int H, L;
        const char *rescue, *aviation, *medium, *low32, *low100;
        bool rescueWritable, aviationWritable;
    };
    const Case cases[] = {
        {45, 40, "なし ", "なし", "", "", "", false, false},
        {46, 40, "有り ", "なし", "", "", "", true, false},
        {60, 40, "有り ", "有り", " ", "1 台", "2 台", true, true},
        {60, 45, "有り ", "有り", " ", "1 台", "4 台", true, true},
        {200, 40, "有り ", "有り", "2 台", "3 台", " ", true, true},
        {300, 50, "有り ", "有り", "2 台", "9 台", "4 台", true, true},
        {500, 50, "有り ", "有り", "2 台", "17台", "12台", true, true},
        // Above 500 m the counts are the estimator's: none are proposed.
        {600, 50, "有り ", "有り", "", "", "", true, true},
    };
    for (const Case& c : cases) {
        const StringGrid& g = AviationLights(c.H, c.L);
        EXPECT_EQ(g.Cells(1, 1), U(c.rescue)) << c.H;
        EXPECT_EQ(g.Cells(1, 2), U("(埋込)境界灯 8台 +位置灯")) << c.H;
        EXPECT_EQ(g.Cells(1, 3), U("屋外自立型 ")) << c.H;
        EXPECT_EQ(g.CellReadOnly(1, 2), !c.rescueWritable) << c.H;
        EXPECT_EQ(g.Cells(1, 6), U(c.aviation)) << c.H;
        EXPECT_EQ(g.Cells(1, 7), U(c.medium)) << c.H;
        EXPECT_EQ(g.Cells(1, 8), U(c.low32)) << c.H;
        EXPECT_EQ(g.Cells(1, 9), U(c.low100)) << c.H;
        EXPECT_EQ(g.CellReadOnly(1, 9), !c.aviationWritable) << c.H;
    }
    // The stored count is the index the aviation-light work item books.
    AviationLights(500, 50);
    EXPECT_EQ(fm1().DM1->GetCellInt(fm1().tmsC566, 8, 2), 17);
}

// The apartment sample: 9 storeys, no basement, 36 × 15 m on a site of 1,000 m², eave 26 m (H 29).
TEST_F(DenkiDefaultsTest, ApartmentSample) {
    SampleDefaults(0);
    TFm1& f = fm1();
    // No generator work item: fire-approved receiving equipment.
    EXPECT_EQ(f.tmsC511.Cells(1, 14), U("認定品"));
    // H 29: terminals over the 7th storey (two below the top, 427 m²): Ceil(427 / 285.38) = 2;
    // ridge Ceil((427 / 15 + 15) × 3.6) = 157; electrodes Ceil(Ceil(51 × 2.4) / 50) = 3; down
    // conductors Ceil((24 + 29 × 3) × 1.2) = 134.
    const QStringList lightning{U("突針による保護"), U("2"), U("157"), U("134"), U("3")};
    EXPECT_EQ((QStringList{f.tmsC565.Cells(1, 1), f.tmsC565.Cells(1, 2), f.tmsC565.Cells(1, 8),
                           f.tmsC565.Cells(1, 9), f.tmsC565.Cells(1, 10)}),
              lightning);

    ASSERT_EQ(f.MOGrid53.RowCount(), 10);
    EXPECT_EQ(f.MOGrid53.Cells(0, 1), U("1 F"));
    EXPECT_EQ(f.MOGrid53.Cells(1, 1), U("36212 ELVﾎｰﾙ･廊下 ﾀﾞｳﾝﾗｲﾄ G2"));
    // Ground storey: hall 106 m² -> Ceil(106 / 7) = 16 and approach lights Ceil(√21.2 × 4 / 1.5) = 13;
    // room groups 3 × 97.3 m² and 1 × 10 m² give short sides Ceil(3 × 7.38 + 2.37) = 25 -> 4
    // corridor lights; 2 outer staircases -> 4; emergency lights Ceil((29 + 106 + 46) / 20) = 10;
    // outdoor area (1,000 - 540) × 0.7 = 322 -> 2 outdoor and 4 garden lights; brackets: the most
    // dwellings on one storey (5) + 3. No guide lights below the 11th storey.
    const QStringList ground{U("36212/16"), U("36223/4"), U("36261/4"), U("36256/13"), U("36502/10"),
                             U("/"),        U("36233/2"), U("36242/4"), U("36251/8")};
    // A typical storey: hall 12 m² -> 2; 5 × 72.2 m² -> short sides 32 -> 5; the rest empty.
    const QStringList typical{U("36212/2"), U("36223/5"), U("36261/4"), U("/"), U("/"),
                              U("/"),       U("/"),       U("/"),       U("/")};
    EXPECT_EQ(Pairs(1), ground);
    EXPECT_EQ(Pairs(9), typical);

    ASSERT_EQ(f.MOGrid55.ColCount(), 21);
    EXPECT_EQ(f.MOGrid55.Header(10), U("□    "));
    ExpectTrunkColumn(11, "1F", 28);
    ExpectTrunkColumn(19, "9F", 28);
    ExpectTrunkColumn(20, "", 45);

    // With the generator work item on, standard receiving equipment will do.
    StringGrid& summary = f.MOGrid50;
    summary.SetRowCount(std::max(summary.RowCount(), 3));
    summary.SetCells(0, 1, QStringLiteral("5237"));
    summary.SetCells(1, 1, QStringLiteral("Y"));
    SetDenkiDefaults(f);
    EXPECT_EQ(f.tmsC511.Cells(1, 14), U("標準型"));
}

// Twelve storeys without basements: guide lights on the 11th and 12th (2 each), and the entrance
// storey shows the top storey's count.
TEST_F(DenkiDefaultsTest, ApartmentGuideLightsAboveTheTenthStorey) {
    SetSampleBuken(fm1(), 0);
    fm1().tmsCGrid0.UserEditCell(1, 7, QStringLiteral("12"));
    fm1().tmsCGrid0Exit();
    fm1().kFlgSt = true;
    fm1().Tab1_BukenExit();
    StoreFloorTableItems(fm1());
    SetDenkiDefaults(fm1());
    ASSERT_EQ(fm1().MOGrid53.RowCount(), 13);
    for (const auto& [row, guide] :
         {std::pair{1, "36531/2"}, std::pair{10, "/"}, std::pair{11, "36531/2"}, std::pair{12, "36531/2"}})
        EXPECT_EQ(Pair(row, 11), U(guide)) << row;
}

// The office sample: 7 storeys. The roof marker of the trunk lines follows the cubicle's place.
TEST_F(DenkiDefaultsTest, OfficeSample) {
    SampleDefaults(1);
    TFm1& f = fm1();
    EXPECT_EQ(f.tmsC511.Cells(1, 14), U("標準型"));
    ASSERT_EQ(f.MOGrid55.ColCount(), 16);
    ExpectTrunkColumn(8, "1F", 28);
    ExpectTrunkColumn(14, "7F", 28);
    EXPECT_EQ(f.MOGrid55.ColumnAt(8).fontColor, ColorFromBgr(clWindowText));
    // No cubicle: the marker stands in column 7.
    ExpectTrunkColumn(15, " RF", 40);
    EXPECT_EQ(f.MOGrid55.Header(7), U("  囗"));

    TDM1& dm1 = *f.DM1;
    dm1.SetCellCode(f.tmsC511, 9, 1, 2);
    dm1.SetCellCode(f.tmsC511, 10, 2, 2);
    SetOfficeTrunkColumns(f, ReadDenkiDims(f));
    EXPECT_EQ(f.MOGrid55.Header(15), U("RF 囗"));
    EXPECT_EQ(f.MOGrid55.Header(7), QString());
    // A cubicle elsewhere, or a place left over from a cubicle no longer wanted.
    dm1.SetCellCode(f.tmsC511, 9, 0, 2);
    SetOfficeTrunkColumns(f, ReadDenkiDims(f));
    EXPECT_EQ(f.MOGrid55.Header(15), U(" RF"));
}

// The elderly-care sample: 3 storeys, 75 × 26 m on a site of 3,800 m², eave 10 m (H 13).
TEST_F(DenkiDefaultsTest, ElderlyCareSample) {
    SampleDefaults(2);
    TFm1& f = fm1();
    // Substation on the roof; a building of 13 m has no lightning protection.
    EXPECT_EQ(f.tmsC511.Cells(1, 10), U("屋上"));
    EXPECT_EQ(f.tmsC565.Cells(1, 1), U("なし"));
    // The room counts of the catalogue head the count columns: 50 single rooms, ..., 22 four-bed.
    EXPECT_EQ(f.MOGrid51.Header(3), U("50"));
    EXPECT_EQ(f.MOGrid51.Header(9), U("22"));

    ASSERT_EQ(f.MOGrid53.RowCount(), 4);
    // Ground storey, lamps of 645 lm (the master gives no flux): hall 63 m² at 100 lx and 0.66 ->
    // Ceil(6300 / 645 / 0.75 / 0.66) = 20; corridors 274 m² at 0.5 -> 114; staircases 48 ->
    // Ceil(√48 / 2.3) = 4; extra guide lights Trunc(Ceil(337 / 2) / 20) = 8; emergency lights
    // Ceil(458 / 20) + 2 baths + 2 sluice rooms = 27; the kitchen of 121 m² at 500 lx with 9,000 lm
    // lamps: 15, in place of the guide lights (its code is not in the shipped master, so no
    // name); outdoor area (3,800 - 1,950) × 0.7 = 1,295 -> 6 and 13; brackets Ceil(71 / 6.5) = 11.
    const QStringList ground{U("36463/20"), U("36462/114"), U("36572/4"),  U("36552/8"), U("36502/27"),
                             U("/15"),      U("36233/6"),   U("36241/13"), U("36251/11")};
    // Second storey: hall 20 m² -> 7, corridors 309 m² -> 128, 2 guide lights and 8 more.
    const QStringList second{U("36463/7"), U("36462/128"), U("36572/4"), U("36552/8"), U("36502/21"),
                             U("36532/2"), U("/"),         U("/"),       U("/")};
    EXPECT_EQ(Pairs(1), ground);
    EXPECT_EQ(Pairs(2), second);

    ASSERT_EQ(f.MOGrid55.ColCount(), 15);
    EXPECT_EQ(f.MOGrid55.Header(10), U(" □"));
    ExpectTrunkColumn(11, "1 F", 38);
    ExpectTrunkColumn(13, "3 F", 38);
    ExpectTrunkColumn(14, "", 45);
}

} // namespace
