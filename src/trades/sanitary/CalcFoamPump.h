#pragma once

class TFm1;

// The foam pump's duty point from the parking type of tmsC372 row 9 and the foam heads: the head
// [m] is returned, the flow [L/min] goes out.
int CalcFoamPump(TFm1& fm1, int& flow);
