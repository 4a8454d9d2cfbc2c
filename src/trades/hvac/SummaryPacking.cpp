#include "trades/hvac/SummaryPacking.h"

#include "platform/ByteText.h"
#include "platform/StringGrid.h"

namespace {

QString CutEnd(const QString& text, int bytes) {
    return bytetext::Left(text, bytetext::Length(text) - bytes);
}

} // namespace

void PackSummaryTexts(StringGrid& summary, int row, const std::vector<SummaryRecord>& records, int limit,
                      SummaryCuts cuts, const QString& start) {
    int running = 0;
    QString buffer = start;
    bool first = true;
    bool second = false;
    for (const SummaryRecord& rec : records) {
        if (rec.count < 1) continue;
        running += rec.length;
        if (running < limit) {
            buffer += rec.text;
        } else if (first) {
            summary.SetCells(8, row, CutEnd(buffer, cuts.overflow));
            first = false;
            second = true;
            buffer = rec.text;
            running = 0;
        }
        // Past the second overflow the running length is not reset, so every later entry stays out.
    }
    if (first) summary.SetCells(8, row, CutEnd(buffer, cuts.end8));
    if (second) summary.SetCells(9, row, CutEnd(buffer, cuts.end9));
}
