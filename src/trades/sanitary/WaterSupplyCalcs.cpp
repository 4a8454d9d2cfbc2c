#include "trades/sanitary/WaterSupplyCalcs.h"

#include "platform/Errors.h"

namespace {

[[noreturn]] void NotBuilt(const QString& what) {
    throw NotBuiltError(what + QStringLiteral("は､まだ組み込まれていません｡"));
}

} // namespace

QString GetKyusuiMethodName(TFm1&, int) {
    NotBuilt(QStringLiteral("給水方式名の取得"));
}

int GetKyusuiSizeClass(TFm1&, double, double) {
    NotBuilt(QStringLiteral("引込管口径の計算"));
}

int CalcPipeSizeByFixtureUnits(TFm1&, double, int& sizeMm, int) {
    sizeMm = 0;
    NotBuilt(QStringLiteral("給水管ｻｲｽﾞの計算"));
}

int CalcPipeSizeByFlow(TFm1&, double, int& sizeMm, int, bool) {
    sizeMm = 0;
    NotBuilt(QStringLiteral("給水管ｻｲｽﾞの計算"));
}

bool ReadKaiKiguCounts(TFm1&, int, TMyRecord&, bool) {
    NotBuilt(QStringLiteral("階別器具数の集計"));
}

int CalcKaiKyusuiPipeSize(TFm1&, int, int& sizeMm, int, bool) {
    sizeMm = 0;
    NotBuilt(QStringLiteral("階別給水管ｻｲｽﾞの計算"));
}
