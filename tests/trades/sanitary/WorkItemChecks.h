#pragma once

#include "app/TFm1.h"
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

// Sets every quantity of a work item's catalogue block to 0, as its generation starts.
inline void ZeroWorkItemBlock(TFm1& fm1, int module) {
    for (int i = 0; i < fm1.DList.Count(); ++i)
        if (fm1.DList.GetItem(i).Serial / 1000 == module) fm1.DList.GetItem(i).Qty = 0;
}
