#pragma once

#include <QtGlobal>

class TFm1;
class TDM1;

// The lighting and outlet wiring (541) of an office building, floor by floor: the private-area
// circuits from the fixture blocks of MOGrid52, the common-area and outdoor circuits from MOGrid53,
// the staircase circuits and one lighting panel line per floor. True when it ran through all floors.
bool CalcDentOffice(TFm1& fm1);

// The wiring-method table of the office wiring: the cables, conduits and boxes its circuits take.
struct OfficeWireCodes {
    int vvf20x2 = 0; // VVF 2.0-2C
    int vvf20x3 = 0; // VVF 2.0-3C
    int vvf26x2 = 0; // VVF 2.6-2C
    int vvf26x3 = 0; // VVF 2.6-3C
    int pf22 = 0;    // PF-S 22
    int pf28 = 0;    // PF-S 28
    int gp22 = 0;    // GP 22 露出
    int gp28 = 0;    // GP 28 露出
    int raceway = 0; // ﾚｰｽｳｪｲ 40×30
    int box102 = 0;  // ｱｳﾄﾚｯﾄ.BOX 102×44 C付
    int box119 = 0;  // ｱｳﾄﾚｯﾄ.BOX 119×44 C付
};
void InitOfficeWireCodes(OfficeWireCodes& codes);

// The switches of n switched circuits: 1 → one (ＡＳ), 2 → two (remote switch for 3), 3 → three
// (selector switch of 6 circuits), 4 and more → four = Trunc(n / 4) (full two-wire switches); the
// number of switches, 0 for n <= 0.
int SplitTwoRoomRuns(int n, int& one, int& two, int& four, int& three);

// The motion sensors of the toilets of an office floor (a row of MOGrid1): for the women's and the
// men's WCs in turn, with x = WCs + 2, Ceil(x / 7) parents and as many groups of children when x is
// above 7, else 1 parent and x - 1 children. Both 0 with flag 0. Returns parents + children.
int CalcOfficeToiletCircuits(TFm1& fm1, int row, int flag, int& parents, int& children);

namespace dentoffice {

inline constexpr int kModule = 541;
inline constexpr int kPrivateHeading = 30929;
inline constexpr int kCommonHeading = 30927;
inline constexpr int kBlank = 30989;
inline constexpr int kPanel = 38030;

// One pass of the office wiring: the serials the additions go after, and the floor being worked on
// with its floor length F (floor area over the building's short side, whole metres), storey and
// ceiling heights and the main wiring method of its common areas.
struct OfficeRun {
    TFm1& fm1;
    TDM1& dm1;
    OfficeWireCodes codes;
    int privateSerial = 0;
    int commonSerial = 0;
    int row = 0;
    int floorLength = 0;
    long double storey = 0;
    long double ceiling = 0;
    int method = 0;
    // Set once a floor with load found no panel entry left.
    bool panelsLeftOut = false;
};

// Adds metres or pieces to a code of the section after a serial; nothing for 0 or less. A
// quantity beyond the program's Integers raises RangeError, which the generate command reports.
void AddQty(OfficeRun& run, int code, qint64 qty, int afterSerial);
// The remote-control switches of a number of circuits, times units, with their switch boxes (flush,
// or exposed for exposed wiring).
void AddSwitches(OfficeRun& run, int circuits, qint64 units, bool exposed, int afterSerial);
// 0 .. 3 (ceiling run, wire protection, exposed conduit, raceway); anything else is a ceiling run.
int WiringMethod(int value);
// The common-area, outdoor and staircase circuits of the run's floor.
void AddCommonCircuits(OfficeRun& run);

} // namespace dentoffice
