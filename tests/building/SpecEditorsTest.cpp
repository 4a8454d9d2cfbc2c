// The in-place editors of the specification cells: which editor opens, with which choices, for
// every grid family and building use, through the main window's editor handlers.
#include "building/SpecEditors.h"

#include "support/ProgramFixture.h"
#include "vocabulary/ChoiceListDispatch.h"

#include <optional>

namespace {

// The literals are decoded as UTF-8 whatever the platform's locale, so Japanese captions and items
// compare exactly.
QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Indexed by the building use the tests pass around: 0 apartment house, 1 office, 2 welfare
// facility for the elderly. The order must stay in step with the use numbers in the case tables,
// and the brackets belong to the caption.
const char* const kUseCaptions[] = {"【集合住宅】", "【事務所】", "【老人福祉施設】"};

// Every list the editors may ask for, with items that name the list; the item count varies with
// the key so that a list served in place of another shows.
TComboArray ItemsOf(const ChoiceListKey& key) {
    TComboArray items;
    // The count runs from 1 to 4, so a served list is never empty and an empty result means that
    // no list came. Row 0, column 3, alt 0 gives 1 + 3 % 4 = 4 items. Keys with equal counts still
    // differ, because the text carries the whole key.
    const int count = 1 + (key.row + key.col + key.alt) % 4;
    for (int i = 0; i < count; ++i)
        items << QStringLiteral("%1/%2/%3/%4 #%5").arg(key.tag).arg(key.row).arg(key.col).arg(key.alt).arg(i);
    return items;
}

// Grid tags whose lists are served by row. Tags 44 and 59 also need the lists by column that the
// fixture adds, and the conversion test skips both.
const int kListTags[] = {41,  44,  59,  345, 346, 351, 352, 361, 362, 371, 372, 412, 461, 471, 511,
                         512, 521, 522, 541, 542, 551, 552, 555, 556, 561, 562, 565, 566, 571};

// Replaces the program's choice lists with lists that spell out their own key, so a test can tell
// which list an editor took. GoogleTest builds a new fixture for each test, so the registrations
// are made again before each body runs.
class SpecEditorsTest : public ProgramFixture {
protected:
    SpecEditorsTest() {
        // Rows 0 to 20 match the 21 rows that Grid() guarantees by default.
        for (int tag : kListTags)
            for (int row = 0; row <= 20; ++row)
                Serve({tag, row});
        // The lists of grid 44 depend on the column, not the row, so their keys carry row 0 and
        // the column in third place.
        for (int col = 3; col <= 7; ++col)
            Serve({44, 0, col});
        Serve({59, 0, 2});
        for (const ChoiceListKey& key :
             {DevListCapacity,     DevListWiring,          DevListEcoCute,          DevListPower3Phase,
              DevListSwitchLiving, DevListSwitchRoom,      DevListOutletLiving,     DevListOutletLivingCommon,
              DevListOutletWet,    DevListOutletWetCommon, DevListOutletOther,      DevListCareSwitch,
              DevListCareOutlet,   DevListCareTel,         DevListCareTv,           DevListCareLan,
              DevListCareSpeaker,  DevListCareNurseCall,   DevListCareCorridorLamp, DevListCareDetector})
            Serve(key);
    }
    // The callback captures the key by value because it is kept and called long after the caller's
    // reference has gone. Returning true tells the caller that the list exists; a test that needs
    // a missing list registers a callback returning false.
    void Serve(const ChoiceListKey& key) {
        dm1().ChoiceLists().Register(key, [key](TDM1&, TComboArray& items) {
            items = ItemsOf(key);
            return true;
        });
    }
    // The building use is switched through the panel caption alone, so this must run before the
    // request or conversion that depends on it.
    void Use(int kind) { fm1().Panel_yoto.SetCaption(U(kUseCaptions[kind])); }
    // Looks the grid up by its registered name, which must exist because the result is
    // dereferenced at once. The size is only ever raised, so a grid designed larger keeps its rows
    // and columns; 24 columns cover the device columns up to 22.
    StringGrid& Grid(const char* name, int rows = 21) {
        StringGrid& g = *fm1().Registry().FindAs<StringGrid>(QString::fromLatin1(name));
        if (g.RowCount() < rows) g.SetRowCount(rows);
        if (g.ColCount() < 24) g.SetColCount(24);
        return g;
    }
};

// One request and the editor it must produce; the building use is set anew for each case.
struct EditorCase {
    const char* grid;
    int use;
    int col, row;
    TEditorType kind;
    std::optional<ChoiceListKey> list; // the drop-down holds this list; none: no items
    // The length in force after the request, which may come from an earlier case on the same grid,
    // since a row without a length of its own leaves the column's value alone.
    int editLength;
};

// Representative cells of every grid family, as the user opens them in the window.
TEST_F(SpecEditorsTest, EditorKindsByGridRowAndBuildingUse) {
    // The order of cases within a grid matters for the length: tmsC345 expects 0 until row 3 sets
    // 3, and rows 12 and 15 then still show 3, even after a change of use. The list row is not
    // always the grid row: row 4 of tmsC351 reads list row 3, and row 7 of tmsC512 reads list row
    // 5.
    const EditorCase cases[] = {
        // Sanitary grids.
        {"tmsC345", 0, 1, 1, edComboList, ChoiceListKey{345, 1}, 0},
        {"tmsC345", 0, 1, 2, edNormal, {}, 0},
        {"tmsC345", 0, 1, 3, edPositiveNumeric, {}, 3},
        {"tmsC345", 1, 1, 12, edComboList, ChoiceListKey{345, 12}, 3},
        {"tmsC345", 0, 1, 15, edComboList, ChoiceListKey{345, 15}, 3},
        {"tmsC346", 0, 1, 2, edPositiveNumeric, {}, 4},
        {"tmsC346", 0, 1, 3, edNormal, {}, 4}, // the last length stays with the column
        {"tmsC346", 0, 1, 6, edComboList, ChoiceListKey{346, 6}, 4},
        {"tmsC346", 0, 1, 11, edPositiveNumeric, {}, 3},
        {"tmsC351", 0, 1, 4, edComboList, ChoiceListKey{351, 3}, 0},
        {"tmsC351", 0, 1, 10, edComboList, ChoiceListKey{351, 9}, 0},
        {"tmsC351", 0, 1, 7, edNormal, {}, 0},
        {"tmsC352", 0, 1, 8, edComboList, ChoiceListKey{352, 8}, 0},
        {"tmsC361", 0, 1, 6, edComboList, ChoiceListKey{361, 6}, 0},
        {"tmsC362", 0, 1, 3, edNormal, {}, 0},
        {"tmsC362", 0, 1, 10, edComboList, ChoiceListKey{362, 10}, 0},
        {"tmsC371", 0, 1, 2, edNormal, {}, 0}, // converts, but is typed
        {"tmsC371", 0, 1, 10, edNormal, {}, 0},
        {"tmsC371", 0, 1, 11, edComboList, ChoiceListKey{371, 4}, 0},
        {"tmsC371", 0, 1, 16, edComboList, ChoiceListKey{371, 16}, 0},
        {"tmsC372", 0, 1, 2, edNormal, {}, 0},
        {"tmsC372", 0, 1, 5, edComboList, ChoiceListKey{372, 5}, 0},
        {"tmsC372", 1, 1, 5, edComboEdit, ChoiceListKey{372, 5}, 0},
        {"tmsC381", 0, 1, 1, edNormal, {}, 0},
        // Air-conditioning grids.
        {"tmsC461", 0, 1, 1, edComboList, ChoiceListKey{461, 1}, 0},
        {"tmsC471", 1, 1, 4, edComboList, ChoiceListKey{471, 4}, 0},
        {"tmsC471", 1, 1, 3, edNormal, {}, 0},
        {"MOGrid41", 0, 4, 8, edComboList, ChoiceListKey{41, 8}, 0},
        {"MOGrid41", 0, 5, 8, edNormal, {}, 0}, // count columns open no list
        {"MOGrid41b", 0, 10, 3, edComboList, ChoiceListKey{412, 3}, 0},
        {"MOGrid41b", 0, 12, 3, edNormal, {}, 0},
        {"MOGrid44", 1, 3, 5, edComboEdit, ChoiceListKey{44, 0, 3}, 0},
        {"MOGrid44", 1, 7, 12, edComboList, AcGridColumn7List, 0},
        {"MOGrid44", 1, 1, 5, edNormal, {}, 0},
        {"MOGrid44_b", 1, 5, 1, edComboList, ChoiceListKey{44, 0, 5}, 0},
        {"MOGrid44_b", 1, 5, 2, edNormal, {}, 0},
        {"MOGrid45", 1, 1, 2, edNormal, {}, 0},
        {"MOGrid52", 1, 1, 2, edNormal, {}, 0},
        // Electrical grids.
        {"tmsC511", 1, 1, 5, edComboList, ChoiceListKey{511, 5}, 0},
        {"tmsC511", 1, 1, 11, edPositiveNumeric, {}, 0},
        {"tmsC512", 0, 1, 7, edComboList, ChoiceListKey{512, 5}, 0},
        {"tmsC512", 0, 1, 15, edComboList, ChoiceListKey{512, 13}, 0},
        {"tmsC512", 0, 1, 17, edPositiveNumeric, {}, 0},
        {"tmsC521", 0, 1, 3, edComboList, ChoiceListKey{521, 3}, 0},
        {"tmsC522", 0, 1, 2, edComboList, ChoiceListKey{522, 2}, 0},
        {"tmsC522", 0, 1, 6, edSpinEdit, {}, 0},
        {"tmsC522", 0, 1, 7, edPositiveNumeric, {}, 0},
        {"tmsC541", 0, 1, 3, edComboList, ChoiceListKey{541, 3}, 0},
        {"tmsC541", 1, 1, 3, edNormal, {}, 0},
        {"tmsC541", 1, 1, 13, edComboList, ChoiceListKey{541, 13}, 0},
        {"tmsC541", 0, 1, 6, edNormal, {}, 0},
        {"tmsC542", 0, 1, 3, edComboList, ChoiceListKey{542, 3}, 0},
        {"tmsC542", 0, 1, 5, edNormal, {}, 0},
        {"tmsC542", 1, 1, 3, edPositiveNumeric, {}, 0},
        {"tmsC542", 1, 1, 1, edComboList, ChoiceListKey{542, 1}, 0},
        {"tmsC551", 0, 1, 8, edComboList, ChoiceListKey{551, 8}, 0},
        {"tmsC551", 2, 1, 8, edPositiveNumeric, {}, 0},
        {"tmsC551", 2, 1, 5, edComboList, ChoiceListKey{551, 5}, 0},
        {"tmsC552", 0, 1, 11, edComboList, ChoiceListKey{552, 11}, 0},
        {"tmsC552", 0, 1, 12, edPositiveNumeric, {}, 0},
        {"tmsC555", 1, 1, 1, edComboList, ChoiceListKey{555, 1}, 0},
        {"tmsC556", 2, 1, 10, edComboList, ChoiceListKey{556, 10}, 0},
        {"tmsC561", 0, 1, 4, edPositiveNumeric, {}, 0},
        {"tmsC561", 0, 1, 9, edPositiveNumeric, {}, 0},
        {"tmsC562", 0, 1, 2, edComboList, ChoiceListKey{562, 2}, 0},
        {"tmsC565", 0, 1, 6, edComboList, ChoiceListKey{565, 3}, 0},
        {"tmsC566", 0, 1, 9, edComboList, ChoiceListKey{566, 9}, 0},
        {"tmsC571", 0, 1, 1, edComboList, ChoiceListKey{571, 1}, 0},
        {"tmsC571", 0, 1, 2, edPositiveNumeric, {}, 0},
        {"tmsC573", 0, 1, 1, edNormal, {}, 0},
        {"tmsC575", 1, 1, 3, edNormal, {}, 0},
        {"tmsC581", 2, 1, 2, edNormal, {}, 0},
    };
    for (const EditorCase& c : cases) {
        Use(c.use);
        StringGrid& grid = Grid(c.grid);
        const StringGrid::EditorRequest request = grid.RequestEditor(c.col, c.row);
        const QString where =
            QStringLiteral("%1 use %2 (%3, %4)").arg(c.grid).arg(c.use).arg(c.col).arg(c.row);
        EXPECT_TRUE(request.editable) << where.toStdString();
        EXPECT_EQ(request.kind, c.kind) << where.toStdString();
        // A case without a list must yield no items at all, not merely a different editor kind.
        EXPECT_EQ(request.items, c.list ? ItemsOf(*c.list) : TComboArray()) << where.toStdString();
        EXPECT_EQ(request.editLength, c.editLength) << where.toStdString();
    }
}

// Wherever the editor offers a list and the conversions know the row, both use the same list, so a
// picked position converts back to its text; only the typed rows of the fire-protection grids
// convert without a drop-down.
TEST_F(SpecEditorsTest, DropDownsOfferTheListsTheConversionsRead) {
    // Collects the rows that convert through a list but open no drop-down, as "use/tag/row", to be
    // compared as a whole at the end.
    QStringList convertedWithoutDropDown;
    for (int use = 0; use <= 2; ++use) {
        Use(use);
        for (int tag : kListTags) {
            // These two keep their lists by column, while this loop asks for column 1 alone.
            if (tag == 44 || tag == 59) continue;
            // A bare grid with the right tag is enough, because the routine and the conversion are
            // called directly, without the window's handlers.
            StringGrid grid(QStringLiteral("g"), tag);
            grid.SetRowCount(21);
            for (int row = 1; row <= 20; ++row) {
                TEditorType kind = edNormal;
                FillSpecComboEditor(fm1(), grid, 1, row, kind);
                const TComboArray offered = grid.EditorItems();
                // Without this, the items the editor offered would still be there after the
                // conversion, and the comparison below could pass without the conversion having
                // read a list.
                grid.ClearEditorItems();
                // The call is made for the list it leaves in the grid's editor items; -1 is no
                // list position and the returned text is not used.
                dm1().SpecIndexToText(grid, row, -1);
                const TComboArray converted = grid.EditorItems();
                const bool dropDown = kind == edComboList || kind == edComboEdit;
                // Rows for which the conversion loads nothing are not compared, so a drop-down
                // without a conversion passes here.
                if (dropDown && !converted.isEmpty()) {
                    EXPECT_EQ(offered, converted) << tag << "/" << row;
                }
                if (!dropDown && !converted.isEmpty())
                    convertedWithoutDropDown << QStringLiteral("%1/%2/%3").arg(use).arg(tag).arg(row);
            }
        }
    }
    // The comparison is exact and in loop order, so a new row without a drop-down fails the test
    // just as a vanished one does. The same three rows appear for each of the three uses.
    EXPECT_EQ(convertedWithoutDropDown, (QStringList{"0/371/2", "0/371/10", "0/372/2", "1/371/2", "1/371/10",
                                                     "1/372/2", "2/371/2", "2/371/10", "2/372/2"}));
}

TEST_F(SpecEditorsTest, EveryRequestOpensColumnOneAndDropsItsDesignItems) {
    Use(1);
    StringGrid& grid = Grid("tmsC511");
    // Pins the items the column has from its design, so that the empty list expected further down
    // shows a real removal.
    EXPECT_EQ(grid.ColumnAt(1).comboItems, (QStringList{"0", "1", "2", "3"}));
    // The column is locked and the flag cleared first, so that the checks after the request can
    // see both being changed.
    grid.SetColumnReadOnly(1, true);
    fm1().gEdtTypAct = false;
    const StringGrid::EditorRequest request = grid.RequestEditor(1, 11);
    EXPECT_TRUE(request.editable);
    EXPECT_EQ(request.kind, edPositiveNumeric);
    EXPECT_TRUE(request.items.isEmpty());
    EXPECT_FALSE(grid.ColumnAt(1).readOnly);
    EXPECT_TRUE(grid.ColumnAt(1).comboItems.isEmpty());
    EXPECT_TRUE(fm1().gEdtTypAct); // the electrical handlers mark it after the routine

    StringGrid& water = Grid("tmsC345");
    water.SetColumnComboItems(1, {QStringLiteral("x")});
    EXPECT_EQ(water.RequestEditor(1, 2).items, QStringList());
    // The flag was still true from the electrical request above, so the routine itself clears it
    // and the sanitary handler does not set it again.
    EXPECT_FALSE(fm1().gEdtTypAct);
    // Column 0 is not passed to the routine: the grid's own editor, the design items untouched.
    water.SetColumnComboItems(1, {QStringLiteral("x")});
    water.RequestEditor(0, 2);
    EXPECT_EQ(water.ColumnAt(1).comboItems, QStringList{QStringLiteral("x")});
}

TEST_F(SpecEditorsTest, SolarRowsSpinFromZeroToTwoHundredInFives) {
    StringGrid& grid = Grid("tmsC522");
    // Both rows must give the same spin range, since the editor is chosen row by row.
    for (int row : {1, 6}) {
        const StringGrid::EditorRequest request = grid.RequestEditor(1, row);
        EXPECT_EQ(request.kind, edSpinEdit);
        EXPECT_EQ(std::tuple(request.spinMin, request.spinMax, request.spinStep), std::tuple(0, 200, 5));
    }
}

TEST_F(SpecEditorsTest, FireAlarmListChoosesPanelsPerFloorOnlyInAnOffice) {
    StringGrid& kaho = fm1().MOGridKaho;
    // Row 0 is the header, rows 1 to 4 are floors and row 5, the last, is the total.
    kaho.SetRowCount(6);
    kaho.SetColCount(9);
    Use(1);
    EXPECT_EQ(kaho.RequestEditor(2, 1).kind, edComboList);
    EXPECT_EQ(kaho.RequestEditor(2, 4).items, ItemsOf({59, 0, 2}));
    // The total row is the list's fixed footer: nothing is typed into it.
    EXPECT_FALSE(kaho.RequestEditor(2, 5).editable);
    EXPECT_EQ(kaho.RequestEditor(1, 2).kind, edNormal);
    EXPECT_TRUE(fm1().gEdtTypAct);

    // Other uses keep the column's own editor.
    Use(0);
    // A numeric editor differs from both the default kind and the drop-down, so it shows that the
    // column's own setting survived.
    kaho.SetColumnEditor(2, edPositiveNumeric);
    // The routine would unlock column 1, so the column staying read-only below proves that the
    // routine was not run.
    kaho.SetColumnReadOnly(1, true);
    fm1().gEdtTypAct = false;
    const StringGrid::EditorRequest request = kaho.RequestEditor(2, 1);
    EXPECT_EQ(request.kind, edPositiveNumeric);
    EXPECT_TRUE(request.items.isEmpty());
    EXPECT_TRUE(kaho.ColumnAt(1).readOnly);
    // The handler marks the flag even when it leaves the routine out.
    EXPECT_TRUE(fm1().gEdtTypAct);

    // The header row takes a number where the routine is asked for it.
    Use(1);
    TEditorType kind = edNormal;
    // Called directly, because this checks the routine's own answer for row 0 rather than the
    // window's.
    FillSpecComboEditor(fm1(), kaho, 2, 0, kind);
    EXPECT_EQ(kind, edPositiveNumeric);
}

TEST_F(SpecEditorsTest, ListsFollowTheStateAtEachRequest) {
    // A list that exists only in an apartment house: in an office the drop-down opens empty.
    dm1().ChoiceLists().Register({345, 10}, [](TDM1& dm1, TComboArray& items) {
        // Returning false reports that there is no list for the current use. This callback takes
        // the place of the one the fixture registered under the same key.
        if (dm1.GetYotoKind() != 0) return false;
        items = {U("無し"), U("有り")};
        return true;
    });
    StringGrid& grid = Grid("tmsC345");
    Use(0);
    EXPECT_EQ(grid.RequestEditor(1, 10).items, (QStringList{U("無し"), U("有り")}));
    Use(1);
    const StringGrid::EditorRequest request = grid.RequestEditor(1, 10);
    // The kind is still a drop-down: it follows from the row, not from whether a list could be
    // supplied.
    EXPECT_EQ(request.kind, edComboList);
    EXPECT_TRUE(request.items.isEmpty());
}

TEST_F(SpecEditorsTest, LengthOfANumericRowStaysForTheWholeColumn) {
    StringGrid& grid = Grid("tmsC346");
    // Row 2 is numeric with length 4. Row 3 sets no length, so its text is cut to that: "123456"
    // becomes "1234", and the edit still reports success.
    grid.RequestEditor(1, 2);
    EXPECT_TRUE(grid.UserEditCell(1, 3, QStringLiteral("123456")));
    EXPECT_EQ(grid.Cells(1, 3), QStringLiteral("1234"));
    // Row 9 lowers the column's length to 3, so the same text in row 3 is now cut to "123".
    grid.RequestEditor(1, 9);
    EXPECT_TRUE(grid.UserEditCell(1, 3, QStringLiteral("123456")));
    EXPECT_EQ(grid.Cells(1, 3), QStringLiteral("123"));
}

// One direct call of the device routine. Without a list, the kind and the items already in the
// grid must both stay as they were.
struct DeviceCase {
    int use;
    int col, rowKind;
    std::optional<ChoiceListKey> list;
};

// The per-dwelling device cells by row kind and column. Row kind 3 of the common-room columns
// offers the three-phase supplies, which is what the conversions read there.
TEST_F(SpecEditorsTest, DeviceCellsOfferTheListOfTheirRowKind) {
    // Row kinds are read per building use: kind 1 offers the capacities in uses 0 and 2 but
    // nothing in use 1. Within one use the column can decide too: kind 32 gives
    // DevListOutletLiving in column 12 and DevListOutletLivingCommon in column 14.
    const DeviceCase cases[] = {
        {0, 2, 1, DevListCapacity},
        {0, 12, 2, DevListWiring},
        {0, 2, 3, DevListEcoCute},
        {0, 12, 3, DevListEcoCute},
        // The management and meeting rooms take water heaters too; three-phase from the office on.
        {0, 14, 3, DevListEcoCute},
        {0, 16, 3, DevListEcoCute},
        {0, 18, 3, DevListPower3Phase},
        {0, 22, 3, DevListPower3Phase},
        {0, 4, 10, std::nullopt},
        {0, 8, 18, DevListSwitchLiving},
        {0, 6, 22, DevListSwitchRoom},
        {0, 12, 32, DevListOutletLiving},
        {0, 14, 32, DevListOutletLivingCommon},
        {0, 10, 42, DevListOutletWet},
        {0, 16, 41, DevListOutletWetCommon},
        {0, 20, 45, DevListOutletOther},
        {0, 2, 46, std::nullopt},
        {2, 2, 1, DevListCapacity},
        {2, 4, 2, DevListWiring},
        {2, 4, 5, std::nullopt},
        {2, 6, 8, DevListCareSwitch},
        {2, 8, 11, DevListCareOutlet},
        {2, 10, 12, DevListCareTel},
        {2, 12, 13, DevListCareTv},
        {2, 14, 14, DevListCareLan},
        {2, 16, 15, DevListCareSpeaker},
        {2, 18, 16, DevListCareNurseCall},
        {2, 20, 17, DevListCareCorridorLamp},
        {2, 22, 19, DevListCareDetector},
        {2, 2, 20, std::nullopt},
        {1, 2, 1, std::nullopt},
    };
    StringGrid& grid = Grid("MOGrid51");
    for (const DeviceCase& c : cases) {
        Use(c.use);
        // The state is set the wrong way round before each call: column 1 locked, the flag raised
        // and a stale item in the list. What the routine resets then shows, whatever the previous
        // case left behind.
        grid.SetColumnReadOnly(1, true);
        fm1().gEdtTypAct = true;
        grid.ClearEditorItems();
        grid.AddEditorItem(QStringLiteral("stale"));
        TEditorType kind = edNormal;
        FillDeviceComboEditor(fm1(), grid, c.col, c.rowKind, kind);
        const QString where = QStringLiteral("use %1 column %2 kind %3").arg(c.use).arg(c.col).arg(c.rowKind);
        EXPECT_EQ(kind, c.list ? edComboList : edNormal) << where.toStdString();
        // The stale item surviving shows that a cell without a list does not clear the items; with
        // a list, it must be replaced and not added to.
        EXPECT_EQ(grid.EditorItems(), c.list ? ItemsOf(*c.list) : TComboArray{QStringLiteral("stale")})
            << where.toStdString();
        // Unlocking the column and clearing the flag happen even where no list is offered.
        EXPECT_FALSE(grid.ColumnAt(1).readOnly) << where.toStdString();
        EXPECT_FALSE(fm1().gEdtTypAct) << where.toStdString();
    }
    // The device lists belong to the per-dwelling grid only.
    Use(0);
    // Use 0, column 2 and row kind 1 give the capacity list on MOGrid51, so only the grid's tag
    // can make the difference here.
    StringGrid other(QStringLiteral("g"), 52);
    TEditorType kind = edNormal;
    FillDeviceComboEditor(fm1(), other, 2, 1, kind);
    EXPECT_EQ(kind, edNormal);
}

TEST_F(SpecEditorsTest, PerDwellingGridOpensDeviceListsOnItsCurrentRow) {
    Use(0);
    // Row 32 is opened below, which the default of 21 rows would not reach.
    StringGrid& grid = Grid("MOGrid51", 46);
    // The cell is made current before the request, and an assertion stops the test if that fails,
    // since the expectations after it would mean nothing.
    ASSERT_TRUE(grid.SetCurrentCell(2, 3));
    EXPECT_EQ(grid.RequestEditor(2, 3).items, ItemsOf(DevListEcoCute));
    // Common rooms have no night-rate supply row to choose.
    ASSERT_TRUE(grid.SetCurrentCell(14, 3));
    // Called directly with row kind 3, the routine does offer a list in column 14, as the table
    // above shows; through the window the same cell opens a plain editor.
    const StringGrid::EditorRequest request = grid.RequestEditor(14, 3);
    EXPECT_EQ(request.kind, edNormal);
    EXPECT_TRUE(request.items.isEmpty());
    ASSERT_TRUE(grid.SetCurrentCell(14, 32));
    EXPECT_EQ(grid.RequestEditor(14, 32).items, ItemsOf(DevListOutletLivingCommon));
}

} // namespace

namespace {

// The lists the program registers at start-up reach the drop-downs.
class SpecEditorsRealLists : public ProgramFixture {};

TEST_F(SpecEditorsRealLists, MechanicalDropDownsShowTheProgramsLists) {
    TFm1& f = fm1();
    f.Panel_yoto.SetCaption(U("【事務所】"));
    StringGrid::EditorRequest r = f.tmsC345.RequestEditor(1, 1);
    EXPECT_EQ(r.kind, edComboList);
    ASSERT_EQ(r.items.size(), 5);
    // The half-width kana and the trailing space are part of the item and must match exactly.
    EXPECT_EQ(r.items[1], U("直結増圧ﾎﾟﾝﾌﾟ式 "));

    r = f.tmsC372.RequestEditor(1, 5);
    EXPECT_EQ(r.kind, edComboEdit);
    ASSERT_EQ(r.items.size(), 11);
    EXPECT_EQ(r.items[10], U("540"));

    // With the mains' own pressure there are no pump units to choose.
    dm1().SetCellCode(f.tmsC345, 1, 0, 2);
    // The list of this grid depends on a code held in another one, tmsC345, and is worked out at
    // the request. The drop-down still opens, but empty.
    r = f.tmsC346.RequestEditor(1, 5);
    EXPECT_EQ(r.kind, edComboList);
    EXPECT_TRUE(r.items.isEmpty());

    // Eight columns make columns 3 and 7, requested below, valid in the two grids.
    f.MOGrid44.SetColCount(8);
    r = f.MOGrid44.RequestEditor(3, 1);
    EXPECT_EQ(r.kind, edComboEdit);
    ASSERT_EQ(r.items.size(), 12);
    // The first choice is blank, so the list positions of the real entries start at 1.
    EXPECT_EQ(r.items[0], QString());
    f.MOGrid44_b.SetColCount(8);
    EXPECT_EQ(f.MOGrid44_b.RequestEditor(7, 1).items, (QStringList{U("屋上"), U("当該階"), U("1F･地上")}));
}

} // namespace
