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
    // The cassette's description has no "k" in bytes 7-26 of its master name, so the entrance hall
    // is not described; the management room ("管") holds 1 × 1 wall unit.
    EXPECT_EQ(fm1().MOGrid40.Cells(8, 3), QStringLiteral("RC実装(管:1ｹ)"));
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
         "",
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
         "ENT:壁掛RC C:2.2kw×2",
         ""},
        // ENT 22 + 10 bytes, then the lift hall's 24 bytes reach 56: column 9 takes it, restarts
        // at 0 and adds 10 + 23 + 10 bytes; the dwelling record's 15 bytes reach 58 and are left out.
        {"texts past 52 bytes flow into column 9, the one past column 9 is dropped",
         [](Hvac462& t) {
             for (const int c : {2, 4, 6}) {
                 t.Unit(t.fm1().MOGrid41b, c, 1, 24281, 1);
                 t.Unit(t.fm1().MOGrid41b, c, 2, 24282, 2);
             }
             t.Dwellings(2, 1);
             t.Unit(t.fm1().MOGrid41, 2, 1, 24281, 1);
         },
         {{10926, 1}, {24281, 1}, {10927, 1}},
         "ENT:壁掛RC C:2.2k×1 /2.5kw×2",
         "EVﾎｰﾙ:壁掛RC C:2.2k×1 /2.5kw×2 /廊下:壁掛RC C:2.2k×1 /2.5kw×2"},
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
