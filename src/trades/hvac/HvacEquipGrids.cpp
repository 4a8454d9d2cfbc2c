// The equipment grids and pickers of the HVAC page are not built yet: each says so.
#include "trades/hvac/HvacEquipGrids.h"

#include "platform/Errors.h"

namespace {
[[noreturn]] void NotBuilt() {
    throw NotBuiltError(QStringLiteral("空調機器の選定と機器の選択は､まだ組み込まれていません｡"));
}
} // namespace

void SelectFloorAcModels(TFm1&) {
    NotBuilt();
}
void PickJuukoKuchoEquip(TFm1&, StringGrid&, int, int) {
    NotBuilt();
}
void PickFloorKuchoEquip(TFm1&, StringGrid&, int, int) {
    NotBuilt();
}
