#pragma once

class TFm1;

// The power-equipment list MOGrid54 and the emergency-generator list MOGridGE as the committed
// areas give them (FillPowerLoadList is declared with the other area-commit routines).

// Parking machines of a mechanical car park from the parking spaces: type 1 (multi-level) one per
// 9 spaces, 2 (tower) one, 3 one per 5, 4 one per 6; any other type none.
int ParkingUnitCount(const TFm1& fm1, int parkingType);
// Emergency elevators the building needs: one from 15 floors above ground and an eave over 30 m.
int EmergencyElevatorCount(const TFm1& fm1);
// The row layout of both lists: 15 loads and a totals row in MOGrid54; 9 loads, the emergency
// outlets (row 10, named here) and a totals row in MOGridGE; column 3 totalled. Rows already there
// keep their cells.
void LayOutLoadLists(TFm1& fm1);
