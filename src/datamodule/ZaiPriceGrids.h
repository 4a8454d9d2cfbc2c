#pragma once

class StringGrid;
class TDM1;
class TFm1;

// The project rate grids MOGrid81 (mechanical) and MOGrid82 (electrical): copies of the priced
// rows of the material masters, which the estimator may change for the current project.

// The grid's design: eight columns (code, cd, name, specification, unit fixed; price, labour
// factor and remark editable), the header row and the hint.
void LayoutZaiPriceGrid(StringGrid& grid);

// Refills the grids from the masters: which 0 both, 1 MOGrid81, 2 MOGrid82, any other nothing.
// A grid ends with one row per copied record; with none it keeps its rows. Each master is left
// unfiltered on its first record. A master without the fields of the copy raises DatabaseError
// named after the master.
void FillZaiPriceGrids(TFm1& fm1, TDM1& dm1, int which);

// Copies the master's current record into a row of grid 81 or 82. A record that cannot be copied
// is reported and the row keeps what was written.
void FillZaiPriceRow(TFm1& fm1, TDM1& dm1, int gridNumber, int row);
