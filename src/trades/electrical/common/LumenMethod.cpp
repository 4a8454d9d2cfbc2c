#include "trades/electrical/common/LumenMethod.h"

#include "datamodule/TDM1.h"
#include "platform/Numbers.h"

namespace {

constexpr double kMaintenance = 0.75;

int FixturesFor(int area, int lux, double flux, double utilisation) {
    const int product = CheckedInt32(qint64(area) * lux);
    // Taken to six decimals before rounding up, so that 2,700 lx·m² over 1,000 lm at 0.75 and 0.6
    // gives 6 fixtures, not 7 from the binary form of the factors.
    return int(CeilAmount((long double)product / flux / kMaintenance / utilisation));
}

} // namespace

int LumenFixtureCount(int area, int lux, int lumens) {
    if (lumens <= 0) return 0; // a lamp without light gives no count, not a division by zero
    return FixturesFor(area, lux, lumens, 0.6);
}

int LumenFixtureCountByCode(TDM1& dm1, int code, int area, int lux, bool lowUtilisation) {
    int flux = dm1.LookupZaiBikoNum(code, true);
    if (flux < 500) flux = 645;
    return FixturesFor(area, lux, flux, lowUtilisation ? 0.5 : 0.66);
}
