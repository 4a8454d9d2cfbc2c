#pragma once

class TFm1;

// After the areas are committed: the work items of the three summary grids with their default
// "Y"/"N", then the chain that gives every specification grid its defaults.
void SetDefaultWorkItems(TFm1& fm1);
void RecalcAfterMenseki(TFm1& fm1);
