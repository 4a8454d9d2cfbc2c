// The outline's choices held as texts, the site-diagram markers, the work items the law requires
// and the small formulas of pipe friction, grouping and coverage.
#include "building/FloorGridLayout.h"
#include "platform/StringGrid.h"
#include "support/ProgramFixture.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

namespace {

const char* const kOffice = "【事務所】";
const char* const kApartments = "【集合住宅】";
const char* const kIndoorTwoTier = "屋内( ２段式) 主要 ";
const char* const kIndoorMultiTier = "屋内( 多段式) 主要 ";

// Column 1 of the outline grid holds the text shown for a row and column 2 the index picked for
// it. Show and Pick set them separately, so a test can let the two disagree and find out which one
// a rule reads.
class OutlineRules : public ProgramFixture {
protected:
    OutlineRules() {
        StringGrid& outline = fm1().tmsCGrid0;
        outline.SetColCount(6);
        outline.SetRowCount(20);
        // The sprinkler row of the sanitary summary, marked so that a write shows.
        fm1().MOGrid30.SetCells(0, kSprinklerRow, QStringLiteral("3437"));
        // IsItemRequired writes "Y" or "N" here, so a "-" that is still in place shows that
        // nothing was written.
        fm1().MOGrid30.SetCells(1, kSprinklerRow, QStringLiteral("-"));
    }

    void Show(int row, const char* text) { fm1().tmsCGrid0.SetCells(1, row, QString::fromUtf8(text)); }
    void Pick(int row, int index) { fm1().tmsCGrid0.SetCells(2, row, QString::number(index)); }
    QString Sprinkler() { return fm1().MOGrid30.Cells(1, kSprinklerRow); }

    // A property of the use whose floors, from the lowest basement up, have these floor areas; the
    // indoor parking areas go into the use's parking column.
    void Property(const char* use, int below, const std::vector<int>& areas,
                  const std::vector<int>& parking = {}) {
        // The caption and the floor counts are set before BuildFloorGrid, and ggJtn is read after
        // it, because the parking column depends on the layout of the use. Areas {400, 300, 100}
        // with below = 2 make three floors: rows 1 and 2 are basements, row 3 is the ground floor
        // and gEt_Ukai becomes 1.
        TFm1& f = fm1();
        f.Panel_yoto.SetCaption(QString::fromUtf8(use));
        f.gEt_Gkai = below;
        // The longer list sets the number of floors, so a test may give areas, parking or neither.
        // Floors beyond the end of the shorter list get blank cells, not zeros.
        f.gEt_kaiSo = int(std::max(areas.size(), parking.size()));
        f.gEt_Ukai = f.gEt_kaiSo - below;
        BuildFloorGrid(f);
        StringGrid& g = f.MOGrid1;
        g.SetRowCount(f.gEt_kaiSo + 2);
        for (int r = 1; r <= f.gEt_kaiSo; ++r) {
            const size_t i = size_t(r - 1);
            g.SetCells(1, r, i < areas.size() ? QString::number(areas[i]) : QString());
            g.SetCells(f.ggJtn, r, i < parking.size() ? QString::number(parking[i]) : QString());
        }
    }

    static constexpr int kSprinklerRow = 13;
};

// The order in which words are tried is part of the behaviour: a text that holds words of two
// choices gets the one tried first. Texts without a known word, and rows without choices, give -1.
TEST_F(OutlineRules, ChoicesAreRecognisedByTheFirstWordFoundInTheirOrder) {
    const struct {
        int row;
        const char* text;
        int choice;
    } cases[] = {
        {1, "集合住宅", 0},
        {1, "事務所･営業所", 1},
        {1, "老人福祉施設", 2},
        {1, "その他", 6},
        {4, "寒冷地(盛岡..)", 0},
        {4, "準寒冷地(仙台..)", 1},
        {4, "温暖地(東京..)", 2},
        {4, "なし", -1}, // "なし" is a word of rows 13 and 15 only
        {5, "RC", 0},
        {5, "SRC", 0}, // "RC" is tested before "SR"
        {5, "SR", 1},
        {5, "S(耐火)", 2},
        {5, "W", 3},
        {5, "rc", -1}, // letter case counts
        {13, "なし", 0},
        {13, "ロープ式", 1},
        {13, "リニア式", 2},
        {13, "油圧式", 3},
        {15, "なし", 0},
        {15, "屋外 多段式機械駐車", 1},
        {15, "屋外 タワー型駐車機", 2},
        {15, kIndoorTwoTier, 3},
        {15, kIndoorMultiTier, 4},
        {15, "屋内( ２段式) S", 2}, // a structure word comes before the parking words
        {15, " ", -1},
        {17, "建物の中心付近", 0},
        {17, "建物の1/4 付近", 1},
        {17, "建物の端位置", 2},
        {17, "別棟 (離隔 10m)", -1}, // the distances belong to row 18
        {18, "建物内 中心付近", 0},
        {18, "建物内 1/4 付近", 1},
        {18, "建物内 端位置", 2},
        {18, "別棟 (離隔 10m)", 3},
        {18, "別棟 (離隔 20m)", 4},
        {18, "別棟 (離隔 30m)", 5},
        {18, "東京 中心付近", 2}, // a word of another row's list found first
        {19, "非対応", 0},
        {19, "免震対応", -1},
        {2, "集合住宅", -1}, // rows without choices are not answered
        {12, "RC", -1},
        {20, "集合住宅", -1}, // beyond the grid
    };
    for (const auto& c : cases) {
        // Just column 1 is filled here, so the choice has to come from the shown text and not from
        // a picked index.
        Show(c.row, c.text);
        EXPECT_EQ(dm1().GetOutlineChoice(c.row), c.choice) << c.row << " " << c.text;
    }
}

// A text without a distance gives " 0m". Its leading blank makes it three characters long, like
// "10m", and belongs to the result.
TEST_F(OutlineRules, DistanceTextOfTheElectricalRoom) {
    const struct {
        const char* text;
        const char* distance;
    } cases[] = {
        {"別棟 (離隔 10m)", "10m"}, {"別棟 (離隔 20m)", "20m"}, {"別棟 (離隔 30m)", "30m"},
        {"建物内 中心付近", " 0m"}, {"建物内 端位置", " 0m"},   {"", " 0m"},
    };
    for (const auto& c : cases) {
        Show(18, c.text);
        EXPECT_EQ(dm1().GetDistanceText(18), QString::fromUtf8(c.distance)) << c.text;
    }
}

// The index of row 17 moves shap11 and that of row 18 moves shap12, each from the position table
// of the building type. The resting places are 53, 90 and 53, 98: types 0 and 6 and indexes
// outside a type's choices end there. A blank cell is not such an index: for type 2 it gives 237,
// while "-1" gives the resting place.
TEST_F(OutlineRules, MarkersFollowTheBuildingTypeAndTheRoomPositions) {
    const struct {
        int type;
        const char* management; // column 2 of rows 17 and 18; the shown texts are not read
        const char* electrical;
        int left11, top11, left12, top12;
    } cases[] = {
        {1, "0", "0", 88, 90, 88, 98},    {1, "2", "2", 53, 90, 53, 98},   {1, "1", "5", 68, 90, 15, 73},
        {2, "2", "5", 208, 79, 180, 68},  {2, "", "", 237, 79, 237, 90},   {3, "1", "3", 368, 80, 373, 68},
        {4, "2", "4", 61, 230, 113, 217}, {4, "0", "1", 61, 230, 94, 230}, {5, "0", "5", 213, 230, 280, 217},
        {5, "3", "6", 53, 90, 53, 98},    {6, "0", "0", 53, 90, 53, 98},   {0, "1", "1", 53, 90, 53, 98},
        {2, "-1", "-1", 53, 90, 53, 98},
    };
    for (const auto& c : cases) {
        fm1().gKentyp = c.type;
        fm1().tmsCGrid0.SetCells(2, 17, QString::fromUtf8(c.management));
        fm1().tmsCGrid0.SetCells(2, 18, QString::fromUtf8(c.electrical));
        dm1().PlacePositionMarkers();
        EXPECT_EQ(
            std::tuple(fm1().shap11.Left(), fm1().shap11.Top(), fm1().shap12.Left(), fm1().shap12.Top()),
            std::tuple(c.left11, c.top11, c.left12, c.top12))
            << c.type << " " << c.management << " " << c.electrical;
    }
    // Without the position rows the markers rest.
    fm1().gKentyp = 2;
    // Seventeen rows run from 0 to 16, so rows 17 and 18, which hold the positions, are gone.
    fm1().tmsCGrid0.SetRowCount(17);
    dm1().PlacePositionMarkers();
    EXPECT_EQ(std::tuple(fm1().shap11.Left(), fm1().shap11.Top(), fm1().shap12.Left(), fm1().shap12.Top()),
              std::tuple(53, 90, 53, 98));
    EXPECT_EQ(fm1().Registry().Find(QStringLiteral("shap12")), &fm1().shap12);
}

// The cases sit on both sides of each limit. Item 342 needs 5 storeys with 6000 m² or 7 storeys
// whatever the area; 523 needs 7 with 6000 or 11 with 3000. Item 343 needs 11 storeys or an eave
// height of 32. Items 581, 593 and 594 go by the eave height alone, from 18, 34 and 59. Numbers
// without a rule, such as 345, give false even for huge values.
TEST_F(OutlineRules, RequiredItemsFromStoreysAreaAndEaveHeight) {
    const struct {
        int n, above, area, eave;
        bool required;
    } cases[] = {
        {342, 5, 6000, 0, true},     {342, 5, 5999, 0, false},  {342, 4, 9000, 0, false},
        {342, 7, 0, 0, true},        {342, 6, 5999, 0, false},  {343, 10, 0, 31, false},
        {343, 10, 0, 32, true},      {343, 11, 0, 0, true},     {344, 10, 0, 31, false},
        {344, 11, 0, 0, true},       {523, 7, 6000, 0, true},   {523, 7, 5999, 0, false},
        {523, 11, 3000, 0, true},    {523, 11, 2999, 0, false}, {523, 10, 5999, 0, false},
        {581, 0, 0, 18, true},       {581, 0, 0, 17, false},    {593, 0, 0, 33, false},
        {593, 0, 0, 34, true},       {594, 0, 0, 58, false},    {594, 0, 0, 59, true},
        {345, 30, 99999, 99, false}, {0, 30, 99999, 99, false},
    };
    for (const char* use : {kOffice, kApartments}) {
        // Property gets no floors here, so no floor area can take part. The loop then overwrites
        // the storey count it derived, which lets a case ask for 11 storeys without a grid of 11
        // rows.
        Property(use, 0, {});
        for (const auto& c : cases) {
            fm1().gEt_Ukai = c.above;
            fm1().gEt_HoMen = c.area;
            fm1().gEt_Noki = c.eave;
            // The mark is renewed for each case; a "Y" or "N" left by the case before could
            // otherwise pass for a fresh write.
            fm1().MOGrid30.SetCells(1, kSprinklerRow, QStringLiteral("-"));
            EXPECT_EQ(dm1().IsItemRequired(c.n, 0), c.required)
                << use << " " << c.n << " " << c.above << " " << c.area << " " << c.eave;
            // Sprinklers (343, 344) switch their summary row to match; no other item touches it.
            const QString expected = c.n == 343 || c.n == 344 ? (c.required ? "Y" : "N") : "-";
            EXPECT_EQ(Sprinkler(), expected) << c.n;
        }
    }
}

// Item 340 adds up the basements: 400 + 300 = 700 is enough and 400 + 299 is not, and the ground
// floor's 100 does not help. Item 341 looks at single floors of 450 m², in a basement or from the
// 4th storey up, or at a total of 2100. Item 349 works alike with 50 and 150.
TEST_F(OutlineRules, RequiredItemsFromBasementAndUpperFloorAreas) {
    const struct {
        int n, below;
        std::vector<int> areas; // from the lowest basement up
        int total;
        bool required;
    } cases[] = {
        {340, 2, {400, 300, 100}, 0, true},
        {340, 2, {400, 299, 100}, 0, false},
        {341, 1, {450, 100}, 0, true},
        {341, 1, {449, 100}, 0, false},
        {341, 1, {0, 100, 100, 100, 450}, 0, true},  // the 4th floor above ground
        {341, 1, {0, 449, 449, 450, 449}, 0, false}, // the 3rd floor does not count
        {341, 0, {100}, 2100, true},
        {341, 0, {100}, 2099, false},
        {349, 1, {50, 0}, 0, true},
        {349, 0, {0, 0, 0, 50}, 0, true},
        {349, 0, {0, 0, 49, 49}, 149, false},
        {349, 0, {0, 0, 49}, 150, true},
    };
    for (const auto& c : cases) {
        Property(kOffice, c.below, c.areas);
        // The total is a value of its own, not the sum of the floor areas. A single floor of 100
        // with a total of 2100 therefore tests the limit on the total by itself.
        fm1().gEt_HoMen = c.total;
        EXPECT_EQ(dm1().IsItemRequired(c.n, 0), c.required) << c.n << " " << c.areas.size() << " floors";
    }
}

// CheckParkingFireRule reports its two reasons through the references and returns whether either
// holds. The first table varies the areas while row 15 is still blank; the second varies type and
// number of spaces with no parking area.
TEST_F(OutlineRules, CarParkRuleByChoiceAndByFloorArea) {
    const struct {
        int below;
        std::vector<int> parking; // from the lowest basement up
        bool byArea;
    } areaCases[] = {
        {0, {450, 150}, false}, {0, {450, 200}, true}, {0, {500}, true},
        {0, {499}, false},   // without basements the ground floor counts only at 500 m²
        {1, {0, 300}, true}, // with basements the ground floor counts at 200 m², as every floor
        {1, {0, 199}, false},   {1, {200, 0}, true},   {0, {0, 0, 0, 200}, true},
    };
    // The parking column differs between the layouts of the uses.
    for (const char* use : {kApartments, kOffice}) {
        for (const auto& c : areaCases) {
            Property(use, c.below, {}, c.parking);
            // Both flags start as the opposite of what is expected, so a flag the method fails to
            // write makes the test fail.
            bool byChoice = true, byArea = !c.byArea;
            EXPECT_EQ(dm1().CheckParkingFireRule(byChoice, byArea), c.byArea)
                << use << " " << c.parking.size();
            EXPECT_EQ(std::pair(byChoice, byArea), std::pair(false, c.byArea))
                << use << " " << c.parking.size();
        }
    }

    // The choice counts for the two indoor types from 10 spaces on. An outdoor type with 10 spaces
    // or no machine at all with 50 does not meet it.
    const struct {
        const char* type;
        int spaces;
        bool byChoice;
    } choiceCases[] = {
        {kIndoorTwoTier, 10, true},         {kIndoorMultiTier, 10, true}, {kIndoorTwoTier, 9, false},
        {"屋外 多段式機械駐車", 10, false}, {"なし", 50, false},
    };
    // A ground floor with 0 m² of parking rules out the area reason, so the result must equal
    // byChoice.
    Property(kOffice, 0, {}, {0});
    for (const auto& c : choiceCases) {
        Show(15, c.type);
        fm1().gEt_PKsu = c.spaces;
        bool byChoice = !c.byChoice, byArea = true;
        EXPECT_EQ(dm1().CheckParkingFireRule(byChoice, byArea), c.byChoice) << c.type << " " << c.spaces;
        EXPECT_EQ(std::pair(byChoice, byArea), std::pair(c.byChoice, false)) << c.type << " " << c.spaces;
    }
}

// Part 1 asks for the reason by choice, part 2 for the one by area, and part 0 for either. When
// the item is required, part 0 also writes the discharge area: "5" if both reasons hold, "4" for
// the area alone, and for the choice alone "1" with index 3 or "3" with index 4. If it is not
// required, the cell keeps its value.
TEST_F(OutlineRules, FoamItemPresetsTheDischargeAreaOfACarPark) {
    // Without the foam grid the rule still answers.
    Property(kOffice, 0, {}, {500});
    // The foam grid has not been sized yet at this point, so this call has to come before the
    // lines that give it rows.
    EXPECT_TRUE(dm1().IsItemRequired(346, 0));

    StringGrid& foam = fm1().tmsC372;
    foam.SetColCount(3);
    foam.SetRowCount(12);
    const struct {
        const char* type;
        int index, spaces, groundParking;
        bool required, byChoice, byArea;
        const char* area; // column 2 of row 9 afterwards
    } cases[] = {
        {kIndoorTwoTier, 3, 10, 0, true, true, false, "1"},
        {kIndoorMultiTier, 4, 10, 0, true, true, false, "3"},
        {kIndoorMultiTier, 4, 10, 500, true, true, true, "5"},
        {kIndoorTwoTier, 3, 10, 500, true, true, true, "5"},
        {"なし", 0, 0, 500, true, false, true, "4"},
        {kIndoorTwoTier, 3, 9, 500, true, false, true, "4"},
        {"なし", 0, 30, 499, false, false, false, "kept"},
        // The area follows the picked index of the row, not its shown text.
        {kIndoorTwoTier, 4, 10, 0, true, true, false, "3"},
    };
    for (const auto& c : cases) {
        Property(kOffice, 0, {}, {c.groundParking});
        Show(15, c.type);
        Pick(15, c.index);
        fm1().gEt_PKsu = c.spaces;
        foam.SetCells(2, 9, QStringLiteral("kept"));
        // Parts 1 to 3 are asked before part 0, because part 0 changes the cell; asked later, the
        // check for "kept" could not show that the others leave it alone.
        EXPECT_EQ(dm1().IsItemRequired(346, 1), c.byChoice) << c.type << " " << c.groundParking;
        EXPECT_EQ(dm1().IsItemRequired(346, 2), c.byArea) << c.type << " " << c.groundParking;
        EXPECT_FALSE(dm1().IsItemRequired(346, 3));
        EXPECT_EQ(foam.Cells(2, 9), QStringLiteral("kept")) << "only part 0 writes";
        EXPECT_EQ(dm1().IsItemRequired(346, 0), c.required) << c.type << " " << c.groundParking;
        EXPECT_EQ(foam.Cells(2, 9), QString::fromUtf8(c.area)) << c.type << " " << c.groundParking;
    }

    // Multi-level mechanical parking outdoors needs its own item.
    for (auto [index, spaces, required] :
         {std::tuple(1, 10, true), std::tuple(1, 9, false), std::tuple(2, 10, false)}) {
        // Pick is not called here, so column 2 still holds the 4 of the last case above. Item 347
        // therefore has to answer from the shown text, together with at least 10 spaces.
        Show(15, index == 1 ? "屋外 多段式機械駐車" : "屋外 タワー型駐車機");
        fm1().gEt_PKsu = spaces;
        EXPECT_EQ(dm1().IsItemRequired(347, 0), required) << index << " " << spaces;
    }
}

TEST_F(OutlineRules, AnElderlyCareHomeNeedsNothingAndNothingIsWritten) {
    StringGrid& foam = fm1().tmsC372;
    foam.SetColCount(3);
    foam.SetRowCount(12);
    foam.SetCells(2, 9, QStringLiteral("kept"));
    // Storeys, areas and eave height lie far above the limits the other tests use, so it is the
    // use that turns these items off. The storey count of 4 that Property derives is replaced by
    // 30 right after.
    Property("【老人福祉施設】", 1, {5000, 5000, 5000, 5000, 5000});
    fm1().gEt_Ukai = 30;
    fm1().gEt_HoMen = 99999;
    fm1().gEt_Noki = 99;
    Show(15, kIndoorTwoTier);
    Pick(15, 3);
    fm1().gEt_PKsu = 50;
    for (int n : {340, 341, 342, 343, 344, 346, 347, 349, 523, 581, 593, 594})
        for (int part : {0, 1, 2})
            EXPECT_FALSE(dm1().IsItemRequired(n, part)) << n << " " << part;
    // The row must still show "-" and not "N": for this use the method returns before it touches
    // the summary.
    EXPECT_EQ(Sprinkler(), QStringLiteral("-"));
    EXPECT_EQ(foam.Cells(2, 9), QStringLiteral("kept"));
}

// Sizes run from 15 to 250 and flows from 10 to 4000, both ends included. Anything outside, a size
// the kind does not have, and kinds 4 and 5 give 0 instead of an error, so a caller cannot tell a
// missing pipe from a pipe without loss.
TEST(PipeFrictionLoss, HeadPerMetreByBoreAndKind) {
    const struct {
        int size;
        double flow;
        int kind;
        double loss; // worked out by hand: r × flow^1.85 / d^4.87 × 0.01
    } cases[] = {
        {20, 100, 3, 2.303638608564997},      // resin pipe: d 1.93, r 1.13
        {20, 100, 0, 1.4138113959373357},     // d 2.16, r 1.2
        {20, 100, 1, 1.4793337647767144},     // d 2.14, r 1.2
        {20, 100, 2, 1.2327781373139288},     // d 2.14, r 1.0
        {20, 100, 6, 1.4138113959373357},     // kinds above 5 as kind 0
        {16, 50, 3, 1.37096429148709},        // the resin size 16
        {15, 10, 0, 0.08354861016343015},     // the smallest size and flow
        {250, 4000, 0, 0.007939393363188992}, // the largest
        {32, 100, 3, 0},                      // no resin pipe of 32
        {16, 50, 0, 0},                       // no general pipe of 16
        {20, 100, 4, 0},
        {20, 100, 5, 0},
        {15, 9, 0, 0},
        {15, 4001, 0, 0},
        {14, 100, 0, 0},
        {251, 100, 0, 0},
        {21, 100, 0, 0},
    };
    // The tolerance is a share of the expected loss, so it shrinks to zero where 0 is expected:
    // those results must be exactly 0.
    for (const auto& c : cases)
        EXPECT_NEAR(TDM1::PipeFrictionLoss(c.size, c.flow, c.kind), c.loss, c.loss * 1e-12)
            << c.size << " " << c.flow << " " << c.kind;

    // Every bore of the table: general pipe, fire mains and resin pipe (0: no such size).
    const struct {
        int size;
        double general, fireMain, resin;
    } bores[] = {
        {15, 1.61, 1.61, 0},    {16, 0, 0, 1.65},       {20, 2.16, 2.14, 1.93}, {25, 2.76, 2.72, 2.66},
        {32, 3.57, 3.55, 0},    {40, 4.16, 4.12, 0},    {50, 5.29, 5.27, 0},    {65, 6.79, 6.59, 0},
        {80, 8.07, 7.81, 0},    {100, 10.53, 10.23, 0}, {125, 13.08, 12.66, 0}, {150, 15.52, 15.1, 0},
        {200, 20.47, 19.99, 0}, {250, 25.42, 24.88, 0},
    };
    // The formula is written out again here so that the bores are checked apart from the method. A
    // bore of 0 stands for a missing size and returns 0 before the division by d.
    const auto loss = [](double r, double d) {
        return d > 0 ? r * std::pow(300.0, 1.85) / std::pow(d, 4.87) * 0.01 : 0;
    };
    for (const auto& b : bores) {
        EXPECT_NEAR(TDM1::PipeFrictionLoss(b.size, 300, 0), loss(1.2, b.general), 1e-12) << b.size;
        EXPECT_NEAR(TDM1::PipeFrictionLoss(b.size, 300, 1), loss(1.2, b.fireMain), 1e-12) << b.size;
        // Kinds 1 and 2 share the same bores and differ only in the factor r, 1.2 against 1.0.
        EXPECT_NEAR(TDM1::PipeFrictionLoss(b.size, 300, 2), loss(1.0, b.fireMain), 1e-12) << b.size;
        EXPECT_NEAR(TDM1::PipeFrictionLoss(b.size, 300, 3), loss(1.13, b.resin), 1e-12) << b.size;
    }
}

// The number of groups is the root of n × x, rounded with halves to the even side, and perGroup is
// n / groups rounded up: 49 × 0.25 gives √12.25 = 3.5, so 4 groups, and 49 / 4 = 12.25 gives 13.
// For 10 and 3.4 the ratio is past the limit and each item becomes a group of its own. Zero items
// or a ratio of 0 or less give 0 groups, with perGroup 1.
TEST(SplitIntoGroups, SquareGroupsUpToTheAspectLimit) {
    const struct {
        int n;
        double x;
        int groups, perGroup;
    } cases[] = {
        {10, 2.5, 5, 2},   {10, 3.4, 10, 1}, {10, 3.3, 6, 2}, // √33 = 5.74
        {25, 0.25, 2, 13},                                    // √6.25 = 2.5 goes to the even 2
        {49, 0.25, 4, 13},                                    // √12.25 = 3.5 goes to the even 4
        {7, 1.7, 3, 3},    {0, 1.7, 0, 1},   {10, 0, 0, 1},   {10, -1, 0, 1},
    };
    for (const auto& c : cases) {
        int perGroup = -1;
        EXPECT_EQ(TDM1::SplitIntoGroups(c.n, c.x, perGroup), c.groups) << c.n << " " << c.x;
        EXPECT_EQ(perGroup, c.perGroup) << c.n << " " << c.x;
    }
}

// One circle counts with 0.618 of its area: π × 3² × 0.618 = 17.47. The quotient is rounded up, so
// 100 / 17.47 = 5.72 gives 6 and 18 already needs 2. A radius of 0 gives 0, which keeps the
// division by zero away.
TEST(CountByCircle, CirclesCountedWithTheirGoldenShareCoverTheArea) {
    const struct {
        double area, radius;
        int count;
    } cases[] = {
        {100, 3, 6}, {17, 3, 1},  {18, 3, 2}, // one circle of radius 3 covers 17.47 m²
        {0, 3, 0},   {100, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TDM1::CountByCircle(c.area, c.radius), c.count) << c.area << " " << c.radius;
}

TEST(SqrtOfProduct, RootOfPositiveProductsOnly) {
    EXPECT_DOUBLE_EQ(TDM1::SqrtOfProduct(4, 9), 6);
    EXPECT_DOUBLE_EQ(TDM1::SqrtOfProduct(150, 0.6), std::sqrt(90.0));
    EXPECT_DOUBLE_EQ(TDM1::SqrtOfProduct(0, 9), 0);
    // The product of -4 and -9 is 36, yet the result is 0: the signs of the factors count, not
    // just that of the product.
    EXPECT_DOUBLE_EQ(TDM1::SqrtOfProduct(-4, -9), 0);
    EXPECT_DOUBLE_EQ(TDM1::SqrtOfProduct(4, -9), 0);
}

} // namespace
