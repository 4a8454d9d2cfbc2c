#pragma once

class TFm1;

// The refrigerant piping, drains, risers, covers, humidifier pipes and ducts of an office, floor
// by floor from MOGrid44/45, into block 463; always true.
bool CalcFloorPipeQty(TFm1& fm1);
