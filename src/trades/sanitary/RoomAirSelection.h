#pragma once

class TFm1;

// Default equipment of the per-dwelling and common-room air-conditioning grids, by room kind: the
// even column of the grid that the caller fills (MOGrid41: 2..12 dwelling types, 14..22 the
// management room, meeting rooms, offices, shops, machine rooms; MOGrid41b: 2 entrance hall, 4 lift
// halls, 6 corridors, 8 refuse store, 10 bicycle store).
// The package air conditioner: mode 0 wall units, 1..4 ceiling cassettes for MOGrid41, 5 and above
// ceiling cassettes for the common rooms. Returns the material code and the unit count; 10989 and
// 0 when the load is below 500 W or above the last band. The dwelling types 2..12 are sized by the
// living-dining room of one dwelling; the dwelling-type table is rebuilt for all floors first.
int SelectRoomPacModel(TFm1& fm1, int kind, int& count, int mode);
// The ventilation fan of a room for a fan series (0 air-conditioning ventilators, 1 ceiling fans,
// 3 ceiling-hung sirocco fans, 5 and 6 pressure fans single and paired, 99 deodorising fan):
// the material code and the count; 10980 and 0 when the air volume is negligible.
int SelectRoomVentFan(TFm1& fm1, int kind, int& count, int series);
