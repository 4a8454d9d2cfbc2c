// The resets of the equipment grids and the per-floor lighting table come with the grids they work
// on; until then a new outline has nothing of theirs to clear.
#include "datamodule/TDM1.h"

void TDM1::ClearEquipmentGrids() {}

int TDM1::BuildKaiLightTable(int) {
    return 0;
}

// The outlet totals come with the per-floor lighting table; until then they leave the totals as
// the caller set them.
bool TDM1::SumKaiTelOutlets(int&, int&, int, int&) {
    return false;
}
