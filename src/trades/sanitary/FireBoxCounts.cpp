// The fire-box counts come with the fire-protection defaults; until then the area commit leaves
// MOGridBou as it is.
#include "trades/sanitary/FireBoxCounts.h"

void CalcFireBoxCounts(TFm1&) {}
