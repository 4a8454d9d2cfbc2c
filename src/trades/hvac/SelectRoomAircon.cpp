#include "trades/hvac/SelectRoomAircon.h"

#include "platform/Errors.h"

int SelectRoomAircon(TFm1&, int&, int&, int) {
    throw NotBuiltError(QStringLiteral("ﾙｰﾑｴｱｺﾝの選定は､まだ組み込まれていません｡"));
}
