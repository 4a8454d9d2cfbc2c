#pragma once

#include <QString>

// The record of one run of a trade module through the breakdown-line writer: the line counter and
// the running sums of the work item. The module clears it (every field before Comment to 0) and
// sets Started and Count before its first line.
struct TDataWriteRec {
    int Count = 0;
    int Started = 0;
    int OtherSum = 0;
    int MaterialSum = 0;
    int PercentBase1 = 0;
    int PercentBase2 = 0;
    int LastLabour = 0;
    int InsulationSum = 0;
    int Total = 0;
    int MarkFlag = 0;
    double OtherManDays = 0;
    double MaterialManDays = 0;
    QString Comment;
};
