#pragma once

#include <QString>

class TFm1;
struct TMyRecord;

// The sizing routines of the water supply: the method's name, the service pipe from the daily
// demand, the supply pipes from fixture units, and the fixture counts of a floor.
// Size classes: the service pipe is the index of the water-supply grid's row-4 list ("15A" ..
// "100A", classes 0..7), a supply pipe the index of its row-8 list ("15A" .. "150A", 0..10).
// Pipe types: 0 steel (SGP-VB), 1 stainless (SUS), 2 a third table.

// The method's text for a choice index of the water-supply method; index -1 reads the current one.
QString GetKyusuiMethodName(TFm1& fm1, int index);
// The service pipe for the daily demand and the current method and elevated tank: its class, with
// the flow [L/min] and the size [mm] it was sized for.
int CalcServicePipeSize(TFm1& fm1, int& flow, int& sizeMm);
// Size class of the service pipe from the peak flow [L/min] (direct and booster supply) or the
// daily volume [m3] (supply from a tank).
int GetKyusuiSizeClass(TFm1& fm1, double peakFlow, double dailyM3);
// Supply-pipe size [mm] and class for a flow q [L/min] by the table of the pipe type.
int LookupKyusuiPipeSize(int q, int& sizeClass, int pipeType);
// Size class of a supply pipe from its fixture units; the size [mm] goes out.
int CalcPipeSizeByFixtureUnits(TFm1& fm1, double fixtureUnits, int& sizeMm, int pipeType);
// byFlow false: the fixture-unit sizing above; true: value is a flow [L/min], sized for 1.8 m/s.
int CalcPipeSizeByFlow(TFm1& fm1, double value, int& sizeMm, int pipeType, bool byFlow);
// The common fixtures of a floor row (0: the whole building): Name empty; I1 WCs women, I2 WCs
// men, I3 urinals, I4 basins women, I5 basins men, I6 hand dryers, I7 wheelchair WCs, I8 garden
// taps, I9 toilet groups; D the other fixtures, or with weighted the weighted load. False for a
// row beyond the floors.
bool ReadKaiKiguCounts(TFm1& fm1, int floorRow, TMyRecord& rec, bool weighted);
// Supply-pipe class of one floor row (0: the building) from its fixture units; perSystem divides
// the units over the water-supply systems.
int CalcKaiKyusuiPipeSize(TFm1& fm1, int floorRow, int& sizeMm, int pipeType, bool perSystem);

// The demand that the water-supply sizing works from: the daily volume [m3] and the persons of the
// water-demand list.
int KyusuiDailyVolume(TFm1& fm1);
int KyusuiPersons(TFm1& fm1);
