#include "building/BuildingModel.h"

// Declared for the main window's start-up and File New; the building-use model gives them their
// effect.
void ResetProjectGlobals(TFm1&) {}
void SetSampleBuken(TFm1&, int) {}
void BuildFloorGrid(TFm1&) {}
