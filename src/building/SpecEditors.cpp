// Which in-place editor opens on a specification cell, and the choices of its drop-down. The
// choices come from the lists registered with the data module; they are built again on every
// request, so a list that follows the building use or another cell is always current.
#include "building/SpecEditors.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "vocabulary/ChoiceListDispatch.h"
#include "vocabulary/TComboArray.h"

namespace {

enum class Opens : unsigned char {
    Unchanged, // the editor the caller set (the plain one)
    List,      // a drop-down of the row's choices only
    ComboEdit, // a drop-down whose text can also be typed
    Numeric,   // digits only
    Spin,      // the spin field of column 1
    Plain,
};

// Building uses an entry applies to.
enum class Use : unsigned char { Any, Apartment, OtherUses };

// Rows first..last of a grid. A list entry names the list by its row: listRow, or each row its own
// list when listRow is 0. length: the edit length a numeric entry gives column 1 (0: untouched).
struct RowEditor {
    short tag;
    short first;
    short last;
    Opens edit;
    short listRow = 0;
    short length = 0;
    Use use = Use::Any;
};

constexpr Opens L = Opens::List;
constexpr Opens N = Opens::Numeric;

constexpr RowEditor kRowEditors[] = {
    // Sanitary and air-conditioning grids.
    {41, 8, 8, L},
    {345, 1, 1, L},
    {345, 3, 3, N, 0, 3},
    {345, 4, 5, L},
    {345, 7, 12, L},
    {345, 14, 15, L},
    {346, 1, 1, N, 0, 3},
    {346, 2, 2, N, 0, 4},
    {346, 5, 6, L},
    {346, 8, 8, L},
    {346, 9, 9, N, 0, 3},
    {346, 10, 10, L},
    {346, 11, 11, N, 0, 3},
    {351, 1, 2, L},
    {351, 3, 4, L, 3},
    {351, 5, 6, L},
    {351, 8, 8, L},
    {351, 9, 11, L, 9},
    {352, 1, 2, L},
    {352, 8, 8, L},
    {361, 1, 1, L},
    {361, 5, 7, L},
    {362, 1, 2, L},
    {362, 3, 4, Opens::Plain},
    {362, 6, 10, L},
    {371, 1, 1, L},
    {371, 3, 4, L},
    {371, 6, 6, L},
    {371, 9, 9, L},
    {371, 11, 11, L, 4},
    {371, 12, 12, L},
    {371, 15, 16, L},
    {372, 1, 1, L},
    {372, 3, 3, L},
    {372, 5, 5, L, 0, 0, Use::Apartment},
    {372, 5, 5, Opens::ComboEdit, 0, 0, Use::OtherUses},
    {372, 6, 6, L},
    {372, 9, 9, L},
    {412, 3, 3, L},
    {461, 1, 1, L},
    {471, 4, 4, L},
    // Electrical grids.
    {511, 5, 5, L},
    {511, 7, 10, L},
    {511, 12, 14, L},
    {512, 5, 8, L, 5},
    {512, 9, 12, L, 9},
    {512, 13, 15, L, 13},
    {512, 16, 16, L},
    {521, 1, 3, L},
    {522, 1, 1, Opens::Spin},
    {522, 2, 5, L},
    {522, 6, 6, Opens::Spin},
    {541, 1, 2, L},
    {541, 3, 5, L, 0, 0, Use::Apartment},
    {541, 10, 10, L},
    {541, 11, 11, L, 0, 0, Use::Apartment},
    {541, 12, 14, L},
    {542, 1, 1, L},
    {542, 2, 4, L, 0, 0, Use::Apartment},
    {551, 1, 1, L},
    {551, 2, 4, L, 0, 0, Use::Apartment},
    {551, 5, 5, L},
    {551, 6, 9, L, 0, 0, Use::Apartment},
    {552, 1, 1, L},
    {552, 6, 8, L},
    {552, 10, 11, L},
    {552, 14, 14, L},
    {555, 1, 1, L},
    {556, 1, 1, L},
    {556, 6, 7, L},
    {556, 10, 10, L},
    {561, 1, 3, L},
    {562, 2, 2, L},
    {565, 1, 1, L},
    {565, 3, 3, L, 3},
    {565, 6, 6, L, 3},
    {566, 1, 3, L},
    {566, 6, 9, L},
    {571, 1, 1, L},
};

// The editor of the rows of a grid that no entry names, for the apartment house and other uses.
struct OtherRows {
    short tag;
    Opens apartment;
    Opens other;
};

constexpr OtherRows kOtherRows[] = {
    {511, N, N}, {512, N, N}, {521, N, N}, {522, N, N}, {542, Opens::Unchanged, N},
    {551, N, N}, {552, N, N}, {555, N, N}, {556, N, N}, {561, N, N},
    {562, N, N}, {565, N, N}, {566, N, N}, {571, N, N},
};

bool Applies(Use use, int yotoKind) {
    return use == Use::Any || (use == Use::Apartment) == (yotoKind == 0);
}

// The key of the list that a column of the air-conditioning floor grid (and its templates) offers.
ChoiceListKey ColumnList(int tag, int col) {
    return ChoiceListKey{tag, 0, col};
}

struct Choice {
    Opens edit = Opens::Unchanged;
    ChoiceListKey list;
    int length = 0;
};

Choice ChoiceOfCell(const StringGrid& grid, int col, int row, int yotoKind) {
    const int tag = grid.Tag();
    // The air-conditioning floor grid chooses by column in every row, its templates in row 1.
    if (tag == 44 || ((tag == 944 || tag == 945) && row == 1)) {
        if (col < 3 || col > 7) return {};
        return {col == 3 ? Opens::ComboEdit : Opens::List, ColumnList(44, col), 0};
    }
    if (tag == 944 || tag == 945) return {};
    // The fire-alarm list: the floor rows choose their panel, the header and total rows take numbers.
    if (tag == 59) {
        if (col == 2 && row >= 1 && row <= grid.RowCount() - 2) return {Opens::List, ColumnList(59, 2), 0};
        return {Opens::Numeric, {}, 0};
    }
    for (const RowEditor& e : kRowEditors)
        if (e.tag == tag && row >= e.first && row <= e.last && Applies(e.use, yotoKind))
            return {e.edit, ChoiceListKey{tag, e.listRow ? e.listRow : row}, e.length};
    for (const OtherRows& o : kOtherRows)
        if (o.tag == tag) return {yotoKind == 0 ? o.apartment : o.other, {}, 0};
    return {};
}

// Empties the grid's drop-down and fills it with the list; a list that does not exist in the
// current state leaves it empty.
void FillDropDown(TDM1& dm1, StringGrid& grid, const ChoiceListKey& list) {
    grid.ClearEditorItems();
    TComboArray items;
    QString text;
    if (dm1.ChoiceLists().Build(list, dm1, items)) PickComboItem(grid, items, -1, text);
}

} // namespace

void FillSpecComboEditor(TFm1& fm1, StringGrid& grid, int col, int row, TEditorType& kind) {
    fm1.gEdtTypAct = false;
    // Column 1 opens on every request, and its design-time items never show.
    grid.SetColumnReadOnly(1, false);
    grid.SetColumnComboItems(1, {});
    if (!fm1.DM1) return;
    TDM1& dm1 = *fm1.DM1;
    const Choice choice = ChoiceOfCell(grid, col, row, dm1.GetYotoKind());
    switch (choice.edit) {
    case Opens::Unchanged:
        break;
    case Opens::List:
    case Opens::ComboEdit:
        kind = choice.edit == Opens::List ? edComboList : edComboEdit;
        FillDropDown(dm1, grid, choice.list);
        break;
    case Opens::Numeric:
        kind = edPositiveNumeric;
        // The length outlives the request: later edits of the grid keep it until another numeric
        // row sets its own.
        if (choice.length > 0) grid.SetColumnEditLength(1, choice.length);
        break;
    case Opens::Spin:
        kind = edSpinEdit;
        break;
    case Opens::Plain:
        kind = edNormal;
        break;
    }
}

void FillDeviceComboEditor(TFm1& fm1, StringGrid& grid, int col, int rowKind, TEditorType& kind) {
    fm1.gEdtTypAct = false;
    grid.SetColumnReadOnly(1, false);
    if (!fm1.DM1 || grid.Tag() != 51) return;
    TDM1& dm1 = *fm1.DM1;
    std::optional<ChoiceListKey> list;
    switch (dm1.GetYotoKind()) {
    case 0:
        // The same list the conversions read for the column: the night-rate row (kind 3) by its
        // column (water heaters up to the meeting room, three-phase supplies in the office, shop and
        // machine-room columns), the outlet rows by the common-room columns from 14 on.
        list = ChoiceListOfRow(51, rowKind, rowKind == 3 ? col : (col >= 14 ? 1 : 0), 0);
        break;
    case 2:
        list = CareDeviceListOfKind(rowKind);
        break;
    default:
        break;
    }
    if (!list) return;
    kind = edComboList;
    FillDropDown(dm1, grid, *list);
}
