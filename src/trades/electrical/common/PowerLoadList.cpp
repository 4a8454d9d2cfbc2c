// The power-load and generator-load lists come with the electrical page's work; until then the
// area commit leaves them as they are.
#include "trades/electrical/common/ElectricalDefaults.h"

void FillPowerLoadList(TFm1&) {}
