#pragma once

class TFm1;

// The fire pumps that follow the committed areas: the indoor hydrant pump, the standpipe booster
// pump (main size in mm, 0 to derive it) and the sprinkler pump.
void CalcHydrantPump(TFm1& fm1);
void CalcStandpipeBoosterPump(TFm1& fm1, int mainSize);
void CalcSprinklerPump(TFm1& fm1, int flag);
// The foam pump of a car park for the foam type of tmsC372 row 9: its head in m, the flow in L/min
// out.
int CalcFoamPump(TFm1& fm1, int& flow);
