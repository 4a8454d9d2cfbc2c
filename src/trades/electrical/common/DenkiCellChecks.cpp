// The cell edits of the electrical page. A load list keeps its totals, the receiving load, the
// trunk lines and the generator in step with every row; the emergency loads stand in both lists
// and an edit on one side is copied to the other. The fire-alarm list's sums feed the counts of
// the fire-alarm and emergency-outlet grids.
#include "trades/electrical/common/DenkiCellChecks.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Colors.h"
#include "platform/Convert.h"
#include "platform/Numbers.h"
#include "platform/StringGrid.h"
#include "trades/LoadLists.h"
#include "trades/electrical/common/DenkiSpecChange.h"
#include "trades/electrical/common/ElectricalDefaults.h"
#include "trades/electrical/common/JusinLoad.h"
#include "trades/electrical/common/Transformers.h"
#include "trades/electrical/common/SelectGeneratorSize.h"

namespace {

// The emergency loads: rows 9-15 of the power list are rows 1-7 of the generator list.
constexpr int kEmergencyOffset = 8;
constexpr int kFirstEmergencyRow = 9, kLastEmergencyRow = 15;
// The generator sizes the program chooses from cover up to this total [kW].
constexpr double kGeneratorRange = 500;

void ColourByValue(TDM1& dm, StringGrid& g, int col, int row) {
    dm.ColorZeroCells(g, col, row, ColorFromBgr(clSilver), ColorFromBgr(clWindowText));
}

// A column of the fire-alarm list over its floor rows (the last row holds the totals).
int FloorSum(const TDM1& dm, const StringGrid& g, int col) {
    const int last = g.RowCount() - 2;
    return last >= 1 ? dm.SumGridColumn(g, col, 1, last) : 0;
}

void PowerList(TFm1& f, StringGrid& g, int col, int row) {
    TDM1& dm = *f.DM1;
    ColourByValue(dm, g, 1, row);
    ColourByValue(dm, g, 2, row);
    const long double p =
        (long double)TDM1::TextToValue(g.Cells(1, row)) * TDM1::TextToValue(g.Cells(2, row));
    g.SetCellFontColor(3, row, ColorFromBgr(p != 0 ? clWindowText : clBtnFace));
    // A row of any size is totalled: the totals, the receiving load and the trunk lines always
    // stand for the rows the list shows.
    SumLoadList(f, g);
    CalcJusinLoad(f);
    RecalcTrunkLines(f, 0);
    if (row >= kFirstEmergencyRow && row <= kLastEmergencyRow) {
        f.MOGridGE.SetCells(col, row - kEmergencyOffset, g.Cells(col, row));
        CalcGeneratorLoad(f);
    }
}

void GeneratorList(TFm1& f, StringGrid& g, int col, int row) {
    TDM1& dm = *f.DM1;
    ColourByValue(dm, g, 1, row);
    ColourByValue(dm, g, 2, row);
    if (row >= 1 && row <= kLastEmergencyRow - kEmergencyOffset) {
        f.MOGrid54.SetCells(col, row + kEmergencyOffset, g.Cells(col, row));
        // The power list's total is what the receiving load of an office reads.
        SumLoadList(f, f.MOGrid54);
    } else {
        CalcGeneratorLoad(f);
    }
    ColourByValue(dm, g, 3, 0);
    SumLoadList(f, g);
    CalcJusinLoad(f);
    RecalcTrunkLines(f, 0);
    const double total = SelectGeneratorSize(f);
    if (total < 0 || total > kGeneratorRange)
        f.ShowMessage(QStringLiteral("  合計数値は､発電機の選択範囲外です!!  ") + FloatToStr(total) +
                          QStringLiteral(" [kw]"),
                      MsgIcon::Confirmation, {MsgButton::OK});
}

void Receiving(TFm1& f, StringGrid& g, int v, int row) {
    TDM1& dm = *f.DM1;
    switch (row) {
    case 2:
    case 3:
        if (v > 0) RecalcJusinTotal(f);
        break;
    case 6:
        dm.RefreshChoiceFonts(g, row, 1);
        if (v > 0) RecalcJusinTotal(f);
        break;
    case 11:
        dm.RefreshChoiceFonts(g, row, 1);
        [[fallthrough]];
    case 9:
    case 10:
        if (dm.GetYotoKind() != 0) RecalcTrunkLines(f, 0);
        break;
    default:
        break;
    }
}

void Substation(TFm1& f, StringGrid& g, int v, int row) {
    TDM1& dm = *f.DM1;
    if (row == 2 || row == 3) {
        // A density [W/m²] gives the load [kW] of the floor area.
        dm.SetCellText(f.tmsC511, row, QString::number(Round((long double)f.gEt_HoMen * v * 0.001L)), 1);
        if (v > 0) RecalcJusinTotal(f);
    } else if ((row >= 5 && row <= 8) || (row >= 13 && row <= 16)) {
        dm.RefreshChoiceFonts(g, 0, 1);
    } else if (row >= 9 && row <= 12) {
        SelectCondensers(f);
        dm.RefreshChoiceFonts(g, 0, 1);
    }
}

} // namespace

void ValidateDenkiCell(TFm1& fm1, StringGrid& grid, int col, const QString& newText, int row) {
    if (!fm1.DM1) return;
    TDM1& dm = *fm1.DM1;
    if (row < 1 || row >= grid.RowCount()) return;
    const int v = RoundInt(TDM1::TextToValue(newText));
    switch (grid.Tag()) {
    case 54:
        PowerList(fm1, grid, col, row);
        break;
    case 57:
        GeneratorList(fm1, grid, col, row);
        break;
    case 59:
        for (int c = 1; c <= 3; ++c)
            ColourByValue(dm, grid, c, row);
        break;
    case 511:
        Receiving(fm1, grid, v, row);
        break;
    case 512:
        Substation(fm1, grid, v, row);
        break;
    case 561:
        if (row >= 5 && row <= 14) dm.RefreshChoiceFonts(grid, row, 1);
        break;
    case 562:
        if (row == 1) {
            const int outlets = FloorSum(dm, fm1.MOGridKaho, 3);
            dm.SetCellText(fm1.MOGridGE, 10, outlets > 0 ? QString::number(outlets) : QStringLiteral("0"), 2);
        }
        break;
    default:
        break;
    }
}

void UpdateKahoPanelCounts(TFm1& fm1, StringGrid& grid, int col) {
    if (!fm1.DM1) return;
    TDM1& dm = *fm1.DM1;
    const bool apartment = dm.GetYotoKind() == 0;
    dm.WriteTotalRow(grid, 0);
    const int s2 = FloorSum(dm, grid, 2);
    const int s3 = FloorSum(dm, grid, 3);
    if (apartment) dm.SetCellInt(fm1.tmsC561, 10, s2, 1);
    dm.SetCellInt(fm1.tmsC562, 1, s3, 1);
    if (!apartment) {
        dm.SetCellInt(fm1.tmsC561, 15, CountExtraKahoPanels(fm1, 1), 1);
        if (col == 2) CalcKahoQuantities(fm1, KahoRecalcMode(fm1));
        dm.WriteTotalRow(grid, 0);
        dm.SetCellInt(fm1.tmsC561, 5, FloorSum(dm, grid, 4), 1);
        dm.SetCellInt(fm1.tmsC561, 6, FloorSum(dm, grid, 5), 1);
        return;
    }
    for (int c = 1; c <= 3; ++c)
        ColourByValue(dm, grid, c, 0);
    const QColor silver = ColorFromBgr(clSilver), text = ColorFromBgr(clWindowText);
    fm1.tmsC561.SetCellFontColor(1, 10, s2 <= 0 ? silver : text);
    fm1.tmsC562.SetCellFontColor(1, 1, s3 <= 0 ? silver : text);
}
