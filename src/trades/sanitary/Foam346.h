#pragma once

class TFm1;

// Work item 346, the foam extinguishing of car parks: the foam pump unit, the foam and detector
// heads, the valve stations, the steel piping by size, the foam agent with its tank and the
// application fees, by the parking kind of the fire-protection grid (tmsC372 row 9), the
// mechanical parking capacity and, for self-propelled car parks, the indoor parking area of each
// floor. The generate routine MakeUchi346 (SanitaryModules.h) serves every building use.

// Books the work item's quantities; false for the parking kind "なし" (nothing is written).
bool CalcFoamQuantities(TFm1& fm1);
// The two summary texts of 346 into columns 8 and 9 of its row of MOGrid30.
void WriteFoamSummary(TFm1& fm1, int summaryRow);

// The contents in litres of a steel pipe run of a nominal size in mm (15 .. 300) and a length in
// m; 0 for a size the table does not know.
long double FoamPipeLitres(int size, int length);
// The foam-agent tank for a volume in litres (1 .. 2000); 0 for no tank.
int SelectFoamTankModel(int litres);
