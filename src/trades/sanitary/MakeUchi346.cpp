// Work item 346, the foam extinguishing of car parks (泡消火設備工事), written into the
// fire-protection frame: the generate routine and the summary texts.
#include "trades/GenerateModule.h"
#include "trades/sanitary/Foam346.h"
#include "trades/sanitary/SanitaryModules.h"

#include "app/TFm1.h"
#include "app/TFrameMu.h"
#include "datamodule/TDM1.h"
#include "platform/ByteText.h"

namespace {

bool Quantities346(TFm1& fm1, int) {
    // One routine serves every building use.
    return CalcFoamQuantities(fm1);
}

// The texts carry their own slash so that the pieces can follow directly; a kind outside 1 to 5
// gives an empty text, and the summary then starts with the heads.
QString KindText(int kind) {
    if (kind >= 1 && kind <= 3) return QStringLiteral("機械駐消火/");
    if (kind == 4) return QStringLiteral("自走駐車場/");
    if (kind == 5) return QStringLiteral("自走+機械/");
    return QString();
}

} // namespace

void WriteFoamSummary(TFm1& fm1, int summaryRow) {
    TDM1& dm = *fm1.DM1;
    const int kind = dm.GetCellInt(fm1.tmsC372, 9, 2);
    StringGrid& grid = fm1.FrameMu307.tmsCGridMu;
    grid.SetFilterCondition(TFrameMu::ColKno, TDM1::KnoFilterText(346, false));
    // Without the filter the loop would also take the ﾎﾟﾝﾌﾟ lines of other work items in this
    // frame for the foam pump.
    grid.SetFilterActive(true);
    QString pump, wall, head, tank;
    int wallQty = 0, headQty = 0, tankQty = 0;
    for (int r = 1; r <= grid.RowCount() - 1; ++r) {
        const QString name = grid.Cells(2, r), spec = grid.Cells(3, r);
        bool ok = false;
        int qty = TrimText(grid.Cells(5, r)).toInt(&ok);
        if (!ok) qty = 0;
        const QString count = QString::number(qty) + QStringLiteral("/");
        if (name.contains(QStringLiteral("ﾎﾟﾝﾌﾟ"))) {
            // Turns the flow unit into a rate: a specification with 300L× reads 300L/min× in the
            // summary.
            pump = QStringLiteral("泡消火ﾎﾟﾝﾌﾟ:") +
                   QString(spec).replace(QStringLiteral("L×"), QStringLiteral("L/min×"));
        } else if (name.contains(QStringLiteral("泡ﾍｯﾄﾞ")) && name.contains(QStringLiteral("側壁"))) {
            // The side-wall test has to stand before the plain foam-head test, which such a line
            // would also meet and so overwrite the count of the ordinary heads.
            wall = QStringLiteral("〃側壁用×") + count;
            wallQty = qty;
        } else if (name.contains(QStringLiteral("泡ﾍｯﾄﾞ"))) {
            head = QStringLiteral("泡ﾍｯﾄﾞ×") + count;
            headQty = qty;
        } else if (name.contains(QStringLiteral("薬剤ﾀﾝｸ"))) {
            tank = QStringLiteral("薬剤ﾀﾝｸ(") + spec + QStringLiteral(")×") + count;
            tankQty = qty;
        }
    }
    // The heads go before the side-wall heads because 〃 repeats the word in front of it. Kind 4
    // with 30 heads and 6 side-wall heads gives 自走駐車場/泡ﾍｯﾄﾞ×30/〃側壁用×6 once the last slash is cut.
    QString text = KindText(kind);
    if (headQty > 0) text += head;
    if (wallQty > 0) text += wall;
    if (tankQty > 0) text += tank;
    text.chop(1);
    fm1.MOGrid30.SetCells(8, summaryRow, text);
    fm1.MOGrid30.SetCells(9, summaryRow, pump);
}

void MakeUchi346(TFm1& fm1) {
    TradeModule item;
    item.module = 346;
    item.titleCode = 10165;
    item.quantities = Quantities346;
    item.summary = WriteFoamSummary;
    GenerateModule(fm1, BreakdownGrid(fm1, 307), item);
}
