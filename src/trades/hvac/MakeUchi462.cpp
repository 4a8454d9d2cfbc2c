// Not built yet: the work item stops and says so.
#include "trades/hvac/HvacModules.h"

#include "trades/ModuleNotBuilt.h"

void MakeUchi462(TFm1&) {
    ModuleNotBuilt(462);
}
