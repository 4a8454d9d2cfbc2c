#pragma once

#include <QString>

class TFm1;

// Work item 521, the power service entrance: the intake by its type, the feeders from the intake
// to the building, the high-voltage cable to the cubicle and the earthing. MakeUchi521
// (ElectricalModules.h) runs these.

// The low-voltage feeder cable of a size text ("14" .. "325") and cable kind (0 CVT, 1 CVQ, 2 FP
// two-core, 3 FP three-core, 4 FPQ), with its exposed and buried conduits; 0 and both conduits 0
// for any other size or kind.
int HikiCableCode(const QString& sizeText, int& conduitCode, int& buriedCode, int cableKind);

// The apartment house's quantities by intake type; false for a type beyond the list.
bool CalcHikiApartment(TFm1& fm1);
// The office's quantities: high voltage with a cubicle, low voltage without. Always true.
bool CalcHikiOffice(TFm1& fm1);
// The steps of the apartment house's intake types; each always true.
bool CalcHikiLowVoltage(TFm1& fm1);
bool CalcHikiFeeders(TFm1& fm1);
bool CalcHikiRentedRoom(TFm1& fm1);
bool CalcHikiHvCable(TFm1& fm1, int loadMode);
bool CalcHikiPoleTransformerHv(TFm1& fm1);

// Columns 8 and 9 of the work item's summary row, and the captions they are made of.
void WriteHikiSummary(TFm1& fm1, int row);
void HikiTypeCaption(TFm1& fm1, int typeIndex, int cubicleIndex, QString& text);
void HikiSwitchCaption(int code, QString& text);
void HikiPoleCaption(int code, QString& text);
