// The Excel workbooks of the summaries and breakdowns. This build does not carry them yet: each
// command stops and says so.
#include "datamodule/TDM1.h"

#include "platform/Errors.h"

void TDM1::ExportExcel(StringGrid&, int) {
    throw NotBuiltError(QStringLiteral("内訳明細のxls出力は､まだ組み込まれていません｡"));
}

void TDM1::ExportTradeWorkbook(int) {
    throw NotBuiltError(QStringLiteral("内訳明細のxls出力は､まだ組み込まれていません｡"));
}
