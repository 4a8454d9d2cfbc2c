// Printing of the summaries and breakdowns. This build does not carry it yet: each command stops
// and says so.
#include "datamodule/TDM1.h"

#include "platform/Errors.h"

void TDM1::PrintSummary(StringGrid&, int mode) {
    throw NotBuiltError((mode == 8 ? QStringLiteral("集計表のxls出力") : QStringLiteral("集計表の印刷")) +
                        QStringLiteral("は､まだ組み込まれていません｡"));
}

void TDM1::PrintBreakdown(StringGrid&, int mode) {
    throw NotBuiltError((mode >= 300 ? QStringLiteral("内訳明細のxls出力") : QStringLiteral("内訳明細の印刷")) +
                        QStringLiteral("は､まだ組み込まれていません｡"));
}
