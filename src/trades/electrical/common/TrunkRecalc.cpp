// The trunk-line recalculation comes with the electrical page's work; until then the area commit
// leaves the trunk-line grid as it is.
#include "trades/electrical/common/ElectricalDefaults.h"

void RecalcTrunkLines(TFm1&, int) {}
