#pragma once

#include <QString>

class StringGrid;
class TDM1;

// The chosen devices of the per-dwelling electrical grid (Tag 51), by row kind (the grid's real row)
// and item index. commonRoom is 0 for a dwelling-type column and 1 for a common-room column.

// The device's text: the elderly-care layout through its own lists, the apartment-house layout
// through the grid's choice conversion; empty for any other building use or grid, and past the end
// of a list.
QString DeviceIndexToText(TDM1& dm1, StringGrid& grid, int rowKind, int index, int commonRoom);
// The device's material code, and its box code into box, for the switch and outlet rows (row kinds
// 18 to 45) of an apartment house; the common-room outlets have no box code. Outside a list the
// code is the blank code 30989; for any other row, use or grid both are the default: 10989 for a
// grid Tag below 50, else 30989.
int DeviceMaterialCode(TDM1& dm1, const StringGrid& grid, int rowKind, int index, int commonRoom, int& box);
