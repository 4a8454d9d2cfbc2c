// The electrical input grids after the outline of each sample property is committed, and the
// trunk-line page's controls of each use.
#include "building/TradeGridLayoutFixture.h"

#include "platform/Colors.h"

namespace {

// These tests read the electrical grids that CommitSampleOutline leaves on fm1(), where kind 0 is
// the apartment house, 1 the office and 2 the elderly-care home. An ExpectShapes entry names a
// grid, then gives its row count, column count, chosen headers and chosen column widths. No grid
// can have -1 rows, so -1 marks a count that the entry does not pin. Columns missing from the
// lists are not pinned either.
class DenkiGridLayoutTest : public TradeGridLayoutFixture {
protected:
    // The visibility of the trunk-line page's controls: the row buttons, then the recalculation
    // and voltage-drop controls.
    std::vector<bool> TrunkControlsShown() {
        // The result is positional: entries 0 to 2 are the row buttons and 3 to 9 the other seven
        // controls, in the order of the list below. The expected vectors in the apartment and
        // office tests repeat that order without names, so adding or moving a control here means
        // editing both.
        TFm1& f = fm1();
        std::vector<bool> shown;
        // The element type is spelled out because a bare braced list of pointers to different
        // control classes has no single type for the loop to deduce.
        for (const Component* c : std::initializer_list<const Component*>{
                 &f.ShineBtn551, &f.ShineBtn552, &f.ShineBtn553, &f.ShineBtn_kw, &f.SpinEdit_kw, &f.Label7,
                 &f.RadioKeito, &f.ShineBtn11, &f.SpinEdit_rit, &f.Label21})
            shown.push_back(c->Visible());
        return shown;
    }
};

TEST_F(DenkiGridLayoutTest, ApartmentSample) {
    CommitSampleOutline(0);
    // The per-dwelling grid MOGrid51 works in column pairs, a captioned column of 55 followed by
    // an uncaptioned one of 30. Width 0 in MOGridKaho keeps a column in the grid, and in its count
    // of 9, without showing it.
    ExpectShapes({
        {"MOGrid51",
         46,
         24,
         {{2, "5LDK"}, {3, ""}, {22, "機械･倉庫類"}, {23, ""}},
         {{0, 105}, {2, 55}, {3, 30}}},
        {"MOGrid53",
         -1,
         19,
         {{0, "階"},
          {1, "ENT･ELVﾎｰﾙ 風除室等"},
          {2, "台数 [台]"},
          {3, "  外廊下･    (内廊下)"},
          {5, "階段･その他"},
          {7, "その他1"},
          {9, "その他2"},
          {11, "その他3"},
          {13, "外灯"},
          {17, "ﾌﾞﾗｹｯﾄ類"}},
         {{0, 40}, {1, 80}, {2, 38}, {17, 80}, {18, 38}}},
        {"MOGrid53_b", 2, 19, {}, {{0, 40}, {1, 80}, {2, 38}}},
        {"MOGridKaho",
         -1,
         9,
         {{1, "総合盤等"}, {2, "ｽﾋﾟｰｶ"}, {3, "非常ｺﾝｾﾝﾄ"}, {4, ""}},
         {{1, 58}, {3, 58}, {4, 0}, {8, 0}}},
        {"MOGrid55",
         3,
         11,
         {{0, "幹線名"},
          {1, "負荷kw"},
          {3, "電流A "},
          {5, "開閉器"},
          {6, "幹線sq"},
          {7, "水平m "},
          {10, "□    "}},
         {{0, 45}, {5, 45}, {10, 45}}},
    });
    const TFm1& f = fm1();
    EXPECT_EQ(f.MOGrid51.Cells(0, 1), QStringLiteral("住戸電気容量  "));
    EXPECT_EQ(f.MOGrid51.Cells(0, 4), QStringLiteral("居間､ 他 (照明)"));
    EXPECT_EQ(f.MOGrid51.Cells(0, 5), QStringLiteral("食堂    〃 "));
    EXPECT_EQ(f.MOGrid51.Cells(0, 18), QStringLiteral("居間､他 (ｽｲｯﾁ類)"));
    EXPECT_EQ(f.MOGrid51.Cells(0, 32), QStringLiteral("居間､他 (差込類)"));
    // Row 45 is the last item: with the header row 0 that makes the 46 rows expected above.
    EXPECT_EQ(f.MOGrid51.Cells(0, 45), QStringLiteral("専用庭  (*戸数)"));
    EXPECT_FALSE(f.MOGrid51.ColumnAt(2).readOnly);
    EXPECT_EQ(f.MOGrid55.FixedCols(), 4);
    EXPECT_EQ(f.MOGrid55.ColumnAt(6).comboItems.size(), 9);
    EXPECT_FALSE(f.FrameMg503.RadioGrp.Visible());
    // The apartment house hides the three row buttons and shows everything else; the office test
    // expects exactly the opposite.
    EXPECT_EQ(TrunkControlsShown(),
              (std::vector<bool>{false, false, false, true, true, true, true, true, true, true}));
    // The common-area counts copy down from the template; the outdoor lights do not.
    const StringGrid& t = f.MOGrid53_b;
    // Column 12 is numbered below but has no button here, so buttons and tags have to be checked
    // separately.
    EXPECT_EQ(ButtonColumns(t), (std::vector<int>{0, 2, 4, 6, 8, 10}));
    std::vector<int> tags;
    for (int c = 1; c <= 18; ++c)
        tags.push_back(t.ColumnTag(c));
    // The vector starts at column 1, so entry i belongs to column i + 1. Count columns 2 to 12
    // carry half their column number, for example column 10 has tag 5; the fixture columns between
    // them carry -1, and columns 13 to 18 keep 0.
    EXPECT_EQ(tags, (std::vector<int>{-1, 1, -1, 2, -1, 3, -1, 4, -1, 5, -1, 6, 0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(t.ColumnAt(12).readOnly);
    EXPECT_TRUE(t.ColumnAt(14).readOnly);
    EXPECT_EQ(t.ColumnAt(3).color, ColorFromBgr(0xE3F8FB));
}

// The headers change between 10 and 11 storeys, so both sides of the limit are tried. The storey
// count is set directly and the layout run again, without a new commit. The floor table therefore
// still describes the sample, and the closing check shows that the row count follows that table
// and not gEt_Ukai.
TEST_F(DenkiGridLayoutTest, TallApartmentsNameEmergencyAndGuideLights) {
    CommitSampleOutline(0);
    for (const auto& [above, nine, eleven] :
         {std::tuple(10, "その他2", "その他3"), std::tuple(11, "非常照明等", "誘導灯等")}) {
        fm1().gEt_Ukai = above;
        LayoutDenkiGrids(fm1());
        EXPECT_EQ(fm1().MOGrid53.Header(9), QString::fromUtf8(nine)) << above;
        EXPECT_EQ(fm1().MOGrid53.Header(11), QString::fromUtf8(eleven)) << above;
    }
    // One row per floor of the floor table, which holds a total row.
    EXPECT_EQ(fm1().MOGrid53.RowCount(), fm1().MOGrid1.RowCount() - 1);
}

TEST_F(DenkiGridLayoutTest, OfficeSample) {
    CommitSampleOutline(1);
    // MOGrid52 repeats a block of nine columns per room use: the illuminance header of column 6
    // returns at 6 + 5 × 9 = 51, which makes six blocks. Column 57 exists with width 0, both here
    // and in the template, so that the two grids keep the same column numbers.
    ExpectShapes({
        {"MOGrid52",
         -1,
         58,
         {{1, "天井\n[ｍ]"},
          {2, "用途 -1"},
          {3, "室数"},
          {5, "机\n上"},
          {6, "照度\n[Lx]"},
          {7, "照明 -1"},
          {8, "台数"},
          {9, "照明 -1\nB"},
          {51, "照度\n[Lx]"},
          {55, "台数\nB"},
          {56, "当該階\n主配線方式"},
          {57, ""}},
         {{0, 40}, {5, 34}, {6, 50}, {7, 92}, {56, 70}, {57, 0}}},
        {"MOGrid52_b", 2, 58, {}, {{0, 40}, {56, 70}, {57, 0}}},
        {"MOGrid53",
         -1,
         31,
         {{0, "階"},
          {1, "ﾋﾟﾛﾃｨ､\n風除m2"},
          {2, "照明 -1"},
          {3, "台数"},
          {4, "屋内\n駐車m2"},
          {7, "EVﾎｰﾙ､\nENTm2"},
          {10, "廊下\n[m2]"},
          {13, "その他\nｴﾘｱm2"},
          {16, "wc･他\nm2"},
          {17, "照明 -6"},
          {19, "避難口\n誘導灯"},
          {20, "台数\n[台]"},
          {23, "非常\n照明"},
          {25, "外灯"},
          {27, "庭園灯"},
          {29, "壁灯･他"},
          {30, "台数\n[台]"}},
         {{1, 45}, {2, 92}, {3, 37}, {16, 45}, {19, 90}, {20, 38}, {25, 92}, {26, 34}}},
        {"MOGridKaho",
         -1,
         9,
         {{1, "総合盤等"}, {2, "空気管場所"}, {4, "煙感知器(専有部)"}, {8, "中継器          "}},
         {{1, 55}, {2, 68}, {3, 40}, {4, 55}, {6, 0}, {8, 0}}},
        {"MOGrid55",
         3,
         8,
         {{0, "幹線名"}, {1, "電流A "}, {3, "幹線sq"}, {7, "□    "}},
         {{0, 50}, {5, 40}, {7, 40}}},
    });
    const TFm1& f = fm1();
    // The layout also places the cursor. Comparing column and row as one pair makes a failure show
    // both.
    EXPECT_EQ(std::pair(f.MOGrid52.Col(), f.MOGrid52.Row()), std::pair(6, 1));
    EXPECT_EQ(f.MOGrid52_b.Col(), 6);
    EXPECT_EQ(std::pair(f.MOGrid53.Col(), f.MOGrid53.Row()), std::pair(3, 1));
    EXPECT_EQ(f.MOGrid52.FixedCols(), 1);
    EXPECT_EQ(f.MOGrid53_b.FixedCols(), 1);
    EXPECT_EQ(f.MOGrid52.DefaultRowHeight(), 29);
    EXPECT_EQ(f.MOGrid55.FixedCols(), 2);
    // The mask drops the vertical part of the alignment, so only the horizontal setting is
    // compared.
    EXPECT_EQ(f.MOGrid55.ColumnAt(7).alignment & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(f.MOGridKaho.ColumnTag(2), 0);
    EXPECT_EQ(f.MOGrid53.ColumnAt(19).editor, edNone);
    EXPECT_EQ(f.MOGrid53.ColumnAt(25).color, ColorFromBgr(0xE2FEE4));
    EXPECT_EQ(f.MOGrid53.ColumnAt(27).color, ColorFromBgr(0xEEFFF2));
    EXPECT_TRUE(f.FrameMg503.RadioGrp.Visible());
    EXPECT_EQ(TrunkControlsShown(),
              (std::vector<bool>{true, true, true, false, false, false, false, false, false, false}));
    // The template buttons stand where the transfers and hints look for them.
    EXPECT_EQ(ButtonColumns(f.MOGrid52_b), (std::vector<int>{6, 15, 24, 33, 42, 51, 55}));
    EXPECT_EQ(ButtonColumns(f.MOGrid53_b), (std::vector<int>{1, 4, 7, 10, 13, 16, 18, 20, 22}));
}

// The commit has already laid the grids out once, so the two further calls make three layouts. A
// layout that appended to the choices without clearing them would leave a multiple of the seven
// entries.
TEST_F(DenkiGridLayoutTest, TrunkLineChoicesAreListedOnceAfterRepeatedLayouts) {
    CommitSampleOutline(0);
    LayoutDenkiGrids(fm1());
    LayoutDenkiGrids(fm1());
    StringGrid& g = fm1().MOGrid55;
    const QStringList switches{QStringLiteral(" "),     QStringLiteral("100AF"), QStringLiteral("225AF"),
                               QStringLiteral("400AF"), QStringLiteral("600AF"), QStringLiteral("800AF"),
                               QStringLiteral("1000AF")};
    EXPECT_EQ(g.ColumnAt(5).comboItems, switches);
    g.SetRowCount(4);
    // Asking for the editor shows that the column's list really reaches the cell: kind and items
    // must both match, the single blank at the head of the list included.
    const StringGrid::EditorRequest editor = g.RequestEditor(5, 2);
    EXPECT_EQ(editor.kind, edComboList);
    EXPECT_EQ(editor.items, switches);
    EXPECT_FALSE(g.RequestEditor(1, 2).editable); // the load is calculated
}

TEST_F(DenkiGridLayoutTest, ElderlyCareNamesItsCommonAreas) {
    CommitSampleOutline(2);
    ExpectShapes({
        {"MOGrid53",
         -1,
         19,
         {{0, "階"},
          {1, " ELVﾎｰﾙ ﾗｳﾝｼﾞ等"},
          {3, "廊下等"},
          {5, "階段室"},
          {7, "その他1"},
          {9, "その他2"},
          {11, " 厨房/ 誘導灯等"},
          {13, "外灯"},
          {15, "庭園灯"},
          {17, "ﾌﾞﾗｹｯﾄ類"}},
         {{0, 40}, {1, 80}, {2, 38}}},
    });
    // The radio group is shown for this use as for the office; only the apartment house hides it.
    EXPECT_TRUE(fm1().FrameMg503.RadioGrp.Visible());
    // The per-room device grid has the nineteen item rows of the use.
    EXPECT_EQ(fm1().MOGrid51.RowCount(), 20);
    EXPECT_EQ(fm1().MOGrid51.Cells(0, 1), QStringLiteral("分電盤有無 "));
    EXPECT_EQ(fm1().MOGrid51.Cells(0, 19), QStringLiteral("火災感知器2"));
}

} // namespace
