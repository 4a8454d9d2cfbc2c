#pragma once

#include <QString>

#include <array>
#include <vector>

class TFm1;

// Building quantities derived from the outline and the floor table: outline estimates, floor
// readings by room type, occupancy, and the fire-code and lighting counts per floor. Rows are floor
// rows of MOGrid1; every routine reads the window at the moment it is called.

// Count (row 0) and area (row 1) per 0-based room-type position, 30 positions.
using TMyIntIntAry = std::array<std::array<int, 30>, 2>;

int GetKaiMenseki(const TFm1& fm1, int row);
int EstimateElevatorCount(const TFm1& fm1, int totalArea, int storeys);
// The proposed long side [m]; the short side goes out through the parameter.
int EstimateBuildingSides(const TFm1& fm1, int& shortSide);
int EstimateEaveHeight(const TFm1& fm1);
int GetKaiMensekiMax(const TFm1& fm1, int& basementMax, int& lowMax, int& upperMax, int& basementSum);

// 0-based position of a room-type name in the use's list, -1 when empty or absent.
int FindRoomTypeIndex(TFm1& fm1, const QString& label, int& listCount);
// Label column of the slot (-3 for another slot) and the unit positions of the use.
int GetYotoSlotColumn(const TFm1& fm1, int slot, std::vector<int>& unitPositions);
// Units on a floor: dwellings, offices, or beds of an elderly-care home.
int SumKaiYotoUnits(TFm1& fm1, int row, int& unitArea, TMyIntIntAry& table);
int SumKaiYotoClass(TFm1& fm1, int row, int roomClass, int& area);
int SumKaiDwellings(TFm1& fm1, int row, int& area);

int CalcBuildingPersons(TFm1& fm1);
int CalcOfficePersonsOnKai(TFm1& fm1, int row, int& floorArea);
int CalcElderlyPersonsOnKai(TFm1& fm1, int row, int& floorArea, int& otherPersons);

int CountFireBoxesOnKai(TFm1& fm1, int row, int radius);
bool CountEmergencyLightsOnKai(TFm1& fm1, int row, int& count);
bool CountGuideLightsOnKai(TFm1& fm1, int row, int& count, int& extra);
