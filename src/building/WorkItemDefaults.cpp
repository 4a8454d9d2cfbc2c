// The work-item lists and the defaults of the trade pages come with their own work; until then the
// area commit leaves the summary and specification grids as they are.
#include "building/WorkItemDefaults.h"

void SetDefaultWorkItems(TFm1&) {}

void RecalcAfterMenseki(TFm1&) {}
