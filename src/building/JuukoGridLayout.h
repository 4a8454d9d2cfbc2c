#pragma once

class TFm1;
class StringGrid;

// The dwelling-type columns of a per-dwelling grid (Tag 31, 41 or 51): from column 2 on, each room
// type of the use in an even column 55 wide, headed by its name, and its count in the odd column
// after it; the type columns take the names read-only where namesReadOnly.
void SetJuukoTypeColumns(TFm1& fm1, StringGrid& grid, int tag, bool namesReadOnly);

// The row captions of a per-dwelling grid (Tags 31, 41, 412 and 51 of the apartment house; the
// per-room electrical items of the elderly-care home on any of them): column 0 becomes 105 wide,
// the grid gets one row per caption after its header row, and caption k stands in row k. A use or
// Tag without captions leaves only the header row.
void FillJuukoRowCaptions(TFm1& fm1, int tag);
