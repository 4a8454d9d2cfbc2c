#pragma once

class TFm1;

// The electrical page's quantities that follow the committed areas: the lighting grids, the
// fire-alarm quantities, the power-load list, the receiving load and service-entrance type, the
// trunk lines and the broadcast speakers.
void BuildLightingGrids(TFm1& fm1);
// The fire-alarm quantities (mode 0 at the areas commit; 10 a P-type, 11 and above an R-type
// system chosen): for an office the receiver index chosen, else 0.
int CalcKahoQuantities(TFm1& fm1, int mode);
void FillPowerLoadList(TFm1& fm1);
void CalcJusinLoad(TFm1& fm1);
void ChooseHikiType(TFm1& fm1);
void RecalcTrunkLines(TFm1& fm1, int rowOrMode);
void FillHosoSpeakers(TFm1& fm1, int flag);
// Switches the fire-alarm and lightning-protection work items by the building's size.
void SetKahoHiraFlags(TFm1& fm1);
// 0 switches the receiving substation off (its rows greyed, its work item "N"), 1 on again.
void ApplyHendenChoice(TFm1& fm1, int flag);
// Shows the chosen service-entrance type (panels and the dependent choices of tmsC511).
void ShowHikiType(TFm1& fm1, int typeIndex, int load);
