// The HVAC page's handlers of its equipment grids are not built yet: the grids keep their plain
// editing and the routines that other parts of the program call say so.
#include "app/TFm1.h"

#include "platform/Errors.h"

namespace {
[[noreturn]] void NotBuilt() {
    throw NotBuiltError(QStringLiteral("空調ﾍﾟｰｼﾞの機器Gridの処理は､まだ組み込まれていません｡"));
}
} // namespace

void TFm1::BindHvacGridHandlers() {}

void TFm1::MOGrid41MouseDown(StringGrid&, StringGrid::MouseButton, StringGrid::ShiftState, int, int) {
    NotBuilt();
}
void TFm1::MOGrid41CellValidate(StringGrid&, int, int, const QString&) {
    NotBuilt();
}
void TFm1::MOGrid44CellValidate(StringGrid&, int, int, const QString&) {
    NotBuilt();
}
void TFm1::MOGrid44ComboObjectChange(StringGrid&, int, int, int, const QString&) {
    NotBuilt();
}
void TFm1::MOGrid44_bButtonClick(StringGrid&, int, int) {
    NotBuilt();
}
void TFm1::MOGrid44_bComboObjectChange() {
    NotBuilt();
}
void TFm1::RBtn_CHClick() {
    NotBuilt();
}
void TFm1::tmsC461ComboObjectChange(StringGrid&, int, int, int, const QString&) {
    NotBuilt();
}
void TFm1::RecalcAcGridRow(int, int, int, bool) {
    NotBuilt();
}
int TFm1::CountAcUnitsOfFloor(int, int&, int&) {
    NotBuilt();
}
