#include "trades/hvac/SelectAcSeriesModel.h"

#include "platform/Errors.h"

void SelectAcSeriesModel(TFm1&, int, int, double, double, int&, const QString&, QString&) {
    throw NotBuiltError(QStringLiteral("空調機の台数計算は､まだ組み込まれていません｡"));
}
