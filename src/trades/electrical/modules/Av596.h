#pragma once

class TFm1;

// The audio-visual equipment of a meeting room or hall (596), from tmsC556 rows 1-8: the wagon
// amplifier set (0 none), connection panels, main and ceiling speakers, projectors, motorised
// screens, monitors and wireless microphone sets.

// False, with nothing booked, without an amplifier set.
bool CalcAvQuantities(TFm1& fm1);
void WriteAvSummary(TFm1& fm1, int row);
