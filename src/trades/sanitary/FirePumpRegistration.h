#pragma once

class TFm1;

// A fire pump's duty point (flow in L/min, head in m) turned into a pump model, written into its row
// of the fire-protection specification grid and into the power and generator load lists; each
// returns the model code (10980: no model fits).
int RegisterSpPump(TFm1& fm1, int flow, int head, int place);
int RegisterFoamPump(TFm1& fm1, int flow, int head);
int RegisterHydrantPump(TFm1& fm1, int flow, int head);
// The flow must be 1600 or 2400 (else -1 and nothing written); midFloor 1 for a booster on an
// intermediate floor, 0 on the roof.
int RegisterStandpipeBoosterPump(TFm1& fm1, int head, int flow, int midFloor);

// The insulation of a run of fire main (size in mm, length in m; kind 0 exposed, 1 buried) added to
// the work item's insulation line of that size.
void AddFirePipeQty(TFm1& fm1, int module, int size, int length, int kind);
