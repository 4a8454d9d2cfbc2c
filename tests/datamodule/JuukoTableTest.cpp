// The dwelling-type table JuA: reference plans scaled to the real area per dwelling, the limits of
// the rooms, skipped types, the sides, the head counts and the record's text.
#include "building/BuildingModel.h"
#include "datamodule/JuukoTable.h"
#include "support/ProgramFixture.h"

#include <cmath>

namespace {

// The tests fill the form's grids, let dm1() build the table and read the records back from JuA.
// Record t takes its devices from columns 2 * t + 2 and 2 * t + 3 of MOGrid51, so 24 columns reach
// up to t = 10.
class JuukoTableTest : public ProgramFixture {
protected:
    JuukoTableTest() {
        TFm1& f = fm1();
        // The caption must name an apartment house before a build; under another use
        // BuildJuukoTable leaves JuA untouched.
        f.Panel_yoto.SetCaption(QStringLiteral("【集合住宅】"));
        f.gEt_HoMen = 3000;
        f.gEt_Ukai = 2;
        f.gEt_Gkai = 0;
        f.gEt_kaiSo = 2;
        BuildFloorGrid(f);
        // Index 0 of BuildJuukoTable is grid row 1, so four rows give the floors 0 to 2 and index
        // 3 lies outside.
        f.MOGrid1.SetRowCount(4);
        f.MOGrid51.SetColCount(24);
        f.MOGrid51.SetRowCount(46);
        f.MOGrid51.SetCells(6, 0, QStringLiteral("3LDK"));
    }
    // One room slot of floor row 1.
    void Slot(int slot, const char* type, int count, int area) {
        // Type, count and area stand side by side from the slot's first column. The area is that
        // of all dwellings of the slot together, not of one.
        StringGrid& g = fm1().MOGrid1;
        const int c = fm1().ggYt[slot];
        g.SetCells(c, 1, QString::fromUtf8(type));
        g.SetCells(c + 1, 1, QString::number(count));
        g.SetCells(c + 2, 1, QString::number(area));
    }
    void Device(int col, int row, const char* text, const char* count) {
        fm1().MOGrid51.SetCells(col, row, QString::fromUtf8(text));
        fm1().MOGrid51.SetCells(col + 1, row, QString::fromUtf8(count));
    }
    const TJuukoRec& Rec(int t) { return fm1().JuA.at(size_t(t)); }
};

// Zero is special twice: a zero value stays zero, so an absent room is not raised to the lower
// limit, and a zero upper bound does not limit, so 12 with 7 and 0 passes while -2 with 4 and 0
// becomes 4.
TEST_F(JuukoTableTest, ClampValueKeepsZeroAndIgnoresAZeroBound) {
    struct Case {
        double value, lower, upper, result;
    } cases[] = {{9, 1.5, 3, 3}, {-2, 4, 0, 4},    {12, 7, 0, 12},
                 {0, 1.5, 3, 0}, {1, 1.5, 3, 1.5}, {2, 1.5, 3, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(TDM1::ClampValue(c.value, c.lower, c.upper), c.result) << c.value << " " << c.lower;
}

// The result is the column 2 * t + 2, and 0 means no type: 3LDK gives 6 and so record 2, while 1K
// and 1R share 12, record 5. Blanks inside the text and full-width ones are ignored.
TEST_F(JuukoTableTest, TypeColumnOfADwellingText) {
    const std::pair<const char*, int> cases[] = {{"1K", 12},   {"1R", 12},   {" 3 LD K　", 6}, {"LDK", 2},
                                                 {"5LDK", 2},  {"2LDK", 8},  {"管理", 14},     {"集会", 16},
                                                 {"店舗", 20}, {"倉庫", 22}, {"ﾄｲﾚ", 0},       {"", 0}};
    for (const auto& [text, col] : cases)
        EXPECT_EQ(TDM1::GetJuukoTypeRow(QString::fromUtf8(text)), col) << text;
}

// Rooms are scaled by r = area per dwelling / U and then limited; LD takes the rest. For 80 m²: 80
// - 10.08 - 4 * 8.48 - 5.6 - 5.5 - 5.6 - 1.5 (WC) = 17.8. With a Japanese room waR takes the place
// of BR5, so the sum is unchanged. In the one-room type the fixed rooms need 5 + 5.5 + 4 + 1.5 =
// 16, so 19 m² leaves 3; at 15 m² nothing is left and the room is given 4.
TEST_F(JuukoTableTest, ReferencePlansScaledToTheDwellingArea) {
    struct Case {
        const char* name;
        const char* type;
        int count, area;
        bool japanese;
        int t;
        double AVR, MBR, BR2, BR3, BR4, BR5, waR, KT, UT, RK, LD;
    } cases[] = {
        // 79 m² a dwelling is the small 5LDK, planned as a 3LDK (U = 74).
        {"small 5LDK", "5LDK", 10, 790, false, 0, 79, 12.384, 11.316, 11.316, 0, 0, 0, 6.405, 6.405, 6.405,
         23.26},
        // 80 m²: the 5LDK plan at r = 0.8; the washroom's 5.2 is limited up to 5.5.
        {"5LDK", "5LDK", 10, 800, false, 0, 80, 10.08, 8.48, 8.48, 8.48, 8.48, 0, 5.6, 5.5, 5.6, 17.8},
        {"5LDK with a Japanese room", "5LDK", 10, 800, true, 0, 80, 10.08, 8.48, 8.48, 8.48, 0, 8.48, 5.6,
         5.5, 5.6, 17.8},
        // A one-room dwelling: the fixed rooms at their lower limits, the room takes the rest.
        {"1K･1R of 19 m²", "1R1K", 2, 38, false, 5, 19, 3.0, 0, 0, 0, 0, 0, 5.0, 5.5, 4.0, 0},
        {"1K･1R of 15 m²", "1R1K", 2, 30, false, 5, 15, 4.0, 0, 0, 0, 0, 0, 5.0, 5.5, 4.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Slot(1, c.type, c.count, c.area);
        const int col = 2 * c.t + 2;
        // The cases share one form, so the cells are emptied when no Japanese room is wanted;
        // otherwise one set by an earlier case in the same column would still count.
        Device(col, kJuukoWashitsuRow, c.japanese ? "ﾀﾞｳﾝﾗｲﾄ" : "", c.japanese ? "1" : "");
        dm1().BuildJuukoTable(0, 0);
        const TJuukoRec& r = Rec(c.t);
        EXPECT_EQ(r.SUU, c.count);
        EXPECT_EQ(r.MEN, c.area);
        EXPECT_DOUBLE_EQ(r.AVR, c.AVR);
        const std::pair<double, double> areas[] = {
            {r.MBR.area, c.MBR}, {r.BR2.area, c.BR2}, {r.BR3.area, c.BR3}, {r.BR4.area, c.BR4},
            {r.BR5.area, c.BR5}, {r.waR.area, c.waR}, {r.KT.area, c.KT},   {r.UT.area, c.UT},
            {r.RK.area, c.RK},   {r.LD.area, c.LD},   {r.BR6.area, 0},     {r.WIC.area, 0}};
        // The expected areas are rounded, hence the wide tolerance: at r = 79 / 74 the rest for LD
        // is about 23.268, against 23.26 in the table.
        for (size_t i = 0; i < std::size(areas); ++i)
            EXPECT_NEAR(areas[i].first, areas[i].second, 0.01) << "room " << i;
        EXPECT_DOUBLE_EQ(r.WC.area, 1.5);
        // Sides: the dwelling and its rooms at the aspect 0.56, the fixed rooms as they are.
        EXPECT_NEAR(r.xmT, std::sqrt(c.AVR / 0.56), 1e-9);
        EXPECT_NEAR(r.ymT, r.xmT * 0.56, 1e-9);
        EXPECT_NEAR(r.KT.xm, std::sqrt(r.KT.area / 0.56), 1e-9);
        EXPECT_EQ(std::pair(r.UT.xm, r.UT.ym), std::pair(2.7, 2.0));
        EXPECT_EQ(std::pair(r.WC.xm, r.WC.ym), std::pair(1.5, 1.0));
        EXPECT_EQ(std::pair(r.RK.xm, r.RK.ym), std::pair(r.RK.area, 1.0));
        EXPECT_EQ(r.BR6.xm, 0.0);
    }
}

// The scaled closet is held between 1.5 and 3.0. A count of "0" or an empty cell means no closet,
// and its area then stays 0 instead of rising to the lower limit.
TEST_F(JuukoTableTest, WalkInClosetWithinItsLimits) {
    // 4LDK (U = 85): r = 43 / 85 and r = 170 / 85.
    for (auto [area, count, wic] :
         {std::tuple{43, "1", 1.5}, {170, "1", 3.0}, {170, "0", 0.0}, {85, "", 0.0}}) {
        Slot(1, "4LDK", 1, area);
        Device(4, kJuukoWicRow, "", count);
        dm1().BuildJuukoTable(0, 0);
        EXPECT_DOUBLE_EQ(Rec(1).WIC.area, wic) << area << " " << count;
    }
}

// Other rooms get an AVR while SUU stays 0. 管理室 splits its 20 m² into WC 1.5, UT 1.5 and LD 17;
// 機械･倉庫類 has 16 / 2 = 8 each, all of it in LD.
TEST_F(JuukoTableTest, SkippedTypesOtherRoomsAndOtherUses) {
    Slot(1, "3LDK", 4, 0);    // dwellings without area
    Slot(2, "管理室", 1, 20); // another room: AVR and its rooms only
    Slot(3, "機械･倉庫類", 2, 16);
    Slot(4, "2LDK", 2, 120);
    dm1().BuildJuukoTable(0, 0);
    EXPECT_EQ(Rec(2).SUU, 0);
    EXPECT_EQ(Rec(2).AVR, 0);
    EXPECT_EQ(Rec(6).SUU, 0);
    EXPECT_EQ(Rec(6).AVR, 20);
    EXPECT_EQ(std::tuple(Rec(6).WC.area, Rec(6).UT.area, Rec(6).LD.area), std::tuple(1.5, 1.5, 17.0));
    EXPECT_EQ(Rec(6).xmT, 0.0); // absent records get no sides
    EXPECT_EQ(std::tuple(Rec(10).AVR, Rec(10).WC.area, Rec(10).LD.area), std::tuple(8.0, 0.0, 8.0));
    EXPECT_EQ(Rec(3).SUU, 2);

    // A floor row beyond the table leaves it cleared; another use leaves it as it is.
    dm1().BuildJuukoTable(3, 0);
    EXPECT_EQ(Rec(3).SUU, 0);
    // Built again so that there is something to lose: index 3 would clear the table, but under the
    // office caption the two dwellings stay.
    dm1().BuildJuukoTable(0, 0);
    fm1().Panel_yoto.SetCaption(QStringLiteral("【事務所】"));
    dm1().BuildJuukoTable(3, 0);
    EXPECT_EQ(Rec(3).SUU, 2);
}

TEST_F(JuukoTableTest, SprinklerHeadsPerRoom) {
    // Blank records replace a build here, so only the areas set below can bring heads.
    fm1().JuA.assign(kJuukoRecords, TJuukoRec{});
    TJuukoRec& r = fm1().JuA[1];
    r.LD.area = 20;
    r.MBR.area = 0.3;
    r.KT.area = 6;
    r.RK.area = 8.3 * 0.78; // exactly one circle: no extra head from the binary form of 8.3
    std::array<int, 11> counts;
    // Filled with 7 so that an entry the method does not overwrite would show. Four rooms have an
    // area but only three entries end above zero; the return value is the sum, 3 + 1 + 2 = 6.
    counts.fill(7);
    EXPECT_EQ(dm1().CountJuukoHeads(1, counts), 6);
    EXPECT_EQ(counts, (std::array<int, 11>{3, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2}));
    EXPECT_EQ(dm1().CountJuukoHeads(15, counts), 0);
}

// Show mode 1 writes the record to the memo and 2 shows the same lines as a message. 740 / 10 = 74
// equals U of the 3LDK, so the plan is unscaled and LD is 74 - 52.3 = 21.7; the long side sqrt(74
// / 0.56) = 11.495 is printed as 11.5.
TEST_F(JuukoTableTest, RecordTextInTheMemoOrAMessage) {
    Slot(1, "3LDK", 10, 740);
    dm1().BuildJuukoTable(0, 1);
    const QStringList lines = fm1().Memo1.Lines();
    ASSERT_EQ(lines.size(), 25);
    EXPECT_EQ(lines[0], QStringLiteral("  JuA[i=2]　【 3LDK 】 (74.00 m2/戸)( 10 ｺ)"));
    EXPECT_EQ(lines[1], QStringLiteral("JuA[i].SUU　     =\t10 [戸]"));
    EXPECT_EQ(lines[2], QStringLiteral("JuA[i].MEN　     =\t740 [m2]"));
    EXPECT_EQ(lines[3], QStringLiteral("JuA[i].AVR　     =\t74 [m2]"));
    EXPECT_EQ(lines[4], QString());
    EXPECT_EQ(lines[5], QStringLiteral("JuA[i].LD　      =\t21.7"));
    EXPECT_EQ(lines[18], QString());
    EXPECT_EQ(lines[19], QStringLiteral("JuA[i].xmT  長m  =\t11.5 [ｍ]"));
    EXPECT_EQ(lines[24], QString(64, u'-'));
    EXPECT_TRUE(services().messages.Shown().empty());

    dm1().ShowJuukoRecord(2, 2);
    ASSERT_EQ(services().messages.Shown().size(), 1u);
    const MessageRequest& m = services().messages.Shown()[0];
    EXPECT_EQ(m.text, lines.join(QStringLiteral("\r\n")));
    EXPECT_EQ(m.icon, MsgIcon::Confirmation);
    EXPECT_EQ(m.buttons, QList<MsgButton>{MsgButton::OK});

    // Nothing for show mode 0 and for an absent record.
    dm1().ShowJuukoRecord(2, 0);
    dm1().ShowJuukoRecord(3, 2);
    EXPECT_EQ(services().messages.Shown().size(), 1u);
}

// Runs on the started program; the test itself builds and sizes nothing, so the records must come
// from the start.
class JuukoTableStartTest : public StartedProgramFixture {};

TEST_F(JuukoTableStartTest, TheShownWindowSizesTheTableForAnApartmentHouse) {
    EXPECT_EQ(fm1().JuA.size(), size_t(kJuukoRecords));
    EXPECT_FALSE(fm1().Memo1.Visible());
}

} // namespace
