/*
 * Adds check boxes to the work-item rows of a summary grid and moves the focus to row 3.
 */
#include "trades/SummaryChecks.h"

#include "platform/Convert.h"
#include "platform/StringGrid.h"

void PutSummaryCheckBoxes(StringGrid& grid) {
    for (int row = 1; row <= grid.RowCount() - 2; ++row) {
        const int code = StrToIntDef(grid.Cells(0, row), 0);
        // Code 327 qualifies and 320 does not; a text that is no number reads as 0 and is skipped
        // too.
        if (code % 10 != 7) continue;
        grid.AddCheckBox(1, row, grid.Cells(1, row) == QLatin1String("Y"));
    }
}

void FocusSummaryRow3(StringGrid& grid) {
    if (!grid.CanFocus()) return;
    grid.SetFocus();
    grid.SetRow(3);
}
