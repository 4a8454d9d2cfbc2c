// The electrical calculations come with the electrical page's work; until then the area commit
// leaves its grids as they are.
#include "trades/electrical/common/ElectricalDefaults.h"

void CalcKahoQuantities(TFm1&, int) {}

void FillPowerLoadList(TFm1&) {}

void CalcJusinLoad(TFm1&) {}

void ChooseHikiType(TFm1&) {}

void RecalcTrunkLines(TFm1&, int) {}

void FillHosoSpeakers(TFm1&, int) {}

void SetKahoHiraFlags(TFm1&) {}

void ApplyHendenChoice(TFm1&, int) {}

void ShowHikiType(TFm1&, int, int) {}
