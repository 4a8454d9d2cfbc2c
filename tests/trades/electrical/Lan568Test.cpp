// The LAN and WAN wiring (568) on the apartment and office samples, worked out by hand from the
// page inputs the samples leave, and its rules on small changes of them: the wiring forms and
// scopes of the dwellings, the large rooms of an office and what is written without LAN work.
#include "support/CatalogueMisses.h"
#include "trades/electrical/WeakCurrentFixture.h"
#include "trades/electrical/modules/ElectricalModules.h"
#include "trades/electrical/modules/Lan568.h"

namespace {

constexpr int kRow = 12;

class Lan568 : public WeakCurrentFixture {
protected:
    int Q(int code) { return Qty(568, code); }
    // The stacks without horizontal runs (Lh = 0), for the cases that look at the dwellings only.
    void NoRuns() {
        for (int c = 31; c < fm1().MOGrid1_b.ColCount(); ++c)
            if (fm1().MOGrid1_b.ColumnTag(c) == 1) fm1().MOGrid1_b.SetCells(c, 1, QStringLiteral("0"));
    }
};

// The apartment sample: 43 dwellings of 3LDK in five stacks (two of 8 from the 2nd floor, three of
// 9), nine floors of 2.9 m, the runs the trunk-line design gives the stacks (13, 26, 38, 13 and
// 26 m: Lh = 24 a dwelling, AvgJuukoValue); LAN with all conduit, outlets in all
// rooms and LD×2 (one jack a place), UTP inside with a fibre intake (form 1), conduit, wiring, MJ
// and HUB (scope 3).
// Stacks: each rises to the 9th floor: one dwelling per floor 2.9 × (1 + .. + 9) = 130.5 → 131,
// five stacks 655 m of UTP; hung cable: 43 penetrations, messenger Ceil(1.15 × 26.1) = 31 a stack,
// 5 anchors. Dwellings (N = 3, M = 2): 5 jacks, Round(60.985) = 61 m of UTP and all-conduit
// Ceil(0.93 × 60.985) = 57 m of PF-S 16 each: 215 jacks, 2,623 m, 2,451 m.
// UTP 655 + 43 × 24 + 2,623 = 4,310; terminations 4 × 43 + 2 × 215 = 602; 43 HUBs; the rack.
TEST_F(Lan568, ApartmentSample) {
    Commit(0);
    ASSERT_EQ(dm1().AvgJuukoValue(), 24);
    const CatalogueMisses misses;
    dm1().RunModule(568);
    const std::map<int, int> want = {{41060, 1},   {41075, 43},   {41090, 215},  {30800, 1},
                                     {34440, 602}, {34431, 4310}, {31161, 2451}, {31941, 43},
                                     {34803, 155}, {34821, 5},    {31181, 1}};
    EXPECT_EQ(Booked(568), want);
    EXPECT_TRUE(misses.Reports().isEmpty()) << misses.Reports().join(u'\n').toStdString();
    EXPECT_EQ(Q(30989), 0); // the blank after 30800 is an entry of its own
    EXPECT_EQ(Grid().Cells(TFrameMu::ColCode, 1).trimmed(), QStringLiteral("30304"));
    ExpectTotals(568, kRow);
    EXPECT_EQ(fm1().MOGrid50.Cells(8, kRow), QStringLiteral("屋内UTP配線 /引込光ｹｰﾌﾞﾙ /(住戸配管式)"));
    EXPECT_EQ(fm1().MOGrid50.Cells(9, kRow),
              QStringLiteral("LAN端子:全室､LD×2ヶ所､MJ×1ｺ口 /工事:配管､配線､MJ､HUB"));
}

// The office sample: 327 floor outlets entered against 327 counted (kf = 1), 1 wall outlet against
// the base of 1 the lighting table leaves in row 3 column 3 (kw = 1), concealed wiring, no room
// group flagged. Floor 1 (Lf = 28, R2 = 18, drop Ceil(6.4) = 7): office A, 1 room of 282 m²
// (Lr = 22, R1 = 16), t = 39, above 120 m²: m = Round(1.0494 × 39^0.2395) = 3: 624 + 7 × 3 + 18 × 3;
// the management room's wall outlet: box, drop 7 in PF-S 16, ceiling 18; riser 5 m ×
// Round(1.0494 × 40^0.2395) = 3. Floors 2-7 (drop Ceil(5.4) = 6): office B, 3 rooms of 112 m² (R1
// = 10), t = 16: 480 + 288 (PF-S 16) + 864; risers (9 + 14 + 18 + 22 + 26 + 30) × 3 = 357.
// UTP = 724 + 15 + 6 × 1,632 + 357 = 10,888; PF-S 16 = 21 + 7 + 6 × 288 = 1,756.
// Outlets: none flagged, so the 327 are all exposed jacks; the wall jack flush.
TEST_F(Lan568, OfficeSample) {
    Commit(1);
    ASSERT_EQ(fm1().tmsC542.Cells(3, 3), QStringLiteral("1"));
    const CatalogueMisses misses;
    dm1().RunModule(568);
    const std::map<int, int> want = {{41090, 1},    {41104, 327}, {34440, 328}, {34431, 10888},
                                     {31161, 1756}, {31751, 1},   {31181, 1}};
    EXPECT_EQ(Booked(568), want);
    EXPECT_TRUE(misses.Reports().isEmpty()) << misses.Reports().join(u'\n').toStdString();
    ExpectTotals(568, kRow);
    // The cable and conduit as the breakdown shows them, with their allowances; the UTP
    // terminations are no metres of cable.
    EXPECT_EQ(fm1().MOGrid50.Cells(8, kRow), QStringLiteral("配管･配線工事 /LanMJ(328ｹ) /UTPｹｰﾌﾞﾙ(11977m)"));
    EXPECT_EQ(fm1().MOGrid50.Cells(9, kRow), QStringLiteral("電線管PF-S(1844m)"));
}

// The wiring forms on the apartment sample without horizontal runs (N = 43, 215 jacks, common run L = 655 m,
// dwellings' UTP 2,623 m in 2,451 m of PF-S 16; the LAN figures 43 × Round(14.96) = 645 and 43 × 5 = 215).
// Form 2 pipes every stack: Ceil(26.1 × 8) = 209 twice and Ceil(26.1 × 9) = 235 three times (1,123
// m) with pull wire Ceil(1.1 × q) (230 × 2 + 259 × 3 = 1,237). Form 4 terminates the riser fibre
// (4N) and the dwellings' one-core fibre (2N); the dwellings' jacks are UTP terminations only.
TEST_F(Lan568, WiringForms) {
    const struct {
        int form, utp, utpEnds, fibre2, fibre1, fibreEnds, pfs, pull, penetrations, boxes, outlets;
    } cases[] = {{0, 3278, 602, 0, 0, 0, 2451, 0, 43, 0, 0},
                 {1, 3278, 602, 0, 0, 0, 2451, 0, 43, 0, 0},
                 {2, 2623, 430, 0, 0, 0, 2451 + 1123, 1237, 0, 0, 0},
                 {3, 2623, 430, 655, 0, 172, 2451, 0, 43, 43, 0},
                 {4, 2623, 430, 655, 645, 258, 2451 + 215, 0, 43, 43, 43},
                 {5, 3278, 602, 0, 0, 0, 2451 + 590, 655, 43, 0, 0}};
    Commit(0);
    NoRuns();
    for (const auto& c : cases) {
        Choice(fm1().tmsC542, 3, c.form);
        Zero(568);
        ASSERT_TRUE(CalcLanDwelling(fm1()));
        EXPECT_EQ(Q(34431), c.utp) << c.form;
        EXPECT_EQ(Q(34440), c.utpEnds) << c.form;
        EXPECT_EQ(Q(34602), c.fibre2) << c.form;
        EXPECT_EQ(Q(34601), c.fibre1) << c.form;
        EXPECT_EQ(Q(34442), c.fibreEnds) << c.form;
        EXPECT_EQ(Q(31161), c.pfs) << c.form;
        EXPECT_EQ(Q(34401), c.pull) << c.form;
        EXPECT_EQ(Q(31941), c.penetrations) << c.form;
        EXPECT_EQ(Q(34821), c.penetrations ? 5 : 0) << c.form;
        EXPECT_EQ(Q(41080), c.boxes) << c.form;
        EXPECT_EQ(Q(41095), c.outlets) << c.form;
    }
}

// The scope inside the dwellings: conduit only books no UTP inside, no termination, jack, HUB or
// rack; each further scope adds its part.
TEST_F(Lan568, ScopesOfTheDwellings) {
    const struct {
        int scope, utp, ends, jacks, hubs, rack;
    } cases[] = {
        {0, 655, 0, 0, 0, 0}, {1, 3278, 602, 0, 0, 1}, {2, 3278, 602, 215, 0, 1}, {3, 3278, 602, 215, 43, 1}};
    Commit(0);
    NoRuns();
    for (const auto& c : cases) {
        Choice(fm1().tmsC542, 4, c.scope);
        Zero(568);
        ASSERT_TRUE(CalcLanDwelling(fm1()));
        EXPECT_EQ(Q(34431), c.utp) << c.scope;
        EXPECT_EQ(Q(34440), c.ends) << c.scope;
        EXPECT_EQ(Q(41090), c.jacks) << c.scope;
        EXPECT_EQ(Q(41075), c.hubs) << c.scope;
        EXPECT_EQ(Q(41060), c.rack) << c.scope;
        EXPECT_EQ(Q(31161), 2451) << c.scope;
    }
}

// A room of 121 m² gathers its floor outlets on Round(1.0494 × t^0.2395) drops and ceiling runs; one
// of 120 m² keeps t. Floor 2's office B, 3 rooms (Lr = 15, R1 = 11), t = 16 → 2: the drops and
// ceiling runs of 3 × (6 + 18) × (16 − 2) = 1,008 m of UTP and 3 × 6 × 14 = 252 m of conduit go.
TEST_F(Lan568, LargeRoomsTakeFewerDrops) {
    for (auto [t, m] : {std::pair{0, 0}, {1, 1}, {16, 2}, {39, 3}, {200, 4}})
        EXPECT_EQ(LanLargeRoomOutlets(t), m) << t;
    const struct {
        int area, utp, pfs;
    } cases[] = {{360, 10888 + 3 * 16, 1756}, {363, 10888 + 3 * 16 - 1008, 1756 - 252}};
    Commit(1);
    for (const auto& c : cases) {
        fm1().MOGrid1.SetCells(fm1().ggYt[1] + 2, 2, QString::number(c.area));
        Zero(568);
        ASSERT_TRUE(CalcLanOffice(fm1()));
        EXPECT_EQ(Q(34431), c.utp) << c.area;
        EXPECT_EQ(Q(31161), c.pfs) << c.area;
    }
}

// Flagged room groups: their floor runs are piped and their outlets are up-outlets in flush boxes;
// the larger group takes the difference to the entered total. Exposed wiring (class 2) takes E 19
// exposed conduit and exposed boxes for the wall outlets.
TEST_F(Lan568, FlaggedGroupsAndExposedWiring) {
    Commit(1);
    Number(fm1().tmsC542, 2, QStringLiteral("330"));
    for (int r = 1; r < fm1().MOGrid52.RowCount(); ++r)
        fm1().MOGrid52.SetCells(57, r, QStringLiteral("2"));
    Zero(568);
    ASSERT_TRUE(CalcLanOffice(fm1()));
    // kf = 330 / 327: t = Round(39.36) = 39 and Round(16.15) = 16, as before; none flagged: 327
    // counted, the 330 entered all exposed jacks.
    EXPECT_EQ(Q(41104), 330);
    EXPECT_EQ(Q(41101), 0);
    EXPECT_EQ(Q(31691), 1);
    EXPECT_EQ(Q(31751), 0);
    EXPECT_EQ(Q(31081), 1756);
    EXPECT_EQ(Q(31161), 0);
}

// Without LAN work an office writes nothing and keeps its summary row; an apartment house writes
// its fixed lines with zero quantities and its summary texts.
TEST_F(Lan568, OfficeWithoutLanWork) {
    Commit(1);
    Choice(fm1().tmsC542, 1, 0);
    for (int col : {7, 8, 9})
        fm1().MOGrid50.SetCells(col, kRow, QStringLiteral("kept"));
    dm1().RunModule(568);
    EXPECT_TRUE(Booked(568).empty());
    EXPECT_EQ(CountLines(5680, 5687), 0);
    for (int col : {7, 8, 9})
        EXPECT_EQ(fm1().MOGrid50.Cells(col, kRow), QStringLiteral("kept"));
}

TEST_F(Lan568, ApartmentWithoutLanWork) {
    Commit(0);
    Choice(fm1().tmsC542, 1, 0);
    dm1().RunModule(568);
    EXPECT_TRUE(Booked(568).empty());
    EXPECT_EQ(Grid().Cells(TFrameMu::ColCode, 1).trimmed(), QStringLiteral("30304"));
    EXPECT_EQ(fm1().MOGrid50.Cells(7, kRow), QString::number(SumOfShownAmounts(Grid())));
    // No pipe caption for "なし": its separator stays, as the parts are joined.
    EXPECT_EQ(fm1().MOGrid50.Cells(8, kRow), QStringLiteral("屋内UTP配線 /引込光ｹｰﾌﾞﾙ /"));
    EXPECT_EQ(fm1().MOGrid50.Cells(9, kRow),
              QStringLiteral("LAN端子:全室､LD×2ヶ所､MJ×1ｺ口 /工事:配管､配線､MJ､HUB"));
}

TEST_F(Lan568, CaptionsOutsideTheirLists) {
    EXPECT_EQ(LanPipeCaption(2), QStringLiteral("(住戸壁保護管式)"));
    EXPECT_EQ(LanOutletCaption(6), QStringLiteral("主寝室､LD×2ヶ所､MJ×2ｺ口"));
    EXPECT_EQ(LanWiringCaption(5), QStringLiteral("屋内全UTP配線 /共用部光用空配管"));
    EXPECT_EQ(LanScopeCaption(1), QStringLiteral("配管､配線のみ"));
    for (int i : {-1, 10})
        EXPECT_EQ(LanOutletCaption(i), QString());
    for (int i : {0, 3})
        EXPECT_EQ(LanPipeCaption(i), QString());
    EXPECT_EQ(LanWiringCaption(6), QString());
    EXPECT_EQ(LanScopeCaption(4), QString());
}

} // namespace
