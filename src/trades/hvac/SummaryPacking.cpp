/*
 * Reads a work item's filtered breakdown rows into plain records and spreads finished entries over
 * two cells of a summary row. The two routines share no state.
 */
#include "trades/hvac/SummaryPacking.h"

#include "app/TFrameMu.h"
#include "datamodule/TDM1.h"
#include "platform/ByteText.h"
#include "platform/StringGrid.h"

namespace {

QString CutEnd(const QString& text, int bytes) {
    return bytetext::Left(text, bytetext::Length(text) - bytes);
}

int WholeNumber(const QString& text) {
    bool ok = false;
    const int value = TrimText(text).toInt(&ok);
    return ok ? value : 0;
}

} // namespace

std::vector<ShownLine> ReadShownLines(StringGrid& grid, int module) {
    // The filter stays on after the return, so the grid keeps showing this item's lines.
    grid.SetFilterCondition(TFrameMu::ColKno, TDM1::KnoFilterText(module, false));
    grid.SetFilterActive(true);
    std::vector<ShownLine> lines;
    for (int r = 1; r <= grid.RowCount() - 1; ++r)
        lines.push_back({WholeNumber(grid.Cells(1, r)), WholeNumber(grid.Cells(5, r)), grid.Cells(2, r)});
    return lines;
}

void PackSummaryTexts(StringGrid& summary, int row, const std::vector<SummaryRecord>& records, int limit,
                      SummaryCuts cuts, const QString& start) {
    int running = 0;
    QString buffer = start;
    bool first = true;
    bool second = false;
    for (const SummaryRecord& rec : records) {
        if (rec.count < 1) continue;
        running += rec.length;
        // With limit 58, entries of 30 and 28 bytes make 58, not below it, so the second opens
        // column 9.
        if (running < limit) {
            buffer += rec.text;
        } else if (first) {
            summary.SetCells(8, row, CutEnd(buffer, cuts.overflow));
            first = false;
            second = true;
            buffer = rec.text;
            // The entry opening column 9 goes uncounted, so its bytes come on top of the limit.
            running = 0;
        }
        // Past the second overflow the running length is not reset, so every later entry stays out.
    }
    // Without an overflow column 8 is written even when no entry counted, from start alone.
    if (first) summary.SetCells(8, row, CutEnd(buffer, cuts.end8));
    if (second) summary.SetCells(9, row, CutEnd(buffer, cuts.end9));
}
