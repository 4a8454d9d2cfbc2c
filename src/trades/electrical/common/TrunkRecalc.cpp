/*
 * Rebuilds the trunk-line grid after a change and works a single apartment row out again after a
 * cell edit. A rebuild saves the shown lengths, refills the rows and adds the primary feeders
 * last, because a later partial rebuild cuts the grid at their first row. A cell edit takes its
 * other inputs from the grid, so the grid is both its source and its result, and the order of the
 * writes matters.
 */
#include "trades/electrical/common/TrunkRecalc.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Format.h"
#include "platform/Numbers.h"
#include "platform/StringGrid.h"
#include "trades/electrical/common/ApartmentTrunkLines.h"
#include "trades/electrical/common/ElectricalDefaults.h"
#include "trades/electrical/common/OfficeTrunkLines.h"
#include "trades/electrical/common/TrunkLineTables.h"

#include <algorithm>

namespace {

int Whole(const QString& text) {
    return TruncInt(TDM1::TextToValue(text));
}

void RecalcApartment(TFm1& fm1, int mode) {
    StringGrid& g = fm1.MOGrid55;
    const bool full = mode == 0 || mode == 905;
    // The lengths the grid shows before it is rebuilt: the ones the user entered stay.
    const TrunkLengths kept = KeptTrunkLengths(fm1);
    g.BeginUpdate();
    if (full) {
        FillDwellingRiserCells(fm1);
        PrepareTrunkSystems(fm1);
    }
    // Runs for every mode; with a row number it is the only step that works on the rows.
    CalcTrunkLineRows(fm1, mode, kept);
    if (full) {
        AddCommonTrunkRows(fm1, mode, kept);
        AddPowerTrunkRows(fm1, mode, kept);
    }
    if (full || mode == 900) {
        if (mode == 900) {
            // The tag of column 0 gives the row from which the primary feeders are replaced.
            // Everything from there on is dropped first, or adding them again would leave the old
            // ones in place.
            const int from = std::max(1, g.ColumnTag(0));
            if (from <= g.RowCount() - 1) {
                // The grid keeps at least its one data row.
                if (from == 1) {
                    g.SetRowCount(2);
                    for (int c = 0; c < g.ColCount(); ++c)
                        g.SetCells(c, 1, QString());
                } else {
                    g.SetRowCount(from);
                }
            }
        }
        // Mode 905 has already rebuilt the rows above, and is passed on as 900 for the primary
        // feeders.
        AddPrimaryTrunkRows(fm1, mode == 905 ? 900 : mode);
    }
    g.EndUpdate();
}

} // namespace

void RecalcTrunkLines(TFm1& fm1, int mode) {
    if (!fm1.DM1) return;
    switch (fm1.DM1->GetYotoKind()) {
    case 0:
        RecalcApartment(fm1, mode);
        break;
    case 1:
        // The office layout has no partial rebuild: mode 900 and row numbers do nothing here.
        if (mode == 0 || mode == 905) CalcOfficeTrunkLines(fm1);
        break;
    default:
        break;
    }
}

void ValidateTrunkLineCell(TFm1& fm1, int col, int row, const QString& value) {
    if (!fm1.DM1) return;
    TDM1& dm1 = *fm1.DM1;
    StringGrid& g = fm1.MOGrid55;
    if (row < 1 || row > g.RowCount() - 1) return;
    if (dm1.GetYotoKind() != 0 || (col != 4 && col != 6 && col != 7)) return;
    const int kind = GetTrunkRowKind(fm1, g.Cells(0, row));
    const bool unpaired = apartmenttrunk::Unpaired(fm1, row);
    const bool primary = kind == 10 || kind == 14;
    int demand = Whole(g.Cells(4, row));
    int cable = Whole(g.Cells(6, row));
    int h = Whole(g.Cells(7, row));
    const int v = Whole(g.Cells(8, row));
    const int d = Whole(g.Cells(11, row));
    const int n = Whole(g.Cells(12, row));

    // Captures by reference, so it sees the demand factor or length just edited. The current of
    // the other kinds comes from column 3, which must therefore be written before the call. The
    // larger of two sizes wins: one keeps the voltage drop, the other carries the current.
    auto chooseCable = [&] {
        int current = Whole(g.Cells(3, row));
        // The two loads have different phase systems, so each is turned into amperes and rounded
        // by itself. With demand 50, d 40 and n 30: 100 A plus 54 A gives 154 A.
        if (kind == 14)
            current = RoundInt(demand * d * 0.01L / 0.2L) + RoundInt(demand * n * 0.05L / 1.73205L / 0.8L);
        cable = std::max(SelectCableByVoltageDrop(fm1, GetAllowedVoltageDrop(h + v, 0), current, h, v, kind),
                         GetCableSizeByCurrent(current));
        g.SetCells(6, row, QString::number(cable));
    };

    if (col == 4) {
        const int a = Whole(value);
        demand = a;
        int load = 0, current = 0, night = 0;
        if (kind == 10) {
            // The night part n is added in full; the factor applies only to d, which is cut to 70
            // % when there is a night part. With a 50, d 100 and n 20: 35 + 20 = 55, and the
            // current is 275 A.
            load = n + RoundInt(a * d * (n >= 1 ? 0.7L : 1.0L) * 0.01L);
            current = RoundInt(load / 0.2L);
        } else if (kind == 14) {
            current = RoundInt(a * d * 0.01L / 0.2L) + RoundInt(a * n * 0.05L / 1.7320508L / 0.8L);
            load = RoundInt(a * (d + n) * 0.01L);
        } else {
            int count = 0, sum = 0;
            SumRiserLoads(fm1, row, kind, unpaired, 0, count, night, sum);
            // The demand factor applies to the day load as the row was worked out: entering the
            // default factor again gives the computed load back.
            const long double f = night > 0 ? 0.7L : 1.0L;
            load = night + RoundInt(sum * f * a * 0.01L);
            // The load already holds the new factor, so passing it as both demand and scale makes
            // the two cancel.
            current = RoundInt(CalcFeederCurrent(kind, a, load, night, a));
        }
        g.SetCells(3, row, QString::number(current));
        const QString loadText = FormatFloat(QStringLiteral("#0"), load);
        g.SetCells(1, row,
                   night >= 1 ? FormatFloat(QStringLiteral("#0"), load - night) + QStringLiteral("+") +
                                    FormatFloat(QStringLiteral("#0"), night)
                              : loadText);
        QString breaker;
        // Primary feeders get an empty breaker cell.
        if (!primary) GetBreakerFrame(current, breaker);
        g.SetCells(5, row, breaker);
        chooseCable();
    } else if (col == 6) {
        cable = Whole(value);
        g.SetCells(6, row, value);
    } else {
        h = Whole(value);
        g.SetCells(7, row, value);
        chooseCable();
    }
    // Takes only the row, so the new cable and length must be in the grid by now.
    long double drop = CalcRowVoltageDrop(fm1, row, unpaired);
    const bool unhalved = kind == 0 || kind == 1 || kind == 10 || (kind >= 20 && kind <= 23);
    // Brings the kinds on a 200 V base to the same percent scale: a drop of 6 is shown as 3.00p.
    if (!unhalved) drop *= 0.5L;
    g.SetCells(9, row, FormatFloat(QStringLiteral("#0.00"), drop) + QStringLiteral("p"));
}
