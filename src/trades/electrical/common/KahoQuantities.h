#pragma once

class TFm1;

// The fire-alarm quantities of the electrical page (the per-floor list MOGridKaho, the receiver,
// detectors and emergency outlets in tmsC561/tmsC562, the emergency-outlet row of MOGridGE).
// CalcKahoQuantities itself is declared with the other area-commit routines in ElectricalDefaults.h;
// the formulas that need no grid are in KahoDetectors.h.

// The emergency outlets' supply: the capacity figure, with the panels and the outlets per panel;
// also sets the Scott-transformer row of tmsC512.
double SizeEmergencyOutletSupply(TFm1& fm1, int& panels, int& perPanel);
// Emergency outlets of one floor row (a row of MOGrid1), at least 1.
int CountEmergencyOutletsOnKai(TFm1& fm1, int row);
// The count rows of tmsC561 back to 0 (an apartment house keeps its speakers and empties the
// blank row).
void ResetKahoSpecRows(TFm1& fm1);
// An apartment house's MOGridKaho cell shows its number, or hides a 0 in the cell's colour.
void ColourKahoCell(TFm1& fm1, int col, int row, int value);
