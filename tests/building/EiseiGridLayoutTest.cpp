// The sanitary input grids after the outline of each sample property is committed.
#include "building/TradeGridLayoutFixture.h"

#include "platform/Colors.h"

namespace {

// The row count of MOGrid33 follows the storeys of the committed sample plus one header row: 9
// storeys give 10 rows, 7 give 8 and 3 give 4. Its template MOGrid33_b keeps 2 rows in the samples
// that check it. A change to the sample outlines therefore shows up here as wrong row counts.
class EiseiGridLayoutTest : public TradeGridLayoutFixture {};

TEST_F(EiseiGridLayoutTest, ApartmentSample) {
    CommitSampleOutline(0); // 9 floors above ground, none below
    ExpectShapes({
        {"MOGrid33",
         10,
         17,
         {{1, "洋風便器"},
          {2, "女性\r\n[組]"},
          {9, "ハンド\r\nドライヤ"},
          {11, "車イス用\r\n便器"},
          {16, "[組]"}},
         {{0, 40}, {1, 90}, {2, 32}, {9, 68}, {15, 68}, {16, 32}}},
        {"MOGrid33_b", 2, 17, {}, {{0, 40}, {1, 90}, {9, 68}, {15, 68}, {16, 32}}},
        {"MOGrid31",
         21,
         26,
         {{0, ""}, {2, "5LDK"}, {3, ""}, {4, "4LDK"}, {22, "機械･倉庫類"}, {24, "共用"}, {25, ""}},
         {{0, 105}, {2, 55}, {3, 30}, {24, 55}, {25, 30}}},
        {"MOGrid34", -1, -1, {{0, "用  途"}, {1, "対象住戸 対象人員"}}, {}},
        {"MOGrid36", -1, 4, {{0, "用 途"}, {1, "台数"}, {2, "機 種"}, {3, "設置場所"}}, {}},
        {"MOGridBou",
         -1,
         12,
         {{0, "階/高さ"}, {2, "連送 *併設"}, {3, " SP 72℃"}, {6, " "}, {8, "泡   ﾍｯﾄﾞ"}, {10, ""}},
         {{0, 55}, {3, 36}, {4, 35}, {6, 0}, {9, 34}, {10, 0}, {11, 0}}},
    });
    const TFm1& f = fm1();
    // Items fill rows 1 to 20, which with the header row gives the 21 rows expected above.
    EXPECT_EQ(f.MOGrid31.Cells(0, 1), QStringLiteral("洋風大便器1    "));
    EXPECT_EQ(f.MOGrid31.Cells(0, 20), QStringLiteral("【 〃 】その他3"));
    EXPECT_TRUE(f.MOGrid31.ColumnAt(2).readOnly);
    EXPECT_EQ(f.MOGrid31.ColumnAt(3).editor, edPositiveNumeric);
    EXPECT_EQ(f.MOGrid31.ColumnAt(3).dropDownCount, 10);
    EXPECT_EQ(f.MOGrid36.ColumnAt(3).comboItems,
              (QStringList{QStringLiteral("玄関側ＭＢ内"), QStringLiteral("室内に設置"),
                           QStringLiteral("屋外(ﾊﾞﾙｺﾆｰ等)")}));
    // Only the beginning of the hint is compared; the text after the first dwelling type is left
    // open.
    EXPECT_TRUE(f.MOGrid34.Hint().startsWith(
        QStringLiteral("建物使用水量を、このリストで決定しています。（人員：5LDK:5.0")));
}

TEST_F(EiseiGridLayoutTest, OfficeSample) {
    CommitSampleOutline(1); // 7 floors above ground, none below
    // MOGrid36 has one row more than MOGrid33 for the same 7 storeys, so the two row counts cannot
    // be derived from each other.
    ExpectShapes({
        {"MOGrid33", 8, 17, {{4, "小便器"}}, {}},
        {"MOGrid34", -1, -1, {{0, "階  数"}, {1, "対象人員\r\n[人/階]"}}, {}},
        {"MOGrid36", 9, 4, {{0, "階  数"}, {3, "設置場所"}}, {}},
        {"MOGridBou",
         -1,
         12,
         {{3, " SP   ﾍｯﾄﾞ"}, {4, "補助 散水"}, {5, "SP  ARM弁"}, {6, ""}, {8, "泡  ﾍｯﾄﾞ"}},
         {{3, 37}, {6, 0}}},
    });
    const TFm1& f = fm1();
    // The office replaces the three places offered to the apartment house with a single one; a
    // leftover entry would make the lists differ.
    EXPECT_EQ(f.MOGrid36.ColumnAt(3).comboItems, QStringList{QStringLiteral("湯沸室")});
    EXPECT_EQ(f.MOGrid36.Hint(),
              QStringLiteral("　機種のセルをクリックする事により、 画像データを呼び出します。"));
    EXPECT_EQ(f.MOGrid33.FixedFontColor(), ColorFromBgr(0x804000));
}

TEST_F(EiseiGridLayoutTest, ElderlyCareSampleHasNinePairsOfFixtures) {
    CommitSampleOutline(2); // 3 floors above ground
    // Nine pairs of fixture and count after the storey column give 1 + 2 × 9 = 19 columns, against
    // 17 for the other two uses.
    ExpectShapes({
        {"MOGrid33",
         4,
         19,
         {{1, "車ｲｽ用\n便器"}, {2, "[組]"}, {3, "洋風便器\n(男女共)"}, {13, "掃除流し\nSK"}, {17, "散水栓"}},
         {{1, 60}, {2, 26}, {17, 56}, {18, 26}}},
        {"MOGrid33_b", 2, 19, {}, {{17, 60}, {18, 26}}},
        {"MOGrid34",
         -1,
         -1,
         {{0, "階  数"},
          {1, "対象人員  (入所者)"},
          {2, "対象人員2 (その他)"},
          {3, "使用水量  [㍑/人]"},
          {4, "1日 使用  水量 [m3]"}},
         {{0, 60}, {1, 60}, {4, 60}}},
        {"MOGrid36", -1, 4, {{0, "階  数"}}, {}},
    });
    const TFm1& f = fm1();
    // The template's counts are numbered 1 to 9 from left to right and carry the transfer buttons.
    std::vector<int> tags, buttons;
    for (int c = 1; c <= 18; ++c)
        tags.push_back(f.MOGrid33_b.ColumnTag(c));
    // Entry i belongs to column i + 1, so count column 2n carries n: column 18 has tag 9.
    EXPECT_EQ(tags, (std::vector<int>{-1, 1, -1, 2, -1, 3, -1, 4, -1, 5, -1, 6, -1, 7, -1, 8, -1, 9}));
    EXPECT_EQ(ButtonColumns(f.MOGrid33_b), (std::vector<int>{0, 2, 4, 6, 8, 10, 12, 14, 16, 18}));
    EXPECT_EQ(f.MOGrid33.ColumnAt(3).color, ColorFromBgr(0xD0FDFF));
    EXPECT_EQ(f.MOGrid33.ColumnAt(5).color, ColorFromBgr(clWindow));
    // The input grid numbers its columns differently from the template: column 4 has tag 1 here
    // but tag 2 in MOGrid33_b.
    EXPECT_EQ(f.MOGrid33.ColumnTag(4), 1);
    EXPECT_EQ(f.MOGrid34.ColumnTag(3), 0);
    EXPECT_TRUE(f.MOGrid34.ColumnAt(4).fixed);
}

TEST_F(EiseiGridLayoutTest, ToiletFixtureTemplateButtonsStandWhereTheTransfersLook) {
    CommitSampleOutline(0);
    const StringGrid& t = fm1().MOGrid33_b;
    // These columns follow no regular step, unlike the even columns of the elderly-care template,
    // so they have to be listed one by one.
    EXPECT_EQ(ButtonColumns(t), (std::vector<int>{0, 3, 5, 8, 10, 12}));
    EXPECT_EQ(t.CellAt(0, 1).buttonCaption, QStringLiteral("ｺﾋﾟ↑"));
    EXPECT_EQ(t.CellAt(3, 1).buttonCaption, QStringLiteral("↑"));
    EXPECT_EQ(t.Tag(), 933);
    // Counts take digits only; fixture columns are filled by the picker.
    StringGrid& g = fm1().MOGrid33;
    // The edit is accepted and filtered, not refused: "2a" returns true and leaves "2" in the
    // cell.
    EXPECT_TRUE(g.UserEditCell(3, 1, QStringLiteral("2a")));
    EXPECT_EQ(g.Cells(3, 1), QStringLiteral("2"));
    EXPECT_FALSE(g.RequestEditor(1, 1).editable);
    EXPECT_EQ(ButtonColumns(fm1().MOGrid36_b), std::vector<int>{1});
}

} // namespace
