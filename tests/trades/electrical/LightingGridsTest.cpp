// The lighting grids that committing the areas builds: dwelling columns of an apartment house,
// room and common-area lighting of an office.
#include "trades/electrical/ElectricalFixture.h"
#include "trades/electrical/common/ElectricalDefaults.h"
#include "trades/electrical/common/LightingGrids.h"

namespace {

using LightingGrids = ElectricalFixture;

// Eleven types take two columns each, type i in columns 2i and 2i + 1, so the range 2 to 23 covers
// them all.
TEST_F(LightingGrids, DwellingColumnsOnlyForTheTypesOfTheProject) {
    Commit(0);
    TFm1& f = fm1();
    for (int i = 1; i <= 11; ++i) {
        const int index = f.GetDListIndex(100, 100 + i, 0);
        // The assertion ends the test before a negative index could reach GetItem.
        ASSERT_GE(index, 0) << i;
        // Types 1, 2, 4 and 5 keep a quantity. The gap at type 3 tests hiding in the middle, not
        // just at the end.
        f.DList.GetItem(index).Qty = i == 3 || i > 5 ? 0 : 10;
    }
    BuildLightingGrids(f);
    const StringGrid& g = f.MOGrid51;
    EXPECT_EQ(g.ColWidth(6), 0);
    EXPECT_EQ(g.ColWidth(7), 0);
    std::vector<int> tags;
    for (int c = 2; c <= 23; ++c)
        if (g.ColWidth(c) > 0) tags.push_back(g.ColumnTag(c));
    // Tags count the shown pairs, not the types: with type 3 hidden, type 4 carries tag 3 and type
    // 5 tag 4.
    EXPECT_EQ(tags, (std::vector<int>{1, 1, 2, 2, 3, 3, 4, 4}));
    EXPECT_EQ(g.ColWidth(2), 55);
    EXPECT_EQ(g.ColWidth(3), 30);
}

class OfficeLighting : public ElectricalFixture {
protected:
    // The tests write to fixed rows of MOGrid1, so a grid that is too short fails here and the
    // test body is not run.
    void SetUp() override {
        ElectricalFixture::SetUp();
        Commit(1);
        ASSERT_GE(fm1().MOGrid1.RowCount(), 5);
    }
    void Slot(int row, int k, const QString& use, const QString& rooms, const QString& area,
              const QString& side) {
        TFm1& f = fm1();
        f.MOGrid1.SetCells(f.ggYt[k], row, use);
        f.MOGrid1.SetCells(f.ggSu[k], row, rooms);
        f.MOGrid1.SetCells(f.ggMe[k], row, area);
        f.MOGrid1.SetCells(f.ggTn[k], row, side);
    }
    // Empties all six slots, so that the committed sample's own rooms in this row cannot mix with
    // those a test enters.
    void Blank(int row) {
        for (int k = 1; k <= 6; ++k)
            Slot(row, k, QString(), QString(), QString(), QString());
    }
};

// Three rooms of 150 m² in all, 5 m wide under 2.7 m at desk level: K = 50 / (15 × 2.0) = 1.67,
// U 0.70 of 36603, Φ 2581.8 lm, 16 fixtures a room; emergency lights for 5 m × 10 m: 2.
TEST_F(OfficeLighting, PackedRoomSlotWithItsQuantities) {
    TFm1& f = fm1();
    Blank(1);
    // Slot 1 stays blank and slot 2 is filled, yet the result is expected from column 2 on: blank
    // slots leave no gap.
    Slot(1, 2, QStringLiteral("事務所 A"), QStringLiteral("3"), QStringLiteral("150"), QStringLiteral("5"));
    f.MOGrid1.SetCells(f.ggTen, 1, QStringLiteral("2.7"));
    BuildLightingGrids(f);
    const StringGrid& g = f.MOGrid52;
    EXPECT_EQ(g.Cells(2, 1), QStringLiteral("事務所 A"));
    EXPECT_EQ(g.Cells(3, 1), QStringLiteral("3"));
    EXPECT_EQ(g.Cells(4, 1), QStringLiteral("150"));
    EXPECT_EQ(g.Cells(5, 1), QStringLiteral("Y"));
    EXPECT_EQ(g.Cells(6, 1), QStringLiteral("800"));
    EXPECT_TRUE(g.Cells(7, 1).startsWith(QStringLiteral("36603"))) << g.Cells(7, 1).toStdString();
    // The count is for the whole slot, 3 rooms × 16 fixtures.
    EXPECT_EQ(g.Cells(8, 1), QStringLiteral("48"));
    EXPECT_EQ(g.Cells(56, 1), QStringLiteral("天井ｺﾛｶﾞｼ"));
    const StringGrid& t = f.MOGrid52tmp;
    // Outlets 10.5, wall outlets along 15 m of half perimeter 6.5, jacks 6.75.
    const QStringList quantities = {t.Cells(1, 1), t.Cells(2, 1), t.Cells(3, 1), t.Cells(4, 1),
                                    t.Cells(7, 1), t.Cells(8, 1), t.Cells(9, 1)};
    // Unlike the fixture count, these are per room: the emergency lights stay 2, not 6. Halves go
    // up, 10.5 to 11 and 6.5 to 7.
    EXPECT_EQ(quantities, QStringList({"11", "0", "0", "2", "7", "7", "0"}));
}

TEST_F(OfficeLighting, SlotWithoutRoomsStopsTheRow) {
    TFm1& f = fm1();
    Blank(2);
    Slot(2, 1, QStringLiteral("会議･研修"), QStringLiteral("0"), QStringLiteral("100"), QStringLiteral("5"));
    // A complete slot after the one with 0 rooms; nothing of it may appear.
    Slot(2, 2, QStringLiteral("事務所 A"), QStringLiteral("3"), QStringLiteral("150"), QStringLiteral("5"));
    BuildLightingGrids(f);
    const StringGrid& g = f.MOGrid52;
    EXPECT_EQ(g.Cells(2, 2), QStringLiteral("会議･研修"));
    EXPECT_EQ(g.Cells(3, 2), QStringLiteral("0"));
    for (int c = 6; c <= 10; ++c)
        EXPECT_EQ(g.Cells(c, 2), QString()) << c;
    // The row's closing columns are still filled although its slots were cut short.
    EXPECT_EQ(g.Cells(56, 2), QStringLiteral("天井ｺﾛｶﾞｼ"));
    EXPECT_EQ(g.Cells(57, 2), QStringLiteral("0"));
}

TEST_F(OfficeLighting, CommonAreasGuideAndOutdoorLights) {
    TFm1& f = fm1();
    // Picks a row that is not the ground row: 2 when ground is 1, otherwise 1.
    const int ground = f.gEt_Gkai + 1, other = ground == 1 ? 2 : 1;
    f.MOGrid1.SetCells(1, other, QStringLiteral("0"));
    BuildLightingGrids(f);
    const StringGrid& g = f.MOGrid53;
    for (int c = 19; c <= 24; ++c) {
        EXPECT_EQ(g.Cells(c, other), QString()) << c;
        EXPECT_NE(g.Cells(c, ground), QString()) << c;
    }
    for (int c = 25; c <= 30; ++c)
        EXPECT_EQ(g.Cells(c, other), QString()) << c;
    EXPECT_NE(g.Cells(26, ground), QString());
    EXPECT_EQ(f.gCalTag, 53);
}

TEST(GuideLightCodes, ByMarker) {
    struct Case {
        int marker, guide, exit;
    } cases[] = {{0, 36552, 36532}, {1, 36551, 36531}, {6, 36556, 36536}, {7, 36555, 36535}, {3, 0, 0}};
    for (const Case& c : cases) {
        // Starting from -1 shows that an unlisted marker such as 3 sets both codes to 0 instead of
        // leaving them untouched.
        int guide = -1, exit = -1;
        GetGuideLightCodes(c.marker, guide, exit);
        EXPECT_EQ(guide, c.guide) << c.marker;
        EXPECT_EQ(exit, c.exit) << c.marker;
    }
}

} // namespace
