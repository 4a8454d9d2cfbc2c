#pragma once

class TFm1;

// The input grids of the three trade pages laid out for the building use, when the outline is
// committed: columns, headers, widths, editors, colours and template rows. The rows are filled
// later by the defaults of the area commit and the pages' logic.
// Sanitary: toilet fixtures per floor, fixtures per dwelling type, water use, water heaters, fire
// protection.
void LayoutEiseiGrids(TFm1& fm1);
// Columns of the apartment house's fixtures-per-dwelling grid (MOGrid31) once laid out; the
// catalogue's room-type lines follow this width, not the grid's state before the first layout.
inline constexpr int kJuukoFixtureColumns = 26;
// Air conditioning and ventilation: equipment per dwelling type, or the four per-floor grids.
void LayoutKuchoGrids(TFm1& fm1);
// Electrical: devices per dwelling type, lighting per floor, fire-alarm panels, trunk lines.
void LayoutDenkiGrids(TFm1& fm1);
