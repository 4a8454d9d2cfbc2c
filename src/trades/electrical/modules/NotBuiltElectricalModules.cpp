// The work items of this trade whose generate routine this build does not carry yet: each stops
// and says so. A built work item moves into a file of its own, named after its routine.
#include "trades/electrical/modules/ElectricalModules.h"

#include "trades/ModuleNotBuilt.h"

void MakeUchi555(TFm1&) {
    ModuleNotBuilt(555);
}
void MakeUchi558(TFm1&) {
    ModuleNotBuilt(558);
}
void MakeUchi561(TFm1&) {
    ModuleNotBuilt(561);
}
void MakeUchi562(TFm1&) {
    ModuleNotBuilt(562);
}
void MakeUchi565(TFm1&) {
    ModuleNotBuilt(565);
}
void MakeUchi568(TFm1&) {
    ModuleNotBuilt(568);
}
void MakeUchi581(TFm1&) {
    ModuleNotBuilt(581);
}
void MakeUchi583(TFm1&) {
    ModuleNotBuilt(583);
}
void MakeUchi585(TFm1&) {
    ModuleNotBuilt(585);
}
void MakeUchi591(TFm1&) {
    ModuleNotBuilt(591);
}
void MakeUchi593(TFm1&) {
    ModuleNotBuilt(593);
}
void MakeUchi594(TFm1&) {
    ModuleNotBuilt(594);
}
void MakeUchi595(TFm1&) {
    ModuleNotBuilt(595);
}
void MakeUchi596(TFm1&) {
    ModuleNotBuilt(596);
}
