#pragma once

#include <QString>

class StringGrid;
class TFm1;

// A choice in an electrical specification grid (tmsC511 .. tmsC581), whose index the page has
// already written into column 2 of the row: switches the work items of the electrical summary that
// follow it on or off, greys or restores the rows that depend on it and works out the cells that
// follow from it. Grids, rows and indexes without a dependent do nothing.
void ApplyDenkiSpecChange(TFm1& fm1, StringGrid& grid, int col, const QString& text, int v, int row);
// The mode the fire-alarm quantities are worked out again in after a count or the main detector
// changes: 10 for the P-type system, else the address count of tmsC561 rows 5-12 (at least 11, so
// that the addressable receiver is kept).
int KahoRecalcMode(TFm1& fm1);
// The receiver, main-detector and count rows of the fire-alarm grid tmsC561 restored (on) or
// greyed, as a fire-alarm system is chosen or none.
void ShowKahoRows(TFm1& fm1, bool on);
