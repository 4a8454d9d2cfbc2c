#pragma once

class TFm1;

// The fire pumps that follow the committed areas: the indoor hydrant pump, the standpipe booster
// pump (main size in mm, 0 to derive it) and the sprinkler pump.
void CalcHydrantPump(TFm1& fm1);
void CalcStandpipeBoosterPump(TFm1& fm1, int mainSize);
void CalcSprinklerPump(TFm1& fm1, int flag);
// The foam pump of a car park by its parking type (the fire-protection grid's row 9): the head,
// with the flow out, and its derivation text beside the foam rows. Type 0 or unknown: 0 and 0.
// The caller registers the pump.
int CalcFoamPump(TFm1& fm1, int& flow);
