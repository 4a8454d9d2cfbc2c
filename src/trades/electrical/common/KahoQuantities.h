#pragma once

class TFm1;

// The fire-alarm quantities of the electrical page (the per-floor list MOGridKaho, the receiver,
// detectors and emergency outlets in tmsC561/tmsC562, the emergency-outlet row of MOGridGE).
// CalcKahoQuantities itself is declared with the other area-commit routines in ElectricalDefaults.h.

// The emergency outlets' supply: the capacity figure, with the panels and the outlets per panel;
// also sets the Scott-transformer row of tmsC512.
double SizeEmergencyOutletSupply(TFm1& fm1, int& panels, int& perPanel);
