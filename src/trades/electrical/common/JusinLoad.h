#pragma once

class Panel;
class TFm1;

// The receiving load of the service-entrance tab (tmsC511 rows 2-4, the densities of tmsC512 rows
// 2-3), the substation switched on from 75 kW, and the default service-entrance type. CalcJusinLoad,
// ChooseHikiType(fm1), ApplyHendenChoice and ShowHikiType are declared with the area-commit
// routines.

// After the user edits a load: the total, the densities, the transformers and the substation again.
void RecalcJusinTotal(TFm1& fm1);
// The default service-entrance type from the loads. load: the load an elderly-care home compares
// with 50 kW; the area commit passes the total of tmsC511 row 4.
void ChooseHikiType(TFm1& fm1, int load);
// The picture of the chosen service-entrance type stands out: a single border on a light yellow;
// the others lie flat on the button face.
void FramePicture(Panel& panel, bool framed);
