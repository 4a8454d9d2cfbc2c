// The trunk-line grid's lengths, its reset and the riser drawn through an office row's floors.
#include "trades/electrical/common/TrunkGrid.h"

#include "platform/StringGrid.h"
#include "support/ProgramFixture.h"
#include "trades/electrical/ElectricalFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class TrunkGrid : public ProgramFixture {
protected:
    void UseKind(int kind) {
        fm1().Panel_yoto.SetCaption(QString::fromUtf8(kind == 0 ? "集合住宅" : "事務所"));
    }
    // The electrical room's place in the outline (row 18); -1 leaves it unchosen.
    void RoomPlace(int choice) {
        static const char* const kTexts[] = {"建物内 中心付近", "建物内 1/4 付近", "建物内 端位置",
                                             "別棟 (離隔 10m)", "別棟 (離隔 20m)", "別棟 (離隔 30m)"};
        StringGrid& outline = fm1().tmsCGrid0;
        outline.SetColCount(std::max(outline.ColCount(), 3));
        outline.SetRowCount(std::max(outline.RowCount(), 20));
        outline.SetCells(1, 18, choice < 0 ? QString() : QString::fromUtf8(kTexts[choice]));
    }
    // Floor rows 1 .. n of the floor table with their areas and storey heights, the footer after them.
    void Floors(std::initializer_list<std::pair<int, double>> floors) {
        StringGrid& g = fm1().MOGrid1;
        g.SetRowCount(int(floors.size()) + 2);
        int r = 1;
        for (const auto& [area, height] : floors) {
            g.SetCells(1, r, QString::number(area));
            g.SetCells(2, r, QString::number(height));
            ++r;
        }
    }
    // The trunk-line grid with the given floor count: office layout (room column 7, floors from 8) or
    // apartment layout (floors from 11), the last column after the floors.
    void TrunkColumns(int firstFloorCol, int floors) {
        StringGrid& g = fm1().MOGrid55;
        g.SetColCount(firstFloorCol + floors + 1);
        g.SetRowCount(4);
        for (int i = 0; i < floors; ++i)
            g.SetHeader(firstFloorCol + i, QString::number(i + 1) + QStringLiteral("F"));
    }
    void Cubicle(int installed, int place) {
        fm1().tmsC511.SetCells(2, 9, QString::number(installed));
        fm1().tmsC511.SetCells(2, 10, QString::number(place));
    }
    // An office of five 3 m storeys with its trunk-line columns and the cubicle as given.
    void FiveStoreyOffice(int installed, int place) {
        UseKind(1);
        Floors({{500, 3}, {500, 3}, {500, 3}, {500, 3}, {500, 3}});
        TrunkColumns(8, 5);
        Cubicle(installed, place);
    }
    QStringList Row(int row, int from) {
        QStringList cells;
        for (int c = from; c < fm1().MOGrid55.ColCount(); ++c)
            cells << fm1().MOGrid55.Cells(c, row);
        return cells;
    }
};

TEST_F(TrunkGrid, HorizontalLengthsBySystemsAndRoomPlace) {
    // 40 x 20 m: a = Ceil(34.4) = 35, c = Ceil(13.2) = 14. One system: Round(22.75) + 14 = 37; two:
    // Round(17.5) + 14 = 32 and Round(29.75) + 14 = 44; three: 18, 32, 46; four: 18, 27, 36, 46;
    // eight: 18 + 4 i from 18 to 46 (Round(4 i + 3.5) half to even).
    fm1().gEt_ChoHen = 40;
    fm1().gEt_TanHen = 20;
    struct Case {
        int use, place, mode;
        std::vector<int> in, out;
    } cases[] = {
        // The room at the centre: the panels beyond it count from the room, the ones before mirror them.
        {0, 0, 0, {0}, {37}},
        {0, 0, 0, {0, 0, 0, 0}, {27, 18, 18, 27}},
        {0, 1, 0, {0, 0}, {32, 44}},
        {0, 1, 0, {0, 0, 0, 0, 0, 0, 0, 0}, {22, 18, 18, 22, 26, 30, 34, 38}},
        // The room at the end: the base lengths.
        {0, 2, 0, {0, 0, 0, 0}, {18, 27, 36, 46}},
        // A separate building adds its distance; the floor table's columns (mode 9) at most 10 m.
        {0, 3, 0, {0, 0, 0}, {33, 47, 61}},
        {0, 3, 9, {0, 0, 0}, {28, 42, 56}},
        {0, 5, 0, {0}, {72}},
        {0, 5, 9, {0}, {47}},
        // Without an electrical-room choice the lengths passed in stay.
        {0, -1, 0, {5, 6, 7, 8}, {5, 6, 7, 8}},
        // Offices take the base lengths wherever the room stands.
        {1, 0, 0, {0, 0, 0, 0}, {18, 27, 36, 46}},
        {1, -1, 0, {5}, {37}},
        {0, 0, 0, {}, {}},
    };
    for (const Case& c : cases) {
        UseKind(c.use);
        RoomPlace(c.place);
        std::vector<int> lengths = c.in;
        CalcTrunkLineLengths(fm1(), lengths, c.mode);
        EXPECT_EQ(lengths, c.out) << c.use << " " << c.place << " " << c.mode << " " << c.in.size();
        // The data module's hook reaches the same routine.
        std::vector<int> hooked = c.in;
        ASSERT_TRUE(dm1().CalcTrunkLineLengths);
        dm1().CalcTrunkLineLengths(hooked, c.mode);
        EXPECT_EQ(hooked, c.out);
    }
}

TEST_F(TrunkGrid, VerticalLengthOfAnApartmentRiser) {
    UseKind(0);
    Floors({{500, 3}, {500, 3}, {500, 3}, {500, 3}, {500, 3}});
    TrunkColumns(11, 5);
    StringGrid& g = fm1().MOGrid55;
    // The bottom floors and the whole building: 3 + 15 + 3.
    EXPECT_EQ(CalcTrunkVerticalLength(fm1(), 1, 999), 21);
    EXPECT_EQ(CalcTrunkVerticalLength(fm1(), 1, 2), 9);
    EXPECT_EQ(CalcTrunkVerticalLength(fm1(), 1, 50), 18);
    // Along the row: 3 m and the storey of every floor that holds a count; line texts hold none.
    g.SetCells(0, 1, QStringLiteral("L1-01"));
    g.SetCells(10, 1, QStringLiteral("└──"));
    g.SetCells(11, 1, QStringLiteral("──"));
    g.SetCells(12, 1, QStringLiteral("2"));
    g.SetCells(13, 1, QStringLiteral("0+2"));
    g.SetCells(14, 1, QStringLiteral("─┬"));
    g.SetCells(15, 1, QStringLiteral("2+1"));
    EXPECT_EQ(CalcTrunkVerticalLength(fm1(), 1, 0), 12);
    // A count in the last column adds 3 m.
    g.SetCells(16, 1, QStringLiteral("1"));
    EXPECT_EQ(CalcTrunkVerticalLength(fm1(), 1, 0), 15);
    // A row without a name has only its 3 m.
    g.SetCells(0, 1, QString());
    EXPECT_EQ(CalcTrunkVerticalLength(fm1(), 1, 0), 3);
}

TEST_F(TrunkGrid, VerticalLengthWithBasementsRepeatsTheLargeFloorsHeight) {
    UseKind(0);
    // B1 small (4 m), 1F large (5 m), 2F small (3 m), 3F large (3.5 m). The small basement comes
    // before any large floor and takes its own height; the small 2F repeats 1F's 5 m.
    fm1().gEt_Gkai = 1;
    Floors({{100, 4}, {1000, 5}, {150, 3}, {1000, 3.5}});
    TrunkColumns(11, 4);
    StringGrid& g = fm1().MOGrid55;
    g.SetCells(0, 1, QStringLiteral("L1-01"));
    for (int c = 11; c <= 14; ++c)
        g.SetCells(c, 1, QStringLiteral("1"));
    // 3 + 4 + 5 + 5 + 3.5 = 20.5, rounded half to even.
    EXPECT_EQ(CalcTrunkVerticalLength(fm1(), 1, 0), 20);
}

TEST_F(TrunkGrid, VerticalLengthOfAnOfficeRiser) {
    FiveStoreyOffice(1, 0);
    StringGrid& g = fm1().MOGrid55;
    struct Case {
        int installed, place;
        std::vector<std::pair<int, const char*>> loads;
        int length;
    } cases[] = {
        // Loads on 1F and 5F: the middle floor 3F; from the room below, three storeys.
        {1, 0, {{8, "5"}, {12, "2"}}, 9},
        // From a roof cubicle: 3F .. 5F and 3 m.
        {1, 2, {{8, "5"}, {12, "2"}}, 12},
        // 1F and 2F: the middle rounds up from below (2F), down from the roof (1F).
        {1, 0, {{8, "5"}, {9, "2"}}, 6},
        {1, 2, {{8, "5"}, {9, "2"}}, 18},
        // A roof place without a cubicle is no roof cubicle.
        {0, 2, {{8, "5"}, {9, "2"}}, 6},
        // Line texts are no loads; a row without loads has no riser.
        {1, 0, {{7, "└─"}, {8, "──"}}, 0},
        {1, 2, {}, 0},
    };
    for (const Case& c : cases) {
        for (int col = 7; col < g.ColCount(); ++col)
            g.SetCells(col, 1, QString());
        for (const auto& [col, text] : c.loads)
            g.SetCells(col, 1, QString::fromUtf8(text));
        Cubicle(c.installed, c.place);
        EXPECT_EQ(CalcOfficeVerticalLength(fm1(), 1), c.length) << c.installed << " " << c.place;
    }
}

TEST_F(TrunkGrid, OfficeRiserFromTheRoomBelow) {
    FiveStoreyOffice(1, 1);
    StringGrid& g = fm1().MOGrid55;
    const QStringList before = {"1F-L", "30", "5", "14", "20", "9", "1.00p"};
    for (int c = 0; c < 7; ++c)
        g.SetCells(c, 1, before[c]);
    // Loads on 3F and 5F, stale lines above them.
    g.SetCells(10, 1, QStringLiteral("5"));
    g.SetCells(12, 1, QStringLiteral("2"));
    g.SetCells(13, 1, QStringLiteral("─┘"));
    DrawTrunkRiser(fm1(), 1, 10, 12, 0);
    EXPECT_EQ(Row(1, 7), (QStringList{"└─", "──", "──", "5", "──", "2", ""}));
    EXPECT_EQ(g.Cells(7, 0), QStringLiteral("  囗"));
    EXPECT_EQ(g.Cells(13, 0), QStringLiteral(" RF"));
    // Mode 4 keeps only the lowest load.
    DrawTrunkRiser(fm1(), 1, 10, 12, 4);
    EXPECT_EQ(Row(1, 7), (QStringList{"└─", "──", "──", "5", "", "", ""}));
    EXPECT_EQ(Row(1, 0).mid(0, 7), before);
}

TEST_F(TrunkGrid, OfficeRiserUpToARoofCubicle) {
    FiveStoreyOffice(1, 2);
    StringGrid& g = fm1().MOGrid55;
    g.SetCells(1, 1, QStringLiteral("30"));
    g.SetCells(7, 1, QStringLiteral("└─"));
    g.SetCells(8, 1, QStringLiteral("5"));
    // Loads only on 1F: the line up to the floor before the roof, the roof end mark; the columns
    // before the floors stay as they are even with no column to start from.
    DrawTrunkRiser(fm1(), 1, 8, 0, 0);
    EXPECT_EQ(Row(1, 7), (QStringList{"", "5", "──", "──", "──", "──", "─┘"}));
    EXPECT_EQ(g.Cells(1, 1), QStringLiteral("30"));
    EXPECT_EQ(g.Cells(13, 0), QStringLiteral("RF 囗"));
    EXPECT_EQ(g.Cells(7, 0), QString());
    // A load in the roof column itself closes the riser without the end mark.
    g.SetCells(13, 1, QStringLiteral("3"));
    DrawTrunkRiser(fm1(), 1, 8, 13, 0);
    EXPECT_EQ(Row(1, 7), (QStringList{"", "5", "──", "──", "──", "──", "3"}));
}

TEST_F(TrunkGrid, ClearingOneRowOrTheWholeGrid) {
    StringGrid& g = fm1().MOGrid55;
    g.SetColCount(12);
    g.SetRowCount(5);
    g.SetHeader(0, QStringLiteral("幹線名"));
    for (int r = 1; r < 5; ++r)
        for (int c = 0; c < 12; ++c)
            g.SetCells(c, r, QString::number(r));
    ClearTrunkGrid(fm1(), 2);
    EXPECT_EQ(Row(2, 0), QStringList(12, QString()));
    EXPECT_EQ(g.Cells(5, 3), QStringLiteral("3"));
    ClearTrunkGrid(fm1(), 99);
    EXPECT_EQ(g.RowCount(), 5);
    ClearTrunkGrid(fm1(), 0);
    EXPECT_EQ(g.RowCount(), 2);
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(Row(1, 0), QStringList(12, QString()));
    EXPECT_EQ(g.Cells(0, 0), QStringLiteral("幹線名"));
    // Rows added again come back empty.
    g.SetRowCount(5);
    EXPECT_EQ(Row(4, 0), QStringList(12, QString()));
}

class TrunkGridSample : public ElectricalFixture {};

TEST_F(TrunkGridSample, DwellingColumnsOfTheApartmentSampleGetTheirRuns) {
    Commit(0);
    TFm1& f = fm1();
    // 36 x 15 m, the electrical room at the end: a = Ceil(30.96) = 31, c = Ceil(9.9) = 10; five
    // systems: 13, Round(9.3) + 10 = 19, Round(15.5) + 10 = 26, 32, 38. The five columns face each
    // other across the corridor: No1..No3 take entries 0, 2, 4, No4 and No5 entries 0 and 2 again.
    const QStringList runs = {"13", "26", "38", "13", "26"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(f.MOGrid1_b.Cells(f.ggNo1 + i, 1), runs[i]) << i;
}

} // namespace
