#pragma once

class TFm1;

// The transformers and power-factor condensers of the substation grid tmsC512 from the receiving
// loads of tmsC511: single-phase transformers (rows 5-8) for the lighting load, three-phase ones
// (rows 9-12) for the power load, condensers (rows 13-15) for the three-phase capacity. Each row
// holds the capacity choice (index in column 2, text in column 1) and the unit count in column 5.

// Clears rows 5-15 and chooses them from the loads, then the condensers; the Scott transformer of
// row 16 stays as the emergency outlets chose it.
void SelectTransformers(TFm1& fm1);
// kVA of the three-phase transformers: Σ capacity × units over rows 9-12.
int SumThreePhaseKva(TFm1& fm1);
// Clears rows 13-15 and chooses the condensers for the three-phase capacity, with or without the
// automatic power-factor control of tmsC511 row 13.
void SelectCondensers(TFm1& fm1);
