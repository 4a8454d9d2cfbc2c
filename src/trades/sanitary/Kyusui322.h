#pragma once

class TFm1;

// Work item 322, the indoor water supply: the piping from the meter or pump to the taps, with the
// tanks, pump fittings and insulation. The generate routine MakeUchi322 (SanitaryModules.h) runs
// the quantity routine of the building use and the summary texts below.

// The entries of the work item's block: a quantity added to the entry of a code (the first one
// after the serial, when given), or set on it.
void Add322(TFm1& fm1, int code, int qty, int afterSerial = 0);
void Set322(TFm1& fm1, int code, int qty);
// The supply method (tmsC345 row 1), the supply-pipe size class (row 8) and stainless common
// pipes (row 9).
int KyusuiMethod(const TFm1& fm1);
int SupplySizeClass(const TFm1& fm1);
bool StainlessCommonPipes(const TFm1& fm1);

// Apartment house: risers floor by floor, dwelling meters and valves, mains, the pump-side and
// elevated-tank mains, the pump header, equipment and the piping inside the dwellings. Always true.
bool CalcKyusuiJuukoQtys(TFm1& fm1);
// Office: branches per floor from the fixture load and floor area, risers from the supply flow per
// system, pumps, tanks and fittings. Always true.
bool CalcKyusuiOfficeQtys(TFm1& fm1);
// The piping of the n dwellings of one dwelling type: pm the piping method (0..4), hp the water
// heater's place (1: the meter box by the entrance), slop the slop sinks, K, D the dwelling's
// lengths [m], H1, H2 the storey-height lengths [m], c1, c2 the dwelling pipe codes.
void AddJuukoKyusuiPiping(TFm1& fm1, int pm, int n, int hp, int slop, long double K, long double D,
                          long double H1, long double H2, int c1, int c2);
// The receiving tank and the elevated tank of the water-supply method.
void AddKyusuiTanks(TFm1& fm1);
// The fittings at the pump and tank connection (pipes, valves, screens, joints; the PVC pipes are
// set, not added).
void AddKyusuiPumpFittings(TFm1& fm1);
// The insulation of the common-part pipes booked so far in the work item's block.
void AddKyusuiInsulation(TFm1& fm1, int module);
// The two summary texts of 322 into columns 8 and 9 of its row of MOGrid30.
void WriteKyusuiSummary(TFm1& fm1, int summaryRow);
