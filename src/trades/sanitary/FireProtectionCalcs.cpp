// The fire-protection calculations come with their work items; until then the
// area commit leaves their grids as they are.
#include "trades/sanitary/FireProtectionCalcs.h"

void CalcFireBoxCounts(TFm1&) {}

void CalcHydrantPump(TFm1&) {}

void CalcStandpipeBoosterPump(TFm1&, int) {}

void CalcSprinklerPump(TFm1&, int) {}
