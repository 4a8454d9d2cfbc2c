#pragma once

#include <QString>

struct TMyRecord;

class TFm1;

// The sizing routines of the water supply that the sanitary defaults consult: the method's name for
// the power-load list, the service-pipe size class and the supply-pipe size class. They come with
// the water-supply calculations of the sanitary page; until then each raises NotBuiltError and the
// defaults leave the cells they would fill as they stand.
// The method's text for a choice index of the water-supply method; index -1 reads the current one.
QString GetKyusuiMethodName(TFm1& fm1, int index);
// Size class of the service pipe from the peak flow [L/min] and the daily volume [m3].
int GetKyusuiSizeClass(TFm1& fm1, double peakFlow, double dailyM3);
// Size class of a supply pipe from its fixture units, pipe material 0..2; the size [mm] goes out.
int CalcPipeSizeByFixtureUnits(TFm1& fm1, double fixtureUnits, int& sizeMm, int pipeType);
// byFlow false: the fixture-unit sizing above; true: value is a flow [L/min].
int CalcPipeSizeByFlow(TFm1& fm1, double value, int& sizeMm, int pipeType, bool byFlow);
// The fixture counts of a floor row (WC women, WC men, urinals, basins women, basins men, hand
// dryers, wheelchair WCs, garden taps, toilet groups in I1..I9; D the other fixtures or, weighted,
// the fixture load); false for a row outside the floors.
bool ReadKaiKiguCounts(TFm1& fm1, int floorRow, TMyRecord& rec, bool weighted);
// The supply-pipe size class of a floor's branch (row > 0) or of the building (0); per system
// divides by the systems; the size [mm] goes out.
int CalcKaiKyusuiPipeSize(TFm1& fm1, int floorRow, int& sizeMm, int pipeType, bool perSystem);
