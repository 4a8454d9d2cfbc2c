// The rows of the sanitary and air-conditioning specification grids for the building use: row
// count, captions, separators, rows hidden for the use and the cells the program decides.
#include "building/SpecRowCaptions.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/StringGrid.h"
#include "vocabulary/MechanicalRowCaptions.h"

namespace {

void WriteCaptions(StringGrid& grid, bool apartment) {
    for (const RowCaption& caption : MechanicalRowCaptions(grid.Tag())) {
        if (caption.use == CaptionUse::Apartment && !apartment) continue;
        if (caption.use == CaptionUse::OtherUses && apartment) continue;
        grid.SetCells(0, caption.row, QString::fromUtf8(caption.text));
    }
}

// A row the building use does not need: hidden and passed over by the cursor, or back again.
void ShowSelectableRow(StringGrid& grid, int row, bool shown) {
    grid.SetRowHeight(row, shown ? grid.DefaultRowHeight() : 0);
    grid.SetRowSelectable(row, shown);
}

// The water-supply grid starts afresh: no merges, no texts in any column, every row at its height.
void ResetGrid(StringGrid& grid, int rowCount) {
    grid.SetRowCount(rowCount);
    grid.SplitAllCells();
    grid.ClearCells();
    const int fixedHeight = grid.RowHeight(0);
    grid.SetDefaultRowHeight(grid.DefaultRowHeight());
    grid.SetFixedRowHeight(fixedHeight);
}

void SetWaterSupplyRows(TDM1& dm, StringGrid& grid, bool apartment) {
    // Rows 0 to 14 and, as row 15, the freeze protection of the dwellings' water meters, which the
    // water supply of the dwellings reads and the water-supply defaults set for cold regions.
    ResetGrid(grid, 16);
    WriteCaptions(grid, apartment);
    dm.SetChoiceRowState(345, 7, false, -2, 1);
    if (!apartment) {
        // Meter reading, the dwellings' piping and their freeze protection belong to dwellings.
        for (const int row : {10, 11, 12, 15})
            grid.SetRowHeight(row, 0);
        grid.MergeCells(0, 10, 2, 4);
    }
    dm.MergeCaptionCells(grid, 2);
    dm.MergeCaptionCells(grid, 6);
    // Outside apartment houses the separator row 13 is the foot of the merge over rows 10 to 13.
    if (apartment) dm.MergeCaptionCells(grid, 13);
}

} // namespace

void SetMechanicalRowCaptions(TFm1& fm1, StringGrid& grid) {
    if (!fm1.DM1) return;
    TDM1& dm = *fm1.DM1;
    const bool apartment = dm.GetYotoKind() == 0;
    switch (grid.Tag()) {
    case 345:
        SetWaterSupplyRows(dm, grid, apartment);
        break;
    case 346:
        grid.SetRowCount(15);
        WriteCaptions(grid, apartment);
        dm.SetChoiceRowState(346, 3, false, -3, 1);
        dm.SetChoiceRowState(346, 4, false, -4, 1);
        dm.SetChoiceRowState(346, 14, false, -14, 1);
        dm.MergeCaptionCells(grid, 7);
        break;
    case 351:
        WriteCaptions(grid, apartment);
        ShowSelectableRow(grid, 8, apartment); // the disposer
        dm.MergeCaptionCells(grid, 7);
        break;
    case 352:
        grid.SetRowCount(9);
        WriteCaptions(grid, apartment);
        ShowSelectableRow(grid, 8, !apartment); // the indoor rainwater pipe
        dm.MergeCaptionCells(grid, 3);
        break;
    case 361:
    case 461:
    case 471:
        WriteCaptions(grid, apartment);
        break;
    case 362:
        WriteCaptions(grid, apartment);
        dm.SetChoiceRowState(362, 7, false, -2, 1);
        break;
    case 371:
        WriteCaptions(grid, apartment);
        for (const int row : {2, 7, 10, 14})
            dm.SetChoiceRowState(371, row, false, -row, 1);
        dm.MergeCaptionCells(grid, 8);
        break;
    case 372:
        grid.SetRowCount(16);
        WriteCaptions(grid, apartment);
        // The foam heads are counted on the fire-protection grid.
        dm.LockChoiceCell(372, 10, 1);
        dm.LockChoiceCell(372, 11, 1);
        dm.SetChoiceRowState(372, 14, false, -14, 1);
        dm.MergeCaptionCells(grid, 8);
        dm.MergeCaptionCells(grid, 15);
        break;
    default:
        break;
    }
}
