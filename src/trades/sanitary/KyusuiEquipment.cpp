// The equipment of the indoor water supply (322) that the apartment and office routines share:
// the tanks, the fittings at the pump and tank connection, and the insulation of the pipes.
#include "trades/sanitary/Kyusui322.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"

namespace {

// Receiving tanks: 26 sizes from 4 m3 to 180 m3 per family; the last volume of each band.
constexpr int kReceivingBands[] = {4,  6,  8,  9,  10, 12, 15, 18,  27,  30,  36,  42, 48,
                                   56, 64, 70, 75, 81, 90, 99, 120, 132, 144, 150, 165};

int ReceivingBand(int v) {
    int band = 0;
    for (int top : kReceivingBands) {
        if (v <= top) return band;
        ++band;
    }
    return band; // 166 m3 and more
}

// Elevated tanks: 13 sizes from 1 m3 to 28 m3 per family.
int ElevatedBand(int w) {
    if (w <= 8) return w - 1;
    if (w <= 10) return 8;
    if (w <= 14) return 9;
    if (w <= 18) return 10;
    if (w <= 24) return 11;
    return 12;
}

// The rubber flexible joint of a supply-pipe size class, and of a size [mm]; 0 for none.
int JointOfClass(int c) {
    if (c <= 2) return 14583;
    return c <= 9 ? 14584 + c - 3 : 0;
}

int JointOfSize(int a) {
    constexpr struct {
        int upTo, code;
    } bands[] = {{25, 14583}, {32, 14584}, {40, 14585}, {50, 14586}, {65, 14587}, {80, 14588}};
    for (const auto& b : bands)
        if (a <= b.upTo) return b.code;
    return 0;
}

} // namespace

void Add322(TFm1& fm1, int code, int qty, int afterSerial) {
    fm1.AddDListQty(322, code, qty, afterSerial, 0);
}

void Set322(TFm1& fm1, int code, int qty) {
    fm1.SetDListQty(322, code, qty, 0, 0, QString());
}

int KyusuiMethod(const TFm1& fm1) {
    return fm1.DM1->GetCellInt(fm1.tmsC345, 1, 2);
}

int SupplySizeClass(const TFm1& fm1) {
    return fm1.DM1->GetCellInt(fm1.tmsC345, 8, 2);
}

bool StainlessCommonPipes(const TFm1& fm1) {
    return fm1.DM1->GetCellInt(fm1.tmsC345, 9, 2) == 1;
}

void AddKyusuiTanks(TFm1& fm1) {
    const TDM1& dm = *fm1.DM1;
    const int m = KyusuiMethod(fm1);
    const int t = dm.GetCellInt(fm1.tmsC346, 8, 2);
    const int u = dm.GetCellInt(fm1.tmsC346, 10, 2);
    const bool fromTank = m >= 2 && m <= 4;

    const int v = dm.GetCellNum(fm1.tmsC346, 9, 1);
    if (fromTank && t >= 1 && t <= 3 && v > 0) {
        const int family = t == 1 ? 18641 : t == 2 ? 18611 : 18671;
        const int valves = v <= 10 ? 18801 : v <= 30 ? 18802 : v <= 56 ? 18803 : 18804;
        Set322(fm1, family + ReceivingBand(v), 1);
        Set322(fm1, valves, 1);
    }

    const bool officeBooster = m == 1 && dm.GetYotoKind() == 1;
    const int w = dm.GetCellNum(fm1.tmsC346, 11, 1);
    if (u >= 1 && u <= 4 && (fromTank || officeBooster) && w > 0) {
        const int family = u == 1 || u == 3 ? 18771 : 18701;
        Set322(fm1, family + ElevatedBand(w), 1);
        if (m == 1) Set322(fm1, w <= 10 ? 18801 : 18802, 1);
    }
}

void AddKyusuiPumpFittings(TFm1& fm1) {
    const TDM1& dm = *fm1.DM1;
    const int a = dm.GetCellNum(fm1.tmsC345, 8, 1);
    const bool sus = StainlessCommonPipes(fm1);
    const int pipeShift = sus ? 630 : 0, valveShift = sus ? 30 : 0;
    int pipe = 11506, valve = 14156, pvc50 = 4, pvc75 = 8, pvc100 = 10;
    if (a >= 33 && a <= 50) {
        pipe = 11508, valve = 14158, pvc50 = 6, pvc75 = 10, pvc100 = 15;
    } else if (a >= 51) {
        pipe = 11509, valve = 14159, pvc50 = 8, pvc75 = 12, pvc100 = 20;
    }
    Add322(fm1, pipe + pipeShift, 4);
    if (valve == 14156) {
        Add322(fm1, 14156 + valveShift, 3);
    } else {
        Add322(fm1, valve + valveShift, 1);
        Add322(fm1, 14156 + valveShift, 2);
    }
    Add322(fm1, 16632, 2);
    Set322(fm1, 12226, pvc50);
    Set322(fm1, 12228, pvc75);
    Set322(fm1, 12229, pvc100);
    if (const int joint = JointOfClass(SupplySizeClass(fm1))) Add322(fm1, joint, 3);
    if (const int joint = JointOfSize(a)) Add322(fm1, joint, 3);
}

void AddKyusuiInsulation(TFm1& fm1, int module) {
    const int b = StainlessCommonPipes(fm1) ? 2580 : 3210;
    for (int i = 14712; i <= 14721; ++i) {
        // A pipe that is not in the block reads -1 and adds nothing.
        const int q = fm1.GetDListQty(module, i - b, 0);
        fm1.AddDListQty(module, i, CheckedInt32(CeilAmount(0.9L * q)), 0, 0);
    }
}
