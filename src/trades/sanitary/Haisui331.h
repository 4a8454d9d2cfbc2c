#pragma once

#include <QString>
#include <QtGlobal>

class TFm1;

// Work item 331, the outdoor drainage: the buried soil and waste mains with their pits, the
// rain-water mains and rain pits, the public pit works, the removal of existing pits and the
// sewer application fee, from the outdoor-drainage grid tmsC352, the dwelling count and the
// building's footprint. The generate routine MakeUchi331 (SanitaryModules.h) runs the quantities
// for the apartment house and the office; the other uses get no lines.

// Books the work item's quantities. Always true.
bool CalcHaisuiOutdoorQtys(TFm1& fm1);
// The buried main-drain pipe for the size measure x (from the dwelling count): VP 125 .. VP 300.
int OutdoorDrainPipeCode(long double x);
// Adds the length to that pipe, the first one after the serial.
void AddOutdoorDrainPipe(TFm1& fm1, int length, int afterSerial, long double x);

// The tallies of the summary texts: soil and waste pipes, rain pipes, drain pits, rain pits and
// public pits.
struct OutdoorDrainTally {
    qint64 counts[5] = {0, 0, 0, 0, 0};
};
// Counts one line of the work item's breakdown (a PVC pipe or a pit) into its tally.
void TallyOutdoorDrainLine(OutdoorDrainTally& tally, int code, int qty, const QString& name,
                           bool afterRainHeading);
// The two summary texts of 331 into columns 8 and 9 of its row of MOGrid30.
void WriteHaisuiOutdoorSummary(TFm1& fm1, int summaryRow);
