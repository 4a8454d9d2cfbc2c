// The receiving load, the substation and the service-entrance type come with the electrical page's
// work; until then the area commit leaves them as they are.
#include "trades/electrical/common/ElectricalDefaults.h"

void CalcJusinLoad(TFm1&) {}

void ChooseHikiType(TFm1&) {}

void ApplyHendenChoice(TFm1&, int) {}

void ShowHikiType(TFm1&, int, int) {}
