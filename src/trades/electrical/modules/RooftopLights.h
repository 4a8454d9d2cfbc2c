#pragma once

class TFm1;

// The rooftop lights of tmsC566: the aviation obstruction lights (594, rows 6 to 9) and the
// emergency rescue lighting (593, rows 1 to 3), both fed from the electrical room.

// False, with nothing booked, when the grid's "なし" is chosen.
bool CalcAviationLightQuantities(TFm1& fm1);
bool CalcRescueLightQuantities(TFm1& fm1);
void WriteAviationLightSummary(TFm1& fm1, int row);
void WriteRescueLightSummary(TFm1& fm1, int row);
// The run [m] from the roof down to the electrical room: eave height + 3 + 0.65 × the long side.
int RooftopRiserRun(const TFm1& fm1);
