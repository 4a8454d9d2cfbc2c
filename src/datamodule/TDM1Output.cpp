// Printing and the Excel workbooks of the summaries and breakdowns. This build does not carry them
// yet: each command stops and says so.
#include "datamodule/TDM1.h"

#include "platform/Errors.h"

namespace {

[[noreturn]] void OutputNotBuilt(const QString& what) {
    throw NotBuiltError(what + QStringLiteral("は､まだ組み込まれていません｡"));
}

} // namespace

void TDM1::PrintSummary(StringGrid&, int mode) {
    OutputNotBuilt(mode == 8 ? QStringLiteral("集計表のxls出力") : QStringLiteral("集計表の印刷"));
}

void TDM1::PrintBreakdown(StringGrid&, int mode) {
    OutputNotBuilt(mode >= 300 ? QStringLiteral("内訳明細のxls出力") : QStringLiteral("内訳明細の印刷"));
}

void TDM1::ExportExcel(StringGrid&, int) {
    OutputNotBuilt(QStringLiteral("内訳明細のxls出力"));
}
