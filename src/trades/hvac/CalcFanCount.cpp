// The number of units of a fan the user picked for a room group or a count block of the office's
// ventilation grids.
#include "trades/hvac/CalcFanCount.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/ByteText.h"
#include "platform/Numbers.h"
#include "trades/hvac/VentFans.h"

#include <algorithm>

namespace {

// More than 99 units of the largest fan could carry: no count fits.
constexpr long double kNoFanVolume = 1.0e9L;

} // namespace

int CalcFanCount(TFm1& fm1, const QString& modelText, int n, int b, double x, int flag) {
    if (n < 1 || b < 1) return 0;
    const long double perRoomArea = static_cast<long double>(Ceil(static_cast<long double>(b) / n));
    const long double need = flag != 0 ? static_cast<long double>(x) : perRoomArea * x;
    if (!(need < kNoFanVolume)) return 0;
    // A volume of nothing or less is carried by one unit of any fan, as -1 is.
    const qint64 volume = Ceil(std::max(need, -1.0L));
    const double run = double(Ceil(fm1.gEt_TanHen * 0.67L));
    const double codeValue = TDM1::TextToValue(bytetext::Left(modelText, 5));
    const int code = codeValue >= 0 && codeValue < 100000 ? int(codeValue) : 0;
    for (int k = 1; k <= 99; ++k) {
        const qint64 perUnit = Ceil(static_cast<long double>(volume) / k);
        if (GetFanMaxVolume(code, CalcDuctPressureLosses(double(perUnit), run)) > perUnit) return k;
    }
    return 0;
}
