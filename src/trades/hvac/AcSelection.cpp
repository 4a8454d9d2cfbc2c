// The air-conditioning sizing is not built yet: each routine says so (NotBuiltError) and gives no
// model or load.
#include "trades/hvac/AcSelection.h"

#include "platform/Errors.h"

namespace {
[[noreturn]] void NotBuilt() {
    throw NotBuiltError(QStringLiteral("空調負荷と空調機の選定は､まだ組み込まれていません｡"));
}
} // namespace

int CalcRoomAcLoad(TFm1&, const QString&, bool, int, int, int, int, double, double, double, bool) {
    NotBuilt();
}
int CalcCommonAcLoad(TFm1&, const QString&, bool, int, int, int, int, double, double, double, bool) {
    NotBuilt();
}
void SelectFloorAcUnits(TFm1&, const QString&, int, int, int, double, int&, QString&) {
    NotBuilt();
}
void SizeAcSeries22781(TFm1&, int, int, double, int&, const QString&, QString&) {
    NotBuilt();
}
void SizeAcSeries22831(TFm1&, int, int, double, int&, const QString&, QString&) {
    NotBuilt();
}
void SizeAcSeries22881(TFm1&, int, int, double, int&, const QString&, QString&) {
    NotBuilt();
}
void SizeAcSeries22931(TFm1&, int, int, double, int&, const QString&, QString&) {
    NotBuilt();
}
void SizeAcSeries23301(TFm1&, int, int, double, int&, const QString&, QString&) {
    NotBuilt();
}
void SizeAcSeries23331(TFm1&, int, int, double, int&, const QString&, QString&) {
    NotBuilt();
}
void SizeAcSeries23181(TFm1&, int, int, double, int&, const QString&, QString&) {
    NotBuilt();
}
void SizeAcSeries24331(TFm1&, int, int, double, int&, const QString&, QString&) {
    NotBuilt();
}
void SizeAcSeries24371(TFm1&, int, int, double, int&, const QString&, QString&) {
    NotBuilt();
}
void SizeAcSeries24281(TFm1&, int, int, double, int&, const QString&, QString&) {
    NotBuilt();
}
void SizeAcSeries24461(TFm1&, int, int, double, int&, const QString&, QString&) {
    NotBuilt();
}
void SizeAcSeries24481(TFm1&, int, int, double, int&, const QString&, QString&) {
    NotBuilt();
}
