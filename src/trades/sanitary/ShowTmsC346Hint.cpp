/*
 * Finds the grid row under the pointer and shows its column 3 in the status bar.
 */
#include "trades/sanitary/ShowTmsC346Hint.h"

#include "app/TFm1.h"

void ShowTmsC346Hint(TFm1& fm1, StringGrid& grid, int x, int y) {
    int col = -1, row = -1;
    const bool inCells = grid.MouseToCell(x, y, col, row) && row >= 0 && row < grid.RowCount();
    fm1.StatusBar1.SetSimpleText(inCells ? grid.Cells(3, row) : QString());
}
