// The summary texts of the gas supply (335): the gas kind with the risers, and the seismic joints
// with the dwelling piping.
#include "trades/sanitary/Gas335.h"

#include "app/TFm1.h"
#include "app/TFrameMu.h"
#include "datamodule/TDM1.h"
#include "platform/ByteText.h"

#include <QString>

// Composes two texts for the given row of MOGrid30, one from the choices in tmsC362 and one from
// the breakdown lines of 335 together with the dwelling piping choice. The joints are counted from
// the breakdown grid as it stands, so the quantities must be in it before the call. The filter set
// here stays active afterwards.
void WriteGasSummary(TFm1& fm1, int summaryRow) {
    const TDM1& dm = *fm1.DM1;
    const StringGrid& gas = fm1.tmsC362;
    QString gasKind = gas.Cells(1, 2);
    gasKind.remove(u' ');
    const int riserSize = TFm1::NumTextToInt(TrimText(gas.Cells(1, 9)).remove(u'A'));
    // The choice counts from zero, so a cell value of 0 means one riser line and 3 means four.
    const int risers = dm.GetCellInt(gas, 7, 2) + 1;

    StringGrid& grid = fm1.FrameMu306.tmsCGridMu;
    grid.SetFilterCondition(TFrameMu::ColKno, TDM1::KnoFilterText(335, false));
    grid.SetFilterActive(true);
    qint64 joints = 0;
    for (int r = 1; r <= grid.RowCount() - 1; ++r) {
        if (!grid.Cells(TFrameMu::ColMei, r).contains(QStringLiteral("免震装置"))) continue;
        bool ok = false;
        // Text that is no whole number leaves ok false and the line counts 0.
        const int qty = TrimText(grid.Cells(TFrameMu::ColSu, r)).toInt(&ok);
        joints += ok ? qty : 0;
    }

    QString kindText = gasKind;
    if (dm.GetCellInt(gas, 1, 2) == 2) kindText += QStringLiteral("(高層建物対応)");
    kindText += QStringLiteral(" /立管(SGP ") + QString::number(riserSize) + QStringLiteral("A)×") +
                QString::number(risers) + QStringLiteral("系統");
    QString pipingText;
    if (joints > 0) pipingText = QStringLiteral("免震装置×") + QString::number(joints) + QStringLiteral(" /");
    pipingText += QStringLiteral("住戸配管:") + gas.Cells(1, 10);
    fm1.MOGrid30.SetCells(8, summaryRow, kindText);
    fm1.MOGrid30.SetCells(9, summaryRow, pipingText);
}
