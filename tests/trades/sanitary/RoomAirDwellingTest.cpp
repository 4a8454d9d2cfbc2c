// The room air conditioners of the dwelling types, sized by the living-dining room of one dwelling
// of the dwelling table, and the air-conditioning defaults that the areas commit of the apartment
// sample shows.
#include "building/FloorGridLayout.h"
#include "datamodule/JuukoTable.h"
#include "trades/sanitary/RoomAirSelection.h"
#include "trades/sanitary/SanitarySampleFixture.h"

#include <utility>
#include <vector>

namespace {

class RoomAirDwellingTest : public ProgramFixture {
protected:
    // An apartment house of one storey: its floor row holds the dwellings.
    RoomAirDwellingTest() {
        TFm1& f = fm1();
        f.Panel_yoto.SetCaption(QStringLiteral("【集合住宅】"));
        f.gEt_Ukai = f.gEt_kaiSo = 1;
        BuildFloorGrid(f);
        f.MOGrid1.SetRowCount(3);
    }
    // The dwellings of one type on floor row 1, in the first room slot.
    void Dwellings(const char* type, int count, int area) {
        StringGrid& g = fm1().MOGrid1;
        const int c = fm1().ggYt[1];
        g.SetCells(c, 1, QString::fromUtf8(type));
        g.SetCells(c + 1, 1, QString::number(count));
        g.SetCells(c + 2, 1, QString::number(area));
    }
    std::pair<int, int> Pac(int kind, int mode) {
        int count = -1;
        const int code = SelectRoomPacModel(fm1(), kind, count, mode);
        return {code, count};
    }
};

class RoomAirSampleTest : public SanitarySampleFixture {
protected:
    std::vector<QString> Pair(const StringGrid& g, int col, int row) {
        return {g.Cells(col, row), g.Cells(col + 1, row)};
    }
    std::vector<QString> Pair(int code, const char* count) { return {Name(code), QString::fromUtf8(count)}; }
};

} // namespace

TEST_F(RoomAirDwellingTest, DwellingTypesAreSizedByTheirLivingDiningRoom) {
    const struct {
        const char* type;
        int count, area, region, kind, mode, code, units;
    } cases[] = {
        // 1LDK of 39 m2 (r = 1.5): 39 − (12 + 1.5 + 6 + 5.5 + 4) = LD 10 m2, Ceil(8.5) = 9 m2.
        {"1LDK", 2, 78, 2, 10, 0, 24281, 1}, // 1980 W
        {"1LDK", 2, 78, 0, 10, 0, 24292, 1}, // 2700 W, a cold-region unit
        {"1LDK", 2, 78, 1, 10, 0, 24292, 1}, // 2430 W
        {"1LDK", 2, 78, 2, 10, 1, 24331, 1}, // a ceiling cassette
        // 5LDK of 80 m2: LD 17.8 m2, Ceil(15.13) = 16 m2.
        {"5LDK", 10, 800, 2, 2, 0, 24284, 1}, // 3520 W
        {"5LDK", 10, 800, 0, 2, 0, 24294, 1}, // 4800 W
        {"5LDK", 10, 800, 0, 2, 2, 24331, 1}, // 4800 W, cold-region cassette band up to 5200
        // 5LDK of 300 m2 (r = 3): 300 − (37.8 + 4 × 31.8 + 1.5 + 7 + 7 + 7) = LD 112.5, 96 m2.
        {"5LDK", 1, 300, 2, 2, 0, 24288, 3}, // 21120 W
        {"5LDK", 1, 300, 0, 2, 0, 24296, 4}, // 28800 W, Round(4.06)
        // A one-room dwelling keeps its room out of LD; a type without dwellings: no unit.
        {"1R1K", 2, 38, 2, 12, 0, 10989, 0},
        {"1LDK", 2, 78, 2, 4, 0, 10989, 0},
    };
    for (const auto& c : cases) {
        fm1().gKanrei = c.region;
        Dwellings(c.type, c.count, c.area);
        // A table left by an earlier build (another floor, an earlier area) is not what is sized.
        fm1().JuA.assign(kJuukoRecords, TJuukoRec{});
        for (TJuukoRec& rec : fm1().JuA)
            rec.SUU = 1, rec.LD.area = 200;
        EXPECT_EQ(Pac(c.kind, c.mode), std::make_pair(c.code, c.units))
            << c.type << " " << c.area << " region " << c.region << " mode " << c.mode;
    }
}

TEST_F(RoomAirSampleTest, TheAreasCommitOfTheApartmentSampleFillsTheAirConditioningGrids) {
    // 43 3LDK dwellings of 74 m2 (LD 21.7 m2), a management room of 10 m2, Tokyo (region 2),
    // open corridors; committed through the step buttons.
    CommitSample(0);
    TFm1& f = fm1();
    ASSERT_EQ(f.gKanrei, 2);
    const StringGrid& g41 = f.MOGrid41;
    // The 3LDK column: the air conditioners are the user's choice, the rest its fixed defaults.
    const std::vector<std::vector<QString>> dwelling = {
        {"", ""},         {"", ""},     {"", ""},         Pair(25121, "1"), {"", ""}, {"", ""},
        Pair(25070, "1"), {"なし", ""}, Pair(25051, "1"), {"", ""},         {"", ""}, {"", ""}};
    for (int row = 1; row <= 12; ++row)
        EXPECT_EQ(Pair(g41, 6, row), dwelling[size_t(row - 1)]) << "row " << row;
    // The management room: Ceil(10 × 0.7) = 7 m2, 1540 W, a wall unit.
    EXPECT_EQ(Pair(g41, 14, 1), Pair(24281, "1"));
    // Common rooms: the entrance hall of 106 m2, Ceil(74.2) = 75 m2, 16500 W; its fan
    // 106 × 2.5 × 3 = 795 m3/h. Open lift halls and corridors get the no-fan entry; the refuse store
    // 22 × 2.5 × 8 = 440 m3/h and the bicycle store 46 × 2.5 × 5 = 575 m3/h get sirocco fans.
    const StringGrid& g41b = f.MOGrid41b;
    EXPECT_EQ(Pair(g41b, 2, 1), Pair(24363, "1"));
    EXPECT_EQ(Pair(g41b, 2, 4), Pair(25423, "2"));
    EXPECT_EQ(Pair(g41b, 4, 4), Pair(10980, ""));
    EXPECT_EQ(Pair(g41b, 6, 4), Pair(10980, ""));
    EXPECT_EQ(Pair(g41b, 8, 4), Pair(25554, "1"));
    EXPECT_EQ(Pair(g41b, 10, 4), Pair(25555, "1"));

    // Every dwelling type of the sample gets its model when its cell asks for one: the 3LDK's
    // LD 21.7 m2 gives Ceil(18.445) = 19 m2, 4180 W.
    int count = 0;
    for (int t = 0; t < 6; ++t) {
        if (f.JuA.at(size_t(t)).SUU < 1) continue;
        EXPECT_NE(SelectRoomPacModel(f, 2 * t + 2, count, 0), 10989) << "type " << t;
    }
    EXPECT_EQ(SelectRoomPacModel(f, 6, count, 0), 24286);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(SelectRoomPacModel(f, 6, count, 1), 24333);
    EXPECT_EQ(count, 1);
}
