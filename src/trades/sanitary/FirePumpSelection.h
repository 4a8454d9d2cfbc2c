#pragma once

#include "trades/sanitary/FirePumpModelTable.h"
#include "trades/sanitary/WaterPumpSelection.h"

// The pump model of a fire pump for its duty point: flow in L/min, head in m. kNoPumpFits (10980)
// when no model fits.

// Sprinkler pumps of every building use but the apartment house, and foam pumps: the first model
// of the place's group (0 lowest floor, any other roof floor) whose flow window holds the flow and
// whose head curves admit the head; none below 20 m. A model without curves whose window holds the
// flow (with the head at least its minimum) is passed over and noted.
PumpPick SelectFirePumpModel(int flow, int head, int place, const FirePumpModelTable& table);
// Exact flow classes with head bands: an apartment house's sprinkler pump (place 0 lowest floor,
// else roof floor), the indoor-hydrant pump, and the standpipe booster pump (midFloor 1 on an
// intermediate floor, else roof floor; -1 for a flow other than 1600 or 2400).
int SelectJuukoSpPumpModel(int flow, int head, int place);
int SelectHydrantPumpModel(int flow, int head);
int SelectStandpipeBoosterPumpModel(int flow, int head, int midFloor);
