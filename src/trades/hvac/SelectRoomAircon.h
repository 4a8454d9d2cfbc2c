#pragma once

class TFm1;

// The room air-conditioner model for a load (in 100 W, or whole kW when outdoor units are
// counted) of type 1 or 2 (3: code 0 and one unit): its material code, the number of units, and
// the load per unit in place of the load. Not built yet: it says so (NotBuiltError) and gives no
// model.
int SelectRoomAircon(TFm1& fm1, int& load, int& count, int type);
