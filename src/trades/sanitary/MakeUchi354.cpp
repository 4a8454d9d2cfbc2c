// Work item 354, the kitchen-disposer drainage (ﾃﾞｨｽﾎﾟｰｻﾞ排水設備工事), written into the drainage
// frame: the quantities and the summary texts.
#include "trades/GenerateModule.h"
#include "trades/sanitary/Disposer354.h"
#include "trades/sanitary/SanitaryModules.h"

#include "app/TFm1.h"
#include "app/TFrameMu.h"
#include "datamodule/TDM1.h"
#include "platform/ByteText.h"

namespace {

// Any building use other than 0 stops at the left operand, so CalcDisposerQtys is not entered and
// nothing is booked.
bool Quantities354(TFm1& fm1, int yotoKind) {
    return yotoKind == 0 && CalcDisposerQtys(fm1);
}

} // namespace

bool CalcDisposerQtys(TFm1& fm1) {
    TDM1& dm = *fm1.DM1;
    const int n = dm.CountKaiRooms(0, 0);
    // Choice 1 or 2 in row 8 selects which disposer code takes the n counted rooms; any other
    // value books no disposer line and falls through to the two fixed lines.
    switch (dm.GetCellInt(fm1.tmsC351, 8, 2)) {
    case 1:
        fm1.AddDListQty(354, 20341, n, 0, 0);
        break;
    case 2:
        fm1.AddDListQty(354, 20342, n, 0, 0);
        break;
    default:
        break;
    }
    // The treatment tank and its building works, also when no disposer is chosen.
    fm1.AddDListQty(354, 20343, 1, 0, 0);
    fm1.AddDListQty(354, 20344, 1, 0, 0);
    return true;
}

// Works from the breakdown lines rather than from the choices, so the quantities have to be in the
// frame's grid first. The filter narrows the grid to item 354, and a summary cell is left
// untouched when its quantity is not positive.
void WriteDisposerSummary(TFm1& fm1, int summaryRow) {
    StringGrid& grid = fm1.FrameMu305.tmsCGridMu;
    grid.SetFilterCondition(TFrameMu::ColKno, TDM1::KnoFilterText(354, false));
    grid.SetFilterActive(true);
    QString disposer, tank;
    int disposers = 0, works = 0;
    for (int r = 1; r <= grid.RowCount() - 1; ++r) {
        const QString name = grid.Cells(2, r), spec = grid.Cells(3, r);
        bool ok = false;
        int qty = TrimText(grid.Cells(5, r)).toInt(&ok);
        if (!ok) qty = 0;
        // The first matching test claims the row, and a later row of the same kind replaces an
        // earlier one.
        if (spec.contains(QStringLiteral("給水方式"))) {
            disposer = spec + QStringLiteral("ﾃﾞｨｽﾎﾟｰｻﾞｰ");
            disposers = qty;
        } else if (spec.contains(QStringLiteral("人槽"))) {
            tank = QStringLiteral("処理槽") + spec;
        } else if (name.contains(QStringLiteral("建築"))) {
            works = qty;
        }
    }
    if (disposers > 0) {
        QString text = disposer + QStringLiteral("×") + QString::number(disposers) + QStringLiteral("台 /") +
                       tank + QStringLiteral(" /");
        // Drops the closing " /", two characters, so that a text ending in "処理槽… /" ends with the
        // tank's spec.
        text.chop(2);
        fm1.MOGrid30.SetCells(8, summaryRow, text);
    }
    if (works > 0) fm1.MOGrid30.SetCells(9, summaryRow, QStringLiteral("建築･土木工事を含む"));
}

void MakeUchi354(TFm1& fm1) {
    TradeModule item;
    item.module = 354;
    item.titleCode = 10191;
    item.quantities = Quantities354;
    item.summary = WriteDisposerSummary;
    // The 305 has to agree with FrameMu305, which WriteDisposerSummary reads back.
    GenerateModule(fm1, BreakdownGrid(fm1, 305), item);
}
