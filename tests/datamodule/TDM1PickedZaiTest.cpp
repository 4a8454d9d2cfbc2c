// The picked material: the air-conditioner classes of the material codes, the kW totals of an
// air-conditioner row, and what a pick writes into grids whose counts are worked out elsewhere.
#include "support/ProgramFixture.h"

#include <algorithm>

namespace {

QString U(const char* s) {
    return QString::fromUtf8(s);
}

using PickedZai = StartedProgramFixture;

TEST_F(PickedZai, AirconCodeClassesFollowTheCodeRanges) {
    const std::pair<int, int> cases[] = {
        {22780, -1}, {22781, 0}, {23339, 0},  {23340, -1}, {24280, -1}, {24281, 2}, {24308, 2},  {24309, -1},
        {24310, 1},  {24320, 1}, {24321, -1}, {24330, -1}, {24331, 1},  {24367, 1}, {24368, -1}, {0, -1},
    };
    for (const auto& [code, cls] : cases)
        EXPECT_EQ(TDM1::AirconCodeClass(code), cls) << code;
}

// A floor row with a multi unit and a package unit in MOGrid44 and a wall unit in MOGrid45, rated
// "C/H" in kW; the outdoor units of the row stand in column 4.
TEST_F(PickedZai, SumAirconKwAddsTheRowsRatingsByMode) {
    TFm1& f = fm1();
    // The rows are filled by hand: the basis is switched without choosing the floors' models afresh.
    fm1().RBtn_CH.OnClick = nullptr;
    StringGrid& g44 = f.MOGrid44;
    StringGrid& g45 = f.MOGrid45;
    g44.SetColCount(std::max(g44.ColCount(), 60));
    g44.SetRowCount(std::max(g44.RowCount(), 3));
    g45.SetColCount(std::max(g45.ColCount(), 20));
    g45.SetRowCount(std::max(g45.RowCount(), 3));
    g44.SetCells(4, 2, QStringLiteral("2"));
    g44.SetCells(12, 2, U("22806 ﾋﾞﾙﾏﾙ 2.8kw/3.2kw"));
    g44.SetCells(13, 2, QStringLiteral("3"));
    g44.SetCells(22, 2, U("24335 PAC 5.6kw/6.3kw"));
    g44.SetCells(23, 2, QStringLiteral("2"));
    // A name without a code above 20000 is not counted in MOGrid44, but is in MOGrid45.
    g44.SetCells(28, 2, U("ﾒﾓ 9.9kw"));
    g44.SetCells(29, 2, QStringLiteral("1"));
    g45.SetCells(5, 2, U("24290 壁掛 2.2kw/H:2.5kw"));
    g45.SetCells(6, 2, QStringLiteral("1"));
    g45.SetCells(9, 2, U("22810 ﾋﾞﾙﾏﾙ 3.6kw/H:4.0kw"));
    g45.SetCells(10, 2, QStringLiteral("1"));

    const struct {
        int heating, mode;
        double kw;
        int units;
    } cases[] = {
        // Cooling: multi 3 × 2.8 + 1 × 3.6; package 2 × 5.6; wall 1 × 2.2.
        {0, 0, 12.0, 2},
        {0, 1, 11.2, 2},
        {0, 2, 12.0 + 11.2 + 2.2, 4 + 2},
        // Heating: 3 × 3.2 + 1 × 4.0; 2 × 6.3; 2.5.
        {1, 0, 13.6, 2},
        {1, 2, 13.6 + 12.6 + 2.5, 6},
    };
    for (const auto& c : cases) {
        f.RBtn_CH.SetItemIndex(c.heating);
        int units = -1;
        EXPECT_NEAR(dm1().SumAirconKw(2, units, c.mode), c.kw, 1e-9) << c.heating << "/" << c.mode;
        EXPECT_EQ(units, c.units) << c.heating << "/" << c.mode;
    }
    // MOGrid44 reads 6 characters of the heating rating, MOGrid45 10: a long heating text is cut
    // in the first grid only.
    g44.SetCells(12, 2, U("22806 ﾋﾞﾙﾏﾙ 2.8kw/H: 12.5kw"));
    g45.SetCells(9, 2, U("22810 ﾋﾞﾙﾏﾙ 3.6kw/H: 12.5kw"));
    int units = 0;
    EXPECT_NEAR(dm1().SumAirconKw(2, units, 0), 12.5, 1e-9);
    f.RBtn_CH.SetItemIndex(0);
    EXPECT_NEAR(dm1().SumAirconKw(2, units, 0), 3 * 2.8 + 3.6, 1e-9);
    EXPECT_EQ(dm1().SumAirconKw(5, units, 2), 0.0);
    EXPECT_EQ(units, 0);
}

// A fan picked for a room group is counted for the group's air volume; a pick without rooms to
// serve writes nothing; a pick that needs no count is written.
TEST_F(PickedZai, AFanPickedIntoTheVentilationGridsIsCountedForItsRooms) {
    TFm1& f = fm1();
    StringGrid& g42 = f.MOGrid42;
    StringGrid& g43 = f.MOGrid43;
    for (StringGrid* g : {&g42, &g43}) {
        g->SetColCount(std::max(g->ColCount(), 50));
        g->SetRowCount(std::max(g->RowCount(), 3));
        g->SetColumnReadOnly(7, false);
        g->SetColumnReadOnly(3, false);
    }
    ASSERT_TRUE(dm1().CDSetNewM.Locate("code", 25402));
    const QString fan = dm1().CDSetNewM.FieldByName("pmei").AsString();

    f.gCalTag = 42;
    f.gCol = 7;
    f.gRow = 1;
    f.gEt_TanHen = 31;
    // Two rooms of 4 m² in all at 120 m³/(h·m²): 240 m³/h a room on a duct run of Ceil(31 × 0.67)
    // = 21 m. One 25402 would meet 285 Pa and move 1 m³/h, two (120 each, 71 Pa) 93, three (80
    // each, 32 Pa) 128: three a room, six for the group.
    g42.SetCells(4, 1, QStringLiteral("2"));
    g42.SetCells(5, 1, QStringLiteral("4"));
    g42.SetCells(6, 1, QStringLiteral("120"));
    g42.SetCells(7, 1, QStringLiteral("old"));
    dm1().ApplyPickedZai(0);
    EXPECT_EQ(g42.Cells(7, 1), fan);
    EXPECT_EQ(g42.Cells(8, 1), "6");
    // No rooms to serve: the pick ends before any count, and writes nothing.
    g42.SetCells(5, 1, QStringLiteral("0"));
    g42.SetCells(7, 1, QStringLiteral("old"));
    dm1().ApplyPickedZai(0);
    EXPECT_EQ(g42.Cells(7, 1), "old");

    // A toilet-fan pick in a column without a fan count: the name and a count of 0.
    f.gCalTag = 43;
    f.gCol = 3;
    dm1().ApplyPickedZai(0);
    EXPECT_EQ(g43.Cells(3, 1), fan);
    EXPECT_EQ(g43.Cells(4, 1), "0");

    // A read-only column of an HVAC grid takes no pick; a Tag without a grid neither.
    g43.SetColumnReadOnly(3, true);
    g43.SetCells(3, 1, QStringLiteral("kept"));
    dm1().ApplyPickedZai(0);
    EXPECT_EQ(g43.Cells(3, 1), "kept");
    f.gCalTag = 34;
    f.gCol = 1;
    f.MOGrid34.SetColCount(std::max(f.MOGrid34.ColCount(), 3));
    f.MOGrid34.SetRowCount(std::max(f.MOGrid34.RowCount(), 3));
    f.MOGrid34.SetCells(1, 1, QStringLiteral("kept"));
    dm1().ApplyPickedZai(0);
    EXPECT_EQ(f.MOGrid34.Cells(1, 1), "kept");
}

} // namespace
