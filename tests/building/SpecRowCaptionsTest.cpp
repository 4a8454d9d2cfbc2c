/*
 * Checks how SetSpecRowCaptions lays out the rows of a specification grid for a building use:
 * captions, hidden rows, merged rows and value cells closed to typing. The use is not an argument;
 * it reaches the function through the caption of Panel_yoto, which the fixture sets before each
 * layout. Small helpers boil a grid down to lists of row numbers, so that a table of cases can be
 * compared with plain equality. The later tests lay out the same grid several times to pin down
 * what is reset and what survives.
 */
#include "support/ProgramFixture.h"

#include "building/SpecRowCaptions.h"
#include "platform/StringGrid.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace {

QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

class MechanicalRowCaptions : public ProgramFixture {
protected:
    // The panel caption must be set before the call, because the layout reads the use from the
    // form. kind indexes the array, so it has to be 0, 1 or 2. The returned reference is the
    // form's own grid: a later Layout of the same tag changes what an earlier reference shows.
    StringGrid& Layout(int tag, int kind) {
        static const char* const captions[] = {"【集合住宅】", "【事務所】", "【老人福祉施設】"};
        fm1().Panel_yoto.SetCaption(U(captions[kind]));
        StringGrid& grid = *dm1().GridByTag(tag);
        SetSpecRowCaptions(fm1(), grid);
        return grid;
    }
};

// A hidden row is one of height 0. It still counts in RowCount, so later rows keep their numbers:
// grid 345 has 16 rows for both kinds, although kind 1 hides four of them.
std::vector<int> HiddenRows(const StringGrid& grid) {
    std::vector<int> rows;
    for (int r = 0; r < grid.RowCount(); ++r)
        if (grid.RowHeight(r) == 0) rows.push_back(r);
    return rows;
}

// Rows whose caption and value cells are one cell, with the rows the merge spans.
std::vector<std::pair<int, int>> MergedRows(const StringGrid& grid) {
    std::vector<std::pair<int, int>> merges;
    for (int r = 0; r < grid.RowCount(); ++r)
        if (grid.IsBaseCell(0, r)) {
            // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a
            // value. A merge of the wrong width is reported here and its row is still listed.
            EXPECT_EQ(grid.CellAt(0, r).spanX, 2) << grid.Tag() << "/" << r;
            merges.emplace_back(r, grid.CellAt(0, r).spanY);
        }
    return merges;
}

// Value cells the user cannot change: the program decides them.
std::vector<int> ReadOnlyValueRows(const StringGrid& grid) {
    std::vector<int> rows;
    // Starts below the header, so a read-only cell in row 0 is not reported.
    for (int r = 1; r < grid.RowCount(); ++r)
        if (grid.CellReadOnly(1, r)) rows.push_back(r);
    return rows;
}

// captions names just the rows worth checking, while hidden, merged and readOnly are complete
// lists: an empty one asserts that the grid has no such row. A merged pair is the first row and
// the number of rows, so {10, 4} covers rows 10 to 13.
struct GridCase {
    int tag, kind, rowCount;
    std::vector<std::pair<int, const char*>> captions;
    std::vector<int> hidden;
    std::vector<std::pair<int, int>> merged;
    std::vector<int> readOnly;
};

const GridCase kGrids[] = {
    {345,
     0,
     16,
     {{1, " 給水の方式    "},
      {2, ""},
      {7, " 給水管系統数  "},
      {8, " 給水管ｻｲｽﾞ [A]"},
      {9, " 共用部管材    "},
      {10, " 集中検針      "},
      {11, " 住戸給水管材  "},
      {12, " 住戸配管方式  "},
      {13, ""},
      {14, " 屋外給水管材  "},
      {15, " 凍結防止ﾋｰﾀｰ  "}},
     {},
     {{2, 1}, {6, 1}, {13, 1}},
     {}},
    {345,
     1,
     16,
     {{9, " 給水管管材    "}, {10, ""}, {12, ""}, {14, " 屋外給水管材  "}, {15, ""}},
     {10, 11, 12, 15},
     {{2, 1}, {6, 1}, {10, 4}},
     {}},
    {346,
     0,
     15,
     {{1, " ﾎﾟﾝﾌﾟ揚程 [m]"}, {6, " ﾎﾟﾝﾌﾟ設置場所"}, {8, " 受  水  槽   "}, {14, " 仕様( 給水P2)"}},
     {},
     {{7, 1}},
     {3, 4, 14}},
    {351,
     0,
     12,
     {{1, " 屋内 排水 方式"},
      {6, "  〃 防露･ 遮音"},
      {7, "               "},
      {8, " ﾃﾞｨｽﾎﾟｰｻﾞ設置 "},
      {11, " 汚水排水 ﾎﾟﾝﾌﾟ"}},
     {},
     {{7, 1}},
     {}},
    {351, 1, 12, {{9, " 雨水排水 ﾎﾟﾝﾌﾟ"}}, {8}, {{7, 1}}, {}},
    {352,
     0,
     9,
     {{1, " 公 設 桝 工 事    "}, {3, "                   "}, {7, "  〃  雨水桝   [基]"}, {8, ""}},
     {8},
     {{3, 1}},
     {}},
    {352, 1, 9, {{8, " 屋内 雨水排水管"}}, {}, {{3, 1}}, {}},
    {361, 0, 8, {{1, "【中央式給湯】"}, {2, " 給湯量[㍑/日]"}, {7, " 設置場所     "}}, {}, {}, {}},
    {362, 1, 11, {{1, "【ガス設備 】 "}, {4, "  〃  [kcal/h]"}, {10, " 住戸 配管    "}}, {}, {}, {7}},
    {371,
     0,
     17,
     {{1, "【屋内消火栓 】"}, {8, "  "}, {12, " ﾌﾞｰｽﾀP設置場所"}, {16, "【移動式粉末 数】"}},
     {},
     {{8, 1}},
     {2, 7, 10, 14}},
    {372,
     1,
     16,
     {{1, "【ｽﾌﾟﾘﾝｸﾗ設備 】"},
      {5, " SP 吐出量[L/mi]"},
      {10, " 泡ﾍｯﾄﾞ     [ヶ]"},
      {12, " 泡Ｐ 全揚程 [m]"},
      {15, " "}},
     {},
     {{8, 1}, {15, 1}},
     {2, 7, 10, 11, 14}},
    {461, 0, 5, {{1, "集中ﾘﾓｺﾝ配線 ："}, {4, "               "}}, {}, {}, {}},
    {471, 1, 5, {{1, "立樋ﾋｰﾀｰ  [ヶ所]"}, {2, "ﾊﾟﾗﾍﾟｯﾄ融雪 [ｍ]"}, {4, "( 同上熱源種類 )"}}, {}, {}, {}},
};

TEST_F(MechanicalRowCaptions, EachGridGetsItsRowsForTheBuildingUse) {
    // The cases share one started form and run in table order, so 345 for kind 1 is laid over the
    // grid that kind 0 has just filled. Reordering the table changes what each case starts from.
    for (const GridCase& c : kGrids) {
        SCOPED_TRACE(testing::Message() << c.tag << " kind " << c.kind);
        const StringGrid& grid = Layout(c.tag, c.kind);
        EXPECT_EQ(grid.RowCount(), c.rowCount);
        for (const auto& [row, caption] : c.captions)
            EXPECT_EQ(grid.Cells(0, row), U(caption)) << row;
        EXPECT_EQ(HiddenRows(grid), c.hidden);
        EXPECT_EQ(MergedRows(grid), c.merged);
        EXPECT_EQ(ReadOnlyValueRows(grid), c.readOnly);
        EXPECT_EQ(grid.RowHeight(0), 8);
        EXPECT_EQ(grid.RowHeight(1), 21);
    }
}

TEST_F(MechanicalRowCaptions, LockedAndProgramDecidedCells) {
    const StringGrid& foam = Layout(372, 0);
    EXPECT_EQ(foam.CellColor(1, 10), QColor(246, 246, 246));
    EXPECT_EQ(foam.CellFontColor(1, 11), QColor(0, 64, 128));
    // The number of water-supply systems follows the building: shown fixed, still open to typing.
    const StringGrid& water = Layout(345, 0);
    EXPECT_EQ(water.CellColor(1, 7), QColor(245, 245, 245));
    EXPECT_FALSE(water.CellReadOnly(1, 7));
}

TEST_F(MechanicalRowCaptions, TheWaterSupplyGridStartsAfreshEveryTime) {
    StringGrid& grid = fm1().tmsC345;
    // Leaves old content in the value columns and in a caption cell, so the checks below can tell
    // a cleared cell from one that was never filled.
    for (const int col : {1, 2, 3, 4})
        grid.SetCells(col, 5, QStringLiteral("9"));
    grid.SetCells(0, 2, QStringLiteral("x"));
    // Kind 1 first hides rows 10, 11, 12 and 15 and merges four rows from row 10; the return to
    // kind 0 has to undo both.
    Layout(345, 1);
    Layout(345, 0);
    EXPECT_TRUE(HiddenRows(grid).empty()); // the dwellings' rows are back
    EXPECT_EQ(MergedRows(grid), (std::vector<std::pair<int, int>>{{2, 1}, {6, 1}, {13, 1}}));
    for (int r = 0; r < grid.RowCount(); ++r)
        for (int c = 1; c < grid.ColCount(); ++c)
            EXPECT_EQ(grid.Cells(c, r), QString()) << c << "/" << r;
    EXPECT_EQ(grid.Cells(0, 2), QString());
}

TEST_F(MechanicalRowCaptions, OtherGridsKeepTheirValuesAndRows) {
    StringGrid& drainage = fm1().tmsC351;
    drainage.SetCells(1, 9, QStringLiteral("2 [組]"));
    drainage.SetCells(2, 9, QStringLiteral("2"));
    Layout(351, 1);
    // Hiding the row must also make it unselectable, and the layout for kind 0 must restore both
    // the selection and the height of 21.
    EXPECT_FALSE(drainage.RowSelectable(8));
    Layout(351, 0);
    EXPECT_TRUE(drainage.RowSelectable(8));
    EXPECT_EQ(drainage.RowHeight(8), 21);
    EXPECT_EQ(drainage.Cells(1, 9), U("2 [組]"));
    EXPECT_EQ(drainage.Cells(2, 9), QStringLiteral("2"));
    // Calling again leaves the same rows.
    Layout(351, 0);
    EXPECT_EQ(MergedRows(drainage), (std::vector<std::pair<int, int>>{{7, 1}}));

    // Grids without rows of their own here are left as they are.
    fm1().tmsC381.SetCells(0, 1, QStringLiteral("x"));
    // Taken before the calls because the row count of this grid is not fixed here; the check is
    // that it does not change.
    const int floorRows = fm1().MOGrid1.RowCount();
    SetSpecRowCaptions(fm1(), fm1().tmsC381);
    SetSpecRowCaptions(fm1(), fm1().MOGrid1);
    EXPECT_EQ(fm1().tmsC381.Cells(0, 1), QStringLiteral("x"));
    EXPECT_EQ(fm1().MOGrid1.RowCount(), floorRows);
}

} // namespace
