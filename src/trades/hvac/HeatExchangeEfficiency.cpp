#include "platform/Errors.h"
#include "trades/hvac/VentFans.h"

double GetHeatExchangeEfficiency(int, double, bool) {
    throw NotBuiltError(QStringLiteral("全熱交換器の交換効率は､まだ組み込まれていません｡"));
}
