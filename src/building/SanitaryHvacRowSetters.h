#pragma once

class TFm1;

// The per-row defaults of the per-dwelling grids of an apartment house. Each fills one row of its
// grid over the room-type column pairs (equipment name in the even column, count in the odd one
// after it), as far as the grid has columns; a pair without a default for that row stays as it is.
// Sanitary fixtures per dwelling type and the common parts (MOGrid31, rows 1..20).
void SetJuukoKiguRow(TFm1& fm1, int row);
// Air conditioning and ventilation per dwelling type (MOGrid41, rows 1..12).
void SetJuukoKuchoRow(TFm1& fm1, int row);
// Air conditioning and ventilation of the common rooms (MOGrid41b, rows 1, 2, 4 and 5).
void SetKyoyoKuchoRow(TFm1& fm1, int row);
