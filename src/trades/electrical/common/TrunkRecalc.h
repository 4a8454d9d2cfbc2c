#pragma once

#include <QString>

class TFm1;

// The cell edits of the trunk-line grid MOGrid55. RecalcTrunkLines itself is declared with the
// other area-commit routines in ElectricalDefaults.h: mode 0 rebuilds every feeder, 905 rebuilds
// them keeping the horizontal lengths the user entered, 900 rebuilds only the primary feeders of
// an apartment house, and a row number works out only that row's system.

// An apartment house's demand factor (column 4), cable (6) or horizontal length (7) edited by the
// user: the row worked out again. The length stays in the grid, where the rebuilds that keep the
// user's lengths find it.
void ValidateTrunkLineCell(TFm1& fm1, int col, int row, const QString& value);
