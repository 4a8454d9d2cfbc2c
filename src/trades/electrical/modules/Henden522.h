#pragma once

class TFm1;

// Work item 522, the receiving and transforming equipment: the cubicle's receiving panel, the
// transformers and capacitors listed in tmsC512, the panels that house them, earthing and the
// installation, test, application and certification costs. MakeUchi522 (ElectricalModules.h) runs
// these.

// The catalogue code of the unit chosen in a tmsC512 row (5 .. 16), -1 when there is none.
// secondCode: the reactor of a capacitor row (-2 otherwise); capacityKva: the transformer's kVA
// (0 for capacitors).
int HendenTransformerCode(TFm1& fm1, int row, int& secondCode, int& capacityKva, bool moulded);
// The cubicle panel that houses a transformer, indoor or outdoor; -3 for any other code.
int HendenCubicleCode(int transformerCode, bool outdoor);
// The units listed in a tmsC512 row.
int HendenRowCount(TFm1& fm1, int row);
// Books the cubicle. False without a cubicle (not installed, or bulk receiving).
bool CalcHendenQuantities(TFm1& fm1);
// Columns 8 and 9 of the work item's summary row.
void WriteHendenSummary(TFm1& fm1, int row);
