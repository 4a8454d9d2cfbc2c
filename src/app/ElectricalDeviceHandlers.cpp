#include "app/ElectricalDeviceHandlers.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "trades/electrical/common/ElectricalDefaults.h"
#include "trades/electrical/common/ElectricalPickers.h"

namespace {

bool OneOf(int value, std::initializer_list<int> values) {
    for (int v : values)
        if (v == value) return true;
    return false;
}

// The columns of MOGrid51 whose rows 1 and 3 hold a dwelling type's capacity and night power.
bool IsCapacityColumn(int col) {
    return OneOf(col, {2, 4, 6, 8, 10, 12, 18, 20, 22});
}

bool AltDown(const TFm1& fm1) {
    return fm1.Svc().keyboard && fm1.Svc().keyboard->IsDown(KeyModifier::Alt);
}

// The strip's fixture into a row of the grid, its counts worked out as for a pick.
void TransferFixture(TFm1& fm1, StringGrid& grid, int col, int row, const QString& fixture) {
    grid.SetCells(col + 1, row, fixture);
    fm1.gRow = row;
    fm1.gCol = col + 1;
    fm1.DM1->ApplyPickedZai(0);
}

// A blank strip cell empties the column's fixtures (the user has confirmed it).
void TransferBlank(TFm1& fm1, StringGrid& grid, int tag, int firstCol, int lastCol) {
    fm1.DM1->UnbindFrameMg(tag);
    for (int r = 1; r < grid.RowCount(); ++r)
        for (int k = firstCol; k <= lastCol; ++k)
            grid.SetCells(k, r, QString());
}

} // namespace

void MOGrid51ComboChange(TFm1& fm1, int col, int row, int index) {
    if ((row != 1 && row != 3) || !IsCapacityColumn(col)) return;
    ApplyMOGrid51Combo(fm1, fm1.MOGrid51, col, index, row);
    if (fm1.Panel40.Tag() == 0) ChooseHikiType(fm1);
}

void MOGrid51CellValidate(TFm1& fm1, int col, int row, const QString& value) {
    fm1.DM1->BuildJuukoTable(0, 0);
    CalcKahoQuantities(fm1, 0);
    if ((row == 1 || row == 3) && IsCapacityColumn(col)) {
        RecalcTrunkLines(fm1, 0);
        if (fm1.Panel40.Tag() == 0) ChooseHikiType(fm1);
        return;
    }
    if (row >= 4 && row <= 45 && !value.isEmpty() && TDM1::TextToValue(value) <= 0 && col >= 1)
        fm1.MOGrid51.SetCells(col - 1, row, QString());
}

void MOGrid52_bButtonClick(TFm1& fm1, int col) {
    TDM1& dm = *fm1.DM1;
    fm1.gCalTag = 52;
    // The apartment house's lighting is laid per dwelling type: no floor strip to transfer.
    if (dm.GetYotoKind() == 0 || !OneOf(col, {6, 15, 24, 33, 42, 51, 55})) return;
    StringGrid& strip = fm1.MOGrid52_b;
    StringGrid& grid = fm1.MOGrid52;
    if (col != 55 && AltDown(fm1)) {
        dm.SaveRestoreColumns(952, col + 1, 4, 1);
        return;
    }
    const QString fixture = strip.Cells(col + 1, 1);
    // A blank transfer answered No changes nothing, not even the generation Alt puts back.
    if (fixture.trimmed().isEmpty() && !fm1.ConfirmBlankTransfer()) return;
    if (col != 55) dm.SaveRestoreColumns(952, col + 1, 4, 0);
    if (!fixture.trimmed().isEmpty()) {
        dm.UnbindFrameMg(52);
        for (int r = 1; r < grid.RowCount(); ++r) {
            if (col == 55) {
                grid.SetCells(56, r, fixture);
                grid.SetCells(57, r, strip.Cells(57, 1));
                continue;
            }
            if (!grid.Cells(col, r).trimmed().isEmpty()) TransferFixture(fm1, grid, col, r, fixture);
        }
        return;
    }
    TransferBlank(fm1, grid, 52, col + 1, col + 4);
}

void MOGrid53_bButtonClick(TFm1& fm1, int col) {
    TDM1& dm = *fm1.DM1;
    const bool apartment = dm.GetYotoKind() == 0;
    const bool button =
        apartment ? OneOf(col, {2, 4, 6, 8, 10, 12}) : OneOf(col, {1, 4, 7, 10, 13, 16, 18, 20, 22});
    if (!button) return;
    StringGrid& strip = fm1.MOGrid53_b;
    StringGrid& grid = fm1.MOGrid53;
    fm1.gCalTag = 53;
    if (AltDown(fm1)) {
        dm.SaveRestoreColumns(953, col + 1, 1, 1);
        return;
    }
    const QString fixture = strip.Cells(col + 1, 1);
    if (fixture.trimmed().isEmpty() && !fm1.ConfirmBlankTransfer()) return;
    dm.SaveRestoreColumns(953, col + 1, 1, 0);
    if (!fixture.trimmed().isEmpty()) {
        dm.UnbindFrameMg(53);
        // The signs and emergency lights (18, 20, 22) go where their count is; the spaces where
        // the space has an area.
        const int countCol = !apartment && col >= 18 ? col + 2 : col;
        for (int r = 1; r < grid.RowCount(); ++r)
            if (TDM1::TextToValue(grid.Cells(countCol, r)) > 0) TransferFixture(fm1, grid, col, r, fixture);
        return;
    }
    TransferBlank(fm1, grid, 53, col + 1, col + 2);
}

void MOGrid52ComboObjectChange(TFm1& fm1, StringGrid& grid, int col, int row, int index) {
    if (col != 56) return;
    if (&grid == &fm1.MOGrid52_b) {
        grid.SetCells(57, 1, QString::number(index));
        return;
    }
    grid.SetCells(57, row, QString::number(index));
    fm1.DM1->BuildKaiLightTable(row);
}

void BindElectricalDeviceGrids(TFm1& fm1) {
    TFm1* f = &fm1;
    fm1.MOGrid51.OnComboChange = [f](int col, int row, int index, const QString&) {
        MOGrid51ComboChange(*f, col, row, index);
    };
    fm1.MOGrid51.OnCellValidate = [f](int col, int row, QString& value, bool&) {
        MOGrid51CellValidate(*f, col, row, value);
    };
    fm1.MOGrid52_b.OnButtonClick = [f](int col, int) { MOGrid52_bButtonClick(*f, col); };
    fm1.MOGrid53_b.OnButtonClick = [f](int col, int) { MOGrid53_bButtonClick(*f, col); };
    for (StringGrid* g : {&fm1.MOGrid52, &fm1.MOGrid52_b})
        g->OnComboChange = [f, g](int col, int row, int index, const QString&) {
            MOGrid52ComboObjectChange(*f, *g, col, row, index);
        };
    fm1.MOGrid53.OnUpdateColumnSize = [f](int col, int& width) { f->MOGrid53_b.SetColWidth(col, width); };
    // An editor opening on a space of the common-area grid with no fixture gives its count a 0.
    const auto oldEditor53 = fm1.MOGrid53.OnGetEditorType;
    fm1.MOGrid53.OnGetEditorType = [f, oldEditor53](int col, int row, TEditorType& kind) {
        if (oldEditor53) oldEditor53(col, row, kind);
        const QString text = f->MOGrid53.Cells(col, row);
        if (OneOf(col, {1, 3, 5, 7}) && (text.isEmpty() || text == QStringLiteral(" ")))
            f->MOGrid53.SetCells(col + 1, row, QStringLiteral("0"));
    };
    // The load lists' editors: at most 3 characters of kW or units, 1 of the generator's units.
    for (StringGrid* g : {&fm1.MOGrid54, &fm1.MOGridGE}) {
        const auto old = g->OnGetEditorType;
        g->OnGetEditorType = [f, g, old](int col, int row, TEditorType& kind) {
            if (old) old(col, row, kind);
            const bool generator = g == &f->MOGridGE;
            const int length = generator ? (col == 1 ? 3 : col == 2 ? 1 : 0) : (col == 2 ? 3 : 0);
            if (length > 0) g->SetColumnEditLength(col, length);
        };
    }
    // The presses of the device, lighting and fire-alarm grids and of the specification grids:
    // the picker of an equipment cell, the grid menu on a right press.
    for (StringGrid* g : {&fm1.MOGrid51,   &fm1.MOGrid52_b, &fm1.MOGrid53, &fm1.MOGrid53_b, &fm1.MOGridGE,
                          &fm1.MOGridKaho, &fm1.tmsC511,    &fm1.tmsC512,  &fm1.tmsC521,    &fm1.tmsC522,
                          &fm1.tmsC541,    &fm1.tmsC542,    &fm1.tmsC551,  &fm1.tmsC552,    &fm1.tmsC555,
                          &fm1.tmsC556,    &fm1.tmsC561,    &fm1.tmsC562,  &fm1.tmsC565,    &fm1.tmsC566,
                          &fm1.tmsC571,    &fm1.tmsC573,    &fm1.tmsC575,  &fm1.tmsC578,    &fm1.tmsC581})
        g->OnMouseDown = [f, g](StringGrid::MouseButton button, StringGrid::ShiftState shift, int x, int y) {
            f->MOGrid51MouseDown(*g, button, shift, x, y);
        };
}
