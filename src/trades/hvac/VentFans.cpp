// The ventilation calculations are not built yet: each says so (NotBuiltError) and gives no value.
#include "trades/hvac/VentFans.h"

#include "platform/Errors.h"

namespace {
[[noreturn]] void NotBuilt() {
    throw NotBuiltError(QStringLiteral("換気量と換気扇の選定は､まだ組み込まれていません｡"));
}
} // namespace

QString CalcKankiRate(TFm1&, const QString&, int, int, double) {
    NotBuilt();
}
QString CalcCommonKankiVolume(TFm1&, const QString&, int, int, double) {
    NotBuilt();
}
std::array<int, 5> CalcDuctPressureLosses(double, double) {
    NotBuilt();
}
int GetFanMaxVolume(int, const std::array<int, 5>&) {
    NotBuilt();
}
void SelectCommonVentFan(TFm1&, const QString&, int, double, double, double, double, int&, int, QString&) {
    NotBuilt();
}
