#pragma once

#include <QString>

class TFm1;

// Work item 555, the shared TV reception (ﾃﾚﾋﾞ共聴設備工事), from tmsC541 rows 10-15: row 10 the
// work, row 11 the dwellings' outlet placement (apartment house) or the TV outlets (other uses),
// row 12 the reception (antenna, CATV), row 13 the received waves, row 14 the antenna, row 15 the
// boosters. MakeUchi555 (ElectricalModules.h) runs these.

// The quantities of an apartment house: antennas and masts, the dwellings' outlets and cable, the
// splitters and cabinets of every floor, the trunk and the buried entrance. False (nothing
// written) without the TV work.
bool CalcTvDwelling(TFm1& fm1);
// The quantities of an office: antennas, mixer, boosters, splitters by the outlets, the cable and
// conduit of the floors. False without the TV work or without outlets.
bool CalcTvOffice(TFm1& fm1);
// The splitters, cabinets and tap-offs of floor row r with n dwellings, for w cable systems.
void AddTvFloorSplitters(TFm1& fm1, int n, int w, int r);
// The splitters of an office with N outlets: the main count s, then the 2-, 4- and 6-way ones.
struct TvSplitters {
    int s = 0, s2 = 0, s4 = 0, s6 = 0;
};
TvSplitters TvOfficeSplitters(int N);
// Columns 8 and 9 of the work item's summary row.
void WriteTvSummary(TFm1& fm1, int row);

// The caption texts of the summary (index -> text; any other index gives an empty text).
QString TvOutletCaption(int index);
QString TvCatvCaption(int index);
QString TvWaveCaption(int index);
// The antenna caption of the building use (apartment house: yotoKind 0).
QString TvAntennaCaption(int index, int yotoKind);
