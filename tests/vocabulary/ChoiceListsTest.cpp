/*
 * Checks the path from a grid row to its choice list and between an item's index and its text. A
 * row lookup turns grid tag, row, column value and building use into a list key, the data module
 * builds the list registered under that key, and the item is then picked by index or searched by
 * text. The conversion tests register short lists of their own, so expected indexes can be counted
 * from the fixture's constructor. The building use is shared state, read from a caption on the
 * main form, and changing it can make a list disappear between two calls.
 */
#include "support/ProgramFixture.h"

#include "platform/StringGrid.h"
#include "vocabulary/ChoiceListDispatch.h"
#include "vocabulary/TComboArray.h"

#include <optional>

namespace {

QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Index 3 is one past the last of three items and gives an empty text, not an error. A negative
// index also empties the text, but appends the items after those already in the drop-down, so a
// caller wanting a fresh list must clear it first.
TEST(ChoiceListPick, AnIndexGivesItsItemAndANegativeOneFillsTheDropDown) {
    StringGrid grid(QStringLiteral("tmsC345"), 345);
    const TComboArray items{U("15A "), QString(), U("25A ")};
    QString text = QStringLiteral("old");
    PickComboItem(grid, items, 2, text);
    EXPECT_EQ(text, U("25A "));
    PickComboItem(grid, items, 3, text);
    EXPECT_EQ(text, QString());
    grid.AddEditorItem(QStringLiteral("kept"));
    text = QStringLiteral("old");
    PickComboItem(grid, items, -1, text);
    EXPECT_EQ(text, QString());
    EXPECT_EQ(grid.EditorItems(), (QStringList{QStringLiteral("kept"), U("15A "), QString(), U("25A ")}));
}

// The list number in a key need not equal the row: row 4 of grid 351 uses list 3, and row 15 of
// grid 512 uses list 13. For row 3 of grid 51 the column value decides: 0, 12 and 16 give the
// heater list, while 1, 18 and -2 give three-phase power.
TEST(ChoiceListDispatch, RowsFindTheirListsByTagRowAndCommonRoomValue) {
    struct Case {
        int tag, row, extra, kind;
        std::optional<ChoiceListKey> list;
    } cases[] = {
        {345, 1, 0, 0, ChoiceListKey{345, 1}},
        {345, 2, 0, 0, std::nullopt},
        {351, 4, 0, 0, ChoiceListKey{351, 3}},
        {351, 11, 0, 0, ChoiceListKey{351, 9}},
        {371, 10, 0, 0, ChoiceListKey{371, 2}},
        {371, 11, 0, 0, ChoiceListKey{371, 4}},
        {512, 15, 0, 0, ChoiceListKey{512, 13}},
        {565, 6, 0, 0, ChoiceListKey{565, 3}},
        {541, 3, 0, 0, ChoiceListKey{541, 3}},
        {541, 3, 0, 1, std::nullopt},
        {541, 2, 0, 1, ChoiceListKey{541, 2}},
        {551, 9, 0, 2, std::nullopt},
        {44, 17, 5, 1, AcGridColumn7List},
        {381, 1, 0, 0, std::nullopt},
        {511, 11, 0, 0, std::nullopt},
        {59, 1, 0, 0, std::nullopt},
        {51, 3, 0, 0, DevListEcoCute},
        {51, 3, 12, 0, DevListEcoCute},
        {51, 3, 1, 0, DevListPower3Phase},
        {51, 3, 16, 0, DevListEcoCute},
        {51, 3, 18, 0, DevListPower3Phase},
        {51, 3, -2, 1, DevListPower3Phase},
        {51, 22, 1, 1, DevListSwitchRoom},
        {51, 32, 0, 0, DevListOutletLiving},
        {51, 32, 3, 0, DevListOutletLivingCommon},
        {51, 42, -1, 0, DevListOutletWetCommon},
        {51, 45, 0, 0, DevListOutletOther},
        {51, 4, 0, 0, std::nullopt},
        {51, 46, 0, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto list = ChoiceListOfRow(c.tag, c.row, c.extra, c.kind);
        EXPECT_EQ(list.has_value(), c.list.has_value()) << c.tag << "/" << c.row;
        if (list && c.list) {
            EXPECT_TRUE(*list == *c.list) << c.tag << "/" << c.row;
        }
    }
}

class ChoiceConversions : public ProgramFixture {
protected:
    // Lists are registered under list keys, not rows. Texts keep their outer blanks because
    // index-to-text returns them unchanged, while text-to-index trims them.
    ChoiceConversions() {
        Serve({345, 1}, {U("水道直結式 "), U("直結増圧ﾎﾟﾝﾌﾟ式 "), U("加圧給水ﾎﾟﾝﾌﾟ式( 2台並交) "),
                         U("加圧給水ﾎﾟﾝﾌﾟ式( 台数制御)"), U("高置水槽による重力給水式 ")});
        // Two empty items show that a blank text finds the first of them, index 1.
        Serve({345, 5}, {U("SGP-VD "), QString(), QString()});
        TComboArray risers;
        // Each text is numbered one above its index, so "100 [系統]" stands at index 99.
        for (int i = 1; i <= 130; ++i)
            risers << QStringLiteral("%1 [系統]").arg(i);
        Serve({351, 2}, risers);
        Serve({352, 1}, {U(" 既設"), U("既設 "), U("新設")});
        Serve(AcGridColumn7List, {U("屋上"), U("当該階")});
        Serve({541, 3}, {U("共用"), U("専有")});
        // This list and the next both have their distinctive item at index 1, so the returned
        // text, not the index, shows which list answered.
        Serve(DevListEcoCute, {U("なし"), U("ｴｺｷｭｰﾄ2kw(300L～)")});
        Serve(DevListPower3Phase, {U("なし "), U("10kvA 3φ")});
        Serve({511, 10}, {U("屋外"), U("屋内")});
        // A list that exists only in an apartment house.
        dm1().ChoiceLists().Register({361, 1}, [](TDM1& dm1, TComboArray& items) {
            // Returning false reports the list as absent, although its key is still registered.
            if (dm1.GetYotoKind() != 0) return false;
            items = {U("なし"), U("有り")};
            return true;
        });
    }

    // The builder runs long after this call returns, so it captures its own copy of the items.
    void Serve(const ChoiceListKey& key, const TComboArray& items) {
        dm1().ChoiceLists().Register(key, [items](TDM1&, TComboArray& out) {
            out = items;
            return true;
        });
    }

    QString Text(int tag, int row, int index, int extra = 0) {
        StringGrid grid(QStringLiteral("g"), tag);
        return dm1().SpecIndexToText(grid, row, index, extra);
    }
    int Index(int tag, int row, const QString& text, int extra = 0) {
        StringGrid grid(QStringLiteral("g"), tag);
        return dm1().SpecTextToIndex(grid, row, text, extra);
    }
};

TEST_F(ChoiceConversions, IndexToText) {
    struct Case {
        int tag, row, index, extra;
        const char* text;
    } cases[] = {
        {345, 1, 1, 0, "直結増圧ﾎﾟﾝﾌﾟ式 "},
        {345, 1, 5, 0, ""},
        {345, 2, 0, 0, ""},
        {44, 23, 1, 7, "当該階"},
        {381, 1, 0, 0, ""},
        {541, 3, 1, 0, "専有"},
        {51, 3, 1, 0, "ｴｺｷｭｰﾄ2kw(300L～)"},
        {51, 3, 1, 1, "10kvA 3φ"},
        {351, 2, 99, 0, "100 [系統]"},
        {361, 1, 1, 0, "有り"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Text(c.tag, c.row, c.index, c.extra), U(c.text)) << c.tag << "/" << c.row;

    // Two different causes give the same empty text: for 541/3 the row lookup yields no key in an
    // office, while for 361/1 the key is found but its builder declines.
    fm1().Panel_yoto.SetCaption(U("【事務所】"));
    EXPECT_EQ(Text(541, 3, 1), QString()); // rebuilt for the current building use
    EXPECT_EQ(Text(361, 1, 1), QString());

    // One grid serves both calls, so the second can show that the three entries of the first
    // survive.
    StringGrid grid(QStringLiteral("tmsC345"), 345);
    EXPECT_EQ(dm1().SpecIndexToText(grid, 5, -1), QString());
    EXPECT_EQ(grid.EditorItems(), (QStringList{U("SGP-VD "), QString(), QString()}));
    dm1().SpecIndexToText(grid, 2, -1); // no list: the drop-down stays as it is
    EXPECT_EQ(grid.EditorItems().size(), 3);
}

TEST_F(ChoiceConversions, TextToIndex) {
    struct Case {
        int tag, row;
        const char* text;
        int extra, index;
    } cases[] = {
        {345, 1, " 直結増圧ﾎﾟﾝﾌﾟ式", 0, 1}, // both sides trimmed
        {345, 1, "直結増圧ﾎﾟﾝﾌﾟ式\t\r\n", 0, 1},
        {345, 1, "直結増圧ﾎﾟﾝﾌﾟ式　", 0, -1}, // the full-width blank is part of the text
        {345, 1, "直結増圧ポンプ式", 0, -1},  // no normalisation of katakana
        {345, 1, "", 0, 5},                   // past the end the texts are empty
        {345, 5, "  ", 0, 1},
        {352, 1, "既設", 0, 0},        // two items trim alike: the lower index
        {351, 2, "100 [系統]", 0, 99}, // every item of a long list converts back
        {351, 2, "130 [系統]", 0, 129},
        {351, 2, "", 0, -1},
        {44, 2, "当該階", 0, 1},
        {541, 3, "専有", 0, 1},
        {381, 1, "", 0, -1},
        {511, 10, "屋内", 0, 1},
        {511, 11, "屋内", 0, -1},
        {51, 3, "10kvA 3φ", 1, 1},
        {51, 3, "10kvA 3φ", 0, 1}, // dwelling-type columns search both heater lists
        {51, 3, "ｴｺｷｭｰﾄ2kw(300L～)", 1, -1},
        {51, 3, "なし", 4, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Index(c.tag, c.row, U(c.text), c.extra), c.index) << c.tag << "/" << c.row << " " << c.text;

    fm1().Panel_yoto.SetCaption(U("【事務所】"));
    // With no key even an empty text gives -1, as for 381/1 above; with a key whose list is absent
    // it gives 0, so 0 alone does not prove that an item was found.
    EXPECT_EQ(Index(541, 3, U("専有")), -1);
    EXPECT_EQ(Index(361, 1, QString()), 0); // the list is absent: an empty text matches index 0
    EXPECT_EQ(Index(361, 1, U("有り")), -1);
}

TEST_F(ChoiceConversions, SettingAChoiceByIndexWritesItsText) {
    StringGrid grid(QStringLiteral("tmsC511"), 511);
    // Unlike the conversions above, this call writes cells, so the grid is sized to contain row 10
    // and columns 1 and 2.
    grid.SetColCount(5);
    grid.SetRowCount(12);
    // The arguments after the grid are row, index and index column: 1 goes to column 2 and its
    // text to column 1. The last check converts that text back and must meet the stored index.
    dm1().SetCellCode(grid, 10, 1, 2);
    EXPECT_EQ(grid.Cells(2, 10), QStringLiteral("1"));
    EXPECT_EQ(grid.Cells(1, 10), U("屋内"));
    EXPECT_EQ(dm1().SpecTextToIndex(grid, 10, grid.Cells(1, 10)), dm1().GetCellInt(grid, 10, 2));
}

} // namespace
