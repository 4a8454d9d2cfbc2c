// The trade pages' input grids come with their layouts; until then the commit of the outline has
// nothing to lay out for them.
#include "building/TradeGridLayouts.h"

void LayoutEiseiGrids(TFm1&) {}

void LayoutKuchoGrids(TFm1&) {}

void LayoutDenkiGrids(TFm1&) {}
