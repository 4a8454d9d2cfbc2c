/*
 * Checks the choice lists against expected items, converting index to text and text to index
 * through dm1(). The fixture's helpers address a grid by its tag, set the building use or a
 * choice, and read a row's list back. Some lists depend on state left by earlier calls: the
 * caption of Panel_yoto and the choices in other rows. A test must therefore set the use and the
 * governing choice before it reads a dependent list.
 */
#include "support/ProgramFixture.h"

#include "platform/StringGrid.h"
#include "vocabulary/ChoiceListDispatch.h"

#include <initializer_list>
#include <utility>

namespace {

// Decodes a literal as UTF-8, so the source must keep that encoding. Half-width and full-width
// kana are different characters and must stay as typed.
QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The sanitary and air-conditioning lists as the program registers them, reached through the
// grids of the main window.
class MechanicalLists : public ProgramFixture {
protected:
    // Switches the building use by writing the panel's caption and nothing else. The argument
    // indexes the captions unchecked, so it must be 0 (apartment house), 1 (office) or 2 (home for
    // the elderly).
    void Use(int kind) {
        static const char* const captions[] = {"【集合住宅】", "【事務所】", "【老人福祉施設】"};
        fm1().Panel_yoto.SetCaption(U(captions[kind]));
    }
    // The pointer is dereferenced unchecked, so the tag must belong to an existing grid.
    StringGrid& Grid(int tag) { return *dm1().GridByTag(tag); }
    // Stores a choice by its index; the last test expects the matching text in column 1 of the
    // same row.
    void Choose(int tag, int row, int index) { dm1().SetCellCode(Grid(tag), row, index, 2); }
    QString Text(int tag, int row, int index) { return dm1().SpecIndexToText(Grid(tag), row, index); }
    int Index(int tag, int row, const QString& text) { return dm1().SpecTextToIndex(Grid(tag), row, text); }
    // What the cell's drop-down offers.
    QStringList DropDown(int tag, int row) {
        StringGrid& grid = Grid(tag);
        // Without this, items of a row read earlier could be counted for a row that should offer
        // nothing.
        grid.ClearEditorItems();
        // Called for its side effect of filling the editor items; the text returned for index -1
        // is dropped.
        dm1().SpecIndexToText(grid, row, -1);
        return grid.EditorItems();
    }
    // Builds a column's list of grid 44 straight from the dispatch, because the grid's own
    // conversions reach only its place list.
    TComboArray ColumnList(int col) {
        TComboArray items;
        dm1().ChoiceLists().Build(ChoiceListKey{44, 0, col}, dm1(), items);
        return items;
    }
};

// One row's list: its full length and a few items by index. The initializer_list does not own its
// elements, so a case should be brace-initialised in place, as in the static table, for them to
// live long enough.
struct ListCase {
    int tag, row, count;
    std::initializer_list<std::pair<int, const char*>> named;
};

// An apartment house whose water is supplied by pressure pumps (method 2).
const ListCase kApartmentLists[] = {
    {345,
     1,
     5,
     {{1, "直結増圧ﾎﾟﾝﾌﾟ式 "}, {3, "加圧給水ﾎﾟﾝﾌﾟ式( 台数制御)"}, {4, "高置水槽による重力給水式 "}}},
    {345, 4, 8, {{3, "30A "}, {7, "100A"}}},
    {345, 5, 3, {{0, "SGP-VD "}, {2, ""}}},
    {345, 7, 30, {{0, "1 [系統]"}, {29, "30 [系統]"}}},
    {345, 8, 11, {{3, "32A(30A)"}, {6, "65A(60A)"}, {10, "150A"}}},
    {345, 9, 2, {{0, "SGP-VB"}, {1, "SUS"}}},
    {345, 10, 2, {{0, "無し"}, {1, "有り"}}},
    {345, 11, 4, {{0, "架橋ﾎﾟﾘｴﾁﾚﾝ管 (XPE管)"}, {1, "ﾎﾟﾘﾌﾞﾃﾞﾝ管    (PB管) "}, {3, "ｽﾃﾝﾚｽ管 (SUS管) "}}},
    {345, 12, 5, {{0, "床上 /分岐式     "}, {2, "天井 /分岐式  "}, {4, "天井 /ﾍｯﾀﾞｰ(ｻﾔ管無ｼ)"}}},
    {345, 14, 4, {{2, "PP (ﾎﾟﾘｴﾁﾚﾝ管)"}, {3, "HIVP "}}},
    {345, 15, 2, {{0, "無し"}, {1, "有り"}}},
    {346, 5, 3, {{0, "1基(1ｾｯﾄ)       "}, {2, "3基(1ｾｯﾄ×3系統)"}}},
    {346, 6, 3, {{0, "１階      "}, {2, "地下階    "}}},
    {346, 8, 4, {{0, "使用しない "}, {3, "sus 複合型 "}}},
    {346, 10, 3, {{0, "使用しない"}, {2, "sus 複合型"}}},
    {351, 1, 2, {{0, "合流　(汚水･雑水)"}, {1, "分流　(汚水･雑水)"}}},
    {351, 2, 130, {{0, "1 [系統]"}, {129, "130 [系統]"}}},
    {351, 3, 110, {{109, "110 [系統]"}}},
    {351, 4, 110, {{0, "1 [系統]"}}},
    {351, 5, 4, {{2, "DNTA(ﾉﾝﾀｰﾙｴﾎﾟｷｼ鋼管)"}, {3, "CIP (鋳鉄管)"}}},
    {351, 6, 4, {{0, "保温･遮音ｼｰﾄ工事をする"}, {3, "無し"}}},
    {351, 8, 3, {{0, " なし  "}, {2, "設置する( 手動 給水式)"}}},
    {351, 9, 16, {{0, " なし"}, {1, "1 [組]"}, {15, "15 [組]"}}},
    {351, 10, 16, {{3, "3 [組]"}}},
    {351, 11, 16, {{0, " なし"}}},
    {352, 1, 6, {{0, " 既設を利用する"}, {5, " 5基 新設する"}}},
    {352, 2, 6, {{0, " 撤去桝無し"}, {1, " 1基 撤去する"}}},
    {352, 8, 4, {{0, " なし( 建築工事所掌)"}, {3, " 有り( SGP管)       "}}},
    {361, 1, 2, {{1, "有り"}}},
    {361, 5, 2, {{1, "無圧温水ﾋｰﾀ (ｶﾞｽ焚)"}}},
    {361, 6, 4, {{2, "銅管"}, {3, "ﾎﾟﾘﾌﾞﾃﾞﾝ管"}}},
    {361, 7, 4, {{0, "１階 "}, {3, "屋外 "}}},
    {362, 1, 3, {{2, "有り(高層建物対応)"}}},
    {362, 2, 2, {{0, "13A (都市ガス)"}, {1, "LPG (ﾌﾟﾛﾊﾟﾝｶﾞｽ)"}}},
    {362, 6, 9, {{5, "75A"}, {8, "200A"}}},
    {362, 7, 50, {{49, "50 [系統]"}}},
    {362, 8, 1, {{0, "SGP (白ｶﾞｽ管)"}}},
    {362, 9, 9, {{5, "80A"}}},
    {362, 10, 3, {{0, "SGP 白ｶﾞｽ管(床配管)"}, {2, "SUS ﾌﾚｷ管(天井配管)"}}},
    {371, 1, 11, {{1, "易操作1号栓  (主管50A)"}, {6, "1号消火栓  (主管50A)"}, {10, "2号消火栓  (主管50A)"}}},
    {371, 2, 21, {{20, "21 [系統]"}}},
    {371, 3, 2, {{1, "10階まで"}}},
    {371, 4, 2, {{0, "鋼板製"}, {1, "ｽﾃﾝﾚｽ製"}}},
    {371, 6, 5, {{3, "300"}, {4, ""}}},
    {371, 9, 7, {{1, "有り (専用Box) 主管100A"}, {6, "有り (内栓/放水口) 主管150A"}}},
    {371, 10, 21, {{0, "1 [系統]"}}},
    {371, 11, 2, {{1, "ｽﾃﾝﾚｽ製"}}},
    {371, 12, 3, {{1, "中間階設置 (吐出 2400L/分)"}}},
    {371, 15, 10, {{1, "床置ｽﾀﾝﾄﾞ 10型鋼製"}, {7, "SUS床置BOX 10型SUS製"}, {9, "10型消火器 (BOX建築工事)"}}},
    {371,
     16,
     41,
     {{0, "なし"},
      {1, "鋼板製 1 [基]"},
      {20, "鋼板製 20 [基]"},
      {21, "SUS製 1 [基]"},
      {40, "SUS製 20 [基]"}}},
    {372, 1, 2, {{1, "スプリンクラー設備"}}},
    {372, 2, 61, {{60, "61 [系統]"}}},
    {372, 3, 2, {{0, "最下階に設置"}}},
    {372, 5, 11, {{0, "240"}, {7, "1080"}, {10, "540"}}},
    {372, 6, 4, {{3, "150A"}}},
    {372,
     9,
     6,
     {{1, "２段式( 主要駐車機) に設置"},
      {4, "屋内自走式駐車場に設置    "},
      {5, "屋内自走駐車場､機械駐車併設"}}},
    {41, 8, 2, {{1, "ﾀﾞｸﾄｻｲﾚﾝｻｰ設置"}}},
    {412, 3, 3, {{0, "室内機と同じ階"}, {1, "屋上階 設置"}}},
    {461, 1, 2, {{0, "なし   "}, {1, "空調集中ﾘﾓｺﾝ配線 "}}},
    {471, 4, 2, {{0, "ガス式温水機"}, {1, "電気式ヒータ"}}},
    {44, 9, 3, {{0, "屋上"}, {2, "1F･地上"}}},
};

TEST_F(MechanicalLists, EveryListHasItsItemsAndEveryItemConvertsBack) {
    // Row 346/5 depends on this choice: with method 0 its list would be empty instead of holding
    // the three items expected.
    Choose(345, 1, 2);
    for (const ListCase& c : kApartmentLists) {
        const QStringList items = DropDown(c.tag, c.row);
        // A fatal check, because at(index) below would run past the end of a shorter list. It also
        // ends the test, so later rows go unchecked after a failure.
        ASSERT_EQ(items.size(), c.count) << c.tag << "/" << c.row;
        for (const auto& [index, text] : c.named) {
            EXPECT_EQ(items.at(index), U(text)) << c.tag << "/" << c.row << " " << index;
            EXPECT_EQ(Text(c.tag, c.row, index), U(text)) << c.tag << "/" << c.row << " " << index;
        }
        // One past the last index must give an empty text; Qt treats null and empty strings as
        // equal.
        EXPECT_EQ(Text(c.tag, c.row, c.count), QString()) << c.tag << "/" << c.row;
        // The way back is tried for the whole list, not just the named items.
        for (int i = 0; i < c.count; ++i) {
            // The two empty items of the service-pipe material trim alike: the first is found.
            const int expected = c.tag == 345 && c.row == 5 && i == 2 ? 1 : i;
            EXPECT_EQ(Index(c.tag, c.row, Text(c.tag, c.row, i)), expected)
                << c.tag << "/" << c.row << " " << i;
        }
    }
}

// Blanks inside a text count, outer ones do not, and -1 means not found. For 352/8 the item has a
// leading blank and trailing padding, yet the trimmed text finds index 3.
TEST_F(MechanicalLists, TextsAreComparedExactlyApartFromOuterBlanks) {
    EXPECT_EQ(Index(351, 1, U("合流 (汚水･雑水)")), -1); // a half-width blank where a full-width one belongs
    EXPECT_EQ(Index(352, 8, U("有り( SGP管)")), 3);
    EXPECT_EQ(Index(346, 6, U("１階")), 0);
    EXPECT_EQ(Index(362, 6, U("80A")), -1); // the service pipe is sized 75A at that index
    // An empty text is a real item here: it finds index 1 in this list and index 4 in 371/6.
    EXPECT_EQ(Index(345, 5, QString()), 1);
    EXPECT_EQ(Index(371, 6, QString()), 4);
    // This text is an item of rows 10 and 15, so the lookup must stay within the row asked for.
    EXPECT_EQ(Index(345, 2, U("無し")), -1);
}

TEST_F(MechanicalLists, OutdoorUnitColumnsOfferTheirOwnLists) {
    // Counts include a leading empty or zero item: column 4 runs from 0 to 20 and so has 21
    // entries.
    const struct {
        int col, count;
        std::initializer_list<std::pair<int, const char*>> named;
    } cases[] = {
        {3, 12, {{0, ""}, {1, "22.4"}, {11, "95.0"}}},
        {4, 21, {{0, "0"}, {20, "20"}}},
        {5, 2, {{0, "1.ﾋﾞﾙ用ﾏﾙﾁ (冷暖切換)"}, {1, "2.ﾋﾞﾙ用ﾏﾙﾁ (冷暖ﾌﾘｰ)"}}},
        {6, 3, {{0, "標準"}, {2, "重耐塩"}}},
        {7, 3, {{1, "当該階"}}},
    };
    for (const auto& c : cases) {
        const TComboArray items = ColumnList(c.col);
        ASSERT_EQ(items.size(), c.count) << c.col;
        for (const auto& [index, text] : c.named)
            EXPECT_EQ(items.at(index), U(text)) << c.col << " " << index;
    }
    // The conversions of the grid go through its place list, whatever the row.
    EXPECT_EQ(Text(44, 1, 0), U("屋上"));
    EXPECT_EQ(Index(44, 30, U("1F･地上")), 2);
}

TEST_F(MechanicalLists, SystemCountsAndDwellingRowsFollowTheBuildingUse) {
    Use(1);
    // Offices get 8 systems where apartment houses get 30, so index 7 is the last and the text for
    // 9 is not found.
    EXPECT_EQ(DropDown(345, 7).size(), 8);
    EXPECT_EQ(Text(345, 7, 7), U("8 [系統]"));
    EXPECT_EQ(Text(345, 7, 8), QString());
    EXPECT_EQ(Index(345, 7, U("9 [系統]")), -1);
    // These rows have no list outside apartment houses. The empty text still converts to 0, not
    // -1, so a blank cell in them does not count as an unknown text.
    for (const int row : {10, 11, 12}) {
        EXPECT_TRUE(DropDown(345, row).isEmpty()) << row;
        EXPECT_EQ(Text(345, row, 0), QString()) << row;
        EXPECT_EQ(Index(345, row, QString()), 0) << row;
    }
    EXPECT_EQ(DropDown(346, 6).size(), 4);
    EXPECT_EQ(Text(346, 6, 3), U("屋上階    "));
    EXPECT_EQ(DropDown(345, 15).size(), 2);

    // Going back to the first use catches a list that was kept from the previous one instead of
    // following the caption.
    Use(0);
    EXPECT_EQ(Text(345, 7, 8), U("9 [系統]"));
    EXPECT_EQ(Text(346, 6, 3), QString());
}

TEST_F(MechanicalLists, ListsThatFollowAnotherChoice) {
    // The dwellings' piping method: steel and stainless pipes run with branches on the floor.
    Choose(345, 11, 3);
    // The comparison is exact, so the trailing blanks belong to the expected item.
    EXPECT_EQ(DropDown(345, 12), QStringList{U("床上 /分岐式     ")});
    EXPECT_EQ(Text(345, 12, 1), QString());
    Choose(345, 11, 1);
    EXPECT_EQ(DropDown(345, 12).size(), 5);

    // The pump units by the water-supply method: none on the mains, in series on a booster pump,
    // in parallel systems on pressure pumps.
    Choose(345, 1, 0);
    EXPECT_TRUE(DropDown(346, 5).isEmpty());
    EXPECT_EQ(Index(346, 5, QString()), 0);
    Choose(345, 1, 1);
    EXPECT_EQ(Text(346, 5, 1), U("2基(2直列設置)  "));
    // Method 4, the elevated tank, gives the same parallel wording as the pressure pumps.
    Choose(345, 1, 4);
    EXPECT_EQ(Text(346, 5, 1), U("2基(1ｾｯﾄ×2系統)"));

    // The elevated tank with a roof supply pump: a booster pump outside apartment houses.
    Use(1);
    Choose(345, 1, 1);
    // Five items need both conditions. Changing only the method to 2, or only the use back to 0,
    // returns the list to three.
    EXPECT_EQ(DropDown(346, 10).size(), 5);
    EXPECT_EQ(Text(346, 10, 4), U("sus 複合型( RF給水ﾎﾟﾝﾌﾟ使用)"));
    Choose(345, 1, 2);
    EXPECT_EQ(DropDown(346, 10).size(), 3);
    Use(0);
    Choose(345, 1, 1);
    EXPECT_EQ(DropDown(346, 10).size(), 3);
}

TEST_F(MechanicalLists, SettingAChoiceShowsItsText) {
    // Item 0 of this list means none, so index 2 shows two sets.
    Choose(351, 9, 2);
    EXPECT_EQ(Grid(351).Cells(1, 9), U("2 [組]"));
    Choose(345, 15, 1);
    EXPECT_EQ(Grid(345).Cells(1, 15), U("有り"));
    EXPECT_TRUE(ChoiceListOfRow(345, 15, 0, 1) == (ChoiceListKey{345, 15}));
}

} // namespace
