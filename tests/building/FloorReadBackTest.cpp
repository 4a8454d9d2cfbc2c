// The committed floor table read back into the building variables of the catalogue.
#include "building/BuildingFixture.h"

// Drives StoreFloorTableItems, which turns the rows of the floor table MOGrid1 into numbered
// building variables, and reads the results back through GetDListVar. One test uses a committed
// apartment sample; the others fill the grid by hand, setting the floor counts and the row count
// to match before the read.
class FloorReadBackTest : public BuildingFixture {
protected:
    int Var(int code) { return fm1().GetDListVar(code); }
};

TEST_F(FloorReadBackTest, ApartmentSampleTwiceGivesTheSameVariables) {
    CommitSample(0);
    // The second pass starts from variables the first one filled, so sums kept without a reset
    // would double, 43 dwellings becoming 86.
    for (int pass = 0; pass < 2; ++pass) {
        StoreFloorTableItems(fm1());
        EXPECT_EQ(Var(103), 43);   // 3LDK dwellings
        EXPECT_EQ(Var(303), 3180); // their area
        EXPECT_EQ(Var(107), 1);    // the management room
        EXPECT_EQ(Var(502), 5);
        // Entrances 106 + 8 × 12, parking 46.
        EXPECT_EQ(Var(503), 106 + 96 + 46);
        EXPECT_EQ(Var(504), 2610);
        EXPECT_EQ(Var(505), 290);
        EXPECT_EQ(Var(506), 290);
        // 43 3LDK dwellings of 3.5 persons, Round(150.5), and the management room.
        EXPECT_EQ(Var(501), 150 + 1);
    }
    EXPECT_EQ(fm1().Label_ko.Caption(), QStringLiteral("43"));
    EXPECT_DOUBLE_EQ(fm1().gNoki, 26.1);
}

TEST_F(FloorReadBackTest, HeightsAndAnEmptyTable) {
    SetSampleBuken(fm1(), 0);
    BuildFloorGrid(fm1());
    fm1().gEt_Ukai = 3;
    fm1().gEt_Gkai = 0;
    fm1().gEt_kaiSo = 3;
    StringGrid& g = fm1().MOGrid1;
    g.SetRowCount(5);
    g.SetCells(2, 1, QStringLiteral("3.1"));
    g.SetCells(2, 2, QStringLiteral("3.1"));
    g.SetCells(2, 3, QStringLiteral("4.0"));
    StoreFloorTableItems(fm1());
    // The heights give 3.1 + 3.1 + 4.0 = 10.2 m, held in centimetres; 505 is their mean, 1020 / 3
    // = 340.
    EXPECT_EQ(Var(504), 1020);
    EXPECT_EQ(Var(505), 340);
    EXPECT_EQ(Var(506), 355); // 7.1 m above the first floor over 2 floors

    // A single floor leaves none above the first, so the mean in 506 has nothing to divide by and
    // must come out as 0.
    fm1().gEt_Ukai = 1;
    fm1().gEt_kaiSo = 1;
    g.SetRowCount(3);
    g.ClearRows(1, 2);
    StoreFloorTableItems(fm1());
    EXPECT_EQ(Var(502), 0);
    EXPECT_EQ(Var(503), 0);
    EXPECT_EQ(Var(504), 0);
    EXPECT_EQ(Var(506), 0);
    EXPECT_EQ(Var(103), 0);
}

TEST_F(FloorReadBackTest, ElderlyCareToiletsAndBathsSkipTwoPositions) {
    SetSampleBuken(fm1(), 2);
    BuildFloorGrid(fm1());
    fm1().gEt_Ukai = 2;
    fm1().gEt_Gkai = 0;
    fm1().gEt_kaiSo = 2;
    StringGrid& g = fm1().MOGrid1;
    g.SetRowCount(4);
    g.SetCells(11, 1, QStringLiteral("4"));
    g.SetCells(11, 2, QStringLiteral("2"));
    g.SetCells(9, 1, QStringLiteral("1"));
    g.SetCells(10, 1, QStringLiteral("35"));
    // The sixth room type (ﾅｰｽ･ｽﾀｯﾌ室) lands at position 7.
    g.SetCells(13, 1, QStringLiteral("ﾅｰｽ･ｽﾀｯﾌ室"));
    g.SetCells(14, 1, QStringLiteral("2"));
    g.SetCells(15, 1, QStringLiteral("30"));
    StoreFloorTableItems(fm1());
    EXPECT_EQ(Var(106), 6);
    EXPECT_EQ(Var(306), 18);
    EXPECT_EQ(Var(107), 1);
    EXPECT_EQ(Var(307), 35);
    // Position n, counted from zero, has code 101 + n. Columns 11 and 9/10 fill 106 and 107, which
    // moves the sixth room type from 106 to 108.
    EXPECT_EQ(Var(108), 2);
    EXPECT_EQ(Var(308), 30);
}
