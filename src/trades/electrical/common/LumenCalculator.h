#pragma once

#include <QString>

class TFm1;

// The lumen method on the lighting grids, for the cell being worked on (the main window's gCalTag,
// gCol, gRow). Count mode gives the fixtures per room for a design lux (value), lux mode the lux
// of value fixtures per room. The ceiling height is reduced by 0.7 m at desk level. An area × lux
// beyond 32 bits raises RangeError; a fixture without data gives 0.
int CalcLightingCell(TFm1& fm1, int code, int area, bool luxMode, bool deskLevel, double height, double side,
                     int value);
// One fixture cell of MOGrid52 (or a space or outdoor cell of MOGrid53) from its room slot: count
// mode gives the fixtures of the whole room group, lux mode the lux. A column of neither fixture
// set gives 0.
int RecalcLightingRow(TFm1& fm1, int gridTag, int col, const QString& roomName, bool luxMode,
                      const QString& valueText, int row);
// The use slot (1..6) of the floor table behind room slot s (0..5) of MOGrid52 on a floor row.
int FloorSlotOf(const TFm1& fm1, int row, int s);
// The calculator after an Enter in one of its values (editTag 1..6); height already reduced for
// desk level.
void ShowLumenCalc(TFm1& fm1, int editTag, int code, double side, double m, double u, double height, int f,
                   int lux, int count, int area);
