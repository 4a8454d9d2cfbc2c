// Switching a work item on or off in its trade summary grid.
#include "datamodule/TDM1.h"

void TDM1::ApplyWorkItemSwitch(int, bool, TabSheet*, StringGrid&) {}

TabSheet* TDM1::TabOfModule(int) const {
    return nullptr;
}

bool TDM1::ShadeModuleInputs(int, bool, int, int) {
    return false;
}
