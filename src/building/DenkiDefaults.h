#pragma once

class TFm1;

// The electrical pages' first values for the committed areas: the specification grids re-captioned
// with their defaults, the load lists, the per-dwelling devices, the common-area lighting and the
// storey columns of the trunk lines, by building use.
void SetDenkiDefaults(TFm1& fm1);
