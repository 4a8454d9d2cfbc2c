// The service connection of the outdoor water supply (321): from the public main to the meter and
// the stop valve, by the size class of the service pipe.
#include "trades/sanitary/Kyusui321.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"

namespace {

constexpr int kServiceHeading = 10932;

// The lines of one size class of the service pipe (13, 20, 25, 32, 40, 50, 75, 100).
struct ServiceCodes {
    int laying, mainConnection, meter, meterBox, bypass, stopValve, valveBox;
};

constexpr ServiceCodes kService[] = {
    {15451, 15441, 15401, 15431, 15370, 15342, 15361}, {15452, 15442, 15402, 15432, 15370, 15342, 15361},
    {15453, 15443, 15403, 15433, 15371, 15343, 15361}, {15454, 15444, 15404, 15434, 15372, 15344, 15361},
    {15455, 15445, 15405, 15435, 15373, 15345, 15361}, {15456, 15446, 15406, 15436, 15374, 15346, 15361},
    {15457, 15447, 15407, 15437, 15375, 15347, 15362}, {15458, 15448, 15408, 15438, 15375, 15348, 15362},
};

// The inlet fittings of a receiving tank: level-control valve, ball tap, flexible joint.
struct TankInletCodes {
    int levelValve, ballTap, flexJoint;
};

constexpr TankInletCodes kTankInlet[] = {
    {15313, 15281, 14583}, {15313, 15282, 14583}, {15313, 15282, 14583}, {15314, 15282, 14584},
    {15315, 15282, 14585}, {15316, 15282, 14586}, {15317, 15282, 14588}, {15318, 15282, 14589},
};

void Add321(TFm1& fm1, int code, int qty) {
    fm1.AddDListQty(321, code, qty, 0, 0);
}

} // namespace

bool CalcKyusuiHikikomiQty(TFm1& fm1) {
    const TDM1& dm = *fm1.DM1;
    const int m = dm.GetCellInt(fm1.tmsC345, 1, 2);
    const int L = dm.GetCellNum(fm1.tmsC345, 3, 1);
    int c = dm.GetCellInt(fm1.tmsC345, 4, 2);
    // The sizing of the service pipe can give a class beyond the list (125A), an empty cell -1:
    // both price as the largest connection.
    if (c < 0 || c > 7) c = 7;

    const ServiceCodes& s = kService[c];
    fm1.SetDListQty(321, kServiceHeading, 1, 0, 0, QString());
    fm1.SetDListQty(321, s.mainConnection, 1, 0, 0, QString());
    Add321(fm1, s.laying, L);
    for (int code : {s.meter, s.bypass, s.meterBox, s.stopValve, s.valveBox})
        Add321(fm1, code, 1);
    // Methods 2 and up fill a receiving tank, whose inlet takes the fittings twice.
    if (m >= 2) {
        const TankInletCodes& t = kTankInlet[c];
        for (int code : {t.levelValve, t.ballTap, t.flexJoint})
            Add321(fm1, code, 2);
    }
    return true;
}
