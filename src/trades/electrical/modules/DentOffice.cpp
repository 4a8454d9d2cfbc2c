#include "trades/electrical/modules/DentOffice.h"

#include "platform/Errors.h"

bool CalcDentOffice(TFm1&) {
    throw NotBuiltError(QStringLiteral("事務所の電灯コンセント配線の計算は､まだ組み込まれていません｡"));
}
