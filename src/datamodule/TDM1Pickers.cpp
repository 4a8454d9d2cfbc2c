// The master picker frames of the equipment grids.
#include "datamodule/TDM1.h"

#include "platform/Errors.h"

TFrameMg* TDM1::GetFrameMg(int) const {
    return nullptr;
}

int TDM1::TradeOfTag(int tag) {
    if (tag > 900) tag -= 900;
    if ((tag >= 30 && tag <= 39) || (tag >= 300 && tag <= 399)) return 3;
    if ((tag >= 40 && tag <= 49) || (tag >= 400 && tag <= 499)) return 4;
    if ((tag >= 50 && tag <= 59) || (tag >= 500 && tag <= 599)) return 5;
    return 0;
}

void TDM1::BindFrameMg(TFrameMg&, int) {}

bool TDM1::UnbindFrameMg(int) {
    return true;
}

void TDM1::ActivateFrameMg(TFrameMg&, int) {}

void TDM1::ActivateFrameMgAt(TFrameMg&, int, const QString&) {}

void TDM1::SetupFrameMgGrid(TFrameMg&) {}

void TDM1::LocateFrameMgRow(int, int) {}

void TDM1::LocateFrameMgText(int, const QString&) {}

int TDM1::FilterZaiCategory(int, int) {
    return 1;
}

void TDM1::ApplyPickedZai(int) {
    throw NotBuiltError(QStringLiteral("選んだ材料の取込みは､まだ組み込まれていません｡"));
}
