#include "trades/hvac/ChangeKuchoCtrlSpec.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"

void ChangeKuchoCtrlSpec(TFm1& fm1, StringGrid& grid, int row, int index) {
    if (grid.Tag() != 461 || !fm1.DM1) return;
    // The central remote-control wiring is the automatic-control work item.
    fm1.DM1->SetSummaryItemYN(4777, row == 1 && index == 1 ? QStringLiteral("Y") : QStringLiteral("N"));
}
