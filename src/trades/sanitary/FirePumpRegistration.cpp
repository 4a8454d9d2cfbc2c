#include "trades/sanitary/FirePumpRegistration.h"

#include "app/TFm1.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <iterator>

namespace {

[[noreturn]] void RegistrationNotBuilt() {
    throw NotBuiltError(QStringLiteral("消火ﾎﾟﾝﾌﾟの機種選定は､まだ組み込まれていません｡"));
}

} // namespace

int RegisterSpPump(TFm1&, int, int, int) {
    RegistrationNotBuilt();
}
int RegisterFoamPump(TFm1&, int, int) {
    RegistrationNotBuilt();
}
int RegisterHydrantPump(TFm1&, int, int) {
    RegistrationNotBuilt();
}
int RegisterStandpipeBoosterPump(TFm1&, int, int, int) {
    RegistrationNotBuilt();
}

void AddFirePipeQty(TFm1& fm1, int module, int size, int length, int kind) {
    // The insulation series by pipe size: 14712.. for exposed mains, 14762.. for buried ones.
    constexpr int kSizes[] = {20, 25, 32, 40, 50, 65, 80, 100, 125, 150, 200, 250, 300};
    const auto at = std::find(std::begin(kSizes), std::end(kSizes), size);
    if (at == std::end(kSizes)) return;
    const int code = (kind == 1 ? 14762 : 14712) + int(at - std::begin(kSizes));
    fm1.AddDListQty(module, code, CeilInt(qint64(length) * 9 / 10.0L), 0, 0);
}
