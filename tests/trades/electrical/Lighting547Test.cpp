// The lighting fixtures (547): the apartment sample worked out by hand in both lighting frames, the
// office's exit and guide signs by the mean room and the building, the stairs' signs and brackets,
// the summaries, and the uses that write only headings or nothing.
#include "platform/Errors.h"
#include "trades/electrical/LightingFixture.h"
#include "trades/electrical/modules/Shom547.h"
#include "trades/sanitary/WorkItemChecks.h"

#include <algorithm>

namespace {

class Lighting547 : public LightingFixture {};

// The apartment sample: 43 3LDK, one management room; MOGrid51 and MOGrid53 as the page fills them.
TEST_F(Lighting547, ApartmentSample) {
    Commit(0);
    dm1().RunModule(547);
    const int dwellings = S(547, 30929);
    const struct {
        int code, qty, after;
    } lines[] = {
        // MOGrid53, common areas, 9 floors: hall 16 + 8 × 2, corridor 4 + 8 × 5, bracket 8 on the
        // first floor, pole lights 2, garden lights 4; no supports for them.
        {36212, 32, 0},
        {36223, 44, 0},
        {36233, 2, 0},
        {36242, 4, 0},
        {36251, 8, 0},
        // The parking's lights of the wiring: Ceil(46 × 0.075) = 4 and Ceil(46 × 0.055) = 3.
        {36308, 7, 0},
        // Emergency lights: 10 of MOGrid53, 1 of the management room, and the entrance hall's
        // Ceil(59 / 40) + 3 × Ceil(16 / 40) = 5 of the wiring.
        {36502, 16, 0},
        // The stairs' and the parking's other fixtures of MOGrid53 stand in the dwellings' list.
        {36261, 36, 0},
        {36256, 13, 0},
        // The 3LDK's fixtures per dwelling × 43; the ceiling hook outlets are the wiring's; the
        // management room's two WC and washroom down lights × 1.
        {36161, 43, dwellings},
        {36171, 3 * 43, dwellings},
        {36181, 2 * 43, dwellings},
        {36195, 3 * 43, dwellings},
        {36191, 4 * 43 + 2, dwellings},
        {36201, 43, dwellings},
        {36202, 43, dwellings},
        {36110, 0, 0},
        // One support per fixture of the dwellings and common rooms: 647 + 1.
        {30755, 648, 0},
        {30929, 1, 0},
        {30931, 1, 0},
        {30927, 0, 0},
    };
    for (const auto& l : lines)
        EXPECT_EQ(Qty(547, l.code, l.after), l.qty) << l.code;
    // No emergency sub-heading of the dwellings.
    EXPECT_EQ(Qty(547, 30931, dwellings), 0);

    // Both lighting frames show the lines once each, in the block's order.
    const std::vector<int> written = Codes(501, 547);
    const std::vector<int> expected = {30250, 0,     36212, 36223, 36308, 36233, 36242, 36251,
                                       30989, 30931, 36502, 30989, 30929, 36161, 36171, 36181,
                                       36191, 36195, 36201, 36202, 36256, 36261, 30755, 30775,
                                       30775, 30780, 30815, 30885, 30890, 30890, 30890};
    EXPECT_EQ(written, expected);
    EXPECT_EQ(Codes(503, 547), written);
    const qint64 amount = SumOfShownAmounts(fm1().FrameMu503.tmsCGridMu);
    EXPECT_GT(amount, 0);
    EXPECT_EQ(Summary(7, 9), QString::number(amount));
    EXPECT_EQ(SumOfShownAmounts(fm1().FrameMu501.tmsCGridMu), amount);
    // Common part by name: hall, corridor, stairs (the brackets), outdoor and garden lights; the
    // dwellings' kitchens and hallways per dwelling, entrances as the others.
    EXPECT_EQ(Summary(8, 9), QStringLiteral("ﾎｰﾙ等:×32/廊下:×44/階段他:×8/外灯:×2/庭園:×4ｹ"));
    EXPECT_EQ(Summary(9, 9), QStringLiteral("台所(3.0)-129/廊下(3.0)-129/他:×86ｹ"));
}

// Each lighting work item runs the other's quantity routines; the other's block keeps the
// quantities its own lines were written with, however often the one is generated.
TEST_F(Lighting547, EachLeavesTheOthersBlockAsItsLinesStand) {
    Commit(0);
    dm1().RunModule(541);
    dm1().RunModule(547);
    const auto wiring = Block(541), fixtures = Block(547);
    for (int run = 0; run < 2; ++run) {
        dm1().RunModule(547);
        EXPECT_EQ(Block(541), wiring);
        EXPECT_EQ(Block(547), fixtures);
        dm1().RunModule(541);
        EXPECT_EQ(Block(547), fixtures);
        EXPECT_EQ(Block(541), wiring);
    }
}

// Without dwellings there is no figure per dwelling to tell.
TEST_F(Lighting547, SummaryWithoutDwellings) {
    Commit(0);
    dm1().RunModule(547);
    fm1().Label_ko.SetCaption(QStringLiteral("0"));
    WriteShomSummary(fm1(), 9);
    EXPECT_EQ(Summary(9, 9), QStringLiteral("台所(-)-129/廊下(-)-129/他:×86ｹ"));
}

// A cell that names no material books nothing; a count whose product passes the program's
// Integers is refused, not wrapped.
TEST_F(Lighting547, BadFixtureCells) {
    Commit(0);
    StringGrid& g = fm1().MOGrid51;
    Set(g, 6, 8, "WIC ﾀﾞｳﾝﾗｲﾄ");
    Zero(547);
    CalcShomApartment(fm1());
    EXPECT_EQ(Qty(547, 36161), 0);
    EXPECT_EQ(Qty(547, 30755), 648 - 43);
    Set(g, 6, 8, "36161 WIC ﾀﾞｳﾝﾗｲﾄ G1");
    Set(g, 7, 8, "99999999");
    Zero(547);
    EXPECT_THROW(CalcShomApartment(fm1()), RangeError);
}

// The office: one room group with one emergency light, exit sign and guide light per room; the
// exit and guide signs by the mean room; the stairs' signs by the building.
class Office547 : public Lighting547 {
protected:
    void SetUp() override {
        Commit(1);
        for (StringGrid* g : {&fm1().MOGrid52, &fm1().MOGrid52tmp, &fm1().MOGrid53})
            Clear(*g);
        for (int r = 1; r < fm1().MOGrid1.RowCount() - 1; ++r)
            for (int c : {fm1().ggKds, fm1().ggKdm})
                fm1().MOGrid1.SetCells(c, r, QString());
        Zero(547);
    }
    void RoomGroup(int rooms, int area) {
        StringGrid& g = fm1().MOGrid52;
        Set(g, 3, 1, QByteArray::number(rooms));
        Set(g, 4, 1, QByteArray::number(area));
        Set(g, 7, 1, "36603 iD40 埋込ﾌﾘｰｺﾝﾌｫｰﾄ");
        Set(g, 8, 1, "10");
        // Per room: exit signs (figure 2), guide lights (3), emergency lights (4).
        for (int c : {2, 3, 4})
            Set(fm1().MOGrid52tmp, c, 1, "1");
    }
};

TEST_F(Office547, ExitAndGuideSignsByTheMeanRoom) {
    const struct {
        int rooms, area, exitCode, guideCode;
    } cases[] = {{1, 99, 36532, 36572},  {1, 100, 36531, 36571}, {2, 260, 36531, 36571},
                 {1, 131, 36532, 36572}, {3, 301, 36531, 36571}, {3, 391, 36532, 36572}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.area);
        Zero(547);
        RoomGroup(c.rooms, c.area);
        EXPECT_TRUE(CalcShomOffice(fm1()));
        const int s = S(547, 30929);
        EXPECT_EQ(Qty(547, 36603, s), 10);
        EXPECT_EQ(Qty(547, 36502, s), c.rooms);
        EXPECT_EQ(Qty(547, c.exitCode, s), c.rooms);
        EXPECT_EQ(Qty(547, c.guideCode, s), c.rooms);
        for (int other : {36531, 36532, 36571, 36572})
            if (other != c.exitCode && other != c.guideCode) {
                EXPECT_EQ(Qty(547, other), 0) << other;
            }
        EXPECT_EQ(Qty(547, 30755), 10 + 3 * c.rooms);
        EXPECT_EQ(Qty(547, 30931, s), 1);
    }
    // A count without rooms lays nothing.
    Zero(547);
    RoomGroup(0, 99);
    CalcShomOffice(fm1());
    EXPECT_EQ(Qty(547, 36603), 0);
    EXPECT_EQ(Qty(547, 30755), 0);
}

TEST_F(Office547, StairSignsByTheBuilding) {
    const struct {
        int area, floors, guideCode, exitCode;
    } cases[] = {{40000, 15, 36593, 36536},
                 {40000, 14, 36591, 36532},
                 {30000, 20, 36591, 36532},
                 {50001, 3, 36593, 36536},
                 {0, 0, 36591, 36532}};
    // The first floor with one outer and two inner staircases.
    fm1().MOGrid1.SetCells(fm1().ggKds, 1, QStringLiteral("1"));
    fm1().MOGrid1.SetCells(fm1().ggKdm, 1, QStringLiteral("2"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.area);
        Zero(547);
        fm1().gEt_HoMen = c.area;
        fm1().gEt_Ukai = c.floors;
        CalcShomOffice(fm1());
        const int common = S(547, 30927);
        EXPECT_EQ(Qty(547, 36681, common), 2);
        EXPECT_EQ(Qty(547, c.guideCode, common), 4);
        EXPECT_EQ(Qty(547, c.exitCode, common), 3);
        for (int other : {36591, 36593, 36532, 36536})
            if (other != c.guideCode && other != c.exitCode) {
                EXPECT_EQ(Qty(547, other), 0) << other;
            }
        // The signs of the stairs take no support and show no emergency sub-heading by themselves.
        EXPECT_EQ(Qty(547, 30755), 0);
        EXPECT_EQ(Qty(547, 30931, common), 0);
    }
}

// The office sample's fixtures and summary texts: the private part's recessed iD40 and emergency
// lights, the common part's squares, emergency lights and garden lights. The wiring's routine adds
// no fixture of an office.
TEST_F(Lighting547, OfficeSampleFixturesAndSummary) {
    Commit(1);
    Zero(547);
    CalcShomOffice(fm1());
    const auto fixtures = Block(547);
    dm1().RunModule(541);
    const auto wiring = Block(541);
    dm1().RunModule(547);
    EXPECT_EQ(Block(541), wiring);
    const int priv = S(547, 30929), common = S(547, 30927);
    // 1F: 72 iD40 in one office of 282 m² (2 exit signs, 6 emergency lights a room) and 4 in the
    // management room (1 emergency light); 2F to 7F: 90 in three offices of 335 m², a mean of 112 m²
    // (one C-class exit sign and 4 emergency lights a room).
    EXPECT_EQ(Qty(547, 36603, priv), 72 + 6 * 90);
    EXPECT_EQ(Qty(547, 36602, priv), 4);
    EXPECT_EQ(Qty(547, 36502, priv), 6 + 1 + 6 * 12);
    EXPECT_EQ(Qty(547, 36532, priv), 2);
    EXPECT_EQ(Qty(547, 36531, priv), 6 * 3);
    // Common: squares 17 + 6 × 10; the stairs' guide lights and exits, brackets of the outer stairs.
    EXPECT_EQ(Qty(547, 36610, common), 17 + 6 * 10);
    EXPECT_EQ(Qty(547, 36591, common), 7 * 2);
    EXPECT_EQ(Qty(547, 36532, common), 2 + 6 * 2 + 7 * 2);
    EXPECT_EQ(Qty(547, 36681, common), 7 * 2);
    EXPECT_EQ(Qty(547, 30942), 1);
    for (const auto& [serial, qty] : Block(547))
        EXPECT_EQ(qty, fixtures.at(serial)) << serial;
    EXPECT_EQ(Codes(503, 547), Codes(502, 547));
    EXPECT_EQ(Summary(8, 9), QStringLiteral("(専)埋込iD40(616)/非79ｹ"));
    EXPECT_EQ(Summary(9, 9), QStringLiteral("(共)□350(77)/非23/庭4ｹ"));
    EXPECT_EQ(Summary(7, 9), QString::number(SumOfShownAmounts(fm1().FrameMu502.tmsCGridMu)));
    EXPECT_EQ(Summary(7, 9), QString::number(SumOfShownAmounts(fm1().FrameMu503.tmsCGridMu)));
}

// Elderly-care homes write the headings and cost lines only, in both frames; other uses nothing.
TEST_F(Lighting547, HeadingLinesOnlyOrNothing) {
    Commit(2);
    ExpectHeadingLinesOnly(547, 30250);
    fm1().Panel_yoto.SetCaption(QStringLiteral("【店舗】"));
    dm1().RunModule(547);
    EXPECT_TRUE(Codes(502, 547).empty());
    EXPECT_TRUE(Codes(503, 547).empty());
}

} // namespace
