#pragma once

#include <QString>

#include <functional>
#include <vector>

class StringGrid;
class TFm1;
struct TDataRec;

// What one sanitary, HVAC or electrical work item (3xx, 4xx, 5xx) brings to the generate routine that
// every such work item shares: its number, the first entry of its catalogue block, its quantity routine and
// its summary texts, and the few ways some work items depart from the common run. A work item's
// generate routine (MakeUchi322, ...) fills one of these and hands it to GenerateModule with the
// breakdown grid to write.
struct TradeModule {
    // The work item N and the code of its block's title entry (the heading line).
    int module = 0;
    int titleCode = 0;
    // The quantity routine for a building-use kind: books the work item's quantities into its
    // catalogue block. False: nothing is written and the summary row keeps what it holds.
    std::function<bool(TFm1&, int yotoKind)> quantities;
    // Writes the two summary texts into columns 8 and 9 of the work item's summary row; empty for
    // a work item without them.
    std::function<void(TFm1&, int summaryRow)> summary;

    // --- Departures of single work items ---
    // Run first, on every grid: the companion work item whose lines this one builds on (462 for
    // 463, 471 for 472), through the dispatcher.
    int companion = 0;
    // Entries left out of the written part although they would be written (335: a cost line that
    // the gas kind does not carry).
    std::function<bool(const TDataRec&)> skipEntry;
    // Entry names carry a count after "$" (463, 472): cut back when the block is zeroed, and the
    // count goes into the line's remarks.
    bool namesCarryCount = false;
    // Between zeroing the block and the quantity routine (462 for the other building uses: the
    // entries after the heading become blank entries that the routine fills in order).
    std::function<void(TFm1&)> beforeQuantities;
    // A quantity other than 0 is written, a negative one as 0 (462); otherwise quantities above 0.
    bool writeNonZero = false;
    // The texts of the comment entries (10988), in order (462); empty: the record's own text.
    const std::vector<QString>* commentTexts = nullptr;
};

// The common run of a work item on one breakdown grid: its old lines removed, its block's
// quantities zeroed, the quantity routine of the building-use kind, the heading, the second line
// and every entry of the block that is written, the grid filtered to the work item, and the total
// and summary texts posted into the trade's summary grid.
void GenerateModule(TFm1& fm1, StringGrid& grid, const TradeModule& item);

// The breakdown grid of a frame by its tag (301 .. 308, 401 .. 407, 501 .. 514).
StringGrid& BreakdownGrid(TFm1& fm1, int frameTag);

// Sets the quantities of a work item's block to 0, from its title entry to its overheads entry
// (10850, for the electrical work items 30890); with namesCarryCount the names are cut back at "$". Nothing
// when the block is missing.
void ZeroBlockQuantities(TFm1& fm1, int module, int titleCode, bool namesCarryCount);

// The quantity routine of a kind whose work item writes only its fixed lines: the heading, the
// second line, the cost lines and the overheads, all with zero quantities.
bool FixedLinesOnly(TFm1& fm1, int yotoKind);
