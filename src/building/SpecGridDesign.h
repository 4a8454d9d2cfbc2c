#pragma once

class StringGrid;
class TFm1;

// The design of a specification grid: five columns (the row caption, the shown value, then the
// item index, a hint and the picked index, fixed, read-only and hidden), a thin fixed top row,
// data rows of the default height, and rowCount rows.
void LayoutSpecGrid(StringGrid& grid, int rowCount);

// The sanitary and air-conditioning specification grids as the main window is created, with the
// rows that their captions and the routines writing into them use before any caption is set.
void LayoutMechanicalSpecGrids(TFm1& fm1);
