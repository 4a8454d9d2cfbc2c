#pragma once

#include "trades/hvac/SummaryPacking.h"

#include <QString>

#include <vector>

class StringGrid;
class TFm1;

// Work item 477, the automatic control (自動制御設備工事): the wiring of the air-conditioning
// system's central remote controllers, from the controllers and units that 462 counted and the
// wiring length that 463 keeps (negated, so that 463 does not print it) in its entry 13441. The
// generate routine MakeUchi477 (HvacModules.h) writes it into FrameMu406.

// The cable, conduit, flexible conduit and outlet boxes of the central remote-control wiring;
// false (nothing written) without a central controller.
bool CalcKeisoQty(TFm1& fm1);

// The two summary texts of 477 into columns 8 and 9 of its row of MOGrid40: the cable metres of
// each control group, read back from the work item's shown lines.
void SetUchi477Summary(TFm1& fm1, int summaryRow);
// Adds the count of a control group (1 .. 4, records 1 .. 4 of the table).
void AddKeisoGroupCount(std::vector<SummaryRecord>& table, int group, int code, int count);
// The first entry that does not fit: column 8 takes what was gathered, less its closing " /", and
// the entry starts the text of column 9.
void FlushKeisoSummary(StringGrid& summary, int summaryRow, QString& buffer, const QString& entry);
