#include "trades/sanitary/HotWaterGasCalcs.h"

#include "platform/Errors.h"

void CalcGasSystem(TFm1&, int) {}

int CalcStorageTankLitres(int) {
    throw NotBuiltError(QStringLiteral("貯湯槽容量の計算は､まだ組み込まれていません｡"));
}

int CalcHeaterCapacityKw(int) {
    throw NotBuiltError(QStringLiteral("加熱能力の計算は､まだ組み込まれていません｡"));
}

int GetHeaterPlaceIndex(TFm1&, int) {
    throw NotBuiltError(QStringLiteral("給湯器設置場所の取得は､まだ組み込まれていません｡"));
}
