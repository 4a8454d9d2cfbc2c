/*
 * Checks what SetSpecRowCaptions writes into the electrical specification grids: row captions in
 * column 0, default texts in column 1 and the index of a choice in column 2, along with row
 * heights, merged cells, colours and write protection. A test picks the building use or sets the
 * measures, lays out one grid through Lay and compares it with the fixture's helpers. Several
 * tests lay out the same grid again for another use without resetting it, so they also check that
 * nothing of the previous layout survives. The order of the steps inside such a test therefore
 * matters.
 */
#include "building/BuildingFixture.h"

#include "building/SpecRowCaptions.h"
#include "platform/Colors.h"
#include "platform/StringGrid.h"

namespace {

// The captions mix full-width and half-width characters and count their padding blanks, so
// expected texts must match to the last space.
QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

QStringList Texts(std::initializer_list<const char*> texts) {
    QStringList out;
    for (const char* t : texts)
        out << U(t);
    return out;
}

// A value written by a layout: the shown text of column 1 and, for a choice, its index in column 2.
struct Value {
    int row;
    const char* text;
    int index = -1; // -1: a number row, column 2 not written
};

// The static helpers read a grid and change nothing, while Lay and OfficeWith25Rooms alter the
// form that the rest of the test works on.
class ElectricalRowCaptions : public BuildingFixture {
protected:
    // The grid is laid out as it stands, with whatever cells, heights and protection earlier steps
    // left in it.
    void Lay(StringGrid& grid) { SetSpecRowCaptions(fm1(), grid); }
    // There is one entry per row, row 0 included, so comparing the whole list also checks the row
    // count. Callers that use mid(1) leave the heading row out of the comparison.
    static QStringList Captions(const StringGrid& grid) {
        QStringList out;
        for (int row = 0; row < grid.RowCount(); ++row)
            out << grid.Cells(0, row);
        return out;
    }
    // Column 2 is looked at only for entries with an index, so a number row says nothing about it.
    // The grid name and row go into the message because one call covers many cells.
    static void ExpectValues(const StringGrid& grid, std::initializer_list<Value> values) {
        for (const Value& v : values) {
            EXPECT_EQ(grid.Cells(1, v.row), U(v.text)) << grid.Name().toStdString() << " row " << v.row;
            if (v.index >= 0) {
                EXPECT_EQ(grid.Cells(2, v.row), QString::number(v.index))
                    << grid.Name().toStdString() << " row " << v.row;
            }
        }
    }
    // Spans are held by the top left cell of a merged area, so the row given must be the first
    // one. Merged(grid, 6, 2, 2) covers rows 6 and 7 in columns 0 and 1.
    static bool Merged(const StringGrid& grid, int row, int spanX, int spanY) {
        const StringGrid::Cell& cell = grid.CellAt(0, row);
        return grid.IsBaseCell(0, row) && cell.spanX == spanX && cell.spanY == spanY;
    }
    // Protection and colour must both fit. A cell that is read-only in another colour is neither
    // Greyed nor Writable, and such cells need their own checks.
    static bool Greyed(const StringGrid& grid, int row) {
        return grid.CellReadOnly(1, row) && grid.CellColor(1, row) == ColorFromBgr(clBtnFace);
    }
    static bool Writable(const StringGrid& grid, int row) {
        return !grid.CellReadOnly(1, row) && grid.CellColor(1, row) == ColorFromBgr(clWindow);
    }
    // An office whose only counted rooms are 25 offices of 100 m² on the first floor.
    void OfficeWith25Rooms() {
        // The outline is committed first so that the floor table has its rows; the sample rooms
        // are then replaced by hand.
        UseKind(1);
        Outline(3000, 3, 0, 12);
        // The assertion leaves only this helper when it fails, and the calling test carries on. It
        // also requires the helper to return void.
        ASSERT_TRUE(Commit());
        StringGrid& floors = fm1().MOGrid1;
        // Each of the use slots 1 to 6 takes three columns from ggYt[slot]: use, number of rooms
        // and area. All of them are emptied on every storey, so the totals can come only from the
        // cells written below.
        for (int row = 1; row <= fm1().gEt_kaiSo; ++row)
            for (int slot = 1; slot <= 6; ++slot)
                for (int c = 0; c < 3; ++c)
                    floors.SetCells(fm1().ggYt[slot] + c, row, QString());
        floors.SetCells(fm1().ggYt[1], 1, U("事務所 A"));
        floors.SetCells(fm1().ggYt[1] + 1, 1, QStringLiteral("25"));
        // The area is that of all rooms together: 25 × 100 m² = 2,500.
        floors.SetCells(fm1().ggYt[1] + 2, 1, QStringLiteral("2500"));
    }
};

TEST_F(ElectricalRowCaptions, PowerLoadListHeaders) {
    Lay(fm1().MOGrid54);
    EXPECT_EQ(Captions(fm1().MOGrid54).first(), U("負荷名称"));
    EXPECT_EQ(fm1().MOGrid54.Header(1), U("容量 kw"));
    EXPECT_EQ(fm1().MOGrid54.Header(2), U("機器数"));
    EXPECT_EQ(fm1().MOGrid54.Header(3), U("容量計kw"));
}

// The service-entrance grid keeps its rows; the service pole and panel are the apartment house's.
TEST_F(ElectricalRowCaptions, ServiceEntranceByBuildingUse) {
    StringGrid& grid = fm1().tmsC511;
    // No outline is committed in this test, so the rows are added by hand before row 18 is
    // written.
    fm1().tmsCGrid0.SetRowCount(20);
    // The distance in this text reaches the caption of row 8, where it is padded to six places:
    // "20" becomes "(    20m )".
    fm1().tmsCGrid0.SetCells(1, 18, U("別棟 離隔 20m"));
    UseKind(0);
    Lay(grid);
    EXPECT_EQ(Captions(grid).mid(1),
              Texts({"( ※集合住宅時は､専有部の負荷を除く)", " 電灯負荷    [kw]", " 動力負荷    [kw]",
                     "     合計    [kw]", " 電力の引込方式  ", " 埋設m Ａ (右図) ", "(埋設mB↓) 引込柱",
                     "(    20m ) 引込盤", " キュービクル設備", " 設置場所        ", " Cub ～ 建物間[m]",
                     " 変圧器の種類    ", " 自動力率調整    ", " 消防認定  "}));
    for (int row : {7, 8}) {
        EXPECT_EQ(grid.RowHeight(row), 21);
        EXPECT_TRUE(grid.RowSelectable(row));
    }
    // The total is the program's: fixed.
    EXPECT_TRUE(grid.CellReadOnly(1, 4));

    UseKind(1);
    // The marker shows that the office layout leaves the caption of the hidden row 7 untouched,
    // while it does rewrite row 1.
    grid.SetCells(0, 7, QStringLiteral("kept"));
    Lay(grid);
    EXPECT_EQ(grid.RowCount(), 15);
    EXPECT_EQ(grid.Cells(0, 1), U("( ※ 電力負荷 )"));
    EXPECT_EQ(grid.Cells(0, 7), QStringLiteral("kept"));
    EXPECT_EQ(grid.Cells(0, 14), U(" 消防認定  "));
    for (int row : {7, 8}) {
        EXPECT_EQ(grid.RowHeight(row), 0);
        EXPECT_FALSE(grid.RowSelectable(row));
    }
    // The outline's electrical-room position renames the hidden rows all the same.
    fm1().tmsCGrid0.SetCells(1, 18, U("中心"));
    // This separate call renames rows 7 and 8 whatever the use. A position without a distance
    // counts as 0, giving "(     0m )", and the rows keep height 0.
    SetHikiRowCaptions(fm1(), grid);
    EXPECT_EQ(grid.Cells(0, 7), U("(埋設mB↓) 引込柱"));
    EXPECT_EQ(grid.Cells(0, 8), U("(     0m ) 引込盤"));
    EXPECT_EQ(grid.RowHeight(8), 0);

    UseKind(2);
    Lay(grid);
    EXPECT_EQ(grid.Cells(0, 14), U(" "));
}

TEST_F(ElectricalRowCaptions, TransformerGridCaptionsAndUnitMarks) {
    StringGrid& grid = fm1().tmsC512;
    Lay(grid);
    EXPECT_EQ(Captions(grid), Texts({"　", "　", "  [w/m2]", "  [w/m2]", "　", " 1φTR ", "  〃　 ", "  〃　 ",
                                     "  〃　 ", " 3φTR ", "  〃   ", "  〃   ", "  〃   ", "SC+(SR6%)",
                                     "  〃   ", "  〃   ", "ｽｺｯﾄTR "}));
    // The mark belongs to the transformer and capacitor rows 5 to 15. The rows above them and the
    // last one, 16, must stay empty in column 4.
    for (int row = 0; row < grid.RowCount(); ++row)
        EXPECT_EQ(grid.Cells(4, row), row >= 5 && row <= 15 ? U("×") : QString()) << row;
}

TEST_F(ElectricalRowCaptions, GeneratorAndSolarDefaults) {
    StringGrid& generator = fm1().tmsC521;
    Lay(generator);
    EXPECT_EQ(Captions(generator), Texts({"　", " 発電機容量", "   〃  種類", "   〃  騒音"}));
    // The generator capacity is a choice although it shows "0", so its index is checked too; the
    // solar capacity below is a plain number.
    ExpectValues(generator, {{1, "0", 0}, {2, "ﾃﾞｨｰｾﾞﾙ 一般型", 0}, {3, "低騒音  (85dB)", 1}});

    StringGrid& solar = fm1().tmsC522;
    Lay(solar);
    EXPECT_EQ(Captions(solar), Texts({"　", "太陽光発電 [kw]　", "  〃   設置場所　", "  〃   鉄骨架台　",
                                      "  計測･表示装置　", "  ﾊﾟﾜｰｺﾝﾃﾞｨｼｮﾅｰ　", "蓄電池容量[kwh]　"}));
    ExpectValues(solar, {{1, "0"},
                         {2, "建物屋上 ", 0},
                         {3, "陸屋根用 ", 0},
                         {4, "有り", 1},
                         {5, "単相3線200V", 0},
                         {6, "0"}});
    // The dependent rows hold their defaults but are locked, and only the capacity in row 1 can be
    // entered.
    for (int row = 2; row <= 6; ++row)
        EXPECT_TRUE(Greyed(solar, row)) << row;
    EXPECT_FALSE(solar.CellReadOnly(1, 1));
}

TEST_F(ElectricalRowCaptions, TelephoneAndTelevisionOfTheApartmentHouse) {
    StringGrid& grid = fm1().tmsC541;
    // The booster count is taken from the floor table, so this test needs a committed sample and
    // not just the use.
    CommitSample(0);
    // A stale office layout first: its cells and hidden rows go.
    grid.SetCells(3, 12, QStringLiteral("old"));
    // Row 12 is shown in the apartment layout, so both the hidden height and the text in column 3
    // must be undone.
    grid.SetRowHeight(12, 0);
    Lay(grid);
    EXPECT_EQ(Captions(grid), Texts({"　", "【電話配線 】    ", "  TELｱｳﾄﾚｯﾄ      ", "  情報板ｽﾍﾟｰｽ    ",
                                     "  回線数         ", "  共用部工事     ", "", "", "", "",
                                     "【テレビ共聴 】   ", "  TVｱｳﾄﾚｯﾄ        ", "  受信方式        ",
                                     "  受信波          ", "  ｱﾝﾃﾅ仕様        ", "  TVﾌﾞｰｽﾀ     [台]"}));
    ExpectValues(grid, {{1, "架空引込 /住戸内配管配線", 1},
                        {2, "全室､   LD×2ヶ /(MJ-1)", 3},
                        {3, "ﾌﾘｰｽﾍﾟｰｽ盤", 1},
                        {4, "2回線 /戸", 1},
                        {5, "ﾗｯｸ + ｹｰﾌﾞﾙ吊下げ", 0},
                        {10, "有り /全配管仕様", 1},
                        {11, "全室､   LD×2ヶ /(TV-2)", 8},
                        {12, "ｱﾝﾃﾅ + CATV受信", 1},
                        {13, "U/BS110ﾟCS     /1軸", 2},
                        {14, "susEL /自立ﾏｽﾄ", 4}});
    // One booster per horizontal section of the floors.
    const int sections = dm1().SumFloorSectionCounts();
    // Without this check a sum of 0 would let the next comparison pass on an empty floor table.
    EXPECT_GT(sections, 0);
    EXPECT_EQ(grid.Cells(1, 15), QString::number(sections));
    EXPECT_EQ(grid.Cells(3, 12), QString());
    EXPECT_EQ(grid.RowHeight(12), 21);
    // The apartment house has four spare rows: 6 and 7 stay visible as one merged block, 8 and 9
    // are hidden. The office uses rows 6 and 7 for telephones and shows 8 and 9 as the merged
    // block.
    EXPECT_EQ(grid.RowHeight(8), 0);
    EXPECT_EQ(grid.RowHeight(9), 0);
    EXPECT_FALSE(grid.RowSelectable(9));
    EXPECT_EQ(grid.RowHeight(7), 21);
    EXPECT_TRUE(Merged(grid, 6, 2, 2));
}

TEST_F(ElectricalRowCaptions, TelephoneAndTelevisionOfAnOffice) {
    StringGrid& grid = fm1().tmsC541;
    OfficeWith25Rooms();
    Lay(grid);
    // The row count is the same 16 as for the apartment house, so the rows of the television part
    // keep their numbers for both uses.
    EXPECT_EQ(grid.RowCount(), 16);
    EXPECT_EQ(Captions(grid),
              Texts({"　", "【電話設備 】     ", "  弱電総合盤      ", "  想定床ｱｳﾄﾚｯﾄ[個]",
                     "   〃 壁  〃  [個]", "  多機能電話  [台]", "  一般電話機  [台]", "  構内PHS機   [台]",
                     "", "", "【テレビ共聴 】   ", "  TVｱｳﾄﾚｯﾄ   [個] ", "  受信方式        ",
                     "  受信波          ", "  ｱﾝﾃﾅ仕様        ", "  TVﾌﾞｰｽﾀ    [台] "}));
    // The outlet totals come from the per-floor lighting table, which leaves them at 0 for now.
    ExpectValues(grid, {{1, "配管･配線(TELｱｳﾄﾚｯﾄ迄) ", 3},
                        {2, "なし", 0},
                        {3, "0"},
                        {4, "0"},
                        {10, "有り        ", 1},
                        {11, "25"},
                        {12, "ｱﾝﾃﾅ受信", 0},
                        {13, "U/BS110ﾟCS         ", 0},
                        {14, "sus20EL/BS 600φ/壁付ﾏｽﾄ", 0},
                        {15, "3"}});
    // Columns 3 and 4 of this row are written as well; ExpectValues does not look at them.
    EXPECT_EQ(grid.Cells(3, 3), QStringLiteral("0"));
    EXPECT_EQ(grid.Cells(4, 3), QStringLiteral("0"));
    for (int row = 5; row <= 7; ++row)
        EXPECT_TRUE(Greyed(grid, row)) << row;
    EXPECT_EQ(grid.RowHeight(8), 21);
    EXPECT_TRUE(Merged(grid, 8, 2, 2));

    // No rooms, no boosters.
    for (int row = 1; row < fm1().MOGrid1.RowCount(); ++row)
        fm1().MOGrid1.SetCells(fm1().ggYt[1] + 1, row, QString());
    // Only the room counts were emptied, and the use and area of the offices are still there.
    // Outlets falling from 25 to 0 thus shows that the number of rooms decides and not the area.
    Lay(grid);
    ExpectValues(grid, {{11, "0"}, {15, "0"}});
}

TEST_F(ElectricalRowCaptions, LanByBuildingUse) {
    StringGrid& grid = fm1().tmsC542;
    UseKind(0);
    Lay(grid);
    EXPECT_EQ(Captions(grid),
              Texts({"　", "【LAN･WAN設備 】", "  LANｱｳﾄﾚｯﾄ     ", "  配線形態      ", "  専有部工事    "}));
    ExpectValues(grid, {{1, "有り /住戸全配管", 1},
                        {2, "全室､   LD×2ヶ /(MJ-1)", 3},
                        {3, "屋内UTP･ 引込光ｹｰﾌﾞﾙ", 1},
                        {4, "配管･配線･ MJ･ HUB", 3}});
    // All four rows are open here, which gives the office layout of the same grid something to
    // lock.
    for (int row = 1; row <= 4; ++row)
        EXPECT_TRUE(Writable(grid, row)) << row;

    UseKind(1);
    Lay(grid);
    EXPECT_EQ(Captions(grid),
              Texts({"　", "【LAN･WAN設備 】", "  想定床ｱｳﾄﾚｯﾄ[個]", "   〃 壁  〃  [個]", "  "}));
    ExpectValues(grid, {{1, "有り (配管･配線のみ)", 1}, {2, "0"}, {3, "0"}, {4, " "}});
    EXPECT_EQ(grid.Cells(3, 2), QStringLiteral("0"));
    EXPECT_EQ(grid.Cells(4, 2), QStringLiteral("0"));
    // Row 4 has no item for the office: its caption and value shrink to blanks and the cell,
    // writable a moment ago, is locked. Row 3 changes from a choice to a number and stays open.
    EXPECT_TRUE(Greyed(grid, 4));
    EXPECT_TRUE(Writable(grid, 3));
}

TEST_F(ElectricalRowCaptions, IntercomByBuildingUse) {
    StringGrid& grid = fm1().tmsC551;
    UseKind(0);
    Lay(grid);
    EXPECT_EQ(grid.ColWidth(0), 110);
    EXPECT_EQ(Captions(grid), Texts({"　", "【 ｲﾝﾀｰﾎﾝ 設備 】 ", "  ｲﾝﾀｰﾎﾝ  ｼｽﾃﾑ    ", " ",
                                     "  映像    機能    ", "  ﾄﾞｱﾎﾝｶﾒﾗ 〃     ", "  住戸防犯 〃     ",
                                     "  ｾﾝｻｰ類   〃     ", "  警報類   〃     ", "  その他   〃     "}));
    // Row 3 is missing from the list because it is a merged spacer without a value.
    ExpectValues(grid, {{1, "有り 仕様Ａ /一般標準", 1},
                        {2, "集合式ｲﾝﾀｰﾎﾝ (玄関機×1)", 0},
                        {4, "2通話･2映像･ 録画", 1},
                        {5, "有り", 1},
                        {6, "接地･最上階 (窓ｾﾝｻ×8)", 5},
                        {7, "火災･ ｶﾞｽ ", 3},
                        {8, "非常釦･ ｺｰﾙ釦(1ヶ所)", 2},
                        {9, "宅配BOX連動        ", 1}});
    EXPECT_TRUE(Merged(grid, 3, 2, 1));

    // The office calls from its multipurpose toilets: column 13 of the floor table.
    UseKind(1);
    StringGrid& floors = fm1().MOGrid1;
    // The floor table is sized by hand, as no outline is committed: 14 columns make column 13
    // exist.
    floors.SetRowCount(5);
    floors.SetColCount(14);
    for (int row = 1; row <= 3; ++row)
        floors.SetCells(13, row, QString::number(row % 2 + 1)); // 2 + 1 + 2 toilets
    Lay(grid);
    EXPECT_EQ(Captions(grid), Texts({"　", "【 ｲﾝﾀｰﾎﾝ設備 】 ", "  玄関機     [台]", "  各所親機   [台]", " ",
                                     "  <ﾄｲﾚ呼出設備 > ", "  呼出ﾎﾞﾀﾝ [ヶ所]"}));
    // The 2 + 1 + 2 toilets of the three filled storeys appear as "5" in row 6. Rows 2 and 3 are
    // plain numbers, and row 4 is the spacer.
    ExpectValues(grid, {{1, "親子式 (玄関機～守衛室)  ", 1}, {2, "1"}, {3, "1"}, {5, "有り", 1}, {6, "5"}});
    EXPECT_TRUE(Merged(grid, 4, 2, 1));
}

TEST_F(ElectricalRowCaptions, CamerasByBuildingUse) {
    StringGrid& grid = fm1().tmsC552;
    UseKind(0);
    Lay(grid);
    EXPECT_EQ(grid.ColWidth(0), 120);
    EXPECT_EQ(Captions(grid),
              Texts({"　", "【 監視ｶﾒﾗ設備 】  ", "  屋内ﾄﾞｰﾑｶﾒﾗ  [台]", "  屋外ｶﾒﾗ      [台]",
                     "  屋外ｶﾒﾗ<PTZ> [台]", "  屋外ﾎﾟｰﾙ     [組]", "  液晶ﾓﾆﾀ      [台]",
                     "  ITVﾚｺｰﾀﾞｰ･他     ", "  設置場所         ", " ", "【 駐車場管制 】   ",
                     "  管制方式         ", " ", " ", "【 水道ﾘﾓｰﾄ検針 】 "}));
    // Rows 9, 12 and 13 have no value because they are the merged spacers checked below.
    ExpectValues(grid, {{1, "配管･ 機器類を含む", 2},
                        {2, "3"},
                        {3, "2"},
                        {4, "0"},
                        {5, "0"},
                        {6, "19ｲﾝﾁ液晶ﾓﾆﾀ ×1台", 1},
                        {7, "ITVﾚｺｰﾀﾞｰ(8TB)収納ﾗｯｸ無し", 1},
                        {8, "1Fｴﾝﾄﾗﾝｽ･ 屋外廻り", 0},
                        {10, "有り(出庫1ヶ所)", 1},
                        {11, "ﾙｰﾌﾟｺｲﾙ式 出庫注意灯", 0},
                        {14, "なし", 0}});
    for (int row : {9, 12, 13})
        EXPECT_TRUE(Merged(grid, row, 2, 1)) << row;

    UseKind(1);
    Lay(grid);
    // The office drops the last three rows, so the grid must shrink from 15 to 12 and end with the
    // parking control method in row 11.
    EXPECT_EQ(grid.RowCount(), 12);
    EXPECT_EQ(grid.Cells(0, 6), U("  液晶ﾓﾆﾀ  [台]    "));
    // The two uses choose different defaults for the monitor and the recorder: index 4 against 1,
    // and 2 against 1. The index is compared with the text so that the two columns cannot drift
    // apart.
    ExpectValues(
        grid,
        {{6, "24ｲﾝﾁ液晶ﾓﾆﾀ ×1台", 4}, {7, "ITVﾚｺｰﾀﾞｰ(4TB)収納ﾗｯｸ共", 2}, {11, "ﾙｰﾌﾟｺｲﾙ式 出庫注意灯", 0}});
    EXPECT_TRUE(Merged(grid, 9, 2, 1));
}

TEST_F(ElectricalRowCaptions, BroadcastCaptions) {
    StringGrid& grid = fm1().tmsC555;
    Lay(grid);
    EXPECT_EQ(Captions(grid).mid(1),
              Texts({"【非常･業務放送設備】", "  ﾘﾓｰﾄ ﾏｲｸ       [台]", "  天井埋込SP 1w  [台]",
                     "    〃 ATT付 1w  [台]", "  天井直付SP 3w  [台]", "    〃 ATT付 3w  [台]",
                     "  壁付SP ATT 3w  [台]", "  ﾎｰﾝSP      6w  [台]", "  ｱｯﾃﾈｰﾀ         [個]"}));
    EXPECT_TRUE(Merged(grid, 0, 2, 1));
}

// Audio-visual equipment for the office and similar uses, staff call for the elderly-care home and
// the clinic, and nothing beyond row 1 for the apartment house.
TEST_F(ElectricalRowCaptions, AudioVisualAndStaffCallByBuildingUse) {
    StringGrid& grid = fm1().tmsC556;
    UseKind(1);
    // A wrong caption is planted to show that the layout writes row 1 again.
    grid.SetCells(0, 1, QStringLiteral("old"));
    Lay(grid);
    EXPECT_EQ(Captions(grid).mid(1),
              Texts({"【映像音響設備】     ", "  AVﾜｺﾞﾝ接続盤   [面]", "  ﾒｲﾝｽﾋﾟｰｶ       [台]",
                     "  天井ｽﾋﾟｰｶ      [台]", "  液晶ﾌﾟﾛｼﾞｪｸﾀ   [台]", "  電動ｽｸﾘｰﾝ          ",
                     "  液晶ﾓﾆﾀｰ           ", "  ﾜｲﾔﾚｽﾏｲｸ類     [組]"}));
    ExpectValues(grid, {{1, "なし", 0},
                        {2, "1"},
                        {3, "2"},
                        {4, "4"},
                        {5, "1"},
                        {6, "120型×1組   ", 1},
                        {7, "なし", 0},
                        {8, "2"}});
    // The equipment rows show proposed numbers, but they are locked while the heading row says
    // "なし".
    for (int row = 2; row <= 8; ++row)
        EXPECT_TRUE(Greyed(grid, row)) << row;

    UseKind(0);
    Lay(grid);
    // The grid grows to 14 rows for this use although it has only the heading. Rows 2 to 8 come
    // straight from the office layout, so their captions, values and locks must all be cleared.
    EXPECT_EQ(grid.RowCount(), 14);
    EXPECT_EQ(grid.Cells(0, 1), U("【映像音響設備】     "));
    for (int row = 2; row <= 13; ++row) {
        EXPECT_EQ(grid.Cells(0, row), QString()) << row;
        EXPECT_EQ(grid.Cells(1, row), QString()) << row;
        EXPECT_FALSE(grid.CellReadOnly(1, row)) << row;
    }

    UseKind(2);
    Lay(grid);
    EXPECT_EQ(grid.RowCount(), 14);
    // With 14 rows, mid(10) compares rows 10 to 13, the staff-call block at the end of the grid.
    EXPECT_EQ(Captions(grid).mid(10), Texts({"【スタッフ呼出設備】 ", "  仕様 ", "  局数 ", "  子機仕様 "}));
    for (int row = 10; row <= 13; ++row) {
        EXPECT_FALSE(grid.CellReadOnly(1, row)) << row;
        EXPECT_FALSE(grid.CellReadOnly(0, row)) << row;
    }
    EXPECT_TRUE(Merged(grid, 9, 2, 1));
    // Its heading row offers the staff-call list.
    EXPECT_EQ(dm1().SpecIndexToText(grid, 10, 1), U("壁掛型 30w 5局"));
}

TEST_F(ElectricalRowCaptions, FireAlarmByBuildingUse) {
    StringGrid& grid = fm1().tmsC561;
    UseKind(0);
    Lay(grid);
    EXPECT_EQ(Captions(grid), Texts({"　", "【防 災 設 備  】 ", "  受 信 機 類     ", "  主要な感知器    ",
                                     " ", " 共用 差動 2種    ", "  〃  定温 1種    ", "  〃  煙式 2種    ",
                                     "  〃  煙式 3種    ", "  〃  防火戸ﾚﾘｰｽﾞ ", "  〃  ｽﾋﾟｰｶ       ", " ",
                                     " 専有 差動 2種    ", "  〃  定温特種wp  ", "  〃  定温特種    "}));
    EXPECT_TRUE(Merged(grid, 0, 2, 1));
    EXPECT_TRUE(Writable(grid, 5));
    EXPECT_TRUE(Writable(grid, 6));
    EXPECT_TRUE(Greyed(grid, 4));
    // Rows 4 and 11 are the blank spacers between the groups. Row 10 is locked too although it has
    // a caption, and its font colour sets it apart.
    EXPECT_TRUE(Greyed(grid, 11));
    EXPECT_TRUE(Greyed(grid, 10));
    EXPECT_EQ(grid.CellFontColor(1, 10), ColorFromBgr(0x804000));

    UseKind(1);
    Lay(grid);
    EXPECT_EQ(Captions(grid).mid(5),
              Texts({"(専有)煙式2種 /集計", "( 〃 )差動2種 /集計", "(共用)煙式 2種    ", "( 〃 )差動 2種    ",
                     "      定温 1種wp  ", "      煙式 3種    ", "      閉鎖装置    ", "      煙式(点検函)",
                     "      空気管[m]   ", "      差動分布型  ", "      警報ベル    "}));
    for (int row : {5, 6}) {
        // These two summary rows are locked in a lighter colour than the usual grey, so Greyed
        // would fail on them and protection and colour are checked one by one.
        EXPECT_TRUE(grid.CellReadOnly(1, row)) << row;
        EXPECT_EQ(grid.CellColor(1, row), ColorFromBgr(0xF6F6F6)) << row;
    }
    EXPECT_TRUE(Greyed(grid, 4));
    // Rows 10 and 11 were locked by the apartment layout above and must be open again for the
    // office.
    EXPECT_FALSE(grid.CellReadOnly(1, 10));
    EXPECT_FALSE(grid.CellReadOnly(1, 11));
}

// The integrated operation panel: 50,000 m² on any number of storeys, or 30,000 m² on 15 storeys.
TEST_F(ElectricalRowCaptions, IntegratedOperationPanelByAreaAndStoreys) {
    StringGrid& grid = fm1().tmsC562;
    // The cases stand on the limits: 50,000 m² is enough on one storey, 30,000 m² needs its 15
    // storeys, 49,999 m² on 14 just misses both rules, and 29,999 m² fails even with 20 storeys.
    struct Case {
        int area, storeys, index;
    } cases[] = {{50000, 1, 1}, {30000, 15, 1}, {49999, 14, 0}, {29999, 20, 0}};
    for (const Case& c : cases) {
        // Area and storeys are set directly, so no outline has to be committed for each case. The
        // grid is reused, and going from the second case to the third must take the panel away
        // again.
        fm1().gEt_HoMen = c.area;
        fm1().gEt_Ukai = c.storeys;
        Lay(grid);
        EXPECT_EQ(Captions(grid), Texts({"　", " 非常ｺﾝｾﾝﾄ盤[面]", " 総合操作盤     "}));
        EXPECT_EQ(grid.Cells(2, 2), QString::number(c.index)) << c.area;
        EXPECT_EQ(grid.Cells(1, 2), c.index == 1 ? U("有り") : U("なし")) << c.area;
        // The cell is locked exactly when no panel is proposed.
        EXPECT_EQ(grid.CellReadOnly(1, 2), c.index == 0) << c.area;
        EXPECT_TRUE(Greyed(grid, 1));
    }
}

TEST_F(ElectricalRowCaptions, LightningRescueAndObstructionLights) {
    StringGrid& lightning = fm1().tmsC565;
    Lay(lightning);
    EXPECT_EQ(Captions(lightning),
              Texts({"　", "【雷保護設備 】", " 突針(A)  [基] ", " 支持管        ", " ", " 突針(B)  [基]",
                     " 支持管       ", " ", " 棟上げ導体[m]", " 避雷導線  [m]", " 接地極 [ヶ所]"}));
    // The lightning grid has two separate one-row spacers, while the lights grid below has a
    // single block over rows 4 and 5.
    EXPECT_TRUE(Merged(lightning, 4, 2, 1));
    EXPECT_TRUE(Merged(lightning, 7, 2, 1));

    StringGrid& lights = fm1().tmsC566;
    Lay(lights);
    EXPECT_EQ(Captions(lights), Texts({"　", "【緊急救助照明 】 ", "  位置表示灯等    ", "  照明制御盤      ",
                                       "  ", "  ", "【航空障害灯 】    ", "  中光度明減光     ",
                                       "  低光度不動光 32cd", "  低光度不動光100cd"}));
    EXPECT_TRUE(Merged(lights, 4, 2, 2));
}

TEST_F(ElectricalRowCaptions, AccessControlDoorsByStoreys) {
    StringGrid& grid = fm1().tmsC571;
    // Twelve storeys give 24 controlled doors and 24 common-area card readers, two a storey. The
    // private and outdoor readers start at 0, and there is one management PC.
    fm1().gEt_Ukai = 12;
    Lay(grid);
    // This layout also sets the width of the grid itself and not only that of the caption column.
    EXPECT_EQ(grid.Width(), 310);
    EXPECT_EQ(grid.ColWidth(0), 135);
    EXPECT_EQ(Captions(grid).mid(1),
              Texts({"【入退出管理設備】   ", "  制御扉数     [ヶ所]", "  ｶｰﾄﾞﾘｰﾀﾞ(専有) [台]",
                     "    〃    (共用) [台]", "    〃    (屋外) [台]", "  管理用ＰＣ     [台]"}));
    ExpectValues(grid, {{1, "入退出管理設備", 1}, {2, "24"}, {3, "0"}, {4, "24"}, {5, "0"}, {6, "1"}});
    EXPECT_TRUE(Merged(grid, 0, 2, 1));
}

TEST_F(ElectricalRowCaptions, OtherGridsAreLeftAlone) {
    StringGrid& grid = fm1().tmsC573;
    grid.SetCells(0, 1, QStringLiteral("kept"));
    // The row count is read before the layout, so the test does not depend on how many rows the
    // form gives this grid.
    const int rows = grid.RowCount();
    Lay(grid);
    EXPECT_EQ(grid.Cells(0, 1), QStringLiteral("kept"));
    EXPECT_EQ(grid.RowCount(), rows);
}

} // namespace
