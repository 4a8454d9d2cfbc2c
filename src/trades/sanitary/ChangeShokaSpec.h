#pragma once

class StringGrid;
class TFm1;

// A choice in the fire-protection specification grids (tmsC371, tmsC372) keeps the rest of the
// estimate in step: dependent rows, the fire-protection work items, the fire boxes of MOGridBou,
// the fire pumps and their rows of the power-load list. A grid or row without a branch changes
// nothing.
void ChangeShokaSpec(TFm1& fm1, StringGrid& grid, int index, int row);
