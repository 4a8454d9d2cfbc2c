// The quantities of the gas supply (335): the apartment house riser line by riser line, the office
// from its heaters, and the service pipe of both.
#include "trades/sanitary/Gas335.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"
#include "trades/sanitary/HotWaterGasCalcs.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kModule = 335;
// Heat values [kcal/m3]: city gas, LPG.
constexpr int kCityGasKcal = 11000;
constexpr int kLpgKcal = 24000;
// The sizes [A] of the gas grid's size rows (6 and 9) by choice index.
constexpr int kGasSizes[] = {20, 25, 32, 40, 50, 80, 100, 150, 200};
constexpr int kLastSizeIndex = int(std::size(kGasSizes)) - 1;

void Add(TFm1& fm1, int code, int qty) {
    fm1.AddDListQty(kModule, code, qty, 0, 0);
}

int Ceil32(long double x) {
    return CheckedInt32(CeilAmount(x));
}

int SizeIndex(const TFm1& fm1, int row) {
    return std::clamp(fm1.DM1->GetCellInt(fm1.tmsC362, row, 2), 0, kLastSizeIndex);
}

bool IsLpg(const TFm1& fm1) {
    return fm1.DM1->GetCellInt(fm1.tmsC362, 2, 2) == 1;
}

// The buried service pipe, its valve and, on seismic isolation, the seismic joint, by the size of
// the service pipe (tmsC362 row 6); the earthwork follows the pipe.
void AddGasServicePipe(TFm1& fm1, int length) {
    struct ServiceParts {
        int pipe, valve, joint;
    };
    constexpr ServiceParts kParts[] = {{13904, 13925, 14671}, {13904, 13925, 14671}, {13904, 13925, 14671},
                                       {13906, 13926, 14671}, {13906, 13926, 14671}, {13908, 13927, 14672},
                                       {13909, 13928, 14672}, {13910, 13929, 14673}, {13911, 13930, 14674}};
    const ServiceParts& p = kParts[SizeIndex(fm1, 6)];
    Add(fm1, p.pipe, length);
    Add(fm1, p.valve, 1);
    if (fm1.DM1->GetCellInt(fm1.tmsCGrid0, 19, 2) != 0) Add(fm1, p.joint, 1);
    Add(fm1, 10780, length);
}

} // namespace

bool CalcGasJuukoQtys(TFm1& fm1) {
    TDM1& dm = *fm1.DM1;
    const StringGrid& floors = fm1.MOGrid1;
    const GasHeaterRecords heaters = CollectGasHeatersByType(fm1);
    const std::vector<long double> spans = BuildGasMainSpans(fm1);
    const int place = GetHeaterPlaceIndex(fm1, 1);
    const int Ls = Ceil32(fm1.gEt_TanHen * 0.65L);
    const int kind = IsLpg(fm1) ? 1 : 0;
    const int heat = kind == 1 ? kLpgKcal : kCityGasKcal;
    const int S = kGasSizes[SizeIndex(fm1, 9)];

    int N = 0;
    qint64 K = 0;
    size_t span = 0;
    // Each dwelling column is a riser line, from the top floor down to the first.
    for (int c = floors.ColCount() - 1; c >= fm1.ggNo1 && fm1.ggNo1 > 0; --c) {
        bool started = false;
        int j = 0;
        qint64 sum = 0;
        for (int r = fm1.gEt_kaiSo; r >= 1; --r) {
            const int t = GetGasJuukoTypeIndex(floors.Cells(c, r));
            if (!started && t == 0) continue;
            const long double h = r == 1 ? 2.0L : TDM1::TextToValue(floors.Cells(fm1.ggKai, r - 1));
            const int Lv = Ceil32(h * 1.1L);
            if (t >= 1 && t <= 6) {
                const GasHeaterRecord& heater = heaters[size_t(t)];
                ++j;
                const int dwellings = fm1.GetDListQty(100, 100 + t, 0);
                const int A = dwellings > 0 ? Ceil32(std::max(0, fm1.GetDListQty(100, 300 + t, 0)) /
                                                     static_cast<long double>(dwellings))
                                            : 0;
                int a = Ceil32(std::sqrt(A * 2.7L));
                const int b = Ceil32(std::sqrt(A * 0.7L * 0.75L));
                sum += heater.kcal;
                AddGasMeter(fm1, Ceil32(heater.kcal / static_cast<long double>(heat)));
                Add(fm1, 15580, 1);
                Add(fm1, 11953, 3);
                Add(fm1, 15586, 1);
                if (place == 2 || place == 3) a = Ceil32(a * 0.65L);
                Add(fm1, 13605, a);
                Add(fm1, 13603, b);
                Add(fm1, 15587, 1);
                started = true;
            }
            AddGasRiserSgp(fm1, S, Lv, j);
            if (r != 1) continue;
            // The foot of the line: its branch valve, the pipe to the main and the main onwards,
            // sized for every dwelling served so far.
            N += j;
            K += sum;
            AddGasBranchValve(fm1, S);
            AddGasPlsPipe(fm1, S, Lv);
            AddGasPlsPipe(fm1, S, Ls);
            const int Q = Ceil32(K * 0.01L * GetGasUseRate(N) / heat);
            // A line without a position of its own has no main to the next line.
            const int Lm = span < spans.size() ? Ceil32(spans[span] * 1.15L) : 0;
            int d = 0;
            const int s = CalcGasPipeSize(kind, d, Q, Lm, 100, 11);
            AddGasPlsPipe(fm1, std::max(s, S), Lm);
            ++span;
        }
    }
    AddGasServicePipe(fm1, dm.GetCellNum(fm1.tmsC345, 3, 1));
    return true;
}

bool CalcGasOfficeQtys(TFm1& fm1) {
    TDM1& dm = *fm1.DM1;
    const StringGrid& g = fm1.MOGrid36;
    qint64 H = 0;
    for (int r = 1; r <= g.RowCount() - 1; ++r) {
        const int code = TDM1::GetCodeOfText(g.Cells(2, r));
        if (code >= 19201 && code <= 19329) H += std::max(0, TFm1::NumTextToInt(g.Cells(1, r)));
    }
    const int heaters = CheckedInt32(H);
    const qint64 K = CheckedInt32(H * 14500);

    // The meter and branch cocks of the service pipe's size. The catalogue carries them from 20 A
    // to 80 A; the larger service pipes have none to book.
    constexpr int kMeterCocks[] = {15552, 15553, 15554, 15555, 15556, 15558, 0, 0, 0};
    constexpr int kBranchCocks[] = {15562, 15563, 15564, 15565, 15566, 15568, 0, 0, 0};
    const int i = SizeIndex(fm1, 6);
    Add(fm1, kMeterCocks[i], 1);
    Add(fm1, kBranchCocks[i], 1);

    const int R = std::max(1, dm.GetCellInt(fm1.tmsC362, 7, 2) + 1);
    Add(fm1, 13811 + std::min(R, 50), 1);

    const bool lpg = IsLpg(fm1);
    const int heat = lpg ? kLpgKcal : kCityGasKcal;
    const int Q = K <= 10 ? 10 : Ceil32(static_cast<long double>(K) / R * 100 * 0.01L / heat);
    const int u = CheckedInt32(qint64(fm1.gEt_Noki) * R);
    int v = Ceil32(fm1.gEt_ChoHen * 0.8L);
    if (lpg) v += Ceil32(fm1.gEt_Noki * 0.5L);
    int d = 0;
    const int size = CalcGasPipeSize(lpg ? 1 : 0, d, Q, v, 100, 11);
    constexpr std::pair<int, int> kRiserPipes[] = {{20, 11952},  {25, 11953},  {32, 11954},
                                                   {40, 11955},  {50, 11956},  {80, 11958},
                                                   {100, 11959}, {150, 11961}, {200, 11962}};
    for (const auto& [riserSize, pipe] : kRiserPipes)
        if (riserSize == size) Add(fm1, pipe, u);

    const int B = SumKyutoHeaterQtys(fm1);
    Add(fm1, 11952, Ceil32(5 * static_cast<long double>(heaters)));
    Add(fm1, 15571, heaters);
    Add(fm1, 15572, B);
    Add(fm1, 15574, heaters);
    Add(fm1, 15575, B);

    constexpr int kServicePls[] = {13813, 13813, 13814, 13815, 13816, 13818, 13819, 13821, 13821};
    Add(fm1, kServicePls[i], dm.GetCellNum(fm1.tmsC345, 3, 1));
    return true;
}
