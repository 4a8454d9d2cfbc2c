#pragma once

#include <array>

class TFm1;

// The loudspeakers of the emergency and business broadcast system (非常･業務放送) of an office,
// counted floor by floor from the rooms and common areas of the floor table, and the amplifier
// they need. The areas commit recounts them into tmsC555 (FillHosoSpeakers, declared with the
// other area-commit routines: flag 0 recounts and chooses the amplifier, 1 only chooses the
// amplifier again from the counts in the grid, as the wattage choice RdGrop_watt does).

// The speakers of one floor: [0] recessed in rooms, [1] recessed with attenuator, [2] ceiling
// surface 3 W, [3] ceiling surface 3 W with attenuator, [4] wall with attenuator, [5] horns,
// [6] attenuators.
using HosoCounts = std::array<int, 7>;

// The counts of floor row `row` and its inner staircases; the result is the number of speakers
// (without the attenuators). A row beyond the floors gives 0 and leaves counts and stairs as they
// were.
int CalcFloorHosoSpeakers(TFm1& fm1, int row, int& stairs, HosoCounts& counts);
// The amplifier choice of tmsC555 row 1 (0 "なし" .. 16 the rack sized to order) for n1 recessed
// speakers (1 W or 3 W by RdGrop_watt) and n3 speakers of 3 W, by the watts and the floors.
int SelectHosoAmp(const TFm1& fm1, int n1, int n3);
// The wiring factor of the broadcast cable for the whole building (floor 0) or one floor row
// 1 .. gEt_kaiSo, per floor or for the whole run; 0 for a floor outside the building.
int CalcHosoFloorFactor(TFm1& fm1, int floor, bool perFloor);
