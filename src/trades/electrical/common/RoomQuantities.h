#pragma once

#include <array>

class TFm1;

// Outlets and jacks of a room group: [0] outlets at 0.21 per m², [1] the other outlet form at
// 0.135 per m², [2] wall outlets along the perimeter, [3] telephone and LAN jacks, [4] one wall
// telephone jack.
using TMyIntAry = std::array<int, 5>;

// False, with every count 0, for a room under 5 m² or a side under 1 m.
bool CalcRoomConCounts(int area, int typeIndex, TMyIntAry& counts, double side);
// Emergency lights of one room of sides a × b under a ceiling of the given height; rowCount
// receives the lights along b. Kinds 9, 13 and 30 have coverage data; any other kind gives 0.
int CalcEmergencyLightCount(int kind, int& rowCount, double height, double sideA, double sideB);
// Passage guide lights of a room group (rooms 0-13) or a common space (22-25, 29); exitSigns
// receives the exit signs and marker the choice of guide-light and exit-sign models (0, 1 or 6).
int CalcGuideLightCounts(TFm1& fm1, int area, int rooms, int row, int kind, double side, int& exitSigns,
                         int& marker, bool perRoom);
