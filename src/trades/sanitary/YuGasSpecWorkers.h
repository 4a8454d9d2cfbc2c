#pragma once

class QString;
class StringGrid;
class TFm1;

// The workers of the hot-water and gas tab: a choice in the central hot-water grid (tmsC361) or the
// gas grid (tmsC362), an edit of the gas load cells, and an edit of the water-heater list MOGrid36.
void ChangeYuGasSpec(TFm1& fm1, StringGrid& grid, int index, int row);
void ValidateGasSpecCell(TFm1& fm1, StringGrid& grid, const QString& text, int row);
// The gas totals and the totals row of MOGrid36, and the gas and hot-water work items they switch.
void UpdateYuGasItems(TFm1& fm1);
