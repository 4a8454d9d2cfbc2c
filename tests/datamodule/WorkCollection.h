#pragma once

class StringGrid;
class TDM1;

// The work dataset as the printing of a trade's breakdown leaves it: the summary part, then each
// switched-on work item's lines with their subtotal, each padded to a page of 48 lines. Tests of
// the workbooks fill it the same way.
void CollectTradeIntoWork(TDM1& dm1, StringGrid& summary);
// One breakdown grid's lines and subtotal appended (clearFirst: the dataset emptied before).
void AppendGridToWork(TDM1& dm1, const StringGrid& grid, bool clearFirst);
