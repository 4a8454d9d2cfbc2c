#include "trades/hvac/CalcFanCount.h"

#include "platform/Errors.h"

int CalcFanCount(TFm1&, const QString&, int, int, double, int) {
    throw NotBuiltError(QStringLiteral("換気扇の台数計算は､まだ組み込まれていません｡"));
}
