#pragma once

#include <QString>

class TFm1;

// The office trunk-line grid MOGrid55: the load of a line (found by the search text when one is
// given, else the row) set in its riser column and the line worked out again: length, current,
// cable size, voltage drop and riser. Mode 3 sums the riser cells into the load, mode 4 keeps the
// vertical length. The trunk lines come with the electrical page: until then the line is left as
// it stands.
void UpdateTrunkLineRow(TFm1& fm1, int row, const QString& loadText, int column, const QString& search,
                        int mode);
