// The fire-alarm quantities come with the electrical page's work; until then the area commit
// leaves the fire-alarm grids as they are.
#include "trades/electrical/common/KahoQuantities.h"

#include "platform/Errors.h"
#include "trades/electrical/common/ElectricalDefaults.h"

int CalcKahoQuantities(TFm1&, int) {
    return 0;
}

double SizeEmergencyOutletSupply(TFm1&, int&, int&) {
    throw NotBuiltError(QStringLiteral("非常ｺﾝｾﾝﾄの電源の計算は､まだ組み込まれていません｡"));
}
