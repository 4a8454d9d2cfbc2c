#pragma once

class TFm1;

// The room air-conditioner model for a load (in 100 W, or whole kW when outdoor units are
// counted) of type 1 (standard or cold-region by RBtn_cold), 2 (heat recovery) or 3 (as 1), on the
// basis of RBtn_CH: its material code, the number of units, and the load per unit in place of the
// load. Any other type: code 0 and one unit.
int SelectRoomAircon(TFm1& fm1, int& load, int& count, int type);
