#pragma once

class StringGrid;

// Puts a check box into column 1 of every work-item row of a trade summary grid (rows 1 ..
// RowCount - 2 whose column-0 code ends in 7), ticked where the row holds "Y".
void PutSummaryCheckBoxes(StringGrid& grid);
// Focuses a summary grid on its first work-item row when it can take the focus.
void FocusSummaryRow3(StringGrid& grid);
