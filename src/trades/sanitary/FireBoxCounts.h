#pragma once

class TFm1;

// The fire protection that follows the committed areas: which fire work items the building needs
// and the default choices of tmsC371/tmsC372, and the per-floor counts of MOGridBou (hydrant boxes,
// standpipe outlets, auxiliary sprinkling outlets, extinguishers, foam heads) with their totals in
// the specification grids. Rows are the floor rows of MOGridBou, which follow MOGrid1.

// Switches 341, 342, 343, 346 and 349 by the fire code and sets their default choices (apartment
// houses and offices; an elderly-care home only gets its switches).
void SetFireProtectionDefaults(TFm1& fm1);
// Hydrant boxes and standpipe outlets per floor into MOGridBou columns 1 and 2 (auxiliary outlets
// into column 4 for offices), the totals row, and the riser systems of tmsC371 rows 2 and 10.
bool CalcFireBoxCounts(TFm1& fm1);
// The largest box count of one floor for the coverage radius; never below 1.
int MaxFireBoxesPerKai(TFm1& fm1, int radius);
// ABC powder extinguishers of one floor row.
int CountExtinguishersOnKai(TFm1& fm1, int row);
// Auxiliary sprinkling outlets of one floor row, from its perimeter.
int CountAuxSprinklingOutlets(TFm1& fm1, int row);
// Foam heads of a car park of the parking kind (1-5 as tmsC372 row 9) for the value (parking
// area in m² for kinds 4 and 5, parking spaces otherwise); the second and third figures go out.
int CalcFoamHeadsOfKind(TFm1& fm1, int kind, int value, int& second, int& third);
// row < 0: refills the foam columns 8, 9 and 11 of MOGridBou and tmsC372 rows 10 and 11, and
// gives the building totals; row 0: the totals of the three columns; row > 0: that row's figures.
int FillFoamHeadCounts(TFm1& fm1, int row, int& second, int& third);
