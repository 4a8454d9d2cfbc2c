#pragma once

class QString;
class StringGrid;
class TFm1;

// An edited count of the fire-box grid MOGridBou: its totals, the riser rows of tmsC371 that follow
// the largest per-floor counts, the fire-alarm panels of the floor (raised, never lowered) and the
// foam-head totals of tmsC372.
void ValidateBouGridCell(TFm1& fm1, StringGrid& grid, int col, const QString& text, int row);
