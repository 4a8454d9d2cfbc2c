#pragma once

class TFm1;

// The input grids of the three trade pages laid out for the building use, when the outline is
// committed.
void LayoutEiseiGrids(TFm1& fm1);
void LayoutKuchoGrids(TFm1& fm1);
void LayoutDenkiGrids(TFm1& fm1);
