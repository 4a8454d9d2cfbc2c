#pragma once

#include <QString>

#include <vector>

class StringGrid;

// One entry of a work item's summary texts: the text as it is to stand, how many of it were
// counted (entries below 1 are not mentioned) and the bytes it takes.
struct SummaryRecord {
    QString text;
    int count = 0;
    int length = 0;
};

// The bytes cut from the end of the text written into column 8 when an entry overflows it, into
// column 8 at the end, and into column 9 at the end (the separators the entries end with).
struct SummaryCuts {
    int overflow = 2;
    int end8 = 2;
    int end9 = 2;
};

// A line a work item's breakdown grid shows: its code and quantity as whole numbers (0 when the
// trimmed text is not one) and its name.
struct ShownLine {
    int code = 0;
    int quantity = 0;
    QString name;
};

// The lines of a work item as its breakdown grid shows them (the grid's display filter set to the
// work item again), rows 1 to the last: what the summary texts are taken from.
std::vector<ShownLine> ReadShownLines(StringGrid& grid, int module);

// Packs the entries, in order, into the two remark columns (8 and 9) of a row of the trade's
// summary grid: column 8 takes the entries until one would bring the running length to the
// limit; that entry starts column 9, whose running length restarts at 0; the entry that would fill
// column 9 and every one after it are left out. start opens column 8 without counting to the
// limit. A column the entries do not reach keeps what it held. Cuts never split a character.
void PackSummaryTexts(StringGrid& summary, int row, const std::vector<SummaryRecord>& records, int limit,
                      SummaryCuts cuts, const QString& start = QString());
