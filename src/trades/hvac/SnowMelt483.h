#pragma once

class TFm1;

// Work item 483, the snow melting (融雪設備): the exterior area melted by gas-fired or electric
// heater units, the downspout heaters and the parapet heaters, from the snow-melting grid tmsC471
// and the outline. The generate routine MakeUchi483 (HvacModules.h) writes it for the apartment
// house, the office and the elderly-care home.

// Books the work item's quantities into block 483. Always true.
bool CalcSnowMeltQty(TFm1& fm1);
// The two summary texts into columns 8 and 9 of its row of MOGrid40.
void SetUchi483Summary(TFm1& fm1, int summaryRow);
