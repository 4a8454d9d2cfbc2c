#pragma once

#include <QString>

class TFm1;

// The office trunk-line grid MOGrid55: the load of a line (found by the search text when one is
// given, else the row) set in its riser column and the line worked out again: length, current,
// cable size, voltage drop and riser. Mode 3 sums the riser cells into the load, mode 4 keeps the
// vertical length. With column 7 or less the line keeps its riser and its vertical run is measured
// again to its farthest load.
void UpdateTrunkLineRow(TFm1& fm1, int row, const QString& loadText, int column, const QString& search,
                        int mode);
// An office line's cable (column 3) chosen by the user: its voltage drop worked out again.
void UpdateTrunkVoltageDrop(TFm1& fm1, int row, const QString& cable);
// An office line's horizontal run (column 4) entered by the user: its cable chosen again for the
// allowed drop, and the drop.
void UpdateTrunkCableSize(TFm1& fm1, int row, const QString& horizontal);
