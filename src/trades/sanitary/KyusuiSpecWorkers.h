#pragma once

class QString;
class StringGrid;
class TFm1;

// The workers of the water-supply tab: a choice in the water-supply grids (tmsC345, tmsC346)
// greys or enables the rows it governs, re-runs the water-supply calculation and puts the pump
// back into the power-load list; an edit of the water-demand list recomputes its row.
void ChangeKyusuiSpec(TFm1& fm1, StringGrid& grid, int index, int row);
// The water-supply pump (method, units, kW of one unit) into row 1 of MOGrid54.
void RegisterKyusuiPump(TFm1& fm1);
// The daily volume of an edited row of the water-demand list MOGrid34 and the water supply that
// follows from it; an emptied cell changes nothing.
void UpdateKyusuiDemandRow(TFm1& fm1, StringGrid& grid, const QString& text, int row);
