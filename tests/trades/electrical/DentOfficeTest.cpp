// The office part of 541 on the committed office sample: the rooms' circuits, switches, conduits
// and outlets of a fixture block filled in by hand, the floor panels named after their circuits,
// and the whole sample worked out by hand. The sample's building is 16 m on its short side, so a
// floor of 442 or 443 m² is F = 28 m long.
#include "app/TFrameMu.h"
#include "platform/Errors.h"
#include "support/SectionRun.h"
#include "trades/GenerateModule.h"
#include "trades/electrical/ElectricalFixture.h"
#include "trades/electrical/modules/DentOffice.h"

#include <array>
#include <map>

namespace {

class DentOfficeTest : public ElectricalFixture {
protected:
    void SetUp() override {
        Commit(1);
        Zero(541);
    }
    // Every lighting block, common-area cell and staircase of every floor emptied: only the
    // panels remain, from the floor table's loads.
    void ClearFloors() {
        TFm1& f = fm1();
        for (int r = 1; r < f.MOGrid52.RowCount(); ++r) {
            for (int c = 2; c < 56; ++c)
                f.MOGrid52.SetCells(c, r, QString());
            for (int c = 0; c < f.MOGrid52tmp.ColCount(); ++c)
                f.MOGrid52tmp.SetCells(c, r, QString());
        }
        for (int r = 1; r < f.MOGrid53.RowCount(); ++r)
            for (int c = 1; c < f.MOGrid53.ColCount(); ++c)
                f.MOGrid53.SetCells(c, r, QString());
        for (int r = 1; r < f.MOGrid1.RowCount() - 1; ++r) {
            f.MOGrid1.SetCells(f.ggKds, r, QStringLiteral("0"));
            f.MOGrid1.SetCells(f.ggKdm, r, QStringLiteral("0"));
        }
    }
    // The first block of floor 1 (4 m storeys, 3 m ceilings): rooms of a width, the fixtures, and
    // the per-room figures of the lighting page: floor outlets, up-outlets (1) or OA taps (0), wall
    // outlets and the wiring method.
    void Room(int rooms, int area, const QString& fixtures, const QString& width, int method = 0,
              int floorOutlets = 0, int upOutlets = 0, int wallOutlets = 0) {
        TFm1& f = fm1();
        ClearFloors();
        f.MOGrid1.SetCells(f.ggKai, 1, QStringLiteral("4.0"));
        f.MOGrid1.SetCells(f.ggTen, 1, QStringLiteral("3.0"));
        f.MOGrid1.SetCells(f.ggTn[1], 1, width);
        StringGrid& g = f.MOGrid52;
        g.SetCells(2, 1, QStringLiteral("事務所 A"));
        g.SetCells(3, 1, QString::number(rooms));
        g.SetCells(4, 1, QString::number(area));
        g.SetCells(7, 1, QStringLiteral("36603 iD40 埋込ﾌﾘｰｺﾝﾌｫｰﾄ"));
        g.SetCells(8, 1, fixtures);
        StringGrid& t = f.MOGrid52tmp;
        t.SetCells(1, 1, QString::number(floorOutlets));
        t.SetCells(5, 1, QString::number(method));
        t.SetCells(6, 1, QString::number(upOutlets));
        t.SetCells(7, 1, QString::number(wallOutlets));
    }
    int P() { return fm1().GetDListSerial(541, 30929, 0); }
    int C() { return fm1().GetDListSerial(541, 30927, 0); }
    // The quantities of the private part (between its sub-heading and the common part's), or of
    // the common part (from its sub-heading to the cost lines), by code; sub-headings and blank
    // lines left out.
    std::map<int, int> Part(bool common) {
        const int from = common ? C() : P(), to = common ? 541999 : C();
        std::map<int, int> out;
        for (int i = 0; i < fm1().DList.Count(); ++i) {
            const TDataRec& r = fm1().DList.GetItem(i);
            if (r.Serial > from && r.Serial < to && r.Qty != 0 && r.Code != 30989 && r.Code < 38000 &&
                r.Code != 30927)
                out[r.Code] += r.Qty;
        }
        return out;
    }
    // The names and quantities of the panel entries in order, up to the last one with a quantity.
    std::vector<std::pair<QString, int>> Panels() {
        std::vector<std::pair<QString, int>> out;
        for (int i = 0; i < fm1().DList.Count(); ++i) {
            const TDataRec& r = fm1().DList.GetItem(i);
            if (r.Serial / 1000 == 541 && r.Code == 38030) out.emplace_back(r.Name, r.Qty);
        }
        while (!out.empty() && out.back().second == 0)
            out.pop_back();
        return out;
    }
};

TEST(DentOfficeSwitches, SwitchesOfSwitchedCircuits) {
    struct Case {
        int n;
        std::array<int, 5> out; // one, two, four, three, sum
    } cases[] = {{-1, {0, 0, 0, 0, 0}}, {0, {0, 0, 0, 0, 0}}, {1, {1, 0, 0, 0, 1}},
                 {2, {0, 1, 0, 0, 1}},  {3, {0, 0, 0, 1, 1}}, {4, {0, 0, 1, 0, 1}},
                 {7, {0, 0, 1, 0, 1}},  {8, {0, 0, 2, 0, 2}}, {13, {0, 0, 3, 0, 3}}};
    for (const Case& c : cases) {
        std::array<int, 5> out;
        out.fill(-1);
        out[4] = SplitTwoRoomRuns(c.n, out[0], out[1], out[2], out[3]);
        EXPECT_EQ(out, c.out) << c.n;
    }
}

// One circuit per started 50 m² of a room, its switches per room: 120 m² take 3 circuits, one
// selector switch; 400 m² take 8, two full two-wire switches.
TEST_F(DentOfficeTest, SwitchesOfARoomByItsArea) {
    struct Case {
        int rooms, area;
        std::array<int, 5> switches; // 35191 .. 35194, switch boxes 31731
    } cases[] = {
        {2, 80, {2, 0, 0, 0, 2}},   // 40 m² a room: 1 circuit
        {1, 100, {0, 1, 0, 0, 1}},  // 2 circuits
        {2, 240, {0, 0, 2, 0, 2}},  // 120 m²: 3 circuits
        {3, 359, {0, 0, 3, 0, 3}},  // Ceil(119.7) = 120 m²
        {1, 400, {0, 0, 0, 2, 2}},  // 8 circuits
        {1, 250, {0, 0, 0, 1, 1}},  // 5 circuits: one switch of 4
        {2, 1000, {0, 0, 0, 4, 4}}, // 500 m²: 10 circuits, two switches a room
    };
    for (const Case& c : cases) {
        Zero(541);
        Room(c.rooms, c.area, QStringLiteral("20"), QStringLiteral("8"));
        ASSERT_TRUE(CalcDentOffice(fm1()));
        const std::array<int, 5> got = {Qty(541, 35191, P()), Qty(541, 35192, P()), Qty(541, 35193, P()),
                                        Qty(541, 35194, P()), Qty(541, 31731, P())};
        EXPECT_EQ(got, c.switches) << c.rooms << " rooms, " << c.area << " m2";
    }
}

// A room of 100 m², 10 m wide and deep, with 10 fixtures: 3 rows of 4 (√(1 × 10) rounds to 3),
// 2 circuits. Its run is Ceil(3 + 10) × 4 = 52 m, its home run Ceil(28 × 0.93 + 4 - 1.5 + 2) = 31 m
// (VVF 2.0-3C 52 + 31 × 2 = 114, signal line 31), one remote switch for 3 (35192), 10 boxes. The
// conduit follows the block's wiring method; 40 m run along the rows (Ceil(4 × 10)).
TEST_F(DentOfficeTest, LightingCircuitOfARoomByWiringMethod) {
    struct Case {
        int method;
        int pf22, gp22, raceway, flushBoxes, exposedBoxes;
    } cases[] = {
        // Ceiling run: drops only, Ceil(2 × 3) + Ceil(3).
        {0, 9, 0, 0, 1, 0},
        // Wire protection: the run along the rows as well.
        {1, 49, 0, 0, 1, 0},
        // Exposed conduit: 40 + Ceil(2 × 4 storey) + 3, exposed switch box.
        {2, 0, 51, 0, 0, 1},
        // Raceway along the rows, steel conduit for the drops.
        {3, 0, 11, 40, 0, 1},
        // An unknown method is a ceiling run.
        {7, 9, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        Zero(541);
        Room(1, 100, QStringLiteral("10"), QStringLiteral("10"), c.method);
        ASSERT_TRUE(CalcDentOffice(fm1()));
        const std::map<int, int> expected = [&] {
            std::map<int, int> m = {{32105, 114}, {33941, 31}, {35192, 1}, {31751, 10}};
            for (const auto& [code, qty] :
                 {std::pair{31162, c.pf22}, std::pair{31002, c.gp22}, std::pair{31431, c.raceway},
                  std::pair{31731, c.flushBoxes}, std::pair{31721, c.exposedBoxes}})
                if (qty) m[code] = qty;
            return m;
        }();
        EXPECT_EQ(Part(false), expected) << "method " << c.method;
        EXPECT_TRUE(Part(true).empty());
    }
}

// Two rooms of 100 m² (10 m square) with 20 fixtures, 5 floor outlets and 3 wall outlets a room:
// the lighting of each room as above (VVF 52 × 2 + 31 × 2 × 2 = 228, conduit Ceil(2 × 3 × 2) +
// 3 × 2 = 18). 10 up-outlets in harness groups of 4 (3 boxes): VVF Ceil(10 × 1.5) = 15 and
// Ceil(28 × 0.65 × 3 + 3 × 4 + 2 × 3) = 73; 6 wall outlets in 2 groups: Ceil(28 × 0.65 × 2 + 2 × 4
// + 4) = 49. Conduit of the ceiling run Ceil(3 × 3) + Ceil(2 × 3) = 15, a box per wall outlet.
TEST_F(DentOfficeTest, OutletsOfABlock) {
    Room(2, 200, QStringLiteral("20"), QStringLiteral("10"), 0, 5, 1, 3);
    ASSERT_TRUE(CalcDentOffice(fm1()));
    const std::map<int, int> expected = {{32105, 228 + 15 + 73 + 49},
                                         {33941, 62},
                                         {35192, 2},
                                         {31731, 2},
                                         {31751, 20 + 6},
                                         {31162, 18 + 15},
                                         {35231, 10},
                                         {35243, 3},
                                         {35175, 6}};
    EXPECT_EQ(Part(false), expected);

    // OA taps instead of up-outlets; exposed conduit: 40 × 2 + Ceil(2 × 4 × 2) + 3 × 2 = 102 for the
    // lighting, Ceil(3 × 4) + Ceil(2 × 4) + Ceil(10 × 2) = 40 for the outlets, and a round exposed
    // box for each wall outlet as well.
    Zero(541);
    Room(2, 200, QStringLiteral("20"), QStringLiteral("10"), 2, 5, 0, 3);
    ASSERT_TRUE(CalcDentOffice(fm1()));
    const std::map<int, int> exposed = {
        {32105, 228 + 15 + 73 + 49}, {33941, 62}, {35192, 2}, {31721, 2}, {31751, 20 + 6}, {31712, 6},
        {31002, 102 + 40},           {35241, 10}, {35243, 3}, {35175, 6}};
    EXPECT_EQ(Part(false), exposed);
}

TEST_F(DentOfficeTest, BadFiguresOfABlock) {
    // A count without rooms, and rooms without fixtures, lay nothing.
    for (const auto& [rooms, fixtures] : {std::pair{0, "20"}, std::pair{2, "0"}, std::pair{2, "ｱｲｳ"}}) {
        Zero(541);
        Room(rooms, 200, QString::fromUtf8(fixtures), QStringLiteral("10"));
        ASSERT_TRUE(CalcDentOffice(fm1()));
        EXPECT_TRUE(Part(false).empty()) << rooms << " " << fixtures;
    }
    // No width: a square room, 10 m deep for 100 m², so the same circuit as a room 10 m wide.
    Zero(541);
    Room(1, 100, QStringLiteral("10"), QString());
    ASSERT_TRUE(CalcDentOffice(fm1()));
    EXPECT_EQ(Qty(541, 32105, P()), 114);
    // A building without a short side has no floor length: the home run is Ceil(4 - 1.5 + 2) = 5 m
    // and the panels are still booked.
    Zero(541);
    fm1().gEt_TanHen = 0;
    Room(1, 100, QStringLiteral("10"), QStringLiteral("10"));
    ASSERT_TRUE(CalcDentOffice(fm1()));
    EXPECT_EQ(Qty(541, 33941, P()), 5);
    EXPECT_EQ(Qty(541, 32105, P()), 52 + 5 * 2);
    EXPECT_EQ(Panels().size(), 7u);
    // Figures beyond the program's Integers are reported, never booked wrapped round: 2 × 10⁹
    // fixtures in rooms 1000 m deep run 2414 × 1414428 m.
    Zero(541);
    fm1().gEt_TanHen = 16;
    Room(1, 1000, QStringLiteral("2000000000"), QStringLiteral("1"));
    EXPECT_THROW(CalcDentOffice(fm1()), RangeError);
}

// Floor 1: "事務所 A" 282 m² and a management room of 10 m² (lighting 4430 W, outlets 24770 W, two
// started 300 m²) and 150 m² of the rest (2250 W, 12000 W) with a kitchenette: lighting
// Ceil(5.54) + Ceil(2.81) = 9 circuits, outlets Ceil(26.1) + 2 + Ceil(12.6) + 2 + 7 = 51, relays
// Ceil(13.5) = 14, transformers Ceil(2.1) = 3. Floors 2 to 7: "事務所 B" 335 m² (5025 W, 28475 W)
// and 108 m² of the rest (1620 W, 8640 W): 7 + 3 = 10, 33 + 19 = 52, 15 relays, 3 transformers.
TEST_F(DentOfficeTest, APanelLineForEachFloorWithLoad) {
    ASSERT_TRUE(CalcDentOffice(fm1()));
    std::vector<std::pair<QString, int>> expected = {{QStringLiteral("1F9M51E14R3T"), 1}};
    for (int floor = 2; floor <= 7; ++floor)
        expected.emplace_back(QStringLiteral("%1F10M52E15R3T").arg(floor), 1);
    EXPECT_EQ(Panels(), expected);

    // Floor 2 without area or rooms has no load: it keeps no entry, and floor 3 takes the second.
    Zero(541);
    fm1().MOGrid1.SetCells(fm1().ggMen, 2, QStringLiteral("0"));
    fm1().MOGrid1.SetCells(17, 2, QString());
    ASSERT_TRUE(CalcDentOffice(fm1()));
    expected.erase(expected.begin() + 1);
    EXPECT_EQ(Panels(), expected);
}

// The toilets' motion sensors from the WCs of a floor (women's and men's, share 50): 3 and 2 WCs
// give x = 5 and 4, one parent each with 4 and 3 children; 7 and 5 give x = 9 (2 parents, 2 × 4
// children) and 7 (1 and 6); 8 and 7 give x = 10 (2, 2 × 4) and 9 (2, 2 × 4).
TEST_F(DentOfficeTest, ToiletSensorsOfAFloor) {
    struct Case {
        int slotArea, flag;
        std::array<int, 3> out; // parents, children, sum
    } cases[] = {{335, 1, {2, 7, 9}}, {3000, 1, {3, 14, 17}}, {5000, 1, {4, 16, 20}}, {5000, 0, {0, 0, 0}}};
    for (const Case& c : cases) {
        fm1().MOGrid1.SetCells(17, 2, QString::number(c.slotArea));
        std::array<int, 3> out;
        out.fill(-1);
        out[2] = CalcOfficeToiletCircuits(fm1(), 2, c.flag, out[0], out[1]);
        EXPECT_EQ(out, c.out) << c.slotArea;
    }
}

// The office sample as committed, every floor worked out by hand (ceiling runs throughout).
//
// Private part. Floor 1 (4.5 m storeys, 3.2 m ceilings; home run Ceil(26.04 + 3 + 2) = 32):
// - "事務所 A": 1 room of 282 m², 13 m wide (21.69 m deep), 72 fixtures in 7 rows of 11, 6
//   circuits: VVF Ceil(7 + 21.69) × 11 + 32 × 6 = 511, signal 32, one 35194, PF-S Ceil(6 × 3.2) +
//   4 = 24; 60 OA taps (15 harness boxes): VVF 90 + Ceil(18.2 × 15 + 15 × 4.5 + 30) = 371, PF-S
//   48; 16 wall outlets (4 groups): VVF Ceil(72.8 + 18 + 8) = 99, PF-S 13;
// - management room of 10 m², 2.85 m wide (3.51 m deep), 4 fixtures in 2 rows of 2, 1 circuit:
//   VVF 6 × 2 + 32 = 44, signal 32, one 35191, PF-S 4 + 4; 3 wall outlets: VVF Ceil(18.2 + 4.5 +
//   2) = 25, PF-S 4.
// Floors 2 to 7 (4 m storeys, 2.7 m ceilings; home run Ceil(26.04 + 2.5 + 2) = 31): "事務所 B",
// 3 rooms of 112 m², 8.2 m wide (13.66 m deep), 30 fixtures a room in 4 rows of 8, 3 circuits:
// VVF 18 × 8 × 3 + 31 × 3 × 3 = 711, signal 93, three 35193, PF-S Ceil(24.3) + 3 × 3 = 34; 72 OA
// taps (18 boxes): VVF 108 + Ceil(327.6 + 72 + 36) = 436, PF-S Ceil(48.6) = 49; 30 wall outlets
// (8 groups): VVF Ceil(145.6 + 32 + 16) = 194, PF-S 22.
//
// Common part, floors 2 to 7 (F × 0.66 → 19 m of home run, F × 0.5 → 14 m of signal line per
// circuit; drops Ceil(2.7) × 2 = 6 m of PF-S per circuit):
// - lift hall 20 m² (5.77 m long), 4 fixtures in 3 rows of 2: switched run Ceil(8.77) × 2 = 18;
//   corridor 29 m² (12.61 m at 2.3 m wide), 6 fixtures in 3 rows of 2: Ceil(15.61) × 2 = 32; each
//   with a waterproof outlet and its box;
// - toilets 42 m² (6.48 m square), 32 fixtures in 7 rows of 5: Ceil(13.48) × 5 = 70; a kitchenette:
//   two 200 V outlets, five outlets, two switches, 2 outlet circuits: VVF Ceil(36.4 + 8 + 4) = 49,
//   7 boxes, PF-S Ceil(5.4) = 6; 3 and 2 WCs: 2 sensor parents, 7 children;
// - 2 exit signs (2 rows of 1): Ceil(28 + 2) = 30 m laid twice; 1 guide light: 29 m; 3 emergency
//   lights (2 rows of 2): Ceil(30) × 2 = 60 m laid 3 times;
// - inner and outer staircase: VVF 2.0-2C 8 each, conduit Ceil(7.2) = 8 in PF-S with 2 boxes and
//   in GP 22 with a round box.
// Floor 1 (3.2 m ceilings: drops 8 m; storey 4.5 m): piloti 9 m² (3.87 m long) with 7 fixtures in
// 3 rows of 3: run 21 (and only its outlet); lift hall 31 m² (7.19 m), 6 fixtures: 22; corridor
// 23 m² (10 m): 26; other areas 23 m² (6.19 m), 5 fixtures: 20; toilets 47 m² (6.86 m), 34
// fixtures in 8 rows of 5: 75, kitchenette outlets VVF Ceil(36.4 + 9 + 4) = 50, PF-S 7; exit
// signs and guide lights 2 each: 30 × 2 apiece; 5 emergency lights (3 rows of 2): 62 × 5 = 310;
// 2 pole lights round the 700 m² site: CV 8-4C Ceil((34.50 + 20.29) × 1.76 + 18.48) = 115, FEP 50
// Ceil(97.75) = 98, earthwork 84, sheet 89; garden lights round 27 × 16 m: CV 5.5-4C Ceil((33 +
// 20) × 2 + 18.48) = 125, FEP 30 107, earthwork 91; 4 wall lights: VVF Ceil(60.2 + 18.48) = 79,
// PF-S 68; staircases: Ceil(9) + Ceil(18.48) = 28 m each, conduit Ceil(8.1) + 19 = 28.
TEST_F(DentOfficeTest, OfficeSampleWorkedByHand) {
    ASSERT_TRUE(CalcDentOffice(fm1()));
    const std::map<int, int> privatePart = {
        {32105, (511 + 90 + 371 + 99 + 44 + 25) + 6 * (711 + 108 + 436 + 194)},
        {33941, 32 + 32 + 6 * 93},
        {35191, 1},
        {35193, 6 * 3},
        {35194, 1},
        {31731, 2 + 6 * 3},
        {31751, (72 + 16 + 4 + 3) + 6 * (90 + 30)},
        {31162, (24 + 48 + 13 + 8 + 4) + 6 * (34 + 49 + 22)},
        {35241, 60 + 6 * 72},
        {35243, 15 + 6 * 18},
        {35175, 16 + 3 + 6 * 30},
    };
    EXPECT_EQ(Part(false), privatePart);

    const std::map<int, int> commonPart = {
        {32101, (21 + 22 + 26 + 20 + 75 + 60 + 60 + 310) + 6 * (18 + 32 + 70 + 60 + 29 + 180)},
        {32105, (19 * 7 + 50 + 79) + 6 * (19 * 6 + 49)},
        {33941, 14 * 7 + 6 * 14 * 6},
        {31162, (8 * 5 + 7 + 8 * 3 + 68 + 28) + 6 * (6 * 3 + 6 + 6 * 3 + 8)},
        {31751, (1 + 7 + 7 + 6 + 34 + 7 + 9 + 4 + 2) + 6 * (5 + 7 + 32 + 7 + 6 + 2)},
        {31731, (7 + 2) + 6 * (6 + 2)},
        {35191, 7 + 6 * 6},
        {35184, 4 + 6 * 2},
        {35179, 7 * 2},
        {35174, 7 * 5},
        {35091, 7 * 2},
        {35201, 7 * 2},
        {35202, 7 * 7},
        {32102, 2 * 28 + 6 * 2 * 8},
        {31002, 28 + 6 * 8},
        {31712, 7},
        {32204, 115},
        {31243, 98},
        {30790, 84 + 91},
        {35591, 89},
        {30721, 2},
        {32203, 125},
        {31241, 107},
    };
    EXPECT_EQ(Part(true), commonPart);
    // Both parts show their sub-heading with the blank line before it.
    for (const int heading : {30929, 30927}) {
        EXPECT_EQ(Qty(541, heading), 1);
        EXPECT_EQ(Qty(541, 30989, fm1().GetDListSerial(541, heading, 0) - 2), 1);
    }
}

// The section as the line writer writes it from the shipped masters: every code booked has its
// record, and each panel line states its floor's circuits and is priced from the panel's parts.
TEST_F(DentOfficeTest, TheBookedLinesAreWrittenFromTheMasters) {
    ASSERT_TRUE(CalcDentOffice(fm1()));
    StringGrid& grid = BreakdownGrid(fm1(), 502);
    const int title = fm1().GetDListIndex(541, 30230, 0);
    ASSERT_GE(title, 0);
    const TDataWriteRec rec = WriteSectionLines(fm1(), dm1(), grid, 541, title);
    EXPECT_TRUE(services().messages.Texts().isEmpty())
        << services().messages.Texts().join(u'|').toStdString();
    QStringList panels;
    for (int r = 1; r <= grid.LastDataRow(); ++r)
        if (grid.Cells(TFrameMu::ColCode, r) == QLatin1String("38030")) {
            panels << grid.Cells(TFrameMu::ColSiyo, r);
            EXPECT_GT(QString(grid.Cells(TFrameMu::ColKin, r)).remove(u',').toLongLong(), 0);
        }
    QStringList expected = {QStringLiteral("L-1 MB-9/EB-51/Ry-14")};
    for (int floor = 2; floor <= 7; ++floor)
        expected << QStringLiteral("L-%1 MB-10/EB-52/Ry-15").arg(floor);
    EXPECT_EQ(panels, expected);
    EXPECT_EQ(grid.ColumnSum(TFrameMu::ColKin, 1, grid.LastDataRow()), rec.Total);
}

using DentOfficeTall = ElectricalFixture;

// A building of 61 floors has one panel line for each of its first 60; the estimator is told once
// that the 61st floor's panel is not in the breakdown.
TEST_F(DentOfficeTall, PanelsBeyondTheSixtiethFloorAreNamed) {
    SetSampleBuken(fm1(), 1);
    fm1().tmsCGrid0.UserEditCell(1, 7, QStringLiteral("61"));
    fm1().shBtn2.Click();
    fm1().shBtn3.Click();
    ASSERT_EQ(fm1().gEt_kaiSo, 61);
    services().messages.Clear();
    ASSERT_TRUE(CalcDentOffice(fm1()));
    int panels = 0;
    QString last;
    for (int i = 0; i < fm1().DList.Count(); ++i) {
        const TDataRec& r = fm1().DList.GetItem(i);
        if (r.Serial / 1000 == 541 && r.Code == 38030 && r.Qty > 0) {
            ++panels;
            last = r.Name;
        }
    }
    EXPECT_EQ(panels, 60);
    EXPECT_TRUE(last.startsWith(QStringLiteral("60F"))) << last.toStdString();
    EXPECT_EQ(services().messages.Texts(),
              QStringList{QStringLiteral("エラー!!\r\n\r\n電灯盤の明細は60フロア分までです｡\r\n"
                                         "それを超えるフロアの電灯盤は計上されません｡")});
}

} // namespace
