#pragma once

#include "building/FloorGridLayout.h"

class TFm1;
class TDM1;

// A new project: the project-wide values of a new estimate, then the sample property of the
// building use in the outline, the header strip and the catalogue.
void ResetProjectGlobals(TFm1& fm1);
// Loads the sample property of the building use (0, 1 or 2) into the outline and rebuilds DList.
void SetSampleBuken(TFm1& fm1, int yotoIndex);
// Rows 17 to 19 of the outline (management room, electrical room, seismic isolation) exist for
// the apartment house only.
void SetOutlineRowsByYoto(TFm1& fm1, int yotoKind);

// The committed outline spread over the floors of MOGrid1 by the floor-area model of the use. A
// building the model cannot hold (no floor above ground, more than 101 floors) is refused with a
// message and the table stays as it was; returns whether the table was built.
bool BuildFloorTableFromOutline(TFm1& fm1);
void BuildFloorTable(TFm1& fm1, TDM1& dm1);

// The committed floor table read back into the building variables of the catalogue (block 100),
// Label_ko and the floor labels of the fire-alarm list.
void StoreFloorTableItems(TFm1& fm1);
// Keeps a copy of the dwelling block and sets the fire-protection defaults of the use.
void FinishFloorTable(TFm1& fm1);
