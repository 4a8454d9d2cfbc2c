#pragma once

#include <QString>

class TFm1;

// Work item 321, the outdoor water supply: the service connection from the public main (fee,
// service pipe, meter, bypass unit, meter box, stop valve and its box, and for the tank methods
// the tank inlet fittings), and the garden taps of the common parts with their yard piping. The
// generate routine MakeUchi321 (SanitaryModules.h) runs both quantity routines for every building
// use and writes the summary texts below.

// The service connection by the supply method (tmsC345 row 1), the service-pipe length (row 3)
// and size class (row 4; a class outside 0..7 prices as 100). Always true.
bool CalcKyusuiHikikomiQty(TFm1& fm1);
// The garden taps of the common parts and, when there are any, the yard piping to them: pipe of
// the yard-pipe material (tmsC345 row 14), its joints, a stop valve and a valve box per tap, and
// the earthwork along the pipe.
void CalcSansuiQty(TFm1& fm1);
// The length [m] of yard pipe to n garden taps on a site of siteArea m² whose plan measures
// longSide × shortSide m; 0 without taps.
int SansuiPipeLength(int n, int longSide, int shortSide, int siteArea);
// The summary's name of a water-supply method (tmsC345 row 1 index); empty for any other index.
QString GetKyusuiHoshikiText(int method);
// The two summary texts of 321 into columns 8 and 9 of its row of MOGrid30.
void SetUchi321Summary(TFm1& fm1, int summaryRow);
