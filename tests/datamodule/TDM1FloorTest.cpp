// Floor-table readers, floor geometry and the fixtures of an office floor.
#include "building/BuildingModel.h"
#include "support/ProgramFixture.h"

// Fills the floor table MOGrid1 by hand and asks the data module about it. Row 0 is the header and
// the last row is not a floor; several methods take row 0 to mean the whole building.
class TDM1FloorTest : public ProgramFixture {
protected:
    // Must run before Slot and Set, because it builds the table they write into. Apart from
    // SplitFloorAreas, the tests pass the number of floors plus two as rows: 9 floors make 11.
    void Use(const char* caption, int area, int above, int below, int rows) {
        TFm1& f = fm1();
        f.Panel_yoto.SetCaption(QString::fromUtf8(caption));
        f.gEt_HoMen = area;
        f.gEt_Ukai = above;
        f.gEt_Gkai = below;
        f.gEt_kaiSo = above + below;
        BuildFloorGrid(f);
        f.MOGrid1.SetRowCount(rows);
    }
    // A slot is three neighbouring columns: type, count and area. Zero is written as a blank cell,
    // so a test can leave a count or an area out.
    void Slot(int row, int slot, const QString& type, int count, int area) {
        StringGrid& g = fm1().MOGrid1;
        const int c = fm1().ggYt[slot];
        g.SetCells(c, row, type);
        g.SetCells(c + 1, row, count ? QString::number(count) : QString());
        g.SetCells(c + 2, row, area ? QString::number(area) : QString());
    }
    void Set(int col, int row, const QString& text) { fm1().MOGrid1.SetCells(col, row, text); }
};

TEST_F(TDM1FloorTest, SplitFloorAreas) {
    struct Case {
        const char* use;
        int area, above, below, basement, ground, typical;
    };
    // The floors add up to just under the given area: 173 + 10 × 482 = 4,993 and 525 + 9 × 497 =
    // 4,998. A single floor above ground takes the whole 800, and with none above ground the
    // basement area is zero as well.
    const Case cases[] = {{"【事務所】", 5000, 10, 1, 173, 482, 482},
                          {"【集合住宅】", 5000, 10, 0, 0, 525, 497},
                          {"【集合住宅】", 800, 1, 2, 107, 800, 0},
                          {"【事務所】", 800, 0, 2, 0, 0, 0}};
    for (const Case& c : cases) {
        Use(c.use, c.area, c.above, c.below, 3);
        // Starting from -1 proves that each result is written, the zeros included.
        int b = -1, g = -1, t = -1;
        dm1().SplitFloorAreas(b, g, t);
        EXPECT_EQ(std::tuple(b, g, t), std::tuple(c.basement, c.ground, c.typical)) << c.area;
    }
}

TEST_F(TDM1FloorTest, StandardAreasRunsZonesAndSections) {
    Use("【事務所】", 1000, 1, 0, 3);
    int base, wc, acc, kit, stair;
    // The result is the sum of the five parts: 10 + 24 + 5 + 12 + 17 = 68. At 49 m² there is
    // nothing, and the staircase left over from the first call must be cleared.
    EXPECT_EQ(dm1().CalcStdCommonAreas(1000, base, wc, acc, kit, stair, 0), 68);
    EXPECT_EQ(std::tuple(base, wc, acc, kit, stair), std::tuple(10, 24, 5, 12, 17));
    EXPECT_EQ(dm1().CalcStdCommonAreas(49, base, wc, acc, kit, stair, 0), 0);
    EXPECT_EQ(stair, 0);

    Set(1, 1, QStringLiteral("1000"));
    EXPECT_EQ(dm1().CalcKaiWireRun(1), 33);
    Set(1, 1, QString());
    EXPECT_EQ(dm1().CalcKaiWireRun(1), 0);
    EXPECT_EQ(dm1().GetKaiPerimeter(1), 0); // no short side

    // The pairs stand on both sides of the steps: 68 still makes one section and 69 two, 168 makes
    // three and 169 four, 218 four and 219 five.
    for (auto [length, sections] :
         {std::pair{1, 0}, {68, 1}, {69, 2}, {168, 3}, {169, 4}, {218, 4}, {219, 5}})
        EXPECT_EQ(TDM1::SectionsOfLength(length), sections) << length;
    // Zones step up between 15 and 16 floors and again between 37 and 38. A building without
    // floors above ground has none.
    for (auto [above, zones] : {std::pair{15, 1}, {16, 2}, {37, 3}, {38, 4}, {0, 0}}) {
        fm1().gEt_Ukai = above;
        EXPECT_EQ(dm1().GetZoneCount(), zones) << above;
    }
}

TEST_F(TDM1FloorTest, FloorAreaFromItsPartsByUse) {
    Use("【集合住宅】", 3500, 9, 0, 11);
    // The columns are taken from the form's own indexes here, while the care home below uses fixed
    // column numbers.
    Set(fm1().ggRok, 2, QStringLiteral("54"));
    Set(fm1().ggEnt, 2, QStringLiteral("12"));
    Set(fm1().ggKdm, 2, QStringLiteral("1"));
    Slot(2, 1, QStringLiteral("3LDK"), 5, 361);
    // Parts 54 + 12 + 361 and one inner staircase of 17 m².
    EXPECT_EQ(dm1().CalcKaiCommonArea(2), 444);
    EXPECT_EQ(dm1().CalcKaiCommonArea(0), 0);

    Use("【老人福祉施設】", 5200, 3, 0, 5);
    Set(3, 1, QStringLiteral("48"));
    Set(11, 1, QStringLiteral("2"));
    Set(12, 1, QStringLiteral("1"));
    // The corridor's 48 m² plus 15 m² for the two counts in columns 11 and 12.
    EXPECT_EQ(dm1().CalcKaiCommonArea(1), 48 + 6 + 9);
}

TEST_F(TDM1FloorTest, RoomCountsBySet) {
    Use("【集合住宅】", 3000, 3, 0, 5);
    Slot(1, 1, QStringLiteral("3LDK"), 4, 300);
    Slot(1, 2, QStringLiteral("1R1K"), 2, 50);
    // A slot needs both a type and a count. This one has no count and the next no type, so the
    // floor has 4 + 2 = 6 rooms and not 9.
    Slot(1, 3, QStringLiteral("2LDK"), 0, 100);
    Slot(1, 4, QString(), 3, 100);
    for (auto [set, count] : {std::pair{0, 6}, {23, 4}, {20, 2}, {1, 0}, {9, 6}})
        EXPECT_EQ(dm1().CountKaiRooms(1, set), count) << set;
    Slot(2, 1, QStringLiteral("3LDK"), 6, 300);
    Slot(3, 1, QStringLiteral("3LDK"), 6, 300);
    EXPECT_EQ(dm1().MaxKaiRooms(0), 6);
    // Rows 2 and 3 tie with six dwellings, and the lower row number wins.
    EXPECT_EQ(dm1().FindKaiWithMostRooms(0, 23), 2); // 3LDK: 4, 6, 6
    // Row 0 adds the floors up: 6 + 6 + 6.
    EXPECT_EQ(dm1().CountKaiRooms(0, 0), 18);

    TRoomTotals totals;
    dm1().CollectRoomTypeTotals(totals, 1);
    ASSERT_EQ(totals.size(), 12u);
    // Count and area of the 3LDK on row 1 alone; the other floors do not come in.
    EXPECT_EQ(totals[3], (std::array<int, 2>{4, 300}));
    EXPECT_EQ(totals[4], (std::array<int, 2>{0, 0}));
}

TEST_F(TDM1FloorTest, SectionsOfAFloorScaleWithItsDwellings) {
    Use("【集合住宅】", 3000, 2, 0, 4);
    fm1().gEt_ChoHen = 100;
    fm1().gEt_TanHen = 40;
    Set(0, 1, QStringLiteral("1 F"));
    Set(0, 2, QStringLiteral("2 F"));
    Slot(1, 1, QStringLiteral("3LDK"), 1, 80);
    Slot(2, 1, QStringLiteral("3LDK"), 4, 320);
    // L = Ceil(0.85 × 140) = 119: three sections; the first floor keeps them, 2 F holds the most.
    EXPECT_EQ(dm1().GetFloorSectionCount(1), 3);
    EXPECT_EQ(dm1().GetFloorSectionCount(2), 3);
    // Row 2 now holds eight dwellings against one on the first floor. A plain share would leave
    // the first floor less than one section, yet it keeps its three, and the building has 3 + 3.
    Slot(2, 1, QStringLiteral("3LDK"), 8, 640);
    EXPECT_EQ(dm1().GetFloorSectionCount(1), 3);
    EXPECT_EQ(dm1().SumFloorSectionCounts(), 6);
    Slot(2, 1, QString(), 0, 0);
    Slot(1, 1, QString(), 0, 0);
    Set(0, 2, QStringLiteral("3 F"));
    EXPECT_EQ(dm1().GetFloorSectionCount(2), 0); // no dwellings anywhere: no share to scale by
}

TEST_F(TDM1FloorTest, FloorRowRecordsAndTests) {
    Use("【事務所】", 3000, 3, 1, 6);
    Set(0, 2, QStringLiteral("1 F"));
    Set(12, 2, QStringLiteral("2"));
    Set(8, 2, QStringLiteral("500"));
    Slot(2, 1, QStringLiteral("事務所 A"), 2, 400);
    TMyRecordAry recs;
    // Row 5 is the last of the six rows and row 0 the header; neither is a floor, so no record is
    // read.
    EXPECT_FALSE(dm1().ReadKaiRow(5, recs));
    EXPECT_FALSE(dm1().ReadKaiRow(0, recs));
    ASSERT_TRUE(dm1().ReadKaiRow(2, recs));
    EXPECT_EQ(recs[12].Name, QStringLiteral("ﾄｲﾚ群\n[ｹ所]"));
    // Outside the slots I1 holds the column number with a minus sign and I2 the count. Record 15
    // belongs to slot 1, so I1 is 1, followed by the count and the area.
    EXPECT_EQ(std::pair(recs[12].I1, recs[12].I2), std::pair(-12, 2));
    EXPECT_EQ(std::tuple(recs[15].I1, recs[15].I2, recs[15].I3), std::tuple(1, 2, 400));
    EXPECT_EQ(recs[0].Name, QStringLiteral("1 F"));

    TMyRecordAry work;
    // The limit is included: 500 passes and 499 does not.
    EXPECT_TRUE(dm1().HasLargeKaiArea(2, work));
    Set(8, 2, QStringLiteral("499"));
    EXPECT_FALSE(dm1().HasLargeKaiArea(2, work));
    Set(8, 1, QStringLiteral("200"));
    // Asked for the building, 200 and 499 pass together although each floor alone stays under 500.
    EXPECT_TRUE(dm1().HasLargeKaiArea(0, work));
}

TEST_F(TDM1FloorTest, ToiletFixturesOfAnOfficeFloor) {
    Use("【事務所】", 1500, 1, 0, 3);
    Slot(1, 1, QStringLiteral("事務所 A"), 2, 1000);
    Set(12, 1, QStringLiteral("2"));
    Set(13, 1, QStringLiteral("1"));
    TMyRecord rec;
    ASSERT_TRUE(dm1().CalcKaiToiletFixtures(1, rec, 50));
    // 103 men and 103 women.
    EXPECT_EQ(std::tuple(rec.I1, rec.I2, rec.I3, rec.I4, rec.I5, rec.I6, rec.I7, rec.I8, rec.I9),
              std::tuple(4, 3, 3, 4, 3, 4, 1, 2, 1));
    // The record is used again, so these figures also show that old ones are overwritten: I1 and
    // I4 fall from 4 to 0 and I6 from 4 to 2.
    Set(12, 1, QStringLiteral("1"));
    dm1().CalcKaiToiletFixtures(1, rec, 50);
    EXPECT_EQ(std::tuple(rec.I1, rec.I4, rec.I6), std::tuple(0, 0, 2));
    // Without a toilet group I2, I3 and I5 are zero, while I8 is still the 2 of the first call.
    Set(12, 1, QString());
    dm1().CalcKaiToiletFixtures(1, rec, 50);
    EXPECT_EQ(std::tuple(rec.I2, rec.I3, rec.I5, rec.I8), std::tuple(0, 0, 0, 2));
    EXPECT_FALSE(dm1().CalcKaiToiletFixtures(2, rec, 50));

    int rooms = 0;
    Slot(1, 1, QStringLiteral("事務所 A"), 4, 2000);
    // Four rooms of 500 m² get two devices each, and the number of rooms comes back through the
    // first argument.
    EXPECT_EQ(dm1().CountRoomDevices(rooms, 1), 8);
    EXPECT_EQ(rooms, 4);
}

TEST_F(TDM1FloorTest, DwellingsLaidOutCentredUnderTheWidestFloor) {
    Use("【集合住宅】", 3000, 3, 0, 5);
    Slot(1, 1, QStringLiteral("3LDK"), 6, 400);
    Slot(2, 1, QStringLiteral("2LDK"), 4, 250);
    Slot(3, 1, QStringLiteral("3LDK"), 3, 200);
    Slot(3, 2, QStringLiteral("1LDK"), 2, 80);
    dm1().LayoutJuukoColumns(0, 0);
    StringGrid& g = fm1().MOGrid1;
    auto row = [&](int r) {
        QStringList cells;
        // Reads one column more than the widest floor fills, so a dwelling placed too far right
        // would show.
        for (int c = 31; c <= 37; ++c)
            cells << g.Cells(c, r);
        return cells.join(QLatin1Char('|'));
    };
    EXPECT_EQ(row(1), QStringLiteral("3LDK|3LDK|3LDK|3LDK|3LDK|3LDK|"));
    // Four dwellings under six leave (6 − 4) / 2 = 1 free column on the left. For the five on row
    // 3 the odd one is dropped, so they start at the edge.
    EXPECT_EQ(row(2), QStringLiteral("|2LDK|2LDK|2LDK|2LDK||"));
    EXPECT_EQ(row(3), QStringLiteral("3LDK|3LDK|3LDK|1LDK|1LDK||"));

    // A shift to the right moves the row; a shift left of an occupied first cell changes nothing.
    fm1().ggCol = 0;
    dm1().ShiftJuukoRow(g, fm1().ggRay + 2, 2);
    EXPECT_EQ(row(2), QStringLiteral("||2LDK|2LDK|2LDK|2LDK|"));
    dm1().ShiftJuukoRow(g, fm1().ggRay + 1, 1);
    EXPECT_EQ(row(1), QStringLiteral("3LDK|3LDK|3LDK|3LDK|3LDK|3LDK|"));

    // Mirroring and flipping twice restore the block and the marks.
    const QString before = row(1) + row(2) + row(3);
    // The copy above was taken after the shift, so row 2 has its two blanks on the left. Mirroring
    // within the six columns brings them to the right, and doing it again must bring them back.
    dm1().RefreshJuukoColumns();
    dm1().MirrorJuukoColumns();
    // Header 30 keeps the state of the block: "<" while it is mirrored, with "U" added while it is
    // flipped.
    EXPECT_EQ(g.Header(30), QStringLiteral("<"));
    EXPECT_EQ(row(2), QStringLiteral("2LDK|2LDK|2LDK|2LDK|||"));
    dm1().FlipKaiRows();
    EXPECT_EQ(g.Header(30), QStringLiteral("<U"));
    dm1().FlipKaiRows();
    dm1().MirrorJuukoColumns();
    EXPECT_EQ(g.Header(30), QString());
    EXPECT_EQ(row(1) + row(2) + row(3), before);
}

TEST_F(TDM1FloorTest, TooManyDwellingsOnAFloorAddNoColumns) {
    Use("【集合住宅】", 9000, 2, 0, 4);
    // 80 dwellings are one too many: a message appears and the grid keeps its 51 columns. The 79
    // further down fit, and the last of them stands in column 31 + 78.
    Slot(1, 1, QStringLiteral("1R1K"), 80, 2000);
    dm1().LayoutJuukoColumns(0, 0);
    EXPECT_EQ(services().messages.Texts(),
              QStringList{QStringLiteral("エラー!!\r\n\r\n１フロアでの住戸数の許容を超えました｡")});
    EXPECT_EQ(fm1().MOGrid1.ColCount(), 51);

    Slot(1, 1, QStringLiteral("1R1K"), 79, 2000);
    dm1().LayoutJuukoColumns(0, 0);
    EXPECT_EQ(fm1().MOGrid1.ColCount(), 31 + 80);
    EXPECT_EQ(fm1().MOGrid1.Cells(31 + 78, 1), QStringLiteral("1R1K"));
    // Still the one message from the first layout; the second adds none.
    EXPECT_EQ(services().messages.Texts().size(), 1);
}

TEST_F(TDM1FloorTest, DwellingBlockShrinksToItsUse) {
    Use("【集合住宅】", 3000, 2, 0, 4);
    // One column is added first, so that the layout has something to take away. Ten dwellings fit
    // into 51 columns; the twenty below need 53, and the grid comes down from 60.
    AddJuukoNoColumns(fm1(), 1);
    Slot(1, 1, QStringLiteral("3LDK"), 10, 700);
    dm1().LayoutJuukoColumns(0, 0);
    EXPECT_EQ(fm1().MOGrid1.ColCount(), 51);

    AddJuukoNoColumns(fm1(), 60 - 51);
    Slot(1, 1, QStringLiteral("3LDK"), 20, 1400);
    dm1().LayoutJuukoColumns(0, 0);
    EXPECT_EQ(fm1().MOGrid1.ColCount(), 53);
}

TEST_F(TDM1FloorTest, StaircasesOfAStaircaseAccessBuilding) {
    Use("【集合住宅】", 3000, 2, 0, 4);
    const char* cells[] = {"1", "1", "", "1", ""};
    for (int i = 0; i < 5; ++i)
        Set(31 + i, 1, QString::fromUtf8(cells[i]));
    // Three of the five columns are in use. With RBtn_2 chosen the same cells count as 2, with
    // RBtn_1 as 3, so the button has to be set before each call. Row 9 lies outside the table and
    // gives 0.
    fm1().RBtn_2.SetChecked(true);
    EXPECT_EQ(dm1().CountUsedJuukoColumns(0), 2);
    fm1().RBtn_1.SetChecked(true);
    EXPECT_EQ(dm1().CountUsedJuukoColumns(0), 3);
    EXPECT_EQ(dm1().CountUsedJuukoColumns(9), 0);
}

TEST_F(TDM1FloorTest, WeightedFixtureTotalsForTheDrainage) {
    Use("【事務所】", 3000, 3, 0, 5);
    Set(12, 2, QStringLiteral("2"));
    StringGrid& s = fm1().MOGrid33;
    s.SetColCount(17);
    s.SetRowCount(5);
    const std::pair<int, const char*> cells[] = {
        {1, "10101 FV便器"}, {2, "2"},  {3, "3"}, {5, "1"}, {7, "2"}, {8, "1"},
        {11, "10191 車ｲｽ"},  {12, "1"}, {14, "2"}};
    for (int row : {1, 2})
        for (const auto& [col, text] : cells)
            s.SetCells(col, row, QString::fromUtf8(text));
    int a, b, c, d;
    // WCs 8 each with a flush valve, urinals 4, the wheelchair WC 4 for a code ending in 91.
    EXPECT_EQ(dm1().SumKaiFixtures(2, a, b, c, d), 57);
    // With the weights above, 20 is 2 × 8 + 4 and 28 is 2 × 8 + 3 × 4; together with 6 and 3 they
    // make the 57 returned.
    EXPECT_EQ(std::tuple(a, b, c, d), std::tuple(20, 28, 6, 3));
    dm1().SumKaiFixtures(1, a, b, c, d);
    EXPECT_EQ(d, 1); // no hose taps on the lowest row
    EXPECT_EQ(dm1().SumKaiFixtures(4, a, b, c, d), 0);
    EXPECT_EQ(dm1().GetKaiToiletCount(2, false), 2);
}

TEST_F(TDM1FloorTest, VerticalRunsAndWiringClasses) {
    Use("【集合住宅】", 3000, 3, 0, 5);
    for (int r = 1; r <= 3; ++r)
        Set(2, r, QStringLiteral("3.0"));
    int floors = 0;
    EXPECT_EQ(dm1().CalcRiserLength(3, floors, 92), 4); // Ceil(3.0 × 1.05)
    EXPECT_EQ(floors, 1);
    // The heights are added before rounding up: 9.45 becomes 10, whereas rounding each floor on
    // its own would give 12. The second argument returns how many floors were counted, one for 92
    // and three for 91.
    EXPECT_EQ(dm1().CalcRiserLength(3, floors, 91), 10); // Ceil(9.0 × 1.05)
    EXPECT_EQ(floors, 3);
    EXPECT_EQ(dm1().CalcRiserLength(0, floors, 91), 0);
    EXPECT_EQ(dm1().SumKaiHeights(2, 0), 6);

    StringGrid& g52 = fm1().MOGrid52;
    g52.SetColCount(58);
    g52.SetRowCount(4);
    const char* classes[] = {"1", "2", "1"};
    for (int r = 1; r <= 3; ++r)
        g52.SetCells(57, r, QString::fromUtf8(classes[r - 1]));
    // Row 0 gives the highest class among the floors, here the 2 of row 2. A row past the end
    // gives 0.
    EXPECT_EQ(dm1().GetLightWiringClass(0), 2);
    EXPECT_EQ(dm1().GetLightWiringClass(2), 2);
    EXPECT_EQ(dm1().GetLightWiringClass(4), 0);
}

TEST_F(TDM1FloorTest, DimensionsOfFloorElements) {
    Use("【事務所】", 3000, 3, 0, 5);
    Slot(1, 1, QStringLiteral("事務所 A"), 2, 401);
    Set(18, 1, QStringLiteral("10"));
    Set(3, 1, QStringLiteral("2.7"));
    Set(10, 1, QStringLiteral("46"));
    double ceiling = 0, length = 0;
    int unit = 0, count = 0;
    EXPECT_DOUBLE_EQ(dm1().GetAreaDimensions(1, 1, QString(), ceiling, length, unit, count), 10.0);
    // 401 m² over two rooms is 200.5, rounded up to 201. Divided by the 10.0 returned, which is
    // the figure in column 18, that gives the length of 20.1.
    EXPECT_EQ(std::pair(count, unit), std::pair(2, 201));
    EXPECT_DOUBLE_EQ(length, 20.1);
    EXPECT_DOUBLE_EQ(ceiling, 2.7);
    EXPECT_DOUBLE_EQ(dm1().GetAreaDimensions(0, 1, QStringLiteral("廊下[m2]"), ceiling, length, unit, count),
                     2.3);
    // The corridor's 46 m² divided by its 2.3 gives 20.0. With 0 as the first argument the element
    // is chosen by its name.
    EXPECT_DOUBLE_EQ(length, 20.0);
    EXPECT_DOUBLE_EQ(dm1().GetAreaDimensions(0, 1, QStringLiteral("湯沸"), ceiling, length, unit, count),
                     2.5);
    EXPECT_EQ(unit, 10);

    // Office A 401 m² and corridor 46 m² in the warmest region: cooling 23158 + 1932 W, heating
    // 27349 + 3998 W.
    int cooling = 0, heating = 0;
    // The result is the sum of both loads, each rounded up to whole kilowatts first: 25,090 W
    // becomes 26 and 31,347 W becomes 32.
    EXPECT_EQ(dm1().CalcKaiAirconLoads(1, cooling, heating), 58);
    EXPECT_EQ(std::pair(cooling, heating), std::pair(26, 32));
}
