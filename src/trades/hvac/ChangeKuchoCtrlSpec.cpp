#include "trades/hvac/ChangeKuchoCtrlSpec.h"

#include "platform/Errors.h"

void ChangeKuchoCtrlSpec(TFm1&, StringGrid&, int, int) {
    throw NotBuiltError(QStringLiteral("自動制御の仕様変更は､まだ組み込まれていません｡"));
}
