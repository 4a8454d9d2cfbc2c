#include "support/ProgramFixture.h"

#include "building/BuildingModel.h"
#include "platform/ByteText.h"
#include "platform/StringGrid.h"
#include "vocabulary/ChoiceListDispatch.h"
#include "vocabulary/ElectricalLists.h"
#include "vocabulary/KahoPanelItems.h"

#include <set>

namespace {

QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

const char* const kUseCaptions[] = {"【集合住宅】",       "【事務所】", "【老人福祉施設】",
                                    "【ビジネスホテル】", "【店舗】",   "【クリニック】",
                                    "【その他】"};

class ElectricalLists : public ProgramFixture {
protected:
    void UseKind(int kind) { fm1().Panel_yoto.SetCaption(U(kUseCaptions[kind])); }
    StringGrid& Grid(int tag) { return *dm1().GridByTag(tag); }
    QString Text(int tag, int row, int index) { return dm1().SpecIndexToText(Grid(tag), row, index); }
    int Index(int tag, int row, const QString& text) { return dm1().SpecTextToIndex(Grid(tag), row, text); }
    // The drop-down of a row, as the editor fills it.
    QStringList DropDown(int tag, int row) {
        StringGrid& grid = Grid(tag);
        grid.ClearEditorItems();
        dm1().SpecIndexToText(grid, row, -1);
        return grid.EditorItems();
    }
    void SetIndex(int tag, int row, int index) { Grid(tag).SetCells(2, row, QString::number(index)); }
};

// Every row of every electrical grid that has a list converts each of its items back to its index,
// in every building use and in both states of the cells that lists follow; items that trim to the
// same text give the first of them.
TEST_F(ElectricalLists, EveryItemRoundTripsInEveryUseAndState) {
    std::set<std::pair<int, int>> rows;
    for (auto table : {PowerListItems(), SignalListItems(), SafetyListItems()})
        for (const ListItem& item : table)
            if (item.tag != 59) rows.insert({item.tag, item.row});
    for (int row = 5; row <= 16; ++row)
        rows.insert({512, row});
    rows.insert({561, 2});
    rows.insert({565, 6});
    int checked = 0;
    for (int kind = 0; kind <= 6; ++kind) {
        UseKind(kind);
        for (int state = 0; state <= 2; ++state) {
            SetIndex(511, 9, state);
            SetIndex(521, 2, state);
            SetIndex(561, 1, state);
            for (const auto& [tag, row] : rows) {
                if (!ChoiceListOfRow(tag, row, 0, kind)) continue;
                const QStringList items = DropDown(tag, row);
                for (int i = 0; i < items.size(); ++i) {
                    int first = 0;
                    while (TrimText(items[first]) != TrimText(items[i]))
                        ++first;
                    EXPECT_EQ(Text(tag, row, i), items[i]) << tag << "/" << row << "/" << i;
                    EXPECT_EQ(Index(tag, row, items[i]), first) << tag << "/" << row << "/" << i;
                    ++checked;
                }
                EXPECT_EQ(Text(tag, row, int(items.size())), QString()) << tag << "/" << row;
            }
        }
    }
    EXPECT_GT(checked, 3000);
}

TEST_F(ElectricalLists, NamedItemsByBuildingUse) {
    struct Case {
        int kind, tag, row, index;
        const char* text;
        int count;
    } cases[] = {
        {0, 511, 5, 0, "①低圧    /壁受    ", 10},
        {0, 511, 5, 9, "⑩柱上変台/引込盤wp", 10},
        {0, 511, 7, 1, "有り /架空引込", 2},
        {0, 511, 8, 1, "屋外仕様（防水型）", 2},
        {0, 511, 9, 2, "一括受電方式", 3},
        {1, 511, 9, 2, " ", 3},
        {1, 511, 10, 1, "屋内", 4},
        {0, 512, 8, 7, "500 kvA", 8},
        {0, 512, 12, 9, "1000 kvA", 10},
        {0, 512, 15, 12, "532 kvar", 13},
        {0, 512, 16, 0, " ", 8},
        {0, 521, 3, 1, "低騒音  (85dB)", 3},
        {0, 522, 2, 0, "建物屋上 ", 4},
        {0, 522, 5, 1, "３相3線200V", 2},
        {0, 541, 1, 1, "架空引込 /住戸内配管配線", 5},
        {1, 541, 1, 3, "配管･配線(TELｱｳﾄﾚｯﾄ迄) ", 5},
        {0, 541, 2, 3, "全室､   LD×2ヶ /(MJ-1)", 10},
        {1, 541, 2, 0, "なし", 5},
        {0, 541, 10, 1, "有り /全配管仕様", 3},
        {1, 541, 10, 1, "有り        ", 2},
        {0, 541, 11, 8, "全室､   LD×2ヶ /(TV-2)", 10},
        {0, 541, 13, 2, "U/BS110ﾟCS     /1軸", 6},
        {1, 541, 14, 0, "sus20EL/BS 600φ/壁付ﾏｽﾄ", 4},
        {1, 542, 1, 1, "有り (配管･配線のみ)", 2},
        {0, 542, 4, 3, "配管･配線･ MJ･ HUB", 4},
        {0, 551, 1, 1, "有り 仕様Ａ /一般標準", 4},
        {1, 551, 1, 1, "親子式 (玄関機～守衛室)  ", 3},
        {1, 551, 5, 1, "有り", 2},
        {0, 551, 6, 5, "接地･最上階 (窓ｾﾝｻ×8)", 14},
        {0, 551, 9, 1, "宅配BOX連動        ", 5},
        {0, 552, 7, 1, "ITVﾚｺｰﾀﾞｰ(8TB)収納ﾗｯｸ無し", 2},
        {1, 552, 7, 2, "ITVﾚｺｰﾀﾞｰ(4TB)収納ﾗｯｸ共", 6},
        {0, 552, 8, 0, "1Fｴﾝﾄﾗﾝｽ･ 屋外廻り", 1},
        {1, 552, 8, 2, "屋外･各階EVﾎｰﾙ･各所通用口", 3},
        {0, 555, 1, 16, "ﾗｯｸ架           ", 17},
        {1, 556, 6, 1, "120型×1組   ", 10},
        {0, 561, 1, 2, "共同住宅用自火報(P型)10Fﾏﾃﾞ", 3},
        {1, 561, 3, 0, "煙式   2種 露出", 4},
        {0, 562, 2, 1, "有り", 2},
        {0, 565, 6, 8, "障害灯用 自立型       ", 9},
        {0, 566, 9, 10, "10台", 21},
        {0, 566, 8, 17, "17台", 21},
        {0, 571, 1, 1, "入退出管理設備", 3},
    };
    for (const Case& c : cases) {
        UseKind(c.kind);
        EXPECT_EQ(Text(c.tag, c.row, c.index), U(c.text)) << c.kind << ": " << c.tag << "/" << c.row;
        EXPECT_EQ(DropDown(c.tag, c.row).size(), c.count) << c.kind << ": " << c.tag << "/" << c.row;
    }
}

// Lists that follow another cell of their grid: the service entrance of the other uses follows the
// cubicle row, the generator capacities follow the generator type.
TEST_F(ElectricalLists, ListsFollowTheCellTheyDependOn) {
    UseKind(1);
    SetIndex(511, 9, 0);
    EXPECT_EQ(DropDown(511, 5), (QStringList{U("①低圧 /壁受      "), U("②低圧 /ﾎﾟｰﾙ受    ")}));
    SetIndex(511, 9, 1);
    EXPECT_EQ(DropDown(511, 5), (QStringList{U("③高圧引込 /電柱受"), U("④高圧引込 /地中受")}));
    fm1().tmsC511.SetRowCount(9); // the cubicle row is missing: the high-voltage pair
    EXPECT_EQ(Text(511, 5, 1), U("④高圧引込 /地中受"));
    UseKind(0);
    EXPECT_EQ(DropDown(511, 5).size(), 10);

    SetIndex(521, 2, 0);
    EXPECT_EQ(Text(521, 1, 4), U(" 55kvA"));
    SetIndex(521, 2, 1);
    EXPECT_EQ(Text(521, 1, 4), U(" 50kvA"));
    EXPECT_EQ(Index(521, 1, U("440kvA")), -1);
}

// The receivers of the fire alarm follow its system: the R-type system (the third choice) of the
// uses other than the apartment house asks for the addressable receivers; the apartment house's
// third choice, "10Fﾏﾃﾞ", is a P-type system and keeps the P-type receivers.
TEST_F(ElectricalLists, FireAlarmReceiversFollowTheAlarmSystem) {
    UseKind(0);
    SetIndex(561, 1, 2);
    EXPECT_EQ(DropDown(561, 2).size(), 44);
    EXPECT_EQ(DropDown(561, 2).value(20), U("複合盤 P-1  10L 壁掛"));
    for (int kind : {1, 2}) {
        UseKind(kind);
        SetIndex(561, 1, 2);
        const QStringList addressable = DropDown(561, 2);
        ASSERT_EQ(addressable.size(), 23) << kind;
        EXPECT_EQ(addressable[1], U("受信機 GR  255 add 壁掛"));
        EXPECT_EQ(addressable[5], QString());
        EXPECT_EQ(addressable[22], U("非常警報一体型 露出WP"));
    }
    UseKind(1);
    SetIndex(561, 1, 1);
    const QStringList office = DropDown(561, 2);
    ASSERT_EQ(office.size(), 31);
    EXPECT_EQ(office[0], U("  "));
    EXPECT_EQ(office[1], U("受信機 P-1   5L 壁掛"));
    EXPECT_EQ(office[9], U("複合盤 P-1  10L 壁掛"));
    EXPECT_EQ(office[26], QString());
    UseKind(0);
    SetIndex(561, 1, 0);
    const QStringList other = DropDown(561, 2);
    ASSERT_EQ(other.size(), 44);
    EXPECT_EQ(other[1], U("受信機 P-1  5L 壁掛"));
    EXPECT_EQ(other[9], U("受信機 P-1  40L 自立"));
    EXPECT_EQ(other[43], U("非常警報一体型 露出WP"));
    // An empty separator item takes its own index: the empty text finds the first of them.
    EXPECT_EQ(Index(561, 2, QString()), 0); // "  " trims to the empty text first
    EXPECT_EQ(Index(561, 2, U("複合盤 P-1 130L 自立")), 38);

    TComboArray items;
    BuildKahoPanelItems(items, 10, 1);
    EXPECT_EQ(items, office);
}

// Apartment-house-only rows have no list for the other uses; the office's service-pole and
// service-panel lists also clear those rows' values and captions whenever they are built.
TEST_F(ElectricalLists, ApartmentRowsOfTheOtherUses) {
    UseKind(1);
    EXPECT_EQ(Text(541, 3, 0), QString());
    EXPECT_EQ(Index(541, 3, U("木板")), -1);
    EXPECT_EQ(Text(551, 2, 0), QString());

    StringGrid& service = fm1().tmsC511;
    for (int row : {7, 8})
        for (int col : {0, 1})
            service.SetCells(col, row, QStringLiteral("kept"));
    EXPECT_EQ(Text(511, 7, 1), QString());
    for (int row : {7, 8})
        for (int col : {0, 1})
            EXPECT_EQ(service.Cells(col, row), QString()) << col << "/" << row;

    UseKind(0);
    service.SetCells(0, 7, QStringLiteral("kept"));
    EXPECT_EQ(Text(511, 7, 1), U("有り /架空引込"));
    EXPECT_EQ(service.Cells(0, 7), QStringLiteral("kept"));
}

// The staff-call list serves the uses whose broadcast grid lays out the staff-call rows (the
// elderly-care home and the clinic), not the apartment house, where those rows stay empty.
TEST_F(ElectricalLists, StaffCallListServesTheUsesWithStaffCallRows) {
    for (int kind : {2, 5}) {
        UseKind(kind);
        EXPECT_EQ(DropDown(556, 10).size(), 7) << kind;
        EXPECT_EQ(Text(556, 10, 6), U("自立型 300w 40局")) << kind;
        EXPECT_EQ(Index(556, 10, U("壁掛型 50w 10局")), 2) << kind;
    }
    for (int kind : {0, 1, 3}) {
        UseKind(kind);
        EXPECT_TRUE(DropDown(556, 10).isEmpty()) << kind;
        EXPECT_EQ(Text(556, 10, 0), QString()) << kind;
    }
}

// The office's air-tube column offers the archive only on a floor that has archive rooms: the floor
// last pressed in the fire-alarm floor list.
TEST_F(ElectricalLists, AirTubeColumnOffersTheArchiveOfTheFloor) {
    UseKind(1);
    SetSampleBuken(fm1(), 1);
    BuildFloorGrid(fm1());
    ASSERT_TRUE(BuildFloorTableFromOutline(fm1()));
    StringGrid& floors = fm1().MOGrid1;
    const int slot = fm1().ggYt[6];
    floors.SetCells(slot, 3, U("書庫･倉庫"));
    floors.SetCells(slot + 1, 3, QStringLiteral("1"));
    floors.SetCells(slot + 2, 3, QStringLiteral("40"));

    StringGrid& kaho = fm1().MOGridKaho;
    TComboArray items;
    fm1().gRow = 2;
    ASSERT_TRUE(dm1().ChoiceLists().Build(KahoColumn2List, dm1(), items));
    EXPECT_EQ(items, QStringList{U("  ")});
    fm1().gRow = 3;
    ASSERT_TRUE(dm1().ChoiceLists().Build(KahoColumn2List, dm1(), items));
    EXPECT_EQ(items, (QStringList{U("  "), U("書庫･倉庫")}));
    // The conversions do not serve the floor list.
    EXPECT_EQ(dm1().SpecIndexToText(kaho, 1, 1), QString());
}

} // namespace
