#pragma once

class QString;
class StringGrid;
class TFm1;

// An edited duty cell of the fire-protection grids (tmsC371, tmsC372): the fire pump it belongs to
// is registered again into its grid row and the power-load list, and the list is totalled again.
void ValidateShokaSpecCell(TFm1& fm1, StringGrid& grid, const QString& text, int row);
