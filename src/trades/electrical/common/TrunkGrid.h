#pragma once

#include <vector>

class TFm1;

// The trunk-line grid MOGrid55 (apartment and office layouts), the lengths of its feeders and the
// riser diagram drawn in its floor columns.

// A horizontal length [m] for every system (the vector's size is the number of systems). Mode 9
// (the dwelling columns of the floor table) limits the separate-building addition; the trunk-line
// routines pass 0.
void CalcTrunkLineLengths(TFm1& fm1, std::vector<int>& lengths, int mode);
// The vertical run [m] of an apartment row, and of an office row.
int CalcTrunkVerticalLength(TFm1& fm1, int row, int mode);
int CalcOfficeVerticalLength(TFm1& fm1, int row);
// Row 0 resets the grid; any other row empties that row.
void ClearTrunkGrid(TFm1& fm1, int row);
// Redraws the riser texts of one office row.
void DrawTrunkRiser(TFm1& fm1, int row, int fromCol, int toCol, int mode);
// The box of the trunk-line grid (GroupBox25) as wide as all the grid's columns, and a margin.
void FitTrunkGridBox(TFm1& fm1);
