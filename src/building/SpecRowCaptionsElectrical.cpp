// The rows of the electrical specification grids come with their vocabulary; until then the grids
// keep the rows they have.
#include "building/SpecRowCaptions.h"

void SetElectricalRowCaptions(TFm1&, StringGrid&) {}

void SetHikiRowCaptions(TFm1&, StringGrid&) {}
