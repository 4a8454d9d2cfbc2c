/*
 * Fills and totals the two load lists, MOGrid54 and MOGridGE, and counts additional alarm panels.
 * The Set functions write single rows, while SumLoadList and CalcGeneratorLoad recompute column 3
 * from the kW and unit texts in the cells, then sum it and write the totals row. Cell texts are
 * thus the shared state, and a kW text that lost decimals would change later totals.
 */
#include "trades/LoadLists.h"

#include "app/TFm1.h"
#include "building/BuildingQuantities.h"
#include "datamodule/TDM1.h"
#include "platform/Colors.h"
#include "platform/Convert.h"
#include "platform/Format.h"
#include "platform/StringGrid.h"
#include "trades/electrical/common/SelectGeneratorSize.h"

#include <QString>

#include <algorithm>

namespace {

// The units of a load row: the count column read as a plain integer, 0 when it is none.
int Units(const StringGrid& grid, int row) {
    return StrToIntDef(grid.Cells(2, row), 0);
}

// kW × units of every body row (row 1 to the one before the totals row) into column 3.
void MultiplyRows(StringGrid& grid) {
    // Row 0 and the last row, which holds the totals, stay outside the loop; a grid of two rows
    // has no body and is left as it is.
    for (int row = 1; row <= grid.RowCount() - 2; ++row) {
        const long double kw = TDM1::TextToValue(grid.Cells(1, row));
        grid.SetCells(3, row, FloatToStr(kw * Units(grid, row)));
    }
}

} // namespace

void SetPowerListRow(TFm1& fm1, int row, int count, const QString& name, double kw) {
    StringGrid& grid = fm1.MOGrid54;
    // A row outside the grid is ignored without a message.
    if (row < 0 || row >= grid.RowCount()) return;
    grid.SetCells(0, row, name);
    // One decimal, unless that would change the rating the totals read back (0.75 kW is not 0.8).
    QString kwText = FormatF(kw, 1, 3);
    if (TDM1::TextToValue(kwText) != kw) kwText = FloatToStr(kw);
    grid.SetCells(1, row, kwText);
    grid.SetCells(2, row, QString::number(count));
    // The product comes from kw itself, not from its displayed text: 0.75 kW for 2 units gives
    // 1.5.
    grid.SetCells(3, row, FormatF(static_cast<long double>(kw) * count, 1, 4));
}

void SetGeneratorListRow(TFm1& fm1, int row, int count, const QString& name, double kw) {
    StringGrid& grid = fm1.MOGridGE;
    if (row < 0 || row >= grid.RowCount()) return;
    grid.SetCells(0, row, name);
    grid.SetCells(1, row, FloatToStr(kw));
    grid.SetCells(2, row, QString::number(count));
    grid.SetCells(3, row, FloatToStr(static_cast<long double>(kw) * count));
}

double SumLoadList(TFm1& fm1, StringGrid& grid) {
    TDM1& dm = *fm1.DM1;
    MultiplyRows(grid);
    const int last = grid.RowCount() - 2;
    // A list without body rows sums to 0, and its totals row is still written.
    const double total = last >= 1 ? dm.SumGridColumnF(grid, 3, 1, last) : 0;
    dm.WriteTotalRow(grid, grid.Tag());
    return total;
}

double CalcGeneratorLoad(TFm1& fm1) {
    TDM1& dm = *fm1.DM1;
    StringGrid& grid = fm1.MOGridGE;
    MultiplyRows(grid);
    const int last = grid.RowCount() - 2;
    for (int row = 1; row <= last; ++row)
        dm.ColorZeroCells(grid, 3, row, ColorFromBgr(clSilver), ColorFromBgr(clWindowText));
    const double total = last >= 1 ? dm.SumGridColumnF(grid, 3, 1, last) : 0;
    dm.WriteTotalRow(grid, 57);
    // The size is selected last, once the products and the totals row are up to date.
    SelectGeneratorSize(fm1);
    return total;
}

// The floors are settled one by one. A floor that needs 3 and has 1 from the alarm count and 2 in
// MOGridBou takes the larger, 2, and adds 1. A surplus on one floor does not offset a shortage on
// another, since each difference is held at 0 or more.
int CountExtraKahoPanels(TFm1& fm1, int flag) {
    TDM1& dm = *fm1.DM1;
    int extra = 0;
    for (int floor = 1; floor <= fm1.MOGrid1.RowCount() - 2; ++floor) {
        const int need = CountFireBoxesOnKai(fm1, floor, 25);
        int have = flag ? dm.GetCellNum(fm1.MOGridKaho, floor, 1) : CountFireBoxesOnKai(fm1, floor, 50);
        have = std::max(have, dm.GetCellNum(fm1.MOGridBou, floor, 1));
        extra += std::max(0, need - have);
    }
    return extra;
}
