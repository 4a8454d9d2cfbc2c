#pragma once

#include <cstddef>

class StringGrid;
class TFm1;

// What the office per-floor grids MOGrid42-45 take from the floor table alike.

// Empties the data rows and gives the grid one row per floor (the floor table's total row left
// out), each with its floor name in column 0 and its ceiling height in column 2.
void StartKuchoFloorGrid(TFm1& fm1, StringGrid& grid);
// Room group 1..6 of a floor into columns b, b + 1, b + 2 (use, rooms, area); the area is added to
// total (to the nearest whole number). True when the floor table gives the group rooms and an
// area: a group without them leaves its columns to the next group.
bool CopyRoomGroup(TFm1& fm1, StringGrid& grid, int row, std::size_t group, int b, int& total);
// MOGrid42 and MOGrid43 of an office built afresh from the floor table: the rates, volumes and
// automatic fans of each floor's room groups and common parts.
void BuildFloorKankiGrid(TFm1& fm1);
void BuildCommonKankiGrid(TFm1& fm1);
// The cell's number as a whole number (half to even); 0 for a text that is not a number.
int KuchoCellInt(const StringGrid& grid, int col, int row);
