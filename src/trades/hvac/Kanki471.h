#pragma once

#include "trades/hvac/SummaryPacking.h"

#include <QString>

#include <vector>

class StringGrid;
class TFm1;

// Work item 471, the ventilation equipment (換気機器設備工事): the fans, range hoods, bathroom
// dryers, heat-recovery units and deodorisers that the HVAC page holds, booked into the two
// sections of the work item's block, "( 専有部 )" (10926) and "( 共用部 )" (10927), where every fan
// code stands twice. The generate routine MakeUchi471 (HvacModules.h) runs the per-grid writer on
// FrameMu401 for an apartment house, on FrameMu402 and then FrameMu403 for the other uses.

// One whole run of the work item on a breakdown grid: the block zeroed, the quantities of the
// building use, the lines, the total and the summary texts.
void WriteUchi471(TFm1& fm1, StringGrid& grid);

// Apartment house: the common rooms' fans (MOGrid41b), the garbage stores' deodorisers (the floor
// table) and the dwelling types' equipment (MOGrid41, times the dwellings of the type). True.
bool CalcJuukoKankiQty(TFm1& fm1);
// Office: the fan pairs of the private room groups per floor (MOGrid42) and of the common-area
// blocks per floor (MOGrid43). True.
bool CalcFloorKankiQty(TFm1& fm1);
// count × multiplier of the model a cell names (its leading code) after the serial; nothing for a
// count of 0 or less.
void AddJuukoKankiQty(TFm1& fm1, const QString& modelText, int count, int afterSerial, int multiplier);
// count × multiplier of the code a text names after the serial.
void AddFloorKankiQty(TFm1& fm1, const QString& codeText, int count, int afterSerial, int multiplier);
// The deodorising unit of a garbage store of the area [m²], sized by three times the area.
void AddGomiDeodorizer(TFm1& fm1, int area);

// The two summary texts of 471 into columns 8 and 9 of its row of MOGrid40, read back from the
// work item's shown lines.
void SetUchi471Summary(TFm1& fm1, int summaryRow);

// The summary's tallies, on tables of 91 records. Dwelling tally (bathroom, range-hood and fan
// types), common tally (fans and the garbage stores' deodorisers, whose record takes the text
// given) and the office's tally by section (1 private, any other common).
using KankiTally = std::vector<SummaryRecord>;
void AddKankiJuukoGroupCount(KankiTally& table, int code, int count);
void AddKankiCommonGroupCount(KankiTally& table, int code, int count, const QString& text);
void AddKankiFloorGroupCount(KankiTally& table, int code, int count, int section);
