#pragma once

#include <QString>

class TFm1;

// Lightning protection (581): the inputs of tmsC565 (row 1 the kind, rows 2/3 and 5/6 the air
// terminals and support masts of groups A and B, row 8 the ridge conductor, row 9 the down
// conductor, row 10 the earthing points).

// False, with nothing booked, without a kind or without an earthing point.
bool CalcLightningQuantities(TFm1& fm1);
void WriteLightningSummary(TFm1& fm1, int row);
// 1 "突針保護", 2 "突針･棟上併用", otherwise empty.
QString LightningKindCaption(int index);
// The support masts 1..8: caption and material code (30989, a blank entry, outside 1..8).
QString LightningMastCaption(int index);
int LightningMastCode(int index);
