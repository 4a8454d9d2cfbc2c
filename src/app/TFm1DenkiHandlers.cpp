// The electrical page's handlers of its specification grids (tmsC511 .. tmsC581), its load lists
// (MOGrid54, MOGridGE), its fire-alarm list (MOGridKaho) and the speakers' wattage. What the work
// items read of a choice is its index in column 2: it is written before anything that follows.
#include "app/TFm1DenkiHandlers.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "trades/electrical/common/DenkiCellChecks.h"
#include "trades/electrical/common/DenkiSpecChange.h"
#include "trades/electrical/common/ElectricalDefaults.h"
#include "trades/electrical/common/SelectGeneratorSize.h"

#include <initializer_list>

namespace {

// The solar power's work item, switched by the count of tmsC522 row 1.
constexpr int kSolarItem = 5957;
// From this count on row 5 of tmsC522 takes its second choice.
constexpr int kLargeCount = 20;

} // namespace

// Binds each grid's events to the free functions below, which pass them on to the shared workers.
// The window and the grids are captured as pointers, so the window has to outlive the bindings.
// Where several grids share a handler, the grid goes along as an argument.
void BindDenkiGridHandlers(TFm1& fm1) {
    TFm1* f = &fm1;
    for (StringGrid* g : {&fm1.tmsC511, &fm1.tmsC512, &fm1.tmsC541, &fm1.tmsC542, &fm1.tmsC551, &fm1.tmsC552,
                          &fm1.tmsC555, &fm1.tmsC556, &fm1.tmsC561, &fm1.tmsC562, &fm1.tmsC565, &fm1.tmsC566,
                          &fm1.tmsC571, &fm1.tmsC573, &fm1.tmsC575, &fm1.tmsC578, &fm1.tmsC581})
        g->OnComboChange = [f, g](int col, int row, int index, const QString& text) {
            tmsC511ComboObjectChange(*f, *g, col, row, index, text);
        };
    // tmsC565 and tmsC566 are bound for choices above but not for closed editors here, so only
    // their choices reach a worker.
    for (StringGrid* g : {&fm1.tmsC511, &fm1.tmsC512, &fm1.tmsC541, &fm1.tmsC542, &fm1.tmsC551, &fm1.tmsC552,
                          &fm1.tmsC555, &fm1.tmsC556, &fm1.tmsC561, &fm1.tmsC562, &fm1.tmsC571, &fm1.tmsC573,
                          &fm1.tmsC575, &fm1.tmsC578, &fm1.tmsC581})
        g->OnCellValidate = [f, g](int col, int row, QString& value, bool&) {
            // The handler takes the text by const reference and the bool is left as it came, so
            // this binding neither corrects nor refuses an entry.
            tmsC511CellValidate(*f, *g, col, row, value);
        };
    for (StringGrid* g : {&fm1.MOGrid54, &fm1.MOGridGE})
        g->OnCellValidate = [f, g](int col, int row, QString& value, bool&) {
            MOGrid54CellValidate(*f, *g, col, row, value);
        };
    fm1.MOGridKaho.OnComboChange = [f](int col, int row, int, const QString&) {
        MOGridKahoComboObjectChange(*f, col, row);
    };
    fm1.MOGridKaho.OnCellValidate = [f](int col, int row, QString& value, bool&) {
        MOGridKahoCellValidate(*f, col, row, value);
    };
    for (StringGrid* g : {&fm1.tmsC521, &fm1.tmsC522})
        g->OnComboChange = [f, g](int col, int row, int index, const QString&) {
            tmsC521ComboObjectChange(*f, *g, col, row, index);
        };
    fm1.tmsC522.OnCellValidate = [f](int, int row, QString& value, bool&) {
        tmsC522CellValidate(*f, row, value);
    };
    fm1.RdGrop_watt.OnClick = [f] { RdGrop_wattClick(*f); };
}

void tmsC511ComboObjectChange(TFm1& fm1, StringGrid& grid, int col, int row, int index,
                              const QString& selection) {
    grid.SetCells(2, row, QString::number(index));
    // The worker wants column, text, index, row, an order different from this function's own.
    // Three of them are ints, so a swap would still compile.
    ApplyDenkiSpecChange(fm1, grid, col, selection, index, row);
}

void tmsC511CellValidate(TFm1& fm1, StringGrid& grid, int col, int row, const QString& value) {
    ValidateDenkiCell(fm1, grid, col, value, row);
}

void MOGrid54CellValidate(TFm1& fm1, StringGrid& grid, int col, int row, const QString& value) {
    ValidateDenkiCell(fm1, grid, col, value, row);
}

void MOGridKahoComboObjectChange(TFm1& fm1, int col, int) {
    // Only a choice in column 2 touches the panel counts; one in another column changes nothing
    // here.
    if (col == 2) UpdateKahoPanelCounts(fm1, fm1.MOGridKaho, col);
}

void MOGridKahoCellValidate(TFm1& fm1, int col, int row, const QString& value) {
    ValidateDenkiCell(fm1, fm1.MOGridKaho, col, value, row);
    // Runs after the validation, so that the counts start from what ValidateDenkiCell has left in
    // the list. Unlike the choice handler above, it is called for whichever column was edited.
    UpdateKahoPanelCounts(fm1, fm1.MOGridKaho, col);
}

void tmsC521ComboObjectChange(TFm1& fm1, StringGrid& grid, int, int row, int index) {
    grid.SetCells(2, row, QString::number(index));
    // The size is selected again after a choice in any row of either grid, since the row is not
    // passed on.
    SelectGeneratorSize(fm1);
}

void tmsC522SpinClick(TFm1& fm1, int row, int value) {
    // Row 1 holds the count; edits in other rows of tmsC522 end here.
    if (row != 1 || !fm1.DM1) return;
    TDM1& dm = *fm1.DM1;
    const bool on = value > 0;
    dm.SetSummaryItemYN(kSolarItem, on ? QStringLiteral("Y") : QStringLiteral("N"));
    dm.SetChoiceRowState(522, 2, on, 6, 1);
    // A count of 19 gives code 0 in row 5, and 20 gives code 1. At 0 the row keeps its code, and
    // only the work item and the row state change. Each positive count writes the code again, so a
    // choice made there by hand lasts only until the next count.
    if (on) dm.SetCellCode(fm1.tmsC522, 5, value >= kLargeCount ? 1 : 0, 2);
}

void tmsC522CellValidate(TFm1& fm1, int row, const QString& value) {
    // The cast cuts the fraction instead of rounding it: 19.9 counts as 19 and stays below
    // kLargeCount.
    tmsC522SpinClick(fm1, row, int(TDM1::TextToValue(value)));
}

void RdGrop_wattClick(TFm1& fm1) {
    StringGrid& g = fm1.tmsC555;
    // Index 1 means 3w; any other index, also that of no selection, gives the 1w captions.
    const bool three = fm1.RdGrop_watt.ItemIndex() == 1;
    g.SetCells(0, 3,
               three ? QStringLiteral("  天井埋込SP 3w  [台]") : QStringLiteral("  天井埋込SP 1w  [台]"));
    g.SetCells(0, 4,
               three ? QStringLiteral("    〃 ATT付 3w  [台]") : QStringLiteral("    〃 ATT付 1w  [台]"));
    // The captions above follow the choice even without the data module; the refill and the focus
    // change need it.
    if (!fm1.DM1) return;
    FillHosoSpeakers(fm1, 1);
    g.SetFocus();
}
