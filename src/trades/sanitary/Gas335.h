#pragma once

#include <array>
#include <vector>

class QString;
class TFm1;

// Work item 335, the gas supply: the service pipe with its valve and seismic joint, the risers and,
// for an apartment house, every dwelling's meter set and connections with the horizontal mains at
// the foot of the riser lines; for an office the cocks and flexible connections of the heaters. The
// generate routine MakeUchi335 (SanitaryModules.h) books the hot-water heaters (325) first, because
// the office routine counts them.

// One room type's gas heater, by its position in the heater list's room types (1 5LDK .. 6 1R1K,
// 7 management room, 8 meeting room, 9 office, 10 shop): its heat input [kcal/h] and count.
struct GasHeaterRecord {
    bool present = false;
    int kcal = 0;
    int count = 0;
};
using GasHeaterRecords = std::array<GasHeaterRecord, 11>;

// Apartment house: dwelling by dwelling up each riser line, the mains and the service pipe. Always
// true.
bool CalcGasJuukoQtys(TFm1& fm1);
// Office: cocks, risers, heater connections and the service pipe. Always true.
bool CalcGasOfficeQtys(TFm1& fm1);
// The two summary texts of 335 into columns 8 and 9 of its row of MOGrid30.
void WriteGasSummary(TFm1& fm1, int summaryRow);

// The heaters booked in the hot-water block (325), from the multi-unit heaters up to the last
// latent-heat recovery heater before 19318.
int SumKyutoHeaterQtys(TFm1& fm1);
// Additions to the gas block by nominal size [A]: a riser piece (a dwelling line's first dwelling
// gets 25A), a coated pipe, a branch valve, and a meter for a flow [m3/h].
void AddGasRiserSgp(TFm1& fm1, int size, int length, int dwellingCounter);
void AddGasPlsPipe(TFm1& fm1, int size, int length);
void AddGasBranchValve(TFm1& fm1, int size);
void AddGasMeter(TFm1& fm1, int flow);

// The gas heaters of the water-heater list by room type.
GasHeaterRecords CollectGasHeatersByType(TFm1& fm1);
// The dwelling type (1 5LDK .. 6 1R1K) of a floor-table cell; 0 for anything else.
int GetGasJuukoTypeIndex(const QString& text);
// The lengths of the horizontal mains [m] from the dwelling lines' positions: from the last line
// towards the first, the span to the next line, and last the first line's own position.
std::vector<long double> BuildGasMainSpans(TFm1& fm1);
