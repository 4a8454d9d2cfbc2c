#include "trades/hvac/Uchi463Office.h"

#include "platform/Errors.h"

bool CalcFloorPipeQty(TFm1&) {
    throw NotBuiltError(QStringLiteral("事務所の冷媒配管とﾀﾞｸﾄの数量は､まだ組み込まれていません｡"));
}
