#pragma once

class TFm1;

// The building-use model's operations that the main window's lifecycle calls. The floor-area
// model, the sample properties and the grid layouts by building use fill them in; until then they
// leave the program as it is.
void ResetProjectGlobals(TFm1& fm1);
// Loads the sample property of the building use (0, 1 or 2) into the outline and rebuilds DList.
void SetSampleBuken(TFm1& fm1, int yotoIndex);
// Lays out the floor table for the current building use.
void BuildFloorGrid(TFm1& fm1);
