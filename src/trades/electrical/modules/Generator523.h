#pragma once

class TFm1;

// Work item 523, the emergency generator: one diesel generator of the class chosen in tmsC521, with
// the fuel tank and filling box of the long-run type. MakeUchi523 (ElectricalModules.h) runs these.

// The generator's catalogue code for a capacity class (1 .. 13), the long-run type and the noise
// index (0 standard, 1 low, 2 very low); 0 when there is no such generator.
int GeneratorCode(int capacityClass, bool longRun, int noise);
// Books the generator, its tank and box and the installation line. False without a capacity.
bool CalcGeneratorQuantities(TFm1& fm1);
// Column 8 of the work item's summary row: the generator's name and specification.
void WriteGeneratorSummary(TFm1& fm1, int row);
