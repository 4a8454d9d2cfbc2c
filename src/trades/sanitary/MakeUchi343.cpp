// Work item 343, the sprinklers (ｽﾌﾟﾘﾝｸﾗ設備工事), written into the fire-protection frame: the
// choice of quantity routine and the summary texts.
#include "trades/GenerateModule.h"
#include "trades/sanitary/SanitaryModules.h"
#include "trades/sanitary/Sprinkler343.h"

#include "app/TFm1.h"
#include "app/TFrameMu.h"
#include "datamodule/TDM1.h"
#include "platform/ByteText.h"

namespace {

bool Quantities343(TFm1& fm1, int yotoKind) {
    switch (yotoKind) {
    case 0:
        return CalcJuukoSprinklerQuantities(fm1);
    case 1:
        return CalcSprinklerQuantities(fm1);
    case 2:
        return FixedLinesOnly(fm1, yotoKind);
    default:
        return false;
    }
}

// A counted piece of the summary: its text and its quantity.
struct Counted {
    QString text;
    // Stays 0 until a matching line is found, which keeps the piece out of the text.
    int qty = 0;
};

} // namespace

void WriteSprinklerSummary(TFm1& fm1, int summaryRow) {
    TDM1& dm = *fm1.DM1;
    const StringGrid& c372 = fm1.tmsC372;
    const int riserCount = dm.GetCellNum(c372, 2, 1);
    // The row shows the count with its unit word; the text takes the count alone.
    const QString risers = QString::number(riserCount) + QStringLiteral("系統");
    // Cells takes the column first and then the row, the reverse of GetCellNum: this is row 3 of
    // the choices, and the pump text below is row 7.
    const QString place =
        c372.Cells(1, 3).contains(u'上') ? QStringLiteral("(RF設置)") : QStringLiteral("(最下階設置)");
    const QString pump = c372.Cells(1, 7);

    StringGrid& grid = fm1.FrameMu307.tmsCGridMu;
    grid.SetFilterCondition(TFrameMu::ColKno, TDM1::KnoFilterText(343, false));
    // Limits the rows to work item 343 before they are counted; the name tests below would
    // otherwise also meet lines of the other fire-protection items, such as their 免震装置.
    grid.SetFilterActive(true);
    Counted tank, head72, head96, alarm;
    int seismic = 0;
    for (int r = 1; r <= grid.RowCount() - 1; ++r) {
        const QString name = grid.Cells(2, r), spec = grid.Cells(3, r);
        bool ok = false;
        int qty = TrimText(grid.Cells(5, r)).toInt(&ok);
        if (!ok) qty = 0;
        // The auxiliary pump has no place in the summary and is dropped before the tests on name
        // and specification can claim its line.
        if (name.contains(QStringLiteral("補助加圧"))) continue;
        // The tests form one chain, so a line fills at most one piece. The tank's material is told
        // from the code in column 1: 21840 is SUS, any other is FRP.
        if (name.contains(QStringLiteral("中間水槽")))
            tank = {grid.Cells(1, r).toInt() == 21840 ? QStringLiteral("水槽9m3(SUS)")
                                                      : QStringLiteral("水槽9m3(FRP)"),
                    qty};
        else if (spec.contains(QStringLiteral("72℃")))
            head72 = {QStringLiteral("ﾍｯﾄﾞ72℃"), qty};
        else if (spec.contains(QStringLiteral("96℃")))
            head96 = {QStringLiteral("ﾍｯﾄﾞ96℃"), qty};
        else if (name.contains(QStringLiteral("流水検知")))
            alarm = {QStringLiteral("AL") + spec, qty};
        else if (name.contains(QStringLiteral("免震装置")))
            seismic = qty;
    }

    QString text;
    // The list fixes the order of the pieces whatever the order in the grid: 120 heads of 72℃ and
    // no others begin the text with ﾍｯﾄﾞ72℃×120/.
    for (const Counted* piece : {&head72, &head96, &alarm})
        if (piece->qty > 0) text += piece->text + QStringLiteral("×") + QString::number(piece->qty) + u'/';
    // The tank's quantity only decides whether it is named; the number itself is not printed.
    if (tank.qty > 0) text += tank.text + u'/';
    if (riserCount > 0) text += risers + u'/';
    // Each piece ends in a slash, so the last one is cut off; on an empty text chop does nothing.
    text.chop(1);
    fm1.MOGrid30.SetCells(8, summaryRow, text);

    QString pumpText;
    if (seismic > 0) pumpText = QStringLiteral("免震装置×") + QString::number(seismic) + u'/';
    pumpText += place + QStringLiteral("SPﾎﾟﾝﾌﾟ:") + pump + u'/';
    pumpText.chop(1);
    fm1.MOGrid30.SetCells(9, summaryRow, pumpText);
}

void MakeUchi343(TFm1& fm1) {
    TradeModule item;
    // The same number stands in the filter of WriteSprinklerSummary; the two must change together.
    item.module = 343;
    item.titleCode = 10150;
    item.quantities = Quantities343;
    item.summary = WriteSprinklerSummary;
    GenerateModule(fm1, BreakdownGrid(fm1, 307), item);
}
