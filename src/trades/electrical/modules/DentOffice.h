#pragma once

class TFm1;

// The lighting and outlet wiring (541) of an office building, floor by floor: the private-area
// circuits from the fixture blocks of MOGrid52, the common-area and outdoor circuits from MOGrid53,
// the staircase circuits and one lighting panel line per floor. True when it ran through all floors.
bool CalcDentOffice(TFm1& fm1);
