// Work item 562, staff call (ｽﾀｯﾌｺｰﾙ設備工事): the catalogue section and the specification rows are
// ready, but there are no quantity rules yet. A run clears the old lines and quantities and says in
// the summary row that the work item is not estimated, so that no amount of 0 passes for one.
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "trades/GenerateModule.h"
#include "trades/electrical/modules/ElectricalModules.h"

void MakeUchi562(TFm1& fm1) {
    constexpr int kModule = 562;
    TradeModule item;
    item.module = kModule;
    item.titleCode = 30285;
    GenerateModule(fm1, BreakdownGrid(fm1, 511), item);
    int row = 0;
    QString heading;
    fm1.DM1->GetModuleHeading(kModule, row, heading);
    if (row <= 0) return;
    fm1.MOGrid50.SetCells(8, row, QStringLiteral("(未積算)"));
    fm1.MOGrid50.SetCells(9, row, QStringLiteral("数量の算出規則がないため計上していません"));
}
