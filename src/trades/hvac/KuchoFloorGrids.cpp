/*
 * Fills the two office ventilation grids from the floor table MOGrid1, one row per floor. Both
 * builders first reset their grid with the shared start routine, which also brings in the ceiling
 * height used by the later sizing. Each then copies rooms, areas or counts into a block of
 * columns, writes the block's air rate, and last has a fan chosen from it. That order matters,
 * because the fan step reads the rate back from the grid cell to its left.
 */
#include "trades/hvac/KuchoFloorGrids.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"
#include "trades/hvac/VentFans.h"

namespace {

// The automatic fan of a ventilation block: model into col, count × rooms into col + 1.
void PutVentFan(TFm1& fm1, StringGrid& grid, int col, int row, const QString& kind, int rooms, double area,
                double ceiling) {
    const double rate = TDM1::TextToValue(grid.Cells(col - 1, row));
    int units = 0;
    QString model;
    SelectCommonVentFan(fm1, kind, rooms, area, ceiling, rate, rate, units, 1, model);
    grid.SetCells(col, row, model);
    // The selector's units are per room, so 2 units for 3 rooms give 6; the product is formed in
    // 64 bits before the range check.
    grid.SetCells(col + 1, row, QString::number(CheckedInt32(qint64(units) * rooms)));
}

} // namespace

void StartKuchoFloorGrid(TFm1& fm1, StringGrid& grid) {
    const StringGrid& floors = fm1.MOGrid1;
    grid.ClearRows(1, grid.RowCount() - 1);
    // The floor table's last row is left out: with 12 rows there, rows 1 to 10 are filled here.
    grid.SetRowCount(floors.RowCount() - 1);
    for (int r = 1; r < grid.RowCount(); ++r) {
        grid.SetCells(0, r, floors.Cells(0, r));
        grid.SetCells(2, r, floors.Cells(fm1.ggTen, r));
    }
}

// The three cells are written and the area is added to total even when the result is false; the
// caller then keeps b, so the next group overwrites them.
bool CopyRoomGroup(TFm1& fm1, StringGrid& grid, int row, std::size_t group, int b, int& total) {
    const StringGrid& floors = fm1.MOGrid1;
    const QString rooms = floors.Cells(fm1.ggSu[group], row);
    const QString area = floors.Cells(fm1.ggMe[group], row);
    grid.SetCells(b, row, floors.Cells(fm1.ggYt[group], row));
    grid.SetCells(b + 1, row, rooms);
    grid.SetCells(b + 2, row, area);
    // Rounded at every addition, so areas 10.4 and 10.4 give 20, not 21.
    total = RoundInt(total + TDM1::TextToValue(area));
    return !rooms.isEmpty() && !area.isEmpty();
}

int KuchoCellInt(const StringGrid& grid, int col, int row) {
    return RoundInt(TDM1::TextToValue(grid.Cells(col, row)));
}

// Private ventilation: the filled room groups of each floor side by side from column 3, with their
// rates and fans.
void BuildFloorKankiGrid(TFm1& fm1) {
    StringGrid& g = fm1.MOGrid42;
    StartKuchoFloorGrid(fm1, g);
    for (int r = 1; r < g.RowCount(); ++r) {
        int total = 0;
        int b = 3;
        for (size_t i = 1; i <= 6; ++i) {
            if (!CopyRoomGroup(fm1, g, r, i, b, total)) continue;
            const double h = TDM1::TextToValue(g.Cells(2, r));
            const QString use = g.Cells(b, r);
            const int n = KuchoCellInt(g, b + 1, r);
            const int a = KuchoCellInt(g, b + 2, r);
            g.SetCells(b + 3, r, CalcKankiRate(fm1, use, n, a, h));
            if (TDM1::TextToValue(g.Cells(b + 3, r)) > 0) PutVentFan(fm1, g, b + 4, r, use, n, a, h);
            // Only a filled group moves on, which closes gaps: if group 1 is empty, group 2 starts
            // at column 3 and the next filled one at 11.
            b += 8;
        }
        g.SetCells(1, r, QString::number(total));
    }
}

// Common ventilation: four area blocks (parking, entrance and lift hall, corridor, other area)
// and three count blocks (toilet groups, multi-purpose toilets, hot-water rooms) per floor.
void BuildCommonKankiGrid(TFm1& fm1) {
    const StringGrid& floors = fm1.MOGrid1;
    StringGrid& g = fm1.MOGrid43;
    StartKuchoFloorGrid(fm1, g);
    const struct {
        int col;
        int TFm1::*source;
    } blocks[] = {{3, &TFm1::ggJtn},  {7, &TFm1::ggEnt},  {11, &TFm1::ggRok}, {15, &TFm1::ggEtc},
                  {19, &TFm1::ggWCn}, {23, &TFm1::ggWCk}, {27, &TFm1::ggPot}};
    for (int r = 1; r < g.RowCount(); ++r) {
        const int floorArea = KuchoCellInt(floors, 1, r);
        int total = 0;
        for (const auto& block : blocks) {
            g.SetCells(block.col, r, floors.Cells(fm1.*block.source, r));
            // Columns 19 and up hold counts, not areas, and stay out of the floor's total.
            if (block.col <= 15) total = RoundInt(total + TDM1::TextToValue(g.Cells(block.col, r)));
        }
        g.SetCells(1, r, QString::number(total));
        const double h = TDM1::TextToValue(g.Cells(2, r));
        for (const auto& block : blocks) {
            const int b = block.col;
            // The kind passed to the sizing is the block's own header text, so changing a header
            // changes what is looked up.
            const QString kind = TDM1::CleanText(g.Header(b), 0);
            const int quantity = KuchoCellInt(g, b, r);
            if (quantity <= 0) continue;
            if (b <= 15) {
                g.SetCells(b + 1, r, CalcCommonKankiVolume(fm1, kind, 1, quantity, h));
                PutVentFan(fm1, g, b + 2, r, kind, 1, quantity, h);
            } else {
                // A count block sizes per place; its fan choice needs only some positive area.
                g.SetCells(b + 1, r, CalcCommonKankiVolume(fm1, kind, quantity, floorArea, h));
                // Two places in column 19 pass an area of 7, in column 27 an area of 17.
                PutVentFan(fm1, g, b + 2, r, kind, quantity, quantity + (b == 27 ? 15 : 5), h);
            }
        }
    }
}
