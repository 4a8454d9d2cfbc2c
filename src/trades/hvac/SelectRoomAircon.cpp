#include "trades/hvac/SelectRoomAircon.h"

#include "app/TFm1.h"
#include "platform/Numbers.h"
#include "trades/hvac/AcSeriesTables.h"

int SelectRoomAircon(TFm1& fm1, int& load, int& count, int type) {
    count = 1;
    // A shop floor's simultaneous multi system ("3.同時ﾏﾙﾁ") is served by the outdoor units of the
    // cooling/heating switch systems: without them its indoor units would stand in the estimate
    // with no outdoor unit at all.
    if (type == 3) type = 1;
    if (type != 1 && type != 2) return 0;
    const bool heating = fm1.RBtn_CH.ItemIndex() == 1;
    const bool cold = fm1.RBtn_cold.ItemIndex() == 1;
    const auto codeOf = [&](const RoomAirconBand& b) {
        return type == 2 ? b.type2 : cold ? b.coldRegion : b.standard;
    };
    int code = 0;
    bool found = false;
    for (const RoomAirconBand& b : RoomAirconBands())
        if (load <= (heating ? b.heat : b.cool)) {
            code = codeOf(b);
            count = b.units;
            found = true;
            break;
        }
    if (!found) {
        code = codeOf(RoomAirconBands().back());
        count = TruncInt(static_cast<long double>(load) / (heating ? 106 : 95) + 0.5L);
    }
    load = CeilInt(static_cast<long double>(load) / count);
    return code;
}
