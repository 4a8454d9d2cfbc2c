#pragma once

class TFm1;

// What the hydrant and standpipe modules share of the building: the floor rows of MOGridBou and
// the bands the boxes are counted in, the sum of the storey heights, and the main-size set.

// The floor rows of MOGridBou (its last row is the total).
int FireFloorRows(const TFm1& fm1);
// Below the third storey, and the eleventh storey and up (gEt_Gkai basements below).
bool IsLowerFireBand(const TFm1& fm1, int row);
bool IsUpperFireBand(const TFm1& fm1, int row);
// The storey heights of the floor rows of MOGridBou, in m.
long double SumFireFloorHeights(TFm1& fm1);
// True when the outline chooses a base-isolated building.
bool IsBaseIsolated(TFm1& fm1);
// Adds a quantity to a work item's entry; a code of 0 or below (no model) and a quantity of 0 add
// nothing.
void AddFireQty(TFm1& fm1, int module, int code, int qty);
// The application fee: a rate line for the office and the other uses, for the apartment house a
// fee that grows with the root of the dwelling count.
void AddFireApplicationFee(TFm1& fm1, int module, int dwellingFeeCode);
// The codes of one main size: riser pipe, buried pipe, check valve, gate valve, flexible joint and
// seismic joint, and the size in mm for the insulation.
struct FireMainSet {
    int size, riser, buried, check, gate, joint, seismic;
};
