// The columns of the floor table for each building use, and its dwelling columns.
#include "building/BuildingFixture.h"

#include "platform/Colors.h"

// Builds the floor table for uses 0, 1 and 2 and pins its column count, headers and the
// column-index members that the build sets on the form. Each test selects a use with UseKind
// first, because the same builder call gives different columns per use. The indexes stay on the
// form between builds, so values from an earlier use can survive a later one. The remaining tests
// cover dwelling columns appended after a build, and the name list and column definers that work
// on other grids.
class FloorGridLayoutTest : public BuildingFixture {};

TEST_F(FloorGridLayoutTest, ApartmentLayout) {
    UseKind(0);
    BuildFloorGrid(fm1());
    const TFm1& f = fm1();
    // Columns 0 to 30 are fixed and 31 to 50 hold the twenty dwellings, hence 51; the companion
    // grid must have the same count.
    EXPECT_EQ(f.MOGrid1.ColCount(), 51);
    EXPECT_EQ(f.MOGrid1_b.ColCount(), 51);
    EXPECT_EQ(f.MOGrid1.ColWidth(3), 0);
    EXPECT_EQ(f.MOGrid1.Header(1), QStringLiteral("床面\n[m2]"));
    EXPECT_EQ(f.MOGrid1.Header(31), QStringLiteral("No1"));
    EXPECT_EQ(f.MOGrid1.Header(50), QStringLiteral("No20"));
    EXPECT_EQ(f.MOGrid1.Header(10), QStringLiteral("用途 -1"));
    EXPECT_EQ(f.MOGrid1.Header(11), QStringLiteral("戸数"));
    EXPECT_EQ(std::tuple(f.ggRay, f.ggNo1, f.ggGom, f.ggJtn, f.ggRok, f.ggEnt),
              std::tuple(28, 31, 6, 7, 8, 9));
    // Room-type slots are three columns wide from column 10, so slot 6 starts at 10 + 5 × 3 = 25
    // and ends at 27, just before ggRay.
    EXPECT_EQ(std::tuple(f.ggYt[1], f.ggSu[1], f.ggMe[1], f.ggYt[6], f.ggMe[6]),
              std::tuple(10, 11, 12, 25, 27));
    // The room-type choices: the use's list after a blank entry, so positions are room-type indexes.
    const QStringList items = f.MOGrid1.ColumnAt(10).comboItems;
    ASSERT_EQ(items.size(), 12);
    EXPECT_EQ(items[3], QStringLiteral("3LDK"));
    EXPECT_EQ(f.MOGrid1.ColumnTag(11), 1);
    EXPECT_TRUE(f.MOGrid1.FloatingFooterVisible());
}

TEST_F(FloorGridLayoutTest, OfficeLayoutKeepsTheGlobalsItHasNoColumnFor) {
    UseKind(0);
    BuildFloorGrid(fm1());
    UseKind(1);
    BuildFloorGrid(fm1());
    const TFm1& f = fm1();
    EXPECT_EQ(f.MOGrid1.ColCount(), 40);
    QStringList slot1;
    for (int c = 15; c <= 18; ++c)
        slot1 << f.MOGrid1.Header(c);
    EXPECT_EQ(slot1, (QStringList{QStringLiteral("用途 -1"), QStringLiteral("室数"), QStringLiteral("面積計"),
                                  QStringLiteral("平均短辺m")}));
    // Slots here take four columns from 15, so columns 15 to 38 have room for six, and the
    // zero-width column comes last.
    EXPECT_EQ(f.MOGrid1.ColWidth(39), 0);
    EXPECT_EQ(std::tuple(f.ggMso, f.ggPro, f.ggEtc, f.ggWCn, f.ggWCk, f.ggPot, f.ggTn[1]),
              std::tuple(6, 7, 11, 12, 13, 14, 18));
    // These values come from the apartment build above. ggGom is still 6, which is now ggMso's
    // column, so an index means something only under a use that sets it.
    EXPECT_EQ(std::tuple(f.ggRay, f.ggNo1, f.ggGom), std::tuple(28, 31, 6));
}

TEST_F(FloorGridLayoutTest, ElderlyCareLayout) {
    UseKind(2);
    BuildFloorGrid(fm1());
    const TFm1& f = fm1();
    EXPECT_EQ(f.MOGrid1.ColCount(), 31);
    EXPECT_EQ(std::tuple(f.ggKdm, f.ggChu, f.ggMec, f.ggYkn, f.ggYka, f.ggWCn, f.ggObu, f.ggYt[1], f.ggMe[6]),
              std::tuple(3, 7, 8, 9, 10, 11, 12, 13, 30));
    // With 31 columns the last index is 30, so both of these point past the table.
    EXPECT_EQ(std::tuple(f.ggRay, f.ggNo1), std::tuple(31, 34));
    EXPECT_EQ(f.MOGrid1.Header(8), QStringLiteral("機械･他m2"));
}

TEST_F(FloorGridLayoutTest, DwellingColumnsAppendedAndRenumbered) {
    UseKind(0);
    BuildFloorGrid(fm1());
    // The result is the index of the last column, not the count: 51 + 3 - 1 = 53.
    EXPECT_EQ(AddJuukoNoColumns(fm1(), 3), 53);
    const StringGrid& g = fm1().MOGrid1;
    EXPECT_EQ(g.ColCount(), 54);
    EXPECT_EQ(fm1().MOGrid1_b.ColCount(), 54);
    EXPECT_EQ(g.Header(51), QStringLiteral("No21"));
    EXPECT_EQ(g.Header(53), QStringLiteral("No23"));
    EXPECT_EQ(g.ColumnAt(51).color, ColorFromBgr(0xEEFFFF));
    EXPECT_EQ(g.ColumnAt(52).color, ColorFromBgr(0xE3F8FB));
    EXPECT_TRUE(g.ColumnAt(52).readOnly);
    EXPECT_EQ(fm1().MOGrid1_b.ColumnAt(52).editor, edPositiveNumeric);
    EXPECT_EQ(AddJuukoNoColumns(fm1(), 0), 53);

    // Wrong numbers are written first, No5 in column 31, so the checks below pass only if
    // renumbering rewrites the headers.
    for (int c = 31; c < g.ColCount(); ++c)
        fm1().MOGrid1.SetHeader(c, QStringLiteral("No%1").arg(c - 26));
    RenumberJuukoNoColumns(fm1());
    EXPECT_EQ(g.Header(31), QStringLiteral("No1"));
    EXPECT_EQ(g.Header(53), QStringLiteral("No23"));
}

TEST_F(FloorGridLayoutTest, RoomTypeNamesForTheDwellingGrids) {
    UseKind(0);
    // The name list gets one entry per column of this grid, so the count must be set before the
    // call.
    fm1().MOGrid31.SetColCount(28);
    QStringList ary;
    BuildYotoMeiAry(fm1(), ary, 31, 0);
    ASSERT_EQ(ary.size(), 28);
    EXPECT_EQ(ary[2], QStringLiteral("5LDK"));
    EXPECT_EQ(ary[4], QStringLiteral("4LDK"));
    EXPECT_EQ(ary[22], QStringLiteral("機械･倉庫類"));
    EXPECT_EQ(ary[24], QStringLiteral("共用"));
    EXPECT_EQ(ary[3], QString());

    UseKind(1);
    // The seeded entry shows that this use neither clears nor resizes the caller's list.
    QStringList untouched{QStringLiteral("x")};
    BuildYotoMeiAry(fm1(), untouched, 31, 10);
    EXPECT_EQ(untouched, QStringList{QStringLiteral("x")});
}

// The per-floor trade grids repeat floor-table quantities read-only, in the colour sets.
TEST_F(FloorGridLayoutTest, TradeGridVariantsOfTheDefiners) {
    UseKind(1);
    StringGrid& g = fm1().MOGrid53;
    g.SetColCount(10);
    SetProColumn(fm1(), 53, 4);
    EXPECT_TRUE(g.ColumnAt(4).readOnly);
    EXPECT_EQ(g.ColumnAt(4).color, ColorFromBgr(0xFFF9EE));
    EXPECT_EQ(g.ColumnAt(4).fontColor, ColorFromBgr(0xBF0000));
    SetRokColumn(fm1(), 53, 1, 5);
    EXPECT_EQ(g.ColumnAt(5).color, ColorFromBgr(clWindow));
    EXPECT_EQ(g.Header(5), QStringLiteral("廊下;[m2]"));
    SetMenColumn(fm1(), 43, 1);
    EXPECT_EQ(fm1().MOGrid43.Header(1), QStringLiteral("換気;床面m2"));
    // The floor table's own columns stay editable.
    UseKind(1);
    BuildFloorGrid(fm1());
    EXPECT_FALSE(fm1().MOGrid1.ColumnAt(fm1().ggPro).readOnly);
}
