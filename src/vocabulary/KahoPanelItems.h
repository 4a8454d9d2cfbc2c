#pragma once

#include "vocabulary/TComboArray.h"

// The fire-alarm receivers and panels that the receiver row of the fire-alarm grid offers, and that
// the electrical page reads when the alarm system changes. Appends to items (callers pass an empty
// list): first the blank item "  ", then for mode 11 the addressable (R-type) receivers, whatever
// the building use; for any other mode (callers pass 10) the conventional (P-type) receivers and
// panels, in the office's wording for yotoKind 1 and in the other wording for every other use.
// The empty items between the groups are items of their own and keep their indexes.
void BuildKahoPanelItems(TComboArray& items, int mode, int yotoKind);
// The list mode of the receivers for the alarm system chosen in row 1 of the fire-alarm grid: 11
// (addressable) for the R-type system of the uses other than the apartment house (its index 2),
// else 10. The apartment house's systems are all P type, its "10Fﾏﾃﾞ" (index 2) too.
int KahoPanelListMode(int systemIndex, int yotoKind);
