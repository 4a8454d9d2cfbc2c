#pragma once

class TFm1;

// The fire pumps that follow the committed areas: the indoor hydrant pump, the standpipe booster
// pump (main size in mm, 0 to derive it) and the sprinkler pump.
void CalcHydrantPump(TFm1& fm1);
void CalcStandpipeBoosterPump(TFm1& fm1, int mainSize);
void CalcSprinklerPump(TFm1& fm1, int flag);
