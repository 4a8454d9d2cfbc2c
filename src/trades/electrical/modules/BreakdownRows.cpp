/*
 * Reads a breakdown grid into records, and offers two small helpers for shortening texts and
 * choosing a conduit code.
 */
#include "trades/electrical/modules/BreakdownRows.h"

#include "app/TFm1.h"
#include "platform/StringGrid.h"

#include <algorithm>

std::vector<BreakdownRow> ShownBreakdownRows(const StringGrid& grid) {
    std::vector<BreakdownRow> rows;
    // Skips the heading row and the last row: of 5 rows, 1 to 3 are read.
    for (int r = 1; r < grid.RowCount() - 1; ++r) {
        BreakdownRow row;
        row.code = grid.Cells(1, r).trimmed().toInt();
        row.name = grid.Cells(2, r);
        row.spec = grid.Cells(3, r);
        row.unit = grid.Cells(4, r);
        row.qty = TFm1::NumTextToInt(grid.Cells(5, r));
        rows.push_back(row);
    }
    return rows;
}

QString CutTail(const QString& text, int n) {
    // Without the lower bound of 0, a negative length would make left return the whole text.
    return text.left(std::max<qsizetype>(text.size() - n, 0));
}

int FloorConduitCode(int wiringClass) {
    if (wiringClass == 0 || wiringClass == 1) return 31161;
    if (wiringClass == 2 || wiringClass == 3) return 31081;
    return 0;
}
