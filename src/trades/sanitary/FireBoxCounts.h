#pragma once

class TFm1;

// The fire-protection counts that follow the committed areas: fire boxes per floor into MOGridBou.
void CalcFireBoxCounts(TFm1& fm1);
