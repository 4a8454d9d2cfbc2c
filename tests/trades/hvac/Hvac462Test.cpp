// Work item 462, the air-conditioning equipment: the apartment house's units of the dwelling types
// and common rooms, the office's units floor by floor in the block's free entries, and the two
// summary texts, generated the way the HVAC page's "明細 生成" does.
#include "trades/hvac/Hvac462Fixture.h"

#include "trades/hvac/KuchoKiki462.h"
#include "trades/sanitary/WorkItemChecks.h"

namespace {

using Booked = QList<std::pair<int, int>>;

} // namespace

// The apartment sample as the areas leave it: the management room's wall unit (1 unit, 1 room) in
// MOGrid41 and one simultaneous-triple cassette 24363 in the entrance hall of MOGrid41b; the
// meeting room and office columns hold the blank choice 10989 with 0 units.
TEST_F(Hvac462, ApartmentSampleBooksTheManagementRoomAndEntranceUnits) {
    CommitSample(0);
    Generate();
    // 24281: 1 unit × 1 room after "( 専有部 )"; 24363: 1 unit after "( 共用部 )", its panel entry
    // marked -1; both sub-headings shown.
    EXPECT_EQ(Booked462(), (Booked{{10926, 1}, {24281, 1}, {10927, 1}, {24363, 1}, {24364, -1}}));
    EXPECT_EQ(ItemLines(401), (QStringList{"10926:", "24281:1", "10927:", "24363:1", "24364:", "10761:1",
                                           "10790:1", "10831:1", "10835:1", "10845:1", "10850:1"}));
    // The entrance hall: bytes 7-26 of "24363 同時3天ｶｾ2 22.4kw/27.0kw" up to the first "k", × 1
    // (25 bytes); the management room ("管") holds 1 × 1 wall unit (15 bytes): 40 bytes, one column.
    EXPECT_EQ(fm1().MOGrid40.Cells(8, 3), QStringLiteral("ENT:同時3天ｶｾ2 22.4k×1 /RC実装(管:1ｹ)"));
    EXPECT_EQ(fm1().MOGrid40.Cells(9, 3), QString());
    ExpectLinesAddUp(401);
}

TEST_F(Hvac462, ApartmentCasesOfTheDwellingAndCommonGrids) {
    struct Case {
        const char* what;
        std::function<void(Hvac462&)> fill;
        Booked booked;
        const char* col8;
        const char* col9;
    };
    const std::vector<Case> cases = {
        {"nothing in either grid: no sub-heading, only the fixed lines", [](Hvac462&) {}, {}, "", ""},
        {"20 dwellings of 5LDK with 2 wall units each: 40 after ( 専有部 )",
         [](Hvac462& t) {
             t.Dwellings(2, 20);
             t.Unit(t.fm1().MOGrid41, 2, 1, 24284, 2);
         },
         {{10926, 1}, {24284, 40}},
         "RC実装(5L:40ｹ)",
         ""},
        {"a two-way cassette in the entrance hall: its panel line with quantity 0",
         [](Hvac462& t) { t.Unit(t.fm1().MOGrid41b, 2, 1, 24333, 1); },
         {{10927, 1}, {24333, 1}, {24334, -1}},
         "ENT:ｼﾝｸﾞﾙ天ｶｾ2 4.5k×1",
         ""},
        {"a four-way cassette of a dwelling type: no panel line",
         [](Hvac462& t) {
             t.Dwellings(6, 3);
             t.Unit(t.fm1().MOGrid41, 6, 2, 24373, 1);
         },
         {{10926, 1}, {24373, 3}},
         "RC実装(3L:3ｹ)",
         ""},
        // Only the second unit: the label, its text up to "kw", "×" and its count. A wall unit is
        // not a common-room model, so nothing is booked after ( 共用部 ), which still shows.
        {"only the entrance hall's second unit",
         [](Hvac462& t) { t.Unit(t.fm1().MOGrid41b, 2, 2, 24281, 2); },
         {{10927, 1}},
         "ENT:壁掛RC 2.2kw×2",
         ""},
        // ENT 20 + 10 bytes and the lift hall's 22 make 52; its second unit's 10 reach 62: column 9
        // takes it, restarts at 0 and adds the corridor's 21 + 10 bytes; the dwelling record's 29
        // bytes (three types) reach 60 and are left out.
        {"texts past 52 bytes flow into column 9, the one past column 9 is dropped",
         [](Hvac462& t) {
             for (const int c : {2, 4, 6}) {
                 t.Unit(t.fm1().MOGrid41b, c, 1, 24281, 1);
                 t.Unit(t.fm1().MOGrid41b, c, 2, 24282, 2);
                 t.Dwellings(c, 1);
                 t.Unit(t.fm1().MOGrid41, c, 1, 24281, 1);
             }
         },
         {{10926, 1}, {24281, 3}, {10927, 1}},
         "ENT:壁掛RC 2.2k×1 /2.5kw×2 /EVﾎｰﾙ:壁掛RC 2.2k×1",
         "2.5kw×2 /廊下:壁掛RC 2.2k×1 /2.5kw×2"},
    };
    CommitSample(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearApartmentGrids();
        c.fill(*this);
        Generate();
        EXPECT_EQ(Booked462(), c.booked);
        EXPECT_EQ(fm1().MOGrid40.Cells(8, 3), QString::fromUtf8(c.col8));
        EXPECT_EQ(fm1().MOGrid40.Cells(9, 3), QString::fromUtf8(c.col9));
        ExpectLinesAddUp(401);
    }
    // The panel entry is a written line without a quantity or amount.
    ClearApartmentGrids();
    Unit(fm1().MOGrid41b, 2, 1, 24333, 1);
    Generate();
    EXPECT_EQ(ItemLines(401).mid(0, 4), (QStringList{"10927:", "24333:1", "24334:", "10761:1"}));
}

namespace {

const QString kSwitch = QStringLiteral("1.ﾋﾞﾙ用ﾏﾙﾁ (冷暖切換)");
const QString kHeatRecovery = QStringLiteral("2.ﾋﾞﾙ用ﾏﾙﾁ (冷暖ﾌﾘｰ)");

} // namespace

// A heat-recovery floor: its indoor units' larger rating times their count sizes the branch
// selectors, written after the floor's units; the counters start again for the next floor.
TEST_F(Hvac462, OfficeHeatRecoveryFloorsGetTheirBranchSelectors) {
    struct Case {
        int units;
        const char* selector;
        int controllers; // 24212
        int heading;     // the units counted for central control
    };
    // 3 × 6.3 kW: ⌈18.9⌉ = 19 → one large selector; 1 × 6.3: ⌈6.3⌉ = 7 → one small one. With the
    // second floor's unit 4 units are counted (the selectors add none): ⌈4 / 100⌉ = 1 touch-panel
    // controller; 2 units need none.
    const Case cases[] = {{3, "22603 1 BSﾕﾆｯﾄ", 1, 4}, {1, "22601 1 BSﾕﾆｯﾄ", 0, 0}};
    CommitSample(1);
    const QString floor = fm1().MOGrid1.Cells(0, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        OfficeFloors(2);
        Outdoor(1, QString(), QStringLiteral("0"), kHeatRecovery);
        Unit(fm1().MOGrid44, 12, 1, 22787, c.units); // 5.6 kW cooling / 6.3 kW heating
        // A switch-system floor after it gets no selector.
        Outdoor(2, QString(), QStringLiteral("0"), kSwitch);
        Unit(fm1().MOGrid44, 12, 2, 22787, 1);
        Generate();
        const QString floor2 = fm1().MOGrid1.Cells(0, 2);
        EXPECT_EQ(Slots(8), (QStringList{QStringLiteral("10988 1  < %1 >").arg(floor),
                                         QStringLiteral("22787 %1 空調機 冷暖ﾌﾘｰ").arg(c.units),
                                         "22788 -1 付属品等 仕様", QString::fromUtf8(c.selector),
                                         QStringLiteral("10988 1  < %1 >").arg(floor2), "22787 1 空調機",
                                         "22788 -1 付属品等 仕様", "10989 0"}));
        EXPECT_EQ(Qty(24212), c.controllers);
        EXPECT_EQ(Qty(10310), c.heading);
    }
}

TEST_F(Hvac462, OfficeTouchPanelControllerPerHundredUnits) {
    CommitSample(1);
    // 250 package units: ⌈2.5⌉ = 3 controllers and the heading entry 250; 2 units: neither.
    for (const auto& [units, controllers, heading] : {std::tuple{250, 3, 250}, std::tuple{2, 0, 0}}) {
        SCOPED_TRACE(units);
        OfficeFloors(1);
        Unit(fm1().MOGrid44, 12, 1, 24333, units);
        Generate();
        EXPECT_EQ(Qty(24333), units);
        EXPECT_EQ(Qty(24212), controllers);
        EXPECT_EQ(Qty(10310), heading);
        ExpectLinesAddUp(405);
    }
}

// The common parts' units follow the floor's own without a comment line of their own; a floor
// with only common units has none.
TEST_F(Hvac462, OfficeCommonUnitsAddNoCommentLine) {
    CommitSample(1);
    OfficeFloors(2);
    Unit(fm1().MOGrid45, 5, 1, 24333, 2);
    Unit(fm1().MOGrid44, 20, 2, 24335, 1);
    Unit(fm1().MOGrid45, 9, 2, 24337, 3);
    Generate();
    EXPECT_EQ(Slots(8),
              (QStringList{"24333 2 空調機", "24334 -1 付属品等 仕様",
                           QStringLiteral("10988 1  < %1 >").arg(fm1().MOGrid1.Cells(0, 2)), "24335 1 空調機",
                           "24336 -1 付属品等 仕様", "24337 3 空調機", "24338 -1 付属品等 仕様", "10989 0"}));
    EXPECT_EQ(ItemLines(404),
              (QStringList{"24333:2", "24334:", QStringLiteral("# < %1 >").arg(fm1().MOGrid1.Cells(0, 2)),
                           "24335:1", "24336:", "24337:3", "24338:", "24212:1", "10761:1", "10790:1",
                           "10831:1", "10835:1", "10845:1", "10850:1"}));
}

// Both frames of the office get the work item's lines; the summary row carries one of them, and
// the trade's print collects them once.
TEST_F(Hvac462, OfficeLinesStandInBothFramesAndPrintOnce) {
    CommitSample(1);
    OfficeFloors(1);
    Unit(fm1().MOGrid44, 12, 1, 24333, 4);
    Generate();
    EXPECT_EQ(ItemLines(404), ItemLines(405));
    ExpectLinesAddUp(404);
    ExpectLinesAddUp(405);
    dm1().PrintBreakdown(fm1().MOGrid40, 4);
    ClientDataSet& work = dm1().cdsWork;
    int units = 0;
    for (int rec = 1; rec <= work.RecordCount(); ++rec)
        if (work.ViewValue(rec, work.FieldByName("code").Index()).AsString() == QLatin1String("24333"))
            ++units;
    EXPECT_EQ(units, 1);
}

// More floors than the block's free entries hold: what fits is booked in floor order, the central
// controllers and cost entries after the free entries stay as they are, every comment line prints
// its floor (past the hundredth too), and the user is told once.
TEST_F(Hvac462, OfficeBeyondTheFreeEntriesIsBoundedAndReported) {
    CommitSample(1);
    const int floors = 170;
    OfficeFloors(floors);
    fm1().MOGrid1.SetRowCount(floors + 2);
    for (int r = 1; r <= floors; ++r) {
        fm1().MOGrid1.SetCells(0, r, QStringLiteral("F%1").arg(r));
        Unit(fm1().MOGrid44, 12, r, 24333, 1);
    }
    services().messages.Clear();
    Generate();
    // 3 entries a floor: 166 floors fill 498 entries; floor 167's comment takes the 499th, its
    // unit and panel line do not fit into the last one, and nothing after it is booked.
    EXPECT_EQ(UnitsBooked(24333), 166);
    EXPECT_EQ(Qty(24212), 2);
    const QStringList lines = ItemLines(404);
    EXPECT_EQ(lines.count(QStringLiteral("# < F120 >")), 1);
    EXPECT_EQ(lines.count(QStringLiteral("# < F167 >")), 1);
    EXPECT_EQ(lines.count(QStringLiteral("# < F168 >")), 0);
    const int first = fm1().GetDListIndex(462, 10310, 0);
    EXPECT_EQ(fm1().DList.GetItem(first + kUchi462FreeEntries).Code, 10989);
    EXPECT_EQ(fm1().GetDListIndex(462, 24211, 0), first + 505);
    EXPECT_EQ(fm1().DList.GetItem(first + 505).Name, QStringLiteral("集中コントローラ"));
    int told = 0;
    for (const QString& text : services().messages.Texts())
        told += text.contains(QStringLiteral("空調機器の明細行が500行を超えた")) ? 1 : 0;
    EXPECT_EQ(told, 1);
}

// The outdoor units of a floor: the model of the row's kW (whole kW, by the outdoor bands of the
// system and region) times the row's units, its accessory line, and in a cold region its snow hood.
TEST_F(Hvac462, OfficeOutdoorUnitsBySystemAndRegion) {
    struct Case {
        int region; // RBtn_cold
        const QString& system;
        QStringList entries;
    };
    // 12 kW falls into the first band (up to 23 kW): 22401 standard, 22471 cold region, 22541 heat
    // recovery (whatever the region).
    const Case cases[] = {
        {0, kSwitch, {"22401 10 空調機", "22402 -1 付属品等 仕様", "10989 0"}},
        {1,
         kSwitch,
         {"22471 10 空調機", "22472 -1 付属品等 仕様", "22473 -1 防雪ﾌｰﾄﾞ､他(寒冷地仕様", "10989 0"}},
        {0, kHeatRecovery, {"22541 10 空調機 冷暖ﾌﾘｰ", "22542 -1 付属品等 仕様", "10989 0"}},
    };
    CommitSample(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries.first().toStdString());
        fm1().RBtn_cold.SetItemIndex(c.region);
        OfficeFloors(1);
        Outdoor(1, QStringLiteral("12"), QStringLiteral("10"), c.system);
        Generate();
        QStringList expected = c.entries;
        expected.prepend(QStringLiteral("10988 1  < %1 >").arg(fm1().MOGrid1.Cells(0, 1)));
        EXPECT_EQ(Slots(int(expected.size())), expected);
        // Ten outdoor units count for central control: ⌈10 / 100⌉ = 1 touch panel.
        EXPECT_EQ(Qty(24212), 1);
        EXPECT_EQ(Qty(10310), 10);
        ExpectLinesAddUp(405);
        EXPECT_TRUE(services().messages.Texts().isEmpty())
            << services().messages.Texts().join(QLatin1Char('\n')).toStdString();
    }
}

// The office example: ten outdoor units of 12 kW on the roof of a standard region with the switch
// system and standard salt resistance, 24 ceiling cassettes, two package units, and the one
// touch-panel controller their 10 + 24 + 2 = 36 units need.
TEST_F(Hvac462, OfficeSummaryTexts) {
    CommitSample(1);
    fm1().RBtn_cold.SetItemIndex(0);
    OfficeFloors(1);
    Outdoor(1, QStringLiteral("12"), QStringLiteral("10"), kSwitch);
    Unit(fm1().MOGrid44, 12, 1, 22781, 24);
    Unit(fm1().MOGrid45, 5, 1, 24333, 2);
    Generate();
    EXPECT_EQ(Qty(24212), 1);
    EXPECT_EQ(fm1().MOGrid40.Cells(8, 3),
              QStringLiteral("EHP(ﾋﾞﾙﾏﾙ/標準/CH切換/(塩害)標準/屋上)外機×120kw/10基"));
    EXPECT_EQ(fm1().MOGrid40.Cells(9, 3), QStringLiteral("ﾋﾞﾙﾏﾙ天ｶｾ*24ｹ /PACｴｱｺﾝ*2ｹ /集中RC×1組"));

    // Outdoor units without a kW: column 8 lists the indoor units, not a bare "×0kw/0基".
    fm1().MOGrid44.SetCells(3, 1, QString());
    Generate();
    EXPECT_EQ(fm1().MOGrid40.Cells(8, 3), QStringLiteral("ﾋﾞﾙﾏﾙ天ｶｾ*24ｹ /PACｴｱｺﾝ*2ｹ /集中RC×1組"));
    EXPECT_EQ(fm1().MOGrid40.Cells(9, 3), QString());
}

// An elderly-care home counts nothing: both frames get the heading, the second line and the cost
// lines with zero quantities.
TEST_F(Hvac462, ElderlyCareHomeWritesTheFixedLinesOnly) {
    CommitSample(2);
    Generate();
    EXPECT_EQ(Booked462(), Booked{});
    for (const int frame : {404, 405}) {
        for (const QString& line : ItemLines(frame))
            EXPECT_LE(line.section(u':', 0, 0).toInt(), 10850) << line.toStdString();
        ExpectLinesAddUp(frame);
    }
    EXPECT_EQ(ItemLines(404), ItemLines(405));
    EXPECT_EQ(fm1().MOGrid40.Cells(7, 3), QStringLiteral("0"));
}
