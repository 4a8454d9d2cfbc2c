#pragma once

#include <QString>

class TFm1;

// The counts of the per-dwelling device grid MOGrid51 that follow from the building variables: the
// room count and the room area of the room type whose device column is col (type col / 2).

// The service capacity a dwelling type gets by default, as the text of its item of the capacity
// list; empty for a column without one.
void GetDefaultCapacityText(TFm1& fm1, int col, QString& text);
// Devices per room: the average room area, rounded up, over the divisor, rounded up; empty when the
// type has no rooms.
void RoomDeviceCountByArea(TFm1& fm1, int col, int divisor, QString& text);
// Fixtures per room of the fixture code for the average room area: by the lumen method at the
// design illuminance of the column, or, for emergency lights, by the area one light covers; "0"
// when the type has no rooms.
void RoomFixtureCountByLux(TFm1& fm1, int col, int code, QString& text, bool emergency);
