// The fire-alarm and lightning flags come with the electrical page's cell checks; until then the
// areas commit leaves the two work items as they are.
#include "trades/electrical/common/ElectricalDefaults.h"

void SetKahoHiraFlags(TFm1&) {}
