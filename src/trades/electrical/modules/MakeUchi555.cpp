// Work item 555: its generate routine comes with the electrical page's work; until then it stops and
// says so.
#include "trades/ModuleNotBuilt.h"
#include "trades/electrical/modules/ElectricalModules.h"

void MakeUchi555(TFm1&) {
    ModuleNotBuilt(555);
}
