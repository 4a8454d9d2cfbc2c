// The fire-pump calculations come with their work items; until then the area commit leaves
// their rows as they are.
#include "trades/sanitary/FireProtectionCalcs.h"

void CalcHydrantPump(TFm1&) {}

void CalcStandpipeBoosterPump(TFm1&, int) {}

void CalcSprinklerPump(TFm1&, int) {}

int CalcFoamPump(TFm1&, int& flow) {
    flow = 0;
    return 0;
}
