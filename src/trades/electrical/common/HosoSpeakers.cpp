// The broadcast speakers come with the broadcast work item; until then the areas commit leaves
// their grid as it is.
#include "trades/electrical/common/ElectricalDefaults.h"

void FillHosoSpeakers(TFm1&, int) {}
