#pragma once

class TFm1;

// The drainage stacks the building needs, from the units of each room type on the floors from the
// second storey up (basements and the first storey are not counted): the combined-system count is
// returned, the separate soil (sewage) and miscellaneous-waste counts go out. Each figure is the
// largest per-floor need, not a sum over the building. floorRow 0 takes every such floor, a row of
// the floor table that floor alone (0, 0, 0 for a row not counted); kitchen disposers (disposer
// non-zero) add stacks.
int CalcDrainRiserCounts(TFm1& fm1, int& sewage, int& misc, int floorRow, int disposer);
