#pragma once

#include "platform/StringGrid.h"

#include <QString>

// The sum of the amounts (column 7, shown with separators) of the lines a breakdown grid shows,
// without its total row: what the work item's summary row must hold.
inline qint64 SumOfShownAmounts(const StringGrid& grid) {
    qint64 sum = 0;
    for (int r = 1; r < grid.RowCount() - 1; ++r)
        sum += QString(grid.Cells(7, r)).remove(u',').toLongLong();
    return sum;
}
