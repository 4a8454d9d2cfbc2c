#pragma once

class TFm1;

// The building variable code of DList: with 100 + i the dwellings of room type i.
int GetVarRoomCount(TFm1& fm1, int code);
// Shows the MOGrid51 pair col, col + 1 under the next Tag when the project has dwellings of the
// type (code 100 + i), else hides it.
void SetJuukoColumnPair(TFm1& fm1, int code, int col, int& tag);
// The passage guide light and exit sign of a marker of CalcGuideLightCounts; 0 and 0 for an
// unknown marker.
void GetGuideLightCodes(int marker, int& guideCode, int& exitCode);
