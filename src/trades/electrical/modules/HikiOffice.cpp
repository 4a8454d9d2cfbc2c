// The service entrance (521) of the other building uses: a high-voltage intake to the cubicle, or
// the low-voltage lighting and power cables without one.
#include "app/TFm1.h"
#include "catalogue/CableCodes.h"
#include "platform/Numbers.h"
#include "trades/electrical/modules/Hiki521.h"
#include "trades/electrical/modules/HikiCommon.h"

using namespace hiki;

namespace {

// Books the service entrance of the other building uses from the choices and numbers of tmsC511
// and the building's dimensions. CalcHikiOffice derives the shared lengths and counts, then takes
// either the high-voltage or the low-voltage branch. Each branch first turns the load into a cable
// size, gets the cable and conduit codes for that size, and then books the lines with quantities
// made from those lengths.
struct HvBand {
    int upper; // kW
    int size;
    int terminal;
    int sw;
    int ugs;
};

// Must stay in ascending order of the limit, as the search stops at the first row that fits.
// Limits are inclusive: 1450 takes size 60, 1451 takes size 100.
constexpr HvBand kHvBands[] = {
    {1050, 38, 33002, 37405, 37411},
    {1450, 60, 33003, 37406, 37411},
    {1950, 100, 33004, 37407, 37413},
    {2600, 150, 33005, 37407, 37413},
};

void AddHighVoltage(TFm1& fm1, int A, int T, int H, int W, int Hh) {
    const int P = Number(fm1, 4);
    // Above the table the terminal 33006 is a line the catalogue does not hold: it books nothing.
    HvBand band{0, P <= 3000 ? 200 : 250, 33006, 37407, 37413};
    // A load above 2600 matches no row and keeps the preset band: size 200 up to 3000, 250 beyond.
    for (const HvBand& b : kHvBands)
        if (P <= b.upper) {
            band = b;
            break;
        }
    int e = 0, gp = 0, pe = 0, gpZn = 0, fep = 0;
    // Fills the conduit codes through its reference arguments, so it has to run before the
    // bookings below that use fep, gpZn and gp.
    const int cable = HvCableCode(band.size, e, gp, pe, gpZn, fep, 0);
    const int outdoorTerminal = band.terminal + 10;
    if (T == 0) {
        Add(fm1, band.sw, 1);
        Add(fm1, 35433, 1);
        Add(fm1, 35437, 1);
        Add(fm1, outdoorTerminal, 1);
        Add(fm1, band.terminal, 1);
        Add(fm1, 32007, 25);
        Add(fm1, 31121, 22);
    } else {
        Add(fm1, band.ugs, 1);
        Add(fm1, band.terminal, 2);
        Add(fm1, 32007, 10);
        Add(fm1, 31121, 8);
    }
    const int noki = fm1.gEt_Noki;
    switch (H) {
    case 0:
        Add(fm1, cable, A + 6);
        Add(fm1, fep, A);
        break;
    case 1:
        Add(fm1, cable, A + W + 6);
        Add(fm1, fep, A);
        Add(fm1, gpZn, W);
        Add(fm1, 31634, CeilInt(W / 10.0L));
        break;
    case 2: {
        // 65% of the two building sides together, rounded up: sides of 30 and 15 give 29.25, so
        // 30. With A 20, W 26 and an eaves value of 12 the cable is 20 + 26 + 30 + 12 + 6 = 94.
        const int K = CeilInt((fm1.gEt_TanHen + fm1.gEt_ChoHen) * 0.65L);
        Add(fm1, cable, A + W + K + noki + 6);
        Add(fm1, fep, A);
        Add(fm1, gpZn, W + K);
        Add(fm1, 31634, CeilInt(W / 10.0L) + CeilInt(noki / 6.0L));
        Add(fm1, 31654, CeilInt(K / 10.0L));
        break;
    }
    default:
        break;
    }
    // The same three choices as in the switch; any other H books neither cable nor these lines.
    if (H >= 0 && H <= 2) {
        Add(fm1, 32363, A + W + 6);
        Add(fm1, 31241, A);
        Add(fm1, 31963, W);
    }
    Add(fm1, 35592, A);
    Add(fm1, 30711, 1);
    Add(fm1, 30713, 1);
    // The waterproof sleeves follow the exposed conduit (GP 92 takes the 100A sleeve).
    Add(fm1, gp == 31009 ? 31362 : 31361, 2);
    // One of the Hh pieces is booked as 35516 and the rest as 35514: 3 become 1 and 2.
    if (T != 0 && Hh > 0) {
        Add(fm1, 35516, 1);
        --Hh;
    }
    Add(fm1, 35514, Hh);
}

// The first limit is exclusive, the others inclusive: 13 gives 38, 14 and 20 give 60, 21 gives
// 100.
int LightingCableSize(int kw) {
    return kw < 14 ? 38 : kw <= 20 ? 60 : kw <= 32 ? 100 : kw <= 46 ? 150 : 200;
}

int PowerCableSize(int kw) {
    return kw < 15 ? 22 : kw <= 24 ? 38 : kw <= 38 ? 60 : kw <= 58 ? 100 : kw <= 76 ? 150 : 200;
}

void AddLowVoltage(TFm1& fm1, int A, int T, int W, int Hh) {
    Set(fm1, kLowVoltageHeading, 1);
    struct Feeder {
        int cable;
        ConduitCodes conduits;
    };
    Feeder feeders[2];
    // Index 0 is lighting, index 1 power; each has its own size table.
    const int sizes[2] = {LightingCableSize(Number(fm1, 2)), PowerCableSize(Number(fm1, 3))};
    for (int k = 0; k < 2; ++k) {
        ConduitCodes& c = feeders[k].conduits;
        feeders[k].cable = FeederCableCode(sizes[k], c.e, c.gp, c.pe, c.fourth, c.fep, 0);
    }
    if (T == 1) {
        Set(fm1, 35432, 1);
        Set(fm1, 35437, 1);
        Set(fm1, 35514, Hh);
        // Each feeder is booked as two runs with 6 extra apiece: A 20 and W 26 give 26 and 32. Any
        // other T has only the second run.
        for (const Feeder& f : feeders) {
            Add(fm1, f.cable, A + 6);
            Add(fm1, f.cable, W + 6);
            Add(fm1, f.conduits.fep, A);
            Add(fm1, f.conduits.fourth, W);
            Add(fm1, f.conduits.pe, 4);
        }
    } else {
        for (const Feeder& f : feeders) {
            Add(fm1, f.cable, W + 6);
            Add(fm1, f.conduits.fourth, W);
        }
    }
    Set(fm1, 37761, 1);
    Add(fm1, 37763, 2);
    Add(fm1, 35592, 2 * A);
    Add(fm1, 30713, 1);
    Add(fm1, 31241, A);
    Add(fm1, 32007, A + 6);
}

} // namespace

bool CalcHikiOffice(TFm1& fm1) {
    const int A = Number(fm1, 6);
    const int T = Index(fm1, 5);
    const int H = Index(fm1, 10);
    const int W = CeilInt(fm1.gEt_TanHen * 0.85L);
    // One up to a length of 16, beyond that one per 19 begun: 40 gives 3. It is never below 1.
    const int Hh = A > 16 ? CeilInt(A / 19.0L) : 1;
    if (Index(fm1, 9) != 0)
        AddHighVoltage(fm1, A, T, H, W, Hh);
    else
        AddLowVoltage(fm1, A, T, W, Hh);
    return true;
}
