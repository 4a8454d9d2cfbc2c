#pragma once

#include <QString>

#include <utility>
#include <vector>

class TFm1;

// The (name, horizontal length) pairs of the trunk-line grid's rows that a rebuild keeping the
// user's lengths (modes 900 and 905) puts back.
using TrunkLengths = std::vector<std::pair<QString, int>>;

// The feeders of an apartment house in the trunk-line grid MOGrid55 (apartment layout): one riser
// row per stack of dwellings from the floor table's dwelling block, split into systems that stay
// under the target load per system (gMaxkw), then the common-area lighting, the emergency
// lighting, the power loads and the panels of non-dwelling units, and last the primary feeders
// from the service entrance. The Tag of column 0 holds the first row after the generated blocks,
// where the primary feeders begin.

// The riser rows of the dwelling stacks from the dwelling block (the grid is reset first).
void FillDwellingRiserCells(TFm1& fm1);
// Splits the riser rows into feeder systems and puts them into the grid.
void PrepareTrunkSystems(TFm1& fm1);
// Works every row out (mode 0, 900, 905), or only the rows of the system of the given row; the
// lengths kept are the grid's own.
void CalcTrunkLineRows(TFm1& fm1, int mode);
void CalcTrunkLineRows(TFm1& fm1, int mode, const TrunkLengths& kept);
void AddCommonTrunkRows(TFm1& fm1, int mode, const TrunkLengths& kept);
void AddPowerTrunkRows(TFm1& fm1, int mode, const TrunkLengths& kept);
void AddPrimaryTrunkRows(TFm1& fm1, int mode);
// The lengths the grid shows, to be kept by a rebuild: none from a grid of three rows or fewer or
// without a first feeder, and no dwelling system's when the stacks were paired otherwise than
// "2戸1系統" (gJuko2) now pairs them (the systems' names then stand for other stacks).
TrunkLengths KeptTrunkLengths(const TFm1& fm1);

// The voltage drop [V] of a row along its horizontal run and its riser; unpaired: the row is not
// continued by an unnamed row below it.
double CalcRowVoltageDrop(TFm1& fm1, int row, bool unpaired);
// The load of a riser cell (with the cell of the paired row below when "2戸1系統" pairs them);
// hasDot: a non-dwelling unit; night: the night-time part after "+".
int ReadRiserCellLoad(TFm1& fm1, int row, int col, bool& hasDot, int& night);
// The load of a row from its riser cells (startOffset: from floor column startOffset + 10 on);
// the dwellings counted, their night-time part and their day kVA out.
int SumRiserLoads(TFm1& fm1, int row, int kind, bool unpaired, int startOffset, int& count, int& night,
                  int& sum);
// How many floors the system below gives to a small top system (a dwellings, b below).
int GetSystemBalance(int a, int b);

namespace apartmenttrunk {

// "12+3" → 12 with night 3; "6." → 6; line texts → 0.
int CellLoad(const QString& text, int& night);
// The row's horizontal length put back from the kept lengths: by the first three bytes of the
// name (prefix) or by the exact name; false when none matches.
bool SavedLength(const TrunkLengths& kept, const QString& name, bool prefix, int& length);
// The next row for a generated feeder (the one empty data row of an emptied grid, else a new one).
int NewRow(TFm1& fm1);
// The first row after the rows written so far, kept in the Tag of column 0.
void MarkGeneratedRows(TFm1& fm1);
void WriteTrunkRowValues(TFm1& fm1, int row, int load, int horizontal, int vertical, int kind, int demand,
                         int startCol, int mode, int panelCount, int night, int extra,
                         const TrunkLengths& kept);
bool IsDwellingName(const QString& name);
bool Unpaired(const TFm1& fm1, int row);
// The floors of the emergency-lighting bands above the 10th floor of x floors more.
std::vector<int> EmergencyBands(int x);

} // namespace apartmenttrunk
