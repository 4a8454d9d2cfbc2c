// The work items of this trade whose generate routine this build does not carry yet: each stops
// and says so. A built work item moves into a file of its own, named after its routine.
#include "trades/hvac/HvacModules.h"

#include "trades/ModuleNotBuilt.h"

void MakeUchi462(TFm1&) {
    ModuleNotBuilt(462);
}
void MakeUchi463(TFm1&) {
    ModuleNotBuilt(463);
}
void MakeUchi471(TFm1&) {
    ModuleNotBuilt(471);
}
void MakeUchi472(TFm1&) {
    ModuleNotBuilt(472);
}
void MakeUchi477(TFm1&) {
    ModuleNotBuilt(477);
}
void MakeUchi481(TFm1&) {
    ModuleNotBuilt(481);
}
void MakeUchi483(TFm1&) {
    ModuleNotBuilt(483);
}
