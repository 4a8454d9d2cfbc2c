#pragma once

class TFm1;

// The gas and central hot-water figures that the sanitary defaults consult. They come with the gas
// and hot-water calculations of the sanitary page; until then the gas totals leave the gas grid as
// it stands, and the two sizings raise NotBuiltError so that the defaults write nothing for them.
// The gas load of the building with an extra load [kcal/h]: rows 3, 4, 5 and 7 of the gas grid.
void CalcGasSystem(TFm1& fm1, int extraLoad);
// Storage tank [L] and heating capacity [kW] of a central plant for a daily hot-water volume [L].
int CalcStorageTankLitres(int dailyLitres);
int CalcHeaterCapacityKw(int dailyLitres);
// The place of the water heater of one row of the heater grid (MOGrid36) as a 1-based position
// of its list, or -1.
int GetHeaterPlaceIndex(TFm1& fm1, int row);
