// The rows of the sanitary and air-conditioning specification grids come with their vocabulary;
// until then the grids keep the rows they have.
#include "building/SpecRowCaptions.h"

void SetMechanicalRowCaptions(TFm1&, StringGrid&) {}
