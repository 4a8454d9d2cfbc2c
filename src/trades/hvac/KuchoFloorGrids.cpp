#include "trades/hvac/KuchoFloorGrids.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"

void StartKuchoFloorGrid(TFm1& fm1, StringGrid& grid) {
    const StringGrid& floors = fm1.MOGrid1;
    grid.ClearRows(1, grid.RowCount() - 1);
    grid.SetRowCount(floors.RowCount() - 1);
    for (int r = 1; r < grid.RowCount(); ++r) {
        grid.SetCells(0, r, floors.Cells(0, r));
        grid.SetCells(2, r, floors.Cells(fm1.ggTen, r));
    }
}

bool CopyRoomGroup(TFm1& fm1, StringGrid& grid, int row, std::size_t group, int b, int& total) {
    const StringGrid& floors = fm1.MOGrid1;
    const QString rooms = floors.Cells(fm1.ggSu[group], row);
    const QString area = floors.Cells(fm1.ggMe[group], row);
    grid.SetCells(b, row, floors.Cells(fm1.ggYt[group], row));
    grid.SetCells(b + 1, row, rooms);
    grid.SetCells(b + 2, row, area);
    total = RoundInt(total + TDM1::TextToValue(area));
    return !rooms.isEmpty() && !area.isEmpty();
}

int KuchoCellInt(const StringGrid& grid, int col, int row) {
    return RoundInt(TDM1::TextToValue(grid.Cells(col, row)));
}
