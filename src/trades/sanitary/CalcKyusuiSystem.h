#pragma once

class TFm1;

// The main water-supply calculation: from the water-demand list and the outline it works out the
// peak flow, the pump head and the tank volumes, sizes the service and supply pipes, writes them
// with their hints into the water-supply and pump grids and chooses the pump unit. pump2 sets up
// the second pump of an elevated tank fed by a roof-top pump instead (rows 12 and 13 and its
// choice), leaving the main pump's rows alone. Returns the head [m] of the pump it sized; flow
// gets the peak flow [L/min].
int CalcKyusuiSystem(TFm1& fm1, bool pump2, int& flow);
int CalcKyusuiSystem(TFm1& fm1, bool pump2);
