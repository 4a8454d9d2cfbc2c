// The work items of this trade whose generate routine this build does not carry yet: each stops
// and says so. A built work item moves into a file of its own, named after its routine.
#include "trades/sanitary/SanitaryModules.h"

#include "trades/ModuleNotBuilt.h"

void MakeUchi340(TFm1&) {
    ModuleNotBuilt(340);
}
void MakeUchi343(TFm1&) {
    ModuleNotBuilt(343);
}
void MakeUchi349(TFm1&) {
    ModuleNotBuilt(349);
}
