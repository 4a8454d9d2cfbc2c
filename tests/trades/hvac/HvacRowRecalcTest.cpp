// The recalculation of a floor row of the office's air-conditioning and ventilation grids after
// the user changed it: a room group's indoor units by the series its ceiling calls for, the
// common areas' units, the floor's outdoor units, a ventilation group's fans, a transfer down the
// floors and the building-multi units that go with "no outdoor units".
#include "trades/sanitary/SanitarySampleFixture.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "trades/hvac/VentFans.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace {

QString U(const char* s) {
    return QString::fromUtf8(s);
}

class HvacRowRecalc : public SanitarySampleFixture {
protected:
    // The office sample on the cooling basis; floor row 1 of the grids is emptied for the case.
    void SetUp() override {
        CommitSample(1);
        TFm1& f = fm1();
        f.RBtn_CH.SetItemIndex(0);
        f.RBtn_cold.SetItemIndex(0);
        for (StringGrid* g : {&f.MOGrid44, &f.MOGrid45})
            for (int c = 3; c < g->ColCount(); ++c)
                g->SetCells(c, 1, QString());
    }
    // Room slot 1 of floor 1 in the floor table: its rooms, their whole area and the ceiling.
    void RoomSlot(int rooms, int area, const QString& ceiling) {
        TFm1& f = fm1();
        f.MOGrid1.SetCells(f.ggSu[1], 1, QString::number(rooms));
        f.MOGrid1.SetCells(f.ggMe[1], 1, QString::number(area));
        f.MOGrid1.SetCells(f.ggTn[1], 1, QStringLiteral("5"));
        f.MOGrid1.SetCells(f.ggTen, 1, ceiling);
    }
    // Cells of floor row 1 filled by hand the way the page fills them: column, text.
    static void Fill(StringGrid& g, std::initializer_list<std::pair<int, QString>> cells) {
        for (const auto& [col, text] : cells)
            g.SetCells(col, 1, text);
    }
    QStringList Outdoor() { return {fm1().MOGrid44.Cells(3, 1), fm1().MOGrid44.Cells(4, 1)}; }
};

// Typing a room group's load density sizes its indoor units: rooms with a ceiling below 3.2 m
// take the 22831 series, higher ones the 22781 series, for the load of one room; the count is
// for all the rooms. The floor's outdoor units follow the kW of its building-multi units.
TEST_F(HvacRowRecalc, ALoadDensitySizesTheRoomGroupBySeriesAndCountsTheOutdoorUnits) {
    TFm1& f = fm1();
    StringGrid& g = f.MOGrid44;
    const struct {
        const char* ceiling;
        int rooms, area;
        const char* density;
        int code; // 0: no unit
        const char* count;
        QStringList outdoor;
    } cases[] = {
        // 100 m² in 4 rooms of 25 m²: 2500 W a room, 22833 (2.8 kW) in the low series, 11.2 kW.
        {"3.0", 4, 100, "100", 22833, "4", {"11", "1"}},
        // The same rooms at 3.2 m: 22781 (2.8 kW); 4 × 2.8 = 11.2 kW.
        {"3.2", 4, 100, "100", 22781, "4", {"11", "1"}},
        // 2 rooms of 50 m² at 160 W/m²: 8000 W, 22785 × 2 a room, 4 units of 4.5 kW = 18 kW.
        {"3.2", 2, 100, "160", 22785, "4", {"18", "1"}},
        // One room of 30 m² at 110 W/m²: 3300 W, 22783 (3.6 kW).
        {"4.0", 1, 30, "110", 22783, "1", {"4", "1"}},
        // No load: no unit (not the smallest of the series), and no outdoor unit.
        {"3.2", 4, 100, "0", 0, "", {"0", "0"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.ceiling) + " " + k.density);
        RoomSlot(k.rooms, k.area, QString::fromUtf8(k.ceiling));
        ASSERT_TRUE(g.UserEditCell(11, 1, QString::fromUtf8(k.density)));
        EXPECT_EQ(g.Cells(12, 1), k.code ? Name(k.code) : QString());
        EXPECT_EQ(g.Cells(13, 1), QString::fromUtf8(k.count));
        EXPECT_EQ(Outdoor(), k.outdoor);
    }
    // The empty outdoor-unit settings of the row get their defaults.
    EXPECT_EQ(g.Cells(5, 1), U("1.ﾋﾞﾙ用ﾏﾙﾁ (冷暖切換)"));
    EXPECT_EQ(g.Cells(6, 1), U("標準"));
    EXPECT_EQ(g.Cells(7, 1), U("屋上"));
}

// A floor whose building-multi units come to 2 kW or less has no outdoor unit.
TEST_F(HvacRowRecalc, TwoKilowattsOrLessNeedNoOutdoorUnit) {
    StringGrid& g = fm1().MOGrid44;
    g.SetCells(5, 1, U("1.ﾋﾞﾙ用ﾏﾙﾁ (冷暖切換)"));
    g.SetCells(12, 1, U("22781 ﾃｽﾄ 1.0kw/1.2kw"));
    const struct {
        const char* count;
        QStringList outdoor;
    } cases[] = {{"2", {"2", "0"}}, {"3", {"3", "1"}}};
    for (const auto& k : cases) {
        ASSERT_TRUE(g.UserEditCell(13, 1, QString::fromUtf8(k.count)));
        EXPECT_EQ(Outdoor(), k.outdoor) << k.count;
    }
}

// A common area's load density sizes its units for the whole area, the corridors in the 22831
// series; the floor's outdoor units take them in.
TEST_F(HvacRowRecalc, ACommonAreaIsSizedForItsWholeArea) {
    StringGrid& g = fm1().MOGrid45;
    const struct {
        int col;
        const char *area, *density;
        int code;
        const char* count;
    } cases[] = {
        {4, "30", "100", 22783, "1"},  // 3000 W
        {8, "40", "100", 22837, "1"},  // 4000 W, a corridor: 22837 (4.5 kW)
        {12, "60", "150", 22785, "2"}, // 9000 W: 22785 × 2
    };
    for (const auto& k : cases) {
        g.SetCells(k.col - 1, 1, QString::fromUtf8(k.area));
        ASSERT_TRUE(g.UserEditCell(k.col, 1, QString::fromUtf8(k.density))) << k.col;
        EXPECT_EQ(g.Cells(k.col + 1, 1), Name(k.code)) << k.col;
        EXPECT_EQ(g.Cells(k.col + 2, 1), QString::fromUtf8(k.count)) << k.col;
    }
    // 3.6 + 4.5 + 2 × 4.5 = 17.1 kW.
    EXPECT_EQ(Outdoor(), (QStringList{"17", "1"}));
}

// A ventilation group's fan is chosen for its kind, rooms, area, ceiling and volume, from the
// volume column or the model column after it; a toilet block counts its places (also from its
// model column) and sizes each for the floor area.
TEST_F(HvacRowRecalc, AVentilationEditChoosesTheGroupsFan) {
    TFm1& f = fm1();
    StringGrid& v = f.MOGrid42;
    Fill(v, {{2, "2.7"}, {3, U("事務所 A")}, {4, "2"}, {5, "200"}, {6, "6.0"}});
    StringGrid& t = f.MOGrid43;
    Fill(t, {{2, "2.7"}, {19, "3"}, {20, "62"}});
    const double floorArea = TDM1::TextToValue(f.MOGrid1.Cells(1, 1));
    const struct {
        StringGrid* grid;
        int col;
        QString kind;
        int places;
        double area;
        int volumeCol;
    } cases[] = {
        {&v, 6, U("事務所 A"), 2, 200, 6},
        {&v, 7, U("事務所 A"), 2, 200, 6},
        {&t, 20, dm1().CleanText(t.Header(19), 0), 3, floorArea, 20},
        {&t, 21, dm1().CleanText(t.Header(19), 0), 3, floorArea, 20},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.grid->Name().toStdString() + " " + std::to_string(k.col));
        const double volume = TDM1::TextToValue(k.grid->Cells(k.volumeCol, 1));
        int units = 0;
        QString model;
        SelectCommonVentFan(fm1(), k.kind, k.places, k.area, 2.7, volume, volume, units, 1, model);
        ASSERT_FALSE(model.isEmpty());
        k.grid->SetCells(k.volumeCol + 1, 1, QString());
        k.grid->SetCells(k.volumeCol + 2, 1, QString());
        fm1().MOGrid44CellValidate(*k.grid, k.col, 1, k.grid->Cells(k.col, 1));
        EXPECT_EQ(k.grid->Cells(k.volumeCol + 1, 1), model);
        EXPECT_EQ(k.grid->Cells(k.volumeCol + 2, 1), QString::number(units * k.places));
    }
}

// "No outdoor units" chosen for a floor takes its building-multi units away, in the rooms and in
// the common areas, each with its count; the other units stay.
TEST_F(HvacRowRecalc, NoOutdoorUnitsTakeTheBuildingMultiUnitsAway) {
    TFm1& f = fm1();
    StringGrid& g = f.MOGrid44;
    StringGrid& c = f.MOGrid45;
    const QString multi = U("22787 ﾋﾞﾙﾏﾙ 5.6kw/6.3kw"), pac = U("24335 PAC 5.6kw/6.3kw");
    Fill(g, {{12, multi}, {13, "2"}, {14, pac}, {15, "1"}, {20, pac}, {21, "1"}, {22, multi}, {23, "1"}});
    Fill(c, {{5, multi}, {6, "1"}, {9, U("24290 壁掛 2.2kw/2.5kw")}, {10, "1"}});
    // Another count keeps every unit.
    ASSERT_TRUE(g.UserSelectCombo(4, 1, 1));
    EXPECT_EQ(g.Cells(12, 1), multi);
    EXPECT_EQ(Outdoor(), (QStringList{"22", "1"})); // 4 × 5.6 = 22.4 kW

    ASSERT_TRUE(g.UserSelectCombo(4, 1, 0));
    for (int col : {12, 13, 22, 23})
        EXPECT_EQ(g.Cells(col, 1), QString()) << col;
    for (int col : {5, 6})
        EXPECT_EQ(c.Cells(col, 1), QString()) << col;
    EXPECT_EQ(g.Cells(14, 1), pac);
    EXPECT_EQ(g.Cells(21, 1), QStringLiteral("1"));
    EXPECT_EQ(c.Cells(9, 1), U("24290 壁掛 2.2kw/2.5kw"));
    EXPECT_EQ(Outdoor(), (QStringList{"0", "0"}));
}

// The air-conditioning strips: a model transferred down a room group counts the floors' outdoor
// units again; the outdoor-unit settings go to every floor, an empty setting keeps the floors'.
TEST_F(HvacRowRecalc, AirConditioningTransfersCountTheOutdoorUnitsAgain) {
    TFm1& f = fm1();
    StringGrid& g = f.MOGrid44;
    Fill(g, {{6, U("耐塩")}, {10, "2"}, {11, "100"}, {13, "4"}});
    f.MOGrid44_b.SetCells(12, 1, U("22787 ﾋﾞﾙﾏﾙ 5.6kw/6.3kw"));
    f.MOGrid44_b.UserClickButton(11, 1);
    EXPECT_EQ(g.Cells(12, 1), U("22787 ﾋﾞﾙﾏﾙ 5.6kw/6.3kw"));
    EXPECT_EQ(Outdoor(), (QStringList{"22", "1"}));

    f.MOGrid44_b.SetCells(5, 1, U("2.ﾋﾞﾙ用ﾏﾙﾁ (冷暖ﾌﾘｰ)"));
    f.MOGrid44_b.SetCells(6, 1, QString());
    f.MOGrid44_b.SetCells(7, 1, U("当該階"));
    f.MOGrid44_b.UserClickButton(4, 1);
    for (int r = 1; r < g.RowCount(); ++r) {
        EXPECT_EQ(g.Cells(5, r), U("2.ﾋﾞﾙ用ﾏﾙﾁ (冷暖ﾌﾘｰ)")) << r;
        EXPECT_EQ(g.Cells(7, r), U("当該階")) << r;
    }
    EXPECT_EQ(g.Cells(6, 1), U("耐塩"));
    EXPECT_EQ(Outdoor(), (QStringList{"22", "1"}));
}

} // namespace
