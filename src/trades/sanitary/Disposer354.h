#pragma once

class TFm1;

// Work item 354, the kitchen-disposer drainage of an apartment house: the disposer of every
// dwelling (with automatic or manual water supply, tmsC351 row 8), the treatment tank and the
// building and civil works that go with it. The generate routine MakeUchi354 (SanitaryModules.h)
// writes lines only for the apartment house.

// Books the work item's quantities for the apartment house. Always true.
bool CalcDisposerQtys(TFm1& fm1);
// The two summary texts of 354 into columns 8 and 9 of its row of MOGrid30.
void WriteDisposerSummary(TFm1& fm1, int summaryRow);
