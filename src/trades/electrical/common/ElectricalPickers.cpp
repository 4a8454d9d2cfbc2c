#include "trades/electrical/common/ElectricalPickers.h"

#include "platform/Errors.h"

void PickZaiForMOGrid51(TFm1&, int, int, int) {
    throw NotBuiltError(QStringLiteral("材料ﾏｽﾀｰからの機器の選択は､まだ組み込まれていません｡"));
}
