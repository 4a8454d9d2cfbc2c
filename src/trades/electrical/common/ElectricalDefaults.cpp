// The broadcast speakers and the fire-alarm and lightning flags come with the electrical page's
// work; until then the area commit leaves their grids as they are.
#include "trades/electrical/common/ElectricalDefaults.h"

void FillHosoSpeakers(TFm1&, int) {}

void SetKahoHiraFlags(TFm1&) {}
