// The lighting and outlet wiring (541): the apartment sample's common part worked out by hand with
// the dwelling part beside it, the common panels' breakers by the load, the exit signs of high and
// deep buildings, the parking floors, the summaries, and the uses that write only headings.
#include "trades/electrical/LightingFixture.h"
#include "trades/electrical/modules/Dent541.h"
#include "trades/electrical/modules/DentDwelling.h"
#include "trades/electrical/modules/DentOffice.h"
#include "trades/sanitary/WorkItemChecks.h"

#include <algorithm>

namespace {

class Lighting541 : public LightingFixture {
protected:
    // A run of the common part as CalcDentCommon starts it, on a zeroed block.
    DentCommonRun Run() {
        Zero(541);
        Zero(547);
        DentCommonRun run{fm1(), dm1()};
        run.panelSerial = S(541, 30921);
        run.wiringSerial = S(541, 30922);
        run.storey = 3;
        run.floors = fm1().MOGrid1.RowCount() - 2;
        return run;
    }
    int Wiring(int code) { return Qty(541, code, S(541, 30922)); }
};

// The apartment sample: 9 floors of 2.9 m, sides 36 and 15 m, site 1,000 m², 43 dwellings, open
// corridors, two outer staircases a floor, an indoor parking of 46 m² and an entrance hall of
// 106 m² on the first floor, halls of 12 m² above; the common lighting load set to 0.
TEST_F(Lighting541, ApartmentSampleCommonPart) {
    Commit(0);
    Zero(541);
    fm1().tmsC511.SetCells(1, 2, QStringLiteral("0"));
    EXPECT_TRUE(CalcDentCommon(fm1()));
    // One panel (1 zone × 1 section), 3 circuits with no load: 1 MCB and 3 ELB.
    const int panels = S(541, 30921);
    EXPECT_EQ(Qty(541, 37850, panels), 1);
    EXPECT_EQ(Qty(541, 37861, panels), 1);
    EXPECT_EQ(Qty(541, 37852, panels), 3);
    const struct {
        int code, qty;
    } lines[] = {
        // IV 2.0: outer stairs (147 + 36) × 3 = 549; the parking's sensor circuits (58 + 2) × 3 and
        // (83 + 2) × 3, its lights 36 × 3, its second circuit (36 + 2) × 3 + 26 × 3; the corridors
        // (38 + 365) × 3 and their outlets 321 × 3; the entrance halls 105 + 54 + 60 + 60 + 8 × 51.
        {32003, 549 + 180 + 255 + 108 + 114 + 78 + 1209 + 963 + 687},
        // PF-S 16: 147; 58 + 58 + 83 + 83 and 68; 36 + 59; 38 + 321 and 321; 31 + 3 × 18 + 8 × 16.
        {31161, 147 + 282 + 68 + 95 + 359 + 321 + 213},
        // Boxes: 36 stair lights, 2 × (2 + 2) sensors and outlets, 4 + 3 parking lights and 2
        // outlets, 44 corridor lights and 9 outlets, 16 hall outlets and 5 emergency lights.
        {31751, 36 + 8 + 7 + 2 + 53 + 16 + 5},
        {35185, 4 + 2 + 9},
        {35175, 4 + 0 + 2 + 2 + 8},
        {35201, 2},
        {35202, 2},
        {33862, 60 + 85},
        // VVF 2.0-2C of the hall lights 123 + 3 × 18 + 8 × 16 and the emergency lights' 16 + 3 × 8.
        {32102, 305 + 40},
        {31162, 40 + 3 * 12 + 8 * 11},
        // Common switches Ceil(3500 × 0.003).
        {35091, 11},
        {31731, 11},
        // Outdoor lights, side Ceil(√1000) = 32: CV 8 Ceil(32 × 3.4), CV 5.5 Ceil(32 × 4.5), FEP
        // Ceil(253 × 0.9), earthwork Ceil(228 × 0.85), sheet Ceil(194 × 1.1).
        {32184, 109},
        {32183, 144},
        {30721, 2},
        {30722, 4},
        {31241, 228},
        {30790, 194},
        {35591, 214},
    };
    for (const auto& l : lines)
        EXPECT_EQ(Wiring(l.code), l.qty) << l.code;
    EXPECT_EQ(Qty(541, 30922), 1);
    EXPECT_EQ(Qty(541, 30989, S(541, 30922) - 2), 1);
    // Into the fixtures: the parking's shaded lights, the hall's emergency lights; no signs below
    // eleven floors.
    EXPECT_EQ(Qty(547, 36308), 7);
    EXPECT_EQ(Qty(547, 36502), 5);
    for (int sign : {36531, 36532, 36551, 36572})
        EXPECT_EQ(Qty(547, sign), 0) << sign;
}

// The work item's block is the common part and the dwelling part together; its lines add up to its
// summary row, in both lighting frames.
TEST_F(Lighting541, ApartmentSampleBreakdown) {
    Commit(0);
    Zero(541);
    CalcDentCommon(fm1());
    const auto common = Block(541);
    Zero(541);
    CalcDentDwelling(fm1());
    const auto dwelling = Block(541);
    dm1().RunModule(541);
    // (The writer marks the accessory lines it prices, "同上付属品", itself.)
    for (const auto& [serial, qty] : Block(541)) {
        if (fm1().DList.GetItem(fm1().DList.IndexOfSerial(serial)).Name.contains(QStringLiteral("同上")))
            continue;
        EXPECT_EQ(qty, common.at(serial) + dwelling.at(serial)) << serial;
    }
    const std::vector<int> codes = Codes(501, 541);
    EXPECT_EQ(Codes(503, 541), codes);
    for (int code : {30921, 37850, 30923, 38054, 30922, 30924, 30926})
        EXPECT_EQ(std::count(codes.begin(), codes.end(), code), 1) << code;
    const qint64 amount = SumOfShownAmounts(fm1().FrameMu501.tmsCGridMu);
    EXPECT_GT(amount, 0);
    EXPECT_EQ(Summary(7, 8), QString::number(amount));
    EXPECT_EQ(SumOfShownAmounts(fm1().FrameMu503.tmsCGridMu), amount);
    // The 3LDK's panels (catalogue 16L, told as 18L); the sample's breakers carry their kind in
    // the name, not in the specification, and are not told. Switches: 11 common, 301 + 86 + 4 × 43
    // of the dwellings, 2 + 1 of the common rooms; outlets: 16 + 15 common, 1 + 2 of the common
    // rooms; boxes: 127 + 11 common, 2 + 430 + 1462 + 129 of the dwellings and common rooms.
    EXPECT_EQ(Summary(8, 8), QStringLiteral("住盤:18L-43"));
    EXPECT_EQ(Summary(9, 8), QStringLiteral("VVF天井ｺﾛｶﾞｼ､壁内保護管 /sw:573/ｺﾝ:34/BOX:2161ｹ"));
}

// The office sample: the block is what the office wiring books, one panel line a floor; the
// summary tells the panels and counts the switches, outlets and boxes of the lines (the sample's
// cables carry no kind in their specification, so no length is told).
TEST_F(Lighting541, OfficeSampleBreakdown) {
    Commit(1);
    Zero(541);
    CalcDentOffice(fm1());
    const auto office = Block(541);
    dm1().RunModule(541);
    for (const auto& [serial, qty] : Block(541)) {
        if (fm1().DList.GetItem(fm1().DList.IndexOfSerial(serial)).Name.contains(QStringLiteral("同上")))
            continue;
        EXPECT_EQ(qty, office.at(serial)) << serial;
    }
    const std::vector<int> codes = Codes(502, 541);
    EXPECT_EQ(Codes(503, 541), codes);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 38030), 7);
    const qint64 amount = SumOfShownAmounts(fm1().FrameMu502.tmsCGridMu);
    EXPECT_GT(amount, 0);
    EXPECT_EQ(Summary(7, 8), QString::number(amount));
    EXPECT_EQ(SumOfShownAmounts(fm1().FrameMu503.tmsCGridMu), amount);
    int switches = 0, outlets = 0, boxes = 0;
    for (const auto& [serial, qty] : Block(541)) {
        const int code = fm1().DList.GetItem(fm1().DList.IndexOfSerial(serial)).Code;
        if (code == 35091) switches += qty;
        if (code == 35174 || code == 35175 || code == 35179 || code == 35184) outlets += qty;
        if (code == 31712 || code == 31731 || code == 31751) boxes += qty;
    }
    EXPECT_EQ(Summary(8, 8), QStringLiteral("電灯盤(7面)"));
    EXPECT_EQ(Summary(9, 8), QStringLiteral(" /sw:%1/ｺﾝ:%2/BOX:%3ｹ").arg(switches).arg(outlets).arg(boxes));
}

TEST_F(Lighting541, CommonPanelBreakersByLoad) {
    Commit(0);
    const struct {
        const char* load;
        int mcb, elb;
    } cases[] = {
        {"", 1, 3},
        {"0", 1, 3},
        {"0.8", 1, 3},
        {"-5", 1, 3},
        // 10 kW: Ceil(10,000 / 520 × 1.15) = 23 circuits; 52 kW: exactly 115.
        {"10", 6, 18},
        {"52", 29, 87},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.load);
        DentCommonRun run = Run();
        fm1().tmsC511.SetCells(1, 2, QString::fromUtf8(c.load));
        AddCommonPanels(run);
        EXPECT_EQ(Qty(541, 37850), 1);
        EXPECT_EQ(Qty(541, 37861), c.mcb);
        EXPECT_EQ(Qty(541, 37852), c.elb);
    }
}

// The exit sign of the inner stairs comes with a basement or more than ten floors; the entrance's
// with a basement and more than ten floors.
TEST_F(Lighting541, ExitSignsOfHighAndDeepBuildings) {
    Commit(0);
    for (int r = 1; r <= fm1().MOGrid1.RowCount() - 2; ++r)
        fm1().MOGrid1.SetCells(fm1().ggKdm, r, QStringLiteral("1"));
    const struct { int basements, floors, exits; } cases[] = {{0, 10, 0}, {0, 11, 1}, {1, 10, 1}, {1, 11, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.basements << "B " << c.floors << "F");
        Zero(541);
        Zero(547);
        fm1().gEt_Gkai = c.basements;
        fm1().gEt_Ukai = c.floors;
        CalcDentCommon(fm1());
        EXPECT_EQ(Qty(547, 36532), c.exits);
        // One inner staircase a floor: 2 boxes and 2 guide lights each.
        EXPECT_EQ(Qty(547, 36572), 2 * 9);
        EXPECT_EQ(Qty(547, 30931), 1);
    }
}

// Every parking floor lays its circuit; the sensors stay on the ground floor.
TEST_F(Lighting541, EveryParkingFloorIsWired) {
    Commit(0);
    for (int floors : {1, 2}) {
        SCOPED_TRACE(floors);
        DentCommonRun run = Run();
        fm1().MOGrid1.SetCells(fm1().ggJtn, 2, floors == 2 ? QStringLiteral("46") : QString());
        CalcParkingLightWiring(run);
        // A floor of 46 m²: 4 lights, V = 32, conduit 32 + 36, wire 32 + 4; the sensor circuits
        // 2 × 58 + 2 × 83 of conduit and (60 + 85) × 3 of IV.
        EXPECT_EQ(Qty(547, 36308), 4 * floors);
        EXPECT_EQ(Wiring(31161), 282 + 68 * floors);
        EXPECT_EQ(Wiring(32003), 180 + 255 + 36 * 3 * floors);
        EXPECT_EQ(Wiring(35201), 2);
    }
}

// Empty grids and figures give a block without wiring, and no failure.
TEST_F(Lighting541, EmptyInputWiresNothing) {
    Commit(0);
    for (StringGrid* g : {&fm1().MOGrid53, &fm1().MOGrid51})
        Clear(*g);
    for (int r = 1; r <= fm1().MOGrid1.RowCount() - 2; ++r)
        for (int c : {fm1().ggKds, fm1().ggKdm, fm1().ggJtn, fm1().ggRok, fm1().ggEnt})
            fm1().MOGrid1.SetCells(c, r, QString());
    fm1().gEt_ChoHen = fm1().gEt_TanHen = fm1().gEt_SikiMen = fm1().gEt_HoMen = 0;
    fm1().Label_ko.SetCaption(QString());
    Zero(541);
    Zero(547);
    EXPECT_TRUE(CalcDentApartment(fm1()));
    for (int code : {32003, 31161, 31751, 35185, 32102, 35091, 32184, 31241, 30790})
        EXPECT_EQ(Qty(541, code), 0) << code;
    for (const auto& [serial, qty] : Block(547))
        EXPECT_EQ(qty, 0) << serial;
}

TEST_F(Lighting541, HeadingLinesOnlyForElderlyCareHomes) {
    Commit(2);
    ExpectHeadingLinesOnly(541, 30230);
    EXPECT_EQ(Summary(8, 8), QString());
    EXPECT_EQ(Summary(9, 8), QStringLiteral(" /sw:0/ｺﾝ:0/BOX:0ｹ"));
}

// The captions of the apartment summary's panel records by the code's last two digits.
TEST_F(Lighting541, PanelCaptionsByCode) {
    DentSummaryRec breakers[4];
    SetCommonPanelBreaker(breakers, 37852, 3);
    SetCommonPanelBreaker(breakers, 37861, 1);
    SetCommonPanelBreaker(breakers, 37850, 9); // the panel itself is no breaker
    EXPECT_EQ(breakers[1].caption, QStringLiteral("ELB2P50A"));
    EXPECT_EQ(breakers[1].qty, 3);
    EXPECT_EQ(breakers[2].caption, QStringLiteral("MCB1P50A"));
    EXPECT_EQ(breakers[0].qty + breakers[3].qty, 0);
    DentSummaryRec panels[11];
    const struct {
        int code;
        const char* caption;
    } cases[] = {{38051, "6L"}, {38054, "18L"}, {38056, "26L"}, {38057, "10L･40A"}, {38061, "26L･40A"}};
    for (const auto& c : cases) {
        SetDwellingPanelCaption(panels, c.code, 2);
        EXPECT_EQ(panels[c.code % 100 - 51].caption, QString::fromUtf8(c.caption)) << c.code;
    }
    SetDwellingPanelCaption(panels, 38062, 5);
    SetDwellingPanelCaption(panels, 38050, 5);
    int total = 0;
    for (const DentSummaryRec& p : panels)
        total += p.qty;
    EXPECT_EQ(total, 2 * 5);
}

} // namespace
