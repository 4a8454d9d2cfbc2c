#pragma once

class TFm1;

// Work items 341 (indoor fire hydrants) and 342 (standpipe), from the per-floor counts of
// MOGridBou, the hydrant and standpipe rows of tmsC371 and the building's plan and storey heights.
// Their generate routines MakeUchi341 and MakeUchi342 (SanitaryModules.h) write into the
// fire-protection frame: 341 for the apartment house and the office, 342 also for the
// elderly-care home.

// Books 341's quantities: the hydrant pump (registered again from the grid's duty point), the
// priming tank when there is no standpipe, the boxes by floor band, class and material, the mains
// with their valves and insulation, the seismic joint and the application fee. False, with nothing
// booked, when no hydrant class is chosen.
bool CalcHydrantQuantities(TFm1& fm1);
// The two summary texts of 341 into columns 8 and 9 of its row of MOGrid30.
void WriteHydrantSummary(TFm1& fm1, int summaryRow);

// Books 342's quantities: the make-up tank, the booster pump when one is placed, the outlet boxes
// by floor band and material, the mains with their valves and insulation, the inlets, the seismic
// joint and the application fee. False, with nothing booked, when no standpipe is chosen.
bool CalcStandpipeQuantities(TFm1& fm1);
// The two summary texts of 342 into columns 8 and 9 of its row of MOGrid30.
void WriteStandpipeSummary(TFm1& fm1, int summaryRow);
