// Quantities derived from the outline and the floor table.
#include "building/BuildingQuantities.h"

#include "building/BuildingFixture.h"

// Adds two ways of feeding the estimates. OutlineCells fills the outline page's cells, which the
// eave height and plan side estimates work from, whereas the inherited Outline sets the committed
// fields used by the tests that count per storey. Floor expects the floor table to be laid out
// already, so BuildFloorGrid comes before it.
class BuildingQuantitiesTest : public BuildingFixture {
protected:
    void OutlineCells(int area, int above, int below, int eave = 0) {
        StringGrid& g = fm1().tmsCGrid0;
        // The grid is sized first so that the highest row written below, 12, exists.
        g.SetRowCount(20);
        g.SetColCount(3);
        g.SetCells(1, 6, QString::number(area));
        g.SetCells(1, 7, QString::number(above));
        g.SetCells(1, 8, QString::number(below));
        g.SetCells(1, 12, QString::number(eave));
    }
    // One floor row of the laid-out table: area, corridor, hall and the label.
    void Floor(int row, const QString& label, int area, int corridor = 0, int hall = 0) {
        StringGrid& g = fm1().MOGrid1;
        g.SetCells(0, row, label);
        g.SetCells(1, row, QString::number(area));
        // The corridor and hall columns are taken from the form, not fixed here. Arguments left
        // out write 0, so calling this again for a row clears its earlier corridor and hall.
        g.SetCells(fm1().ggRok, row, QString::number(corridor));
        g.SetCells(fm1().ggEnt, row, QString::number(hall));
    }
};

TEST_F(BuildingQuantitiesTest, ElevatorCount) {
    struct Case {
        int kind, area, storeys, expected;
    };
    // The cases sit at the edges of the rule. For offices (1) 2500 m² gives one elevator and 2501
    // gives two, but two storeys give none whatever the area. Apartments (0) start at four
    // storeys, homes for the elderly (2) at two, and shops (4) get no estimate even with ten.
    const Case cases[] = {{0, 9000, 3, 0},  {0, 4501, 4, 2}, {1, 2500, 3, 1}, {1, 2501, 3, 2},
                          {1, 30401, 3, 9}, {1, 5000, 2, 0}, {2, 2100, 2, 1}, {2, 25601, 2, 9},
                          {2, 3000, 1, 0},  {4, 9000, 10, 0}};
    for (const Case& c : cases) {
        UseKind(c.kind);
        EXPECT_EQ(EstimateElevatorCount(fm1(), c.area, c.storeys), c.expected) << c.kind << " " << c.area;
    }
}

TEST_F(BuildingQuantitiesTest, EaveHeightAndPlanSides) {
    // The expected heights come to 4 per storey for kinds 1 and 2 and 3 per storey for apartments:
    // 10 storeys give 30. The 77 entered as eave height must not show through here.
    const std::tuple<int, int, int> eaves[] = {{1, 1, 4}, {1, 2, 8}, {2, 3, 12}, {0, 10, 30}};
    for (auto [kind, storeys, expected] : eaves) {
        UseKind(kind);
        OutlineCells(1000, storeys, 0, 77);
        EXPECT_EQ(EstimateEaveHeight(fm1()), expected);
    }
    // Shops have no estimate of their own, so the entered 77 comes back unchanged.
    UseKind(4);
    EXPECT_EQ(EstimateEaveHeight(fm1()), 77);

    struct Case {
        int kind, area, storeys;
        bool core;
        int longSide, shortSide;
    };
    // The first two cases share a storey of 3000 / 5 = 600 m² and differ only in the radio button:
    // 44 by 15 without the core, 30 by 20 with it.
    const Case cases[] = {{0, 3000, 5, false, 44, 15},
                          {0, 3000, 5, true, 30, 20},
                          {1, 5000, 5, false, 41, 26},
                          {2, 4000, 4, false, 42, 34}};
    for (const Case& c : cases) {
        UseKind(c.kind);
        OutlineCells(c.area, c.storeys, 0);
        fm1().RBtn_4.SetChecked(c.core);
        fm1().RBtn_1.SetChecked(!c.core);
        // The long side is returned and the short side comes back through the reference. Starting
        // from -1 shows that it was really written, also for the empty outline below, where both
        // must be 0.
        int shortSide = -1;
        EXPECT_EQ(EstimateBuildingSides(fm1(), shortSide), c.longSide);
        EXPECT_EQ(shortSide, c.shortSide);
    }
    UseKind(1);
    OutlineCells(0, 0, 0);
    int shortSide = -1;
    EXPECT_EQ(EstimateBuildingSides(fm1(), shortSide), 0);
    EXPECT_EQ(shortSide, 0);
}

TEST_F(BuildingQuantitiesTest, HydrantBoxesAndStandpipes) {
    UseKind(0);
    Outline(2400, 4, 1, 12, 50, 12);
    BuildFloorGrid(fm1());
    // Seven rows are the header, five storeys and the total. Row 1 is therefore the basement and
    // row 4 the third floor.
    fm1().MOGrid1.SetRowCount(7);
    const char* labels[] = {"", "B1 F", "1 F", "2 F", "3 F", "4 F"};
    for (int r = 1; r <= 5; ++r)
        Floor(r, QString::fromUtf8(labels[r]), 600);
    // Short side 12: storey length 50.
    EXPECT_EQ(CountFireBoxesOnKai(fm1(), 4, 15), 3);
    EXPECT_EQ(CountFireBoxesOnKai(fm1(), 4, 25), 2);
    EXPECT_EQ(CountFireBoxesOnKai(fm1(), 4, 50), 1);
    // In an apartment house the second floor and everything below it get no box, although their
    // area is the same as the third floor's.
    EXPECT_EQ(CountFireBoxesOnKai(fm1(), 3, 50), 0);
    EXPECT_EQ(CountFireBoxesOnKai(fm1(), 2, 50), 0);
    EXPECT_EQ(CountFireBoxesOnKai(fm1(), 1, 50), 0);
    // A smaller last argument does not simply mean more boxes: 15 gives 3, but 9 gives none.
    EXPECT_EQ(CountFireBoxesOnKai(fm1(), 4, 9), 0);
    Floor(5, QStringLiteral("4 F"), 0);
    EXPECT_EQ(CountFireBoxesOnKai(fm1(), 5, 50), 1);

    UseKind(1);
    EXPECT_EQ(CountFireBoxesOnKai(fm1(), 4, 15), 4); // length 50 lies beyond the bands of short side 1-13
    EXPECT_EQ(CountFireBoxesOnKai(fm1(), 4, 25), 2);
    // An office counts its basement too, where the apartment house above had 0 for the same row.
    EXPECT_EQ(CountFireBoxesOnKai(fm1(), 1, 50), 1);
    // Without a short side no storey length can be worked out from the area, and the count is 0
    // instead of an error.
    fm1().gEt_TanHen = 0;
    EXPECT_EQ(CountFireBoxesOnKai(fm1(), 4, 15), 0);
}

TEST_F(BuildingQuantitiesTest, EmergencyAndGuideLightsOfAnApartmentHouse) {
    UseKind(0);
    Outline(2000, 5, 1);
    BuildFloorGrid(fm1());
    fm1().MOGrid1.SetRowCount(8);
    for (int r = 1; r <= 6; ++r)
        Floor(r, QStringLiteral("%1 F").arg(r), 330, 40, 14);
    fm1().RBtn_1.SetChecked(true);
    fm1().ChkBx_kai.SetChecked(true);
    int count = 0, extra = 0;
    // The return value says whether the storey gets lights at all; the number comes back through
    // count. Here 54 / 20 = 2.7 becomes 3 and is not cut to 2.
    EXPECT_TRUE(CountEmergencyLightsOnKai(fm1(), 1, count));
    EXPECT_EQ(count, 3); // (40 + 14) / 20
    EXPECT_TRUE(CountEmergencyLightsOnKai(fm1(), 2, count));
    // With RBtn_1 checked the lights stop above the first storey, row 2 here because row 1 is the
    // basement. RBtn_3 below brings in the upper storeys.
    EXPECT_FALSE(CountEmergencyLightsOnKai(fm1(), 3, count));
    fm1().RBtn_3.SetChecked(true);
    EXPECT_TRUE(CountEmergencyLightsOnKai(fm1(), 3, count));
    EXPECT_EQ(count, 3); // (40 + 14) / 2 / 9
    EXPECT_TRUE(CountEmergencyLightsOnKai(fm1(), 2, count));
    EXPECT_EQ(count, 3); // the first storey keeps its own rule

    EXPECT_FALSE(CountGuideLightsOnKai(fm1(), 2, count, extra));
    EXPECT_TRUE(CountGuideLightsOnKai(fm1(), 1, count, extra));
    EXPECT_EQ(std::pair(count, extra), std::pair(3, 0));
    // The hall falls back to 0 here, so the corridor alone decides: 62 adds one extra light and
    // 60, tried next, adds none.
    Floor(1, QStringLiteral("B1 F"), 330, 62);
    CountGuideLightsOnKai(fm1(), 1, count, extra);
    EXPECT_EQ(extra, 1);
    Floor(1, QStringLiteral("B1 F"), 330, 60);
    CountGuideLightsOnKai(fm1(), 1, count, extra);
    EXPECT_EQ(extra, 0);
}

TEST_F(BuildingQuantitiesTest, UnitsAndOccupancy) {
    UseKind(2);
    Outline(1000, 1, 0);
    BuildFloorGrid(fm1());
    fm1().MOGrid1.SetRowCount(3);
    StringGrid& g = fm1().MOGrid1;
    g.SetCells(13, 1, QStringLiteral("2床室"));
    g.SetCells(14, 1, QStringLiteral("5"));
    g.SetCells(15, 1, QStringLiteral("100"));
    TMyIntIntAry table{};
    int area = 0;
    // Five rooms of two beds make 10 units. The room count, 5, goes into the table and the area,
    // 100, into the reference.
    EXPECT_EQ(SumKaiYotoUnits(fm1(), 1, area, table), 10);
    EXPECT_EQ(area, 100);
    EXPECT_EQ(table[0][1], 5);
    EXPECT_EQ(SumKaiYotoClass(fm1(), 1, 1, area), 5);
    int floorArea = 0, others = 0;
    g.SetCells(1, 1, QStringLiteral("1000"));
    EXPECT_EQ(CalcElderlyPersonsOnKai(fm1(), 1, floorArea, others), 5); // 20 m² rooms: one per room
    EXPECT_EQ(others, 6);

    // Apartment occupancy from the building variables, each term rounded half to even.
    SetSampleBuken(fm1(), 0);
    // A factor of 2.5 fits both results: 3 gives 7.5, rounded to 8, and 1 gives 2.5, rounded to 2
    // where rounding half up would give 3. The second call replaces the first quantity; added
    // together, 4 would give 10.
    fm1().SetDListQty(100, 105, 3, 0, 0, QString());
    EXPECT_EQ(CalcBuildingPersons(fm1()), 8);
    fm1().SetDListQty(100, 105, 1, 0, 0, QString());
    EXPECT_EQ(CalcBuildingPersons(fm1()), 2);
}
