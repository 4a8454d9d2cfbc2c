// Recalculation of a breakdown grid edited by hand.
#include "datamodule/TDM1.h"

#include "platform/Errors.h"

void TDM1::RecalcBreakdownGrid(StringGrid&) {
    throw NotBuiltError(QStringLiteral("内訳の再計算は､まだ組み込まれていません｡"));
}

int TDM1::MaterialKindOfCode(int) {
    return 0;
}

int TDM1::MaterialKindOfCodeEx(int) {
    return 0;
}

int TDM1::SameAsAboveKind(const QString&, bool) {
    return 0;
}
