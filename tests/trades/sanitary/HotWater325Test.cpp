// The hot-water supply (325): the dwelling piping of each method, the heaters of the other rooms,
// the summary texts, and the work item on the apartment and office samples against quantities
// worked out by hand.
#include "trades/sanitary/Kyuto325.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "trades/sanitary/SanitarySampleFixture.h"

namespace {

const QString kOutdoors = QStringLiteral("屋外(ﾊﾞﾙｺﾆｰ等)");
const QString kIndoors = QStringLiteral("室内に設置");

class HotWater325 : public SanitarySampleFixture {
protected:
    int Qty(int code, int after = 0) { return fm1().GetDListQty(325, code, after); }
    // The serials of the hot-water and the reheating sub-headings, which the pipes follow.
    int HotWater() { return fm1().GetDListSerial(325, 10935, 0); }
    int Reheat() { return fm1().GetDListSerial(325, 10936, 0); }
    void Choice(StringGrid& grid, int row, int index) { dm1().SetCellCode(grid, row, index, 2); }
    // The dwellings of the building by type (0 5LDK .. 5 1R1K): count and total area.
    void Dwellings(std::initializer_list<std::tuple<int, int, int>> types) {
        for (int t = 0; t < 6; ++t) {
            fm1().SetDListQty(100, 101 + t, 0, 0, 0, QString());
            fm1().SetDListQty(100, 301 + t, 0, 0, 0, QString());
        }
        for (const auto& [t, count, area] : types) {
            fm1().SetDListQty(100, 101 + t, count, 0, 0, QString());
            fm1().SetDListQty(100, 301 + t, area, 0, 0, QString());
        }
    }
    struct HeaterRow {
        const char* use;
        const char* count;
        int code; // 0: no model
        QString place;
    };
    void Heaters(std::initializer_list<HeaterRow> rows) {
        StringGrid& g = fm1().MOGrid36;
        g.SetRowCount(int(rows.size()) + 2);
        int r = 0;
        for (const HeaterRow& row : rows) {
            ++r;
            g.SetCells(0, r, QString::fromUtf8(row.use));
            g.SetCells(1, r, QString::fromUtf8(row.count));
            g.SetCells(2, r, row.code ? Name(row.code) : QString());
            g.SetCells(3, r, row.place);
        }
        for (int c = 0; c < 4; ++c)
            g.SetCells(c, r + 1, QString());
    }
    // The sum of the frame's visible lines, which the summary row must carry.
    void ExpectLinesAddUp() {
        const qint64 sum = VisibleLinesAmount(fm1().FrameMu306.tmsCGridMu);
        EXPECT_GT(sum, 0);
        EXPECT_EQ(fm1().MOGrid30.Cells(7, 5), QString::number(sum));
    }
};

} // namespace

// 20 dwellings of 3LDK, 75 m² each, storeys of 2.9 m (Hv = 3.335, Hd = 2.03), an outdoor
// latent-heat recovery heater (k = 0.55) and XPE pipes: s1 = √202.5 = 14.230, s2 = √52.5 = 7.2457.
// Floor methods (e = 4): L = 0.55·s1 + 4 + 1.8 = 13.627; ceiling methods (e = 3): L = 0.55·s1 + 3
// + Hv = 14.162. T: method 0 1.05·s2 + 4.5 = 12.108; 1 1.3·s2 + 4.5 = 13.919; 2 1.05·s2 + Hv + 2Hd
// + 2 = 17.003; 3 and 4 1.3·s2 + 2Hv + Hd + 2 = 20.119.
TEST_F(HotWater325, DwellingPipingOfEachMethod) {
    CommitSample(0);
    Dwellings({{2, 20, 1500}});
    Heaters({{"3LDK", "20", 19314, kOutdoors}});
    Choice(fm1().tmsC345, 11, 0);
    const struct {
        int method;
        int main, branch, sleeve28, sleeve22, header, box;
        int pair, sleeve36;
    } cases[] = {
        // Ceil(20 L), Round(20 T), Ceil(0.96 · 20 L), Ceil(0.96 · 20 T); pair Ceil(20 (L + 2)).
        {0, 273, 242, 0, 0, 0, 0, 313, 301},
        {1, 273, 278, 262, 268, 20, 20, 313, 301},
        // Method 2 takes the main run to the nearest metre: 283.23 -> 283.
        {2, 283, 340, 0, 0, 0, 0, 324, 311},
        {3, 284, 402, 272, 387, 20, 20, 324, 311},
        {4, 284, 402, 0, 0, 20, 0, 324, 311},
    };
    for (const auto& c : cases) {
        Choice(fm1().tmsC345, 12, c.method);
        dm1().RunModule(325);
        EXPECT_EQ(Qty(19314), 20) << c.method;
        EXPECT_EQ(Qty(10935), 1) << c.method;
        EXPECT_EQ(Qty(10936), 1) << c.method;
        EXPECT_EQ(Qty(11003, HotWater()), c.main) << c.method;
        EXPECT_EQ(Qty(11002, HotWater()), c.branch) << c.method;
        EXPECT_EQ(Qty(11183, HotWater()), c.sleeve28) << c.method;
        EXPECT_EQ(Qty(11181, HotWater()), c.sleeve22) << c.method;
        EXPECT_EQ(Qty(11253), c.header) << c.method;
        EXPECT_EQ(Qty(11261, HotWater()), c.box) << c.method;
        EXPECT_EQ(Qty(11011, Reheat()), c.pair) << c.method;
        EXPECT_EQ(Qty(11184, Reheat()), c.sleeve36) << c.method;
        EXPECT_EQ(Qty(11021, Reheat()), 1) << c.method;
        EXPECT_EQ(Qty(11022, Reheat()), 1) << c.method;
        // The heater stands outdoors: no fire-compartment sleeve.
        EXPECT_EQ(Qty(11267), 0) << c.method;
    }
    EXPECT_EQ(Qty(14475), 0);
    // Frost protection chosen (cold regions): one 6 m heater per piped heater.
    Choice(fm1().tmsC345, 15, 1);
    dm1().RunModule(325);
    EXPECT_EQ(Qty(14475), 20);
}

// The pipe material chooses the codes; an indoor heater adds the compartment sleeve, and hot-water-
// only heaters write the heater and its heading but no pipes.
TEST_F(HotWater325, MaterialsPlacesAndHotWaterOnlyHeaters) {
    CommitSample(0);
    Dwellings({{2, 20, 1500}});
    Choice(fm1().tmsC345, 12, 0);
    // Indoors k = 0.65: L = 0.65 · 14.230 + 5.8 = 15.0497, Ceil(20 L) = Ceil(300.99) = 301.
    const struct {
        int material, code;
        QString place;
        int main16, branch13, pair, fittings, supports, mainQty, sleeves;
    } cases[] = {
        {1, 19314, kIndoors, 11043, 11042, 11051, 11061, 11062, 301, 20},
        {2, 19314, kOutdoors, 12132, 12131, 11011, 12151, 12152, 273, 0},
        {3, 19314, kOutdoors, 12132, 12131, 11011, 12151, 12152, 273, 0},
        {0, 19304, kOutdoors, 11003, 11002, 11011, 11021, 11022, 0, 0},
    };
    for (const auto& c : cases) {
        Choice(fm1().tmsC345, 11, c.material);
        Heaters({{"3LDK", "20", c.code, c.place}});
        dm1().RunModule(325);
        EXPECT_EQ(Qty(c.code), 20) << c.material;
        EXPECT_EQ(Qty(10935), 1) << c.material;
        EXPECT_EQ(Qty(c.main16, HotWater()), c.mainQty) << c.material;
        EXPECT_EQ(Qty(11267), c.sleeves) << c.material;
        const bool piped = c.mainQty > 0;
        EXPECT_EQ(Qty(10936), piped ? 1 : 0) << c.material;
        EXPECT_EQ(Qty(c.branch13, HotWater()) > 0, piped) << c.material;
        EXPECT_EQ(Qty(c.pair, Reheat()) > 0, piped) << c.material;
        // The stainless pipes have no fittings entry under the reheating heading (-1): nothing is set.
        const int fittings = c.material >= 2 ? -1 : piped ? 1 : 0;
        EXPECT_EQ(Qty(c.fittings, Reheat()), fittings) << c.material;
        EXPECT_EQ(Qty(c.supports, Reheat()), fittings) << c.material;
    }
}

// The heaters of the other rooms stand after the dwelling types and are booked once each: with two
// dwelling types, the second one's heaters are not booked a second time as another room's; without
// dwelling types the first row is another room's too.
TEST_F(HotWater325, OtherRoomsAfterTheDwellingTypesOnly) {
    CommitSample(0);
    Choice(fm1().tmsC345, 12, 0);
    Dwellings({{2, 20, 1500}, {3, 10, 600}});
    Heaters({{"3LDK", "20", 19304, kOutdoors},
             {"2LDK", "10", 19303, kOutdoors},
             {"管理室", "1", 19161, kIndoors}});
    dm1().RunModule(325);
    EXPECT_EQ(Qty(19304), 20);
    EXPECT_EQ(Qty(19303), 10);
    // The management room: its heater, 1 m of SUS 20, two flexible joints and two valves.
    EXPECT_EQ(Qty(19161), 1);
    EXPECT_EQ(Qty(12132), 1);
    EXPECT_EQ(Qty(14542), 2);
    EXPECT_EQ(Qty(14182), 2);

    Dwellings({});
    Heaters({{"管理室", "2", 19161, kIndoors}, {"集会室", "3", 0, kIndoors}});
    dm1().RunModule(325);
    EXPECT_EQ(Qty(19161), 2);
    EXPECT_EQ(Qty(12132), 2);
    EXPECT_EQ(Qty(14542), 4);
    EXPECT_EQ(Qty(14182), 4);
    EXPECT_EQ(Qty(10935), 1);
}

TEST_F(HotWater325, ApartmentSampleWorkedOutByHand) {
    CommitSample(0);
    dm1().RunModule(325);
    // The sample: 43 dwellings of 3LDK (3,180 m²), storeys of 2.9 m, 43 heaters 19317 on the
    // balconies, XPE pipes laid on the floor with sheath pipes and headers (method 1); the
    // management room's row has no heater. A = 73.953, s1 = √(2.7 A) = 14.131, s2 = √(0.7 A) =
    // 7.1950; L = 0.55 s1 + 4 + 1.8 = 13.572, T = 1.3 s2 + 4.5 = 13.854.
    // Main Ceil(43 L) = Ceil(583.59) = 584, branches Round(595.70) = 596, sheaths Ceil(0.96 ·
    // 583.59) = 561 (28φ) and Ceil(0.96 · 595.70) = 572 (22φ), 43 headers and faucet boxes; pair pipe
    // Ceil(43 (L + 2)) = Ceil(669.59) = 670 and its sheath Ceil(0.96 · 669.59) = 643.
    const std::pair<int, int> expected[] = {{19317, 43},  {10935, 1},   {11003, 584}, {11002, 596},
                                            {11183, 561}, {11181, 572}, {11253, 43},  {11261, 43},
                                            {10936, 1},   {11011, 670}};
    for (const auto& [code, qty] : expected)
        EXPECT_EQ(Qty(code), qty) << code;
    EXPECT_EQ(Qty(11184, Reheat()), 643);
    EXPECT_EQ(Qty(11267), 0);
    EXPECT_EQ(Qty(14475), 0); // no frost protection in a warm region
    ExpectLinesAddUp();
    // The lines carry the pipes with the surcharge of the rate table (× 1.1): 642 + 656 m.
    EXPECT_EQ(fm1().MOGrid30.Cells(8, 5), QStringLiteral("GAS給湯(ｴｺ):24号(暖)×43台"));
    EXPECT_EQ(fm1().MOGrid30.Cells(9, 5), QStringLiteral("住戸/架橋ﾎﾟﾘｴﾁﾚﾝ管×1298m/床上配管/ｻﾔ管ﾍｯﾀﾞ式"));
}

TEST_F(HotWater325, OfficeSampleWorkedOutByHand) {
    CommitSample(1);
    // A heater count without a model adds nothing.
    fm1().MOGrid36.SetCells(2, 7, QString());
    dm1().RunModule(325);
    // Seven floors with one kitchenette heater 19162 each, the top one without its model: 6 heaters,
    // 6 m of SUS 20 and 12 flexible joints and valves.
    const std::pair<int, int> expected[] = {{19162, 6}, {10935, 1}, {12132, 6}, {14542, 12}, {14182, 12}};
    for (const auto& [code, qty] : expected)
        EXPECT_EQ(Qty(code), qty) << code;
    ExpectLinesAddUp();
    // 6 m with the surcharge: Round(6.6) = 7 m.
    EXPECT_EQ(fm1().MOGrid30.Cells(8, 5), QStringLiteral("貯湯式湯沸:30L(壁掛)×6台"));
    EXPECT_EQ(fm1().MOGrid30.Cells(9, 5), QStringLiteral("給湯管 /SUS管×7m"));
}

// The summary lists the heaters by group in the order of its table; a later line of the same type
// (19301 after 19201, both type 1) replaces the earlier; the elderly-care home has neither heaters
// nor pipes.
TEST_F(HotWater325, SummaryTexts) {
    CommitSample(0);
    Choice(fm1().tmsC345, 12, 0);
    Dwellings({{2, 20, 1500}, {3, 4, 240}, {4, 5, 250}});
    Heaters({{"3LDK", "20", 19314, kOutdoors},
             {"2LDK", "4", 19321, kOutdoors},
             {"1LDK", "5", 19301, kOutdoors},
             {"管理室", "2", 19201, kIndoors}});
    dm1().RunModule(325);
    EXPECT_EQ(fm1().MOGrid30.Cells(8, 5),
              QStringLiteral("GAS給湯機:5号×5台 /GAS給湯(ｴｺ):24号ﾌﾙｵｰﾄ×20台 /ｴｺｷｭｰﾄ給湯:370L(ﾌﾙｵｰﾄ)×4台"));
    EXPECT_TRUE(fm1().MOGrid30.Cells(9, 5).endsWith(QStringLiteral("/床上配管/分岐式")));

    // An electric heater with reheating stands before the pipes and does not end them.
    Dwellings({{2, 20, 1500}});
    Heaters({{"3LDK", "20", 19331, kOutdoors}});
    dm1().RunModule(325);
    EXPECT_EQ(fm1().MOGrid30.Cells(8, 5), QStringLiteral("電気温水器:370L(追焚ﾌﾙ)×20台"));
    // (273 + 242) m with the surcharge: Round(300.3) + Round(266.2).
    EXPECT_EQ(fm1().MOGrid30.Cells(9, 5), QStringLiteral("住戸/架橋ﾎﾟﾘｴﾁﾚﾝ管×566m/床上配管/分岐式"));

    CommitSample(2);
    dm1().RunModule(325);
    EXPECT_EQ(fm1().MOGrid30.Cells(8, 5), QString());
    EXPECT_EQ(fm1().MOGrid30.Cells(9, 5), QStringLiteral("給湯管 /×0m"));
}

TEST(HotWater325Texts, HeaterPipeAndMethodTables) {
    int entry = -1;
    QString text;
    EXPECT_TRUE(GetKyutoHeaterText(18, entry, text));
    EXPECT_EQ(text, QStringLiteral("24号(暖)ｴﾈﾙ"));
    EXPECT_FALSE(GetKyutoHeaterText(15, entry, text));
    EXPECT_FALSE(GetKyutoHeaterText(0, entry, text));
    const std::pair<int, const char*> kinds[] = {
        {11003, "架橋ﾎﾟﾘｴﾁﾚﾝ管"}, {11042, "ﾎﾟﾘﾌﾞﾃﾞﾝ管"}, {12184, "SUS管"}, {11010, ""}, {12185, ""}};
    for (const auto& [code, kind] : kinds) {
        GetKyutoPipeKindText(code, text);
        EXPECT_EQ(text, QString::fromUtf8(kind)) << code;
    }
    GetKyutoPipingMethodText(4, text);
    EXPECT_EQ(text, QStringLiteral("天井配管/ﾍｯﾀﾞ式(ｻﾔ管無)"));
    GetKyutoPipingMethodText(5, text);
    EXPECT_EQ(text, QString());
}

// Each word the hot-water and gas summaries look for is in the sample master's record of the lines
// it must find: the heater kinds in the names, the hot-water pipe materials in the specifications.
TEST_F(HotWater325, SummaryWordsAreInTheSampleMaster) {
    const struct {
        int code;
        const char* field;
        const char* word;
    } cases[] = {{19201, "mei", "ｽ給湯"}, {19306, "mei", "ｽ給湯"}, {19318, "mei", "ｽ給湯"},
                 {19323, "mei", "ｴｺｷｭ"},  {19343, "mei", "気温"},  {19354, "mei", "貯湯"},
                 {19364, "mei", "貯湯"},  {19163, "mei", "貯湯"},  {11003, "siyo", "XPE"},
                 {11042, "siyo", "PB"},   {12131, "siyo", "SU"},   {14672, "mei", "免震装置"},
                 {10936, "mei", "追焚"}};
    for (const auto& c : cases) {
        const auto found = dm1().CDSetNewM.Lookup(QStringLiteral("code"), c.code, QString::fromUtf8(c.field));
        ASSERT_EQ(found.size(), 1u) << c.code;
        EXPECT_TRUE(found[0].AsString().contains(QString::fromUtf8(c.word))) << c.code;
    }
    // The sheath pipes are no hot-water pipes: their specification carries no pipe mark.
    const auto sheath = dm1().CDSetNewM.Lookup(QStringLiteral("code"), 11183, QStringLiteral("siyo"));
    ASSERT_EQ(sheath.size(), 1u);
    EXPECT_FALSE(sheath[0].AsString().contains(QStringLiteral("XPE")));
}

// A heater count whose connections overflow the program's whole numbers stops the work item with a
// message that names it; the summary row carries no wrapped amount.
TEST_F(HotWater325, AnOverflowingHeaterCountIsReported) {
    CommitSample(1);
    fm1().MOGrid36.SetCells(1, 1, QStringLiteral("2000000000"));
    fm1().ShBtn500Click(fm1().ShBtn300);
    bool named = false;
    for (const QString& text : services().messages.Texts())
        named = named || text.contains(QStringLiteral("# 給湯設備工事 : "));
    EXPECT_TRUE(named);
    EXPECT_EQ(fm1().MOGrid30.Cells(7, 5), QString());
}
