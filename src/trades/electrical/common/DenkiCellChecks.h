#pragma once

#include <QString>

class StringGrid;
class TFm1;

// An edit of a cell of the electrical page, once the grid holds the new text: the load lists
// (MOGrid54, MOGridGE) re-total, copy their emergency loads to each other and size the generator
// again; the receiving and substation grids recompute the receiving load; the fire-alarm grids
// keep their colours and the emergency-outlet load. Other grids do nothing.
void ValidateDenkiCell(TFm1& fm1, StringGrid& grid, int col, const QString& newText, int row);
// After a per-floor count of the fire-alarm list MOGridKaho (column col) changes: its footer sums
// into the speakers, outlets, extra panels and room detectors of tmsC561 and tmsC562.
void UpdateKahoPanelCounts(TFm1& fm1, StringGrid& grid, int col);
