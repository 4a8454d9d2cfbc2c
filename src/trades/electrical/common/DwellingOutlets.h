#pragma once

#include <QString>

#include <vector>

class TFm1;

// The telephone, TV and LAN outlets inside the dwellings of an apartment house, for the work items
// that book them (551 telephone, 555 TV, 568 LAN): each dwelling type of the device grid MOGrid51
// is modelled as one rectangular dwelling of the type's average area, with runs from the
// dwelling's panel to the outlets that the kind's outlet-placement choice puts into the bedrooms
// and the living-dining room. Nothing is booked here; the work item books the figures.

// 15 entries: 0 .. 3 the dwellings by TV splitter class (2-, 4-, 6-, 8-way), 10 and 11 the two LAN
// figures; the others stay 0.
using TTVbunAry = std::vector<int>;

// The cable length inside all dwellings [m] of the kind ("TEL", "TV" or "LAN"); the conduit length
// [m] and its code (31041 "E 19" or 31161 "PF-S 16", from the last dwelling type worked on, 0 when
// none), the outlets of all dwellings and the distribution array. Every output starts at 0; an
// unknown kind gives 0 everywhere. A sum past the program's whole numbers raises RangeError.
int SumDwellingOutlets(TFm1& fm1, const QString& kind, int& conduitLength, int& conduitCode, int& outlets,
                       TTVbunAry& ary);

// The steps of SumDwellingOutlets, on the values of its run.
struct DwellingOutletRun {
    TFm1& fm1;
    QString kind;
    // The kind's dwellings are all-conduit (TEL: in-dwelling conduit wiring; TV, LAN: the
    // all-conduit choice).
    bool conduitFlag = false;
    int conduitCode = 0;
    TTVbunAry& ary;
};

// The cable of one dwelling of type column c with N bedroom and M living-dining outlets [m], and
// its conduit [m].
long double CalcDwellingRuns(DwellingOutletRun& run, int c, int N, int M, long double& conduit);
// The same for the outlet-placement choice P (0 .. 9); 0 for another column or choice.
long double DwellingRunsByChoice(DwellingOutletRun& run, int c, int P, long double& conduit);
// The outlets of the n dwellings of type column c for choice P; files TV dwellings by splitter.
int CountDwellingOutlets(DwellingOutletRun& run, int c, int P, int n);
// Files n dwellings of o TV outlets (an odd count raised by one) under their splitter class.
void AddTvSplitterClass(DwellingOutletRun& run, int o, int n);
