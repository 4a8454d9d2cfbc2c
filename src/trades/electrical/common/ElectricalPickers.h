#pragma once

#include <QString>

class StringGrid;
class TFm1;

// The equipment cells of the electrical device and lighting grids: the count cells and capacity row
// that follow a choice in the apartment house's device grid, and the material-master picker of a
// pressed cell.

// After a choice in row 1 (capacity) or 3 (night-time power) of a column of MOGrid51: the count
// cells of the pair and the capacity that goes with the choice.
void ApplyMOGrid51Combo(TFm1& fm1, StringGrid& grid, int col, int itemIndex, int row);
// A press on a cell of MOGrid51, MOGrid52, MOGrid52_b, MOGrid53 or MOGrid53_b (tag 51, 52, 952, 53,
// 953): an equipment cell becomes the one being worked on (gCalTag, gCol, gRow, gSdata) and the
// grid's picker opens on its category, positioned on the code the cell shows; true then. Any other
// cell leaves the picker as it is (or hides it, as the grid's rules say).
bool PickZaiForMOGrid51(TFm1& fm1, int tag, int col, int row);
// The filter of the electrical master for a category: one or two code ranges of records of class
// above 1, with the extra codes of the building use and the pressed row.
QString PickerFilterText(int yotoKind, int mode, int row, int low, int high, int low2 = 0, int high2 = 0);
