#pragma once

class TFm1;

// Work item 343, the sprinklers: heads, alarm valves, headers and branch pipes from the per-floor
// counts of MOGridBou, the pump and its tank, mains and valves from tmsC372. The generate routine
// MakeUchi343 (SanitaryModules.h) writes the apartment house and the office-type uses; the
// elderly-care home gets its fixed lines only.

// Books the apartment house's quantities. False when no sprinkler system is chosen (tmsC372 row 1).
bool CalcJuukoSprinklerQuantities(TFm1& fm1);
// Books an office-type building's quantities. Always true; nothing is booked without a system.
bool CalcSprinklerQuantities(TFm1& fm1);
// The two summary texts of 343 into columns 8 and 9 of its row of MOGrid30.
void WriteSprinklerSummary(TFm1& fm1, int summaryRow);

// The header code and the headers per dwelling for h sprinkler heads in one dwelling: one header
// up to 12 heads, two up to 24, else one 11279 per nine heads (also for none).
struct SprinklerHeaders {
    int code = 0;
    int perDwelling = 0;
};
SprinklerHeaders HeadersForHeads(int heads);

// The fire-water tank and the alarm valve of an office sprinkler pump's flow band (L/min).
struct SprinklerFlowBand {
    int tank = 0;
    int alarmValve = 0;
};
SprinklerFlowBand FlowBandOf(int flow);
