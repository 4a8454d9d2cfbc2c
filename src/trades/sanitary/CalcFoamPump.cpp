#include "trades/sanitary/CalcFoamPump.h"

#include "platform/Errors.h"

#include <QString>

// The foam pump's head belongs to the fire-pump calculations, which this build does not carry yet.
int CalcFoamPump(TFm1&, int& flow) {
    flow = 0;
    throw NotBuiltError(QStringLiteral("消火ﾎﾟﾝﾌﾟの機種選定は､まだ組み込まれていません｡"));
}
