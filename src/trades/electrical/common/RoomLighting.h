#pragma once

#include <QString>

class TDM1;

// The default fixture and design illuminance of a room or a common-area space. The area value
// decides between the small-room fixture (up to 9) and the large-room one (10 and above).
int GetRoomFixtureCode(int typeIndex, int areaValue);
// Common-area spaces by a word of their name; a name without a known word gives code 0 and 0 lx.
int GetSpaceLux(const QString& spaceName, int areaValue, int& lux);
// A room of the building use's room list, else a common-area space; true when the room is lit at
// desk level.
bool GetRoomLux(TDM1& dm1, const QString& roomName, int areaValue, int& code, int& lux);
