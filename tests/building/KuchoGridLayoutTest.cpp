// The air-conditioning and ventilation input grids after the outline of each sample property is
// committed, the slot column memory and the fill of a per-floor column from its template row.
#include "building/TradeGridLayoutFixture.h"

#include "building/TradeSlotColumns.h"
#include "platform/Colors.h"

namespace {

// Checks the columns that committing a sample outline gives the air-conditioning and ventilation
// grids, and two functions that rely on them. The per-floor grids repeat a block of columns, a
// slot, for each use or area. SetTradeSlotColumn records the column of a slot in ggYtArAs or
// ggYtArAp, and FillColumnFromHeader copies a cell of a template strip, named with a _b suffix,
// down the same column of its base grid. The column numbers in these tests therefore have to
// change together when a slot changes width.
class KuchoGridLayoutTest : public TradeGridLayoutFixture {};

TEST_F(KuchoGridLayoutTest, ApartmentSampleNamesTheDwellingTypes) {
    CommitSampleOutline(0);
    // An entry holds the grid name, its row and column counts, then headers and widths by column;
    // -1 states no count. Each of the 11 room types takes a name column and a count column without
    // a header, so the grid has 2 + 11 × 2 = 24 columns.
    ExpectShapes({
        {"MOGrid41",
         13,
         24,
         {{2, "5LDK"}, {3, ""}, {4, "4LDK"}, {22, "機械･倉庫類"}, {23, ""}},
         {{0, 105}, {2, 55}, {3, 30}, {22, 55}, {23, 30}}},
        {"MOGrid41b", 6, -1, {}, {{0, 105}}},
    });
    const TFm1& f = fm1();
    EXPECT_EQ(f.MOGrid41.Cells(0, 1), QStringLiteral("実装エアコン１"));
    EXPECT_EQ(f.MOGrid41.Cells(0, 12), QStringLiteral("給排気ファン"));
    EXPECT_EQ(f.MOGrid41b.Cells(0, 3), QStringLiteral("同上室外機 置場"));
    EXPECT_FALSE(f.MOGrid41.ColumnAt(2).readOnly);
    EXPECT_EQ(f.MOGrid41.ColumnAt(2).dropDownCount, 16);
    EXPECT_EQ(f.MOGrid41.ColumnAt(5).editor, edPositiveNumeric);
}

TEST_F(KuchoGridLayoutTest, OfficeSampleHasTheFourPerFloorGrids) {
    CommitSampleOutline(1);
    // The load headers below start with C: only for this region value, so a different region in
    // the sample stops the test here instead of showing up as header mismatches.
    ASSERT_EQ(fm1().gKanrei, 2); // the warm region sizes for cooling
    // The column counts follow from the slots. MOGrid42 has six of eight columns from column 3, 3
    // + 6 × 8 = 51, so the model of slot 6 is at 7 + 5 × 8 = 47. MOGrid43 has seven of four, 3 + 7
    // × 4 = 31. MOGrid44 starts its six at column 8 and adds one closing column, 8 + 48 + 1 = 57.
    // MOGrid45 has three of four and three shared columns, 3 + 12 + 3 = 18.
    ExpectShapes({
        {"MOGrid42",
         -1,
         51,
         {{1, "換気\n床面m2"},
          {2, "天井\n[ｍ]"},
          {3, "用途 -1"},
          {4, "室数"},
          {5, "面積計\n[m2]"},
          {6, "換気量\nm3/m2･h"},
          {7, "機種 -1"},
          {8, "台数"},
          {9, "機種 -1\nB"},
          {10, "台数\nB"},
          {47, "機種 -6"},
          {50, "台数\nB"}},
         {{0, 40},
          {1, 50},
          {2, 32},
          {3, 72},
          {4, 34},
          {5, 46},
          {6, 50},
          {7, 92},
          {8, 37},
          {9, 92},
          {10, 40}}},
        {"MOGrid42_b", 2, 51, {}, {{0, 40}, {6, 50}, {7, 92}}},
        {"MOGrid43",
         -1,
         31,
         {{3, "屋内\n駐車m2"},
          {4, "換気量\nm3/m2･h"},
          {5, "機種 -1"},
          {7, "EVﾎｰﾙ､\nENTm2"},
          {11, "廊下\n[m2]"},
          {15, "その他\nｴﾘｱm2"},
          {19, "ﾄｲﾚ群\n[ｹ所]"},
          {20, "換気量\nCMH"},
          {23, "多目的\nﾄｲﾚ[ｹ]"},
          {24, "換気量\nCMH"},
          {27, "給湯室\n[ｹ所]"},
          {28, "換気量\nCMH"},
          {29, "機種 -7"},
          {30, "台数"}},
         {{4, 50}, {5, 92}, {6, 37}, {19, 42}}},
        {"MOGrid44",
         -1,
         57,
         {{1, "空調\n床面m2"},
          {3, "屋外機\nkw"},
          {4, "台\n数"},
          {5, "代表空調\n機種"},
          {7, "設置\n場所"},
          {8, "用途 -1"},
          {11, "熱負荷\nC:w/m2"},
          {12, "室内機 -1"},
          {14, "室内機 -1\nB"},
          {54, "室内機 -6\nB"},
          {55, "台数\nB"}},
         {{3, 55}, {4, 34}, {5, 70}, {6, 50}, {11, 45}, {12, 92}, {56, 50}}},
        {"MOGrid45",
         -1,
         18,
         {{3, "EVﾎｰﾙ､\nENTm2"},
          {4, "熱負荷\nC:w/m2"},
          {5, "室内機 -1"},
          {7, "廊下\n[m2]"},
          {11, "その他\nｴﾘｱm2"},
          {15, "共用部\nC:w/m2"},
          {16, "共用部\n外気処理ｴｱｺﾝ"},
          {17, "台数"}},
         {{15, 45}, {16, 92}}},
    });
    const TFm1& f = fm1();
    for (const StringGrid* g : {&f.MOGrid42, &f.MOGrid43, &f.MOGrid44, &f.MOGrid45}) {
        EXPECT_EQ(g->FixedCols(), 3) << g->Name().toStdString();
        EXPECT_EQ(std::pair(g->Col(), g->Row()), std::pair(6, 1)) << g->Name().toStdString();
    }
    // Column 20 holds a whole air volume in CMH, while column 16 holds a rate per square metre and
    // needs its decimal place.
    EXPECT_EQ(f.MOGrid43.ColumnAt(20).floatFormat, QStringLiteral("%2.0n"));
    EXPECT_EQ(f.MOGrid43.ColumnAt(16).floatFormat, QStringLiteral("%2.1f"));
    EXPECT_EQ(f.MOGrid43.ColumnAt(16).editor, edFloat);
    EXPECT_EQ(f.MOGrid44.ColumnAt(5).editor, edComboEdit);
    EXPECT_EQ(f.MOGrid44.ColumnAt(3).fontColor, ColorFromBgr(0x000080));
    EXPECT_EQ(f.MOGrid44_b.ColumnAt(6).comboItems, QStringList{QStringLiteral("      ")});
    // The mirrors of the floor table are read-only; the equipment columns take input.
    EXPECT_TRUE(f.MOGrid42.ColumnAt(4).readOnly);
    EXPECT_TRUE(f.MOGrid43.ColumnAt(7).readOnly);
    EXPECT_FALSE(f.MOGrid42.ColumnAt(8).readOnly);
}

TEST_F(KuchoGridLayoutTest, LoadColumnsShowHeatingOutsideTheWarmRegion) {
    CommitSampleOutline(1);
    // The region is changed after the commit, so the headers can only follow if LayoutKuchoGrids
    // writes them again. Column 19 is the load of slot 2, 11 + 8.
    fm1().gKanrei = 1;
    LayoutKuchoGrids(fm1());
    EXPECT_EQ(fm1().MOGrid44.Header(19), QStringLiteral("熱負荷\nH:w/m2"));
    EXPECT_EQ(fm1().MOGrid45.Header(15), QStringLiteral("共用部\nH:w/m2"));
}

TEST_F(KuchoGridLayoutTest, TemplateButtonsStandWhereTheTransfersLook) {
    CommitSampleOutline(1);
    const TFm1& f = fm1();
    // The buttons stand over the rate or load column of each slot, hence steps of eight or four.
    // MOGrid44_b has one more at column 4, the outdoor unit count, and MOGrid45_b ends with the
    // shared load at 15.
    EXPECT_EQ(ButtonColumns(f.MOGrid42_b), (std::vector<int>{6, 14, 22, 30, 38, 46}));
    EXPECT_EQ(ButtonColumns(f.MOGrid43_b), (std::vector<int>{4, 8, 12, 16, 20, 24, 28}));
    EXPECT_EQ(ButtonColumns(f.MOGrid44_b), (std::vector<int>{4, 11, 19, 27, 35, 43, 51}));
    EXPECT_EQ(ButtonColumns(f.MOGrid45_b), (std::vector<int>{4, 8, 12, 15}));
    EXPECT_EQ(f.MOGrid44_b.CellAt(4, 1).buttonCaption, QStringLiteral("転写"));
    // The button has to fit its column: 32 in the 34 wide count column, 37 in the 45 wide load
    // column.
    EXPECT_EQ(f.MOGrid44_b.CellAt(4, 1).buttonWidth, 32);
    EXPECT_EQ(f.MOGrid44_b.CellAt(11, 1).buttonWidth, 37);
}

TEST_F(KuchoGridLayoutTest, TheFloorTableKeepsItsColumnsWhileTheTradeGridsUseItsDefiners) {
    CommitSampleOutline(1);
    const TFm1& f = fm1();
    // The common ventilation grid's toilet columns stand at 19, 23 and 27; the floor table's stay.
    EXPECT_EQ(std::tuple(f.ggWCn, f.ggWCk, f.ggPot), std::tuple(12, 13, 14));
    EXPECT_EQ(f.MOGrid1.Header(f.ggWCn), QStringLiteral("ﾄｲﾚ群\n[ｹ所]"));
    // The slot memory holds the last model column of each slot: the lighting grid's second fixture
    // for the private areas, the common ventilation grid's model for the common areas.
    EXPECT_EQ(std::vector<int>(f.ggYtArAs.begin() + 1, f.ggYtArAs.begin() + 7),
              (std::vector<int>{9, 18, 27, 36, 45, 54}));
    // Slots count from 1, so entry 0 is left out of the comparison. The seven common slots are
    // four columns apart, from 5 to 5 + 6 × 4 = 29.
    EXPECT_EQ(std::vector<int>(f.ggYtArAp.begin() + 1, f.ggYtArAp.begin() + 8),
              (std::vector<int>{5, 9, 13, 17, 21, 25, 29}));
}

TEST_F(KuchoGridLayoutTest, SlotColumnsAreRecordedOnlyForTheirGridsAndSlots) {
    // Tags 42, 44 and 52 record private slots, tags 43 and 45 common ones. Slot 7 exists for tag
    // 43 but not for 42, and slot 0, slot 8 and the tags 41 and 53 must leave both arrays
    // untouched.
    struct Case {
        int tag, slot;
        bool privateSlot, commonSlot;
    } cases[] = {
        {42, 1, true, false},  {44, 6, true, false},  {52, 3, true, false},  {42, 7, false, false},
        {43, 7, false, true},  {45, 1, false, true},  {43, 8, false, false}, {53, 2, false, false},
        {42, 0, false, false}, {41, 1, false, false},
    };
    for (const Case& c : cases) {
        // Both arrays are cleared for each case, since a 33 left by an earlier one would hide a
        // missing or a wrong write.
        fm1().ggYtArAs.fill(0);
        fm1().ggYtArAp.fill(0);
        SetTradeSlotColumn(fm1(), c.tag, c.slot, 33);
        const size_t slot = size_t(std::clamp(c.slot, 0, 9));
        EXPECT_EQ(fm1().ggYtArAs[slot], c.privateSlot ? 33 : 0) << c.tag << "/" << c.slot;
        EXPECT_EQ(fm1().ggYtArAp[slot], c.commonSlot ? 33 : 0) << c.tag << "/" << c.slot;
    }
}

TEST_F(KuchoGridLayoutTest, AColumnIsFilledFromTheTemplateRowInEverySlot) {
    CommitSampleOutline(1);
    // Slot 2 of the private ventilation: area 13, rate 14, model 15, count 16; of the private air
    // conditioning: rooms 17, load 19; slot 5 of it starts at 40, slot 6 counts in 53.
    struct Case {
        // The columns that must not fill are room counts and areas, which mirror the floor table;
        // a template value there would overwrite what the table supplies.
        int headerTag, col;
        bool fills;
    } cases[] = {
        {942, 14, true},  {942, 15, true}, {942, 16, true}, {942, 47, true},  {942, 13, false},
        {942, 12, false}, {944, 19, true}, {944, 53, true}, {944, 17, false}, {944, 41, false},
    };
    for (const Case& c : cases) {
        // The header tag is 900 plus the number of the base grid, so 942 pairs MOGrid42_b with
        // MOGrid42.
        StringGrid& base = c.headerTag == 942 ? fm1().MOGrid42 : fm1().MOGrid44;
        StringGrid& header = c.headerTag == 942 ? fm1().MOGrid42_b : fm1().MOGrid44_b;
        base.SetRowCount(4);
        for (int r = 1; r < 4; ++r)
            base.SetCells(c.col, r, QStringLiteral("old"));
        header.SetCells(c.col, 1, QStringLiteral("new"));
        dm1().FillColumnFromHeader(c.headerTag, c.col);
        // Row 3 is the last floor row of the four-row grid, so a fill that stops early fails here.
        EXPECT_EQ(base.Cells(c.col, 3), c.fills ? QStringLiteral("new") : QStringLiteral("old"))
            << c.headerTag << "/" << c.col;
    }
}

TEST_F(KuchoGridLayoutTest, ElderlyCareLaysOutNoHvacGrid) {
    // Column count, row count and one header per grid serve as a fingerprint, taken before the
    // commit and compared after it.
    const auto shapes = [this] {
        QStringList shape;
        for (const StringGrid* g : {&fm1().MOGrid41, &fm1().MOGrid42, &fm1().MOGrid43, &fm1().MOGrid44,
                                    &fm1().MOGrid45, &fm1().MOGrid44_b})
            shape << QStringLiteral("%1x%2 %3").arg(g->ColCount()).arg(g->RowCount()).arg(g->Header(1));
        return shape;
    };
    const QStringList before = shapes();
    CommitSampleOutline(2);
    EXPECT_EQ(shapes(), before);
}

} // namespace
