#pragma once

#include <QString>

class TFm1;

// The feeders of an office building in the trunk-line grid MOGrid55 (office layout): a lighting
// feeder per floor, the emergency-lighting feeders from the 11th floor up, the air-conditioning
// feeders by the outdoor units' places and one feeder per load of the power list MOGrid54. A
// feeder that a 250 mm² cable cannot carry is split into parallel systems of equal shares.

// Rebuilds the whole grid.
void CalcOfficeTrunkLines(TFm1& fm1);
// The number of parallel systems for a load [W] over a run [m] so that each fits a 250 mm² cable;
// 1 for a run of 0 m or less.
int CalcParallelCount(const TFm1& fm1, const QString& name, int loadW, int length);
// The name with the number after its first "-" one up ("L1-1" → "L1-2"); a name without such a
// number stays.
QString NextTrunkName(const QString& name);
