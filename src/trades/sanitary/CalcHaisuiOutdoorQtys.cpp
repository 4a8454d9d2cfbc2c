// The quantities of the outdoor drainage (331): mains and pits of the soil and waste drainage, of
// the rain water, and the works at the public sewer.
#include "trades/sanitary/Haisui331.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSewageHeading = 10975;
constexpr int kRainHeading = 10938;

// The buried PVC pipes VP 100 .. VP 300.
constexpr int kVp100 = 12319;

// The rain mains: the shares of the rain-pipe length per size VP 100 .. VP 300, by the band of the
// building's footprint [m²] (the last footprint of each band).
struct RainBand {
    int topArea;
    long double shares[6];
};

constexpr RainBand kRainBands[] = {
    {296, {0.4L, 0.6L, 0, 0, 0, 0}},
    {481, {0.2L, 0.6L, 0.2L, 0, 0, 0}},
    {1040, {0.15L, 0.3L, 0.4L, 0.15L, 0, 0}},
    {1880, {0.13L, 0.22L, 0.32L, 0.2L, 0.13L, 0}},
    {0, {0.1L, 0.2L, 0.25L, 0.19L, 0.16L, 0.1L}},
};

const RainBand& RainBandOf(qint64 footprint) {
    for (const RainBand& band : kRainBands)
        if (footprint <= band.topArea) return band;
    return kRainBands[std::size(kRainBands) - 1];
}

int CeilQty(long double x) {
    return CheckedInt32(CeilAmount(x));
}

void Add331(TFm1& fm1, int code, int qty, int afterSerial = 0) {
    fm1.AddDListQty(331, code, qty, afterSerial, 0);
}

} // namespace

int OutdoorDrainPipeCode(long double x) {
    const qint64 c = Ceil(x * 10);
    if (c <= 42) return 12320;
    if (c <= 68) return 12321;
    if (c <= 145) return 12322;
    if (c <= 263) return 12323;
    return 12324;
}

void AddOutdoorDrainPipe(TFm1& fm1, int length, int afterSerial, long double x) {
    Add331(fm1, OutdoorDrainPipeCode(x), length, afterSerial);
}

bool CalcHaisuiOutdoorQtys(TFm1& fm1) {
    TDM1& dm = *fm1.DM1;
    const StringGrid& g = fm1.tmsC352;

    fm1.SetDListQty(331, kSewageHeading, 1, 0, 0, QString());
    const int s1 = fm1.GetDListSerial(331, kSewageHeading, 0);
    const int n = TFm1::NumTextToInt(fm1.Label_ko.Caption());
    const long double x = std::sqrt(n * 5.5L) * 0.6L;
    AddOutdoorDrainPipe(fm1, dm.GetCellNum(g, 4, 1), s1, x);
    // The branches from the floor with the most dwellings to the main.
    const int m = CheckedInt32(3LL * dm.MaxKaiRooms(9));
    Add331(fm1, 12320, m, s1);
    Add331(fm1, 12321, m, s1);

    if (const int p = dm.GetCellNum(g, 5, 1); p > 0) {
        // A single pit is one deep pit: the shares of the deeper sizes never take more pits than
        // there are.
        const int deep = std::min(CeilQty(0.2L * p), p);
        const int middle = std::min(CeilQty(0.4L * p), p - deep);
        Add331(fm1, 15624, deep);
        Add331(fm1, 15623, middle);
        Add331(fm1, 15622, CheckedInt32(qint64(p) - deep - middle));
    }

    fm1.SetDListQty(331, kRainHeading, 1, 0, 0, QString());
    const int s2 = fm1.GetDListSerial(331, kRainHeading, 0);
    const qint64 footprint = qint64(fm1.gEt_ChoHen) * fm1.gEt_TanHen;
    const int t = dm.GetCellNum(g, 6, 1);
    const RainBand& band = RainBandOf(footprint);
    for (int i = 0; i < 6; ++i)
        if (band.shares[i] > 0) Add331(fm1, kVp100 + i, CeilQty(band.shares[i] * t), s2);

    if (const int b = dm.GetCellNum(g, 7, 1); b > 0) {
        const int deep = CeilQty(0.6L * b);
        Add331(fm1, 15632, deep);
        Add331(fm1, 15631, CheckedInt32(qint64(b) - deep));
    }
    if (const int d = dm.GetCellInt(g, 1, 2); d > 0)
        for (int code : {15462, 15652, 15472})
            Add331(fm1, code, d);
    if (const int r = dm.GetCellInt(g, 2, 2); r > 0) Add331(fm1, 15471, r);
    Add331(fm1, 15481, CeilQty(std::sqrt(static_cast<long double>(n))));
    return true;
}
