#pragma once

#include <QString>

class TFm1;

// Work item 325, the hot-water supply: the water heaters of the water-heater list, the hot-water and
// reheating pipes of every dwelling type of an apartment house, and the connections of the other
// heaters. The generate routine MakeUchi325 (SanitaryModules.h) runs the quantity routine of the
// building use and the summary texts below; the gas work item (335) runs the same quantity routines
// because it counts the heaters they book.

// Apartment house: the heaters and piping of each dwelling type, then the heaters of the other rooms.
// Always true.
bool CalcKyutoJuukoQtys(TFm1& fm1);
// Office: the local heaters with their connections. Always true.
bool CalcKyutoOfficeQtys(TFm1& fm1);
// The two summary texts of 325 into columns 8 and 9 of its row of MOGrid30.
void WriteKyutoSummary(TFm1& fm1, int summaryRow);

// The summary entry (0-based, in the order the summary lists them) and text of a heater type (the
// code's last two digits); false for a type the summary does not list.
bool GetKyutoHeaterText(int type, int& entry, QString& text);
// The pipe kind of the summary for a pipe code; empty for another code.
void GetKyutoPipeKindText(int code, QString& text);
// The text of a dwelling piping method (tmsC345 row 12); empty for an index outside the list.
void GetKyutoPipingMethodText(int index, QString& text);
