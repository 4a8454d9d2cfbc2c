// The quantities of the indoor water supply (322) of an apartment house.
#include "trades/sanitary/Kyusui322.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/ByteText.h"
#include "platform/Numbers.h"
#include "trades/sanitary/HotWaterGasCalcs.h"

#include <array>
#include <cmath>

namespace {

constexpr int kSupplyHeading = 10933;
constexpr int kDwellingHeading = 10934;

// The riser's size class for the dwellings it serves.
int Band(int n) {
    if (n <= 2) return 2;
    if (n <= 10) return 3;
    if (n <= 22) return 4;
    if (n <= 42) return 5;
    if (n <= 97) return 6;
    if (n <= 143) return 7;
    return 8;
}

// The size class of a horizontal main for the storeys it serves.
int MainsBand(int n) {
    if (n <= 0) return 9;
    if (n == 1) return 2;
    if (n <= 3) return 3;
    if (n <= 11) return 4;
    if (n <= 23) return 5;
    if (n <= 53) return 6;
    if (n <= 100) return 7;
    if (n <= 197) return 8;
    return 9;
}

// The code offset from the 20A pipe of the mains' size class k.
int Off(int k) {
    if (k <= 2) return 1;
    return k <= 8 ? k - 1 : 8;
}

// The lift main's size class for its bore [mm].
int LiftClass(qint64 bore) {
    constexpr int tops[] = {15, 20, 25, 32, 40, 50, 65, 80, 100};
    int k = 0;
    for (int top : tops) {
        if (bore <= top) return k;
        ++k;
    }
    return 9;
}

int Ceil32(long double x) {
    return CheckedInt32(CeilAmount(x));
}

} // namespace

void AddJuukoKyusuiPiping(TFm1& fm1, int pm, int n, int hp, int slop, long double K, long double D,
                          long double H1, long double H2, int c1, int c2) {
    const int s = fm1.GetDListSerial(322, kDwellingHeading, 0);
    const long double heaterByEntrance = hp == 1 ? D + 3 : 0;
    long double x = 0, y = 0, z = 0;
    switch (pm) {
    case 1:
        x = K + 1.8L, y = 0.7L * D + 5 + heaterByEntrance, z = 1.65L * D + 6;
        break;
    case 2:
        x = K + H1, y = 0.3L * D + 4 + H2 + heaterByEntrance, z = 1.3L * D + H1 + 3 * H2 + 2;
        break;
    case 3:
        x = K + H1, y = 0.7L * D + 4 + H2 + heaterByEntrance, z = 1.65L * D + 2 * H1 + 2 * H2 + 2;
        break;
    case 4:
        x = K + H1, y = D + 3, z = 1.65L * D + 2 * H1 + 2 * H2 + 2;
        break;
    default:
        x = K + 1.8L, y = 0.3L * D + 5 + heaterByEntrance, z = 1.3L * D + 6;
        break;
    }
    Add322(fm1, c2, RoundInt(n * x), s);
    Add322(fm1, c2, RoundInt(n * y), s);
    Add322(fm1, c1, RoundInt(n * z), s);

    const int header = hp == 1 && slop > 0 ? 11257 : hp == 1 || slop > 0 ? 11256 : 11255;
    if (pm == 1 || pm == 3) {
        Add322(fm1, 11183, Ceil32(0.96L * n * x));
        Add322(fm1, 11183, Ceil32(0.96L * n * y));
        Add322(fm1, 11181, Ceil32(0.96L * n * z));
        Add322(fm1, 11267, n);
    }
    if (pm == 1) {
        Add322(fm1, header, n);
        Add322(fm1, 11261, 3 * n);
    } else if (pm == 3) {
        Add322(fm1, header, n, s);
    } else if (pm == 4) {
        Add322(fm1, 11267, n, s);
        Add322(fm1, header, n, s);
    }
}

bool CalcKyusuiJuukoQtys(TFm1& fm1) {
    TDM1& dm = *fm1.DM1;
    const StringGrid& c345 = fm1.tmsC345;
    const StringGrid& c346 = fm1.tmsC346;
    const bool stairType = fm1.RBtn_2.Checked();

    // 1. Set-up.
    const long double h = std::max(0, fm1.GetDListQty(100, 505, 0)) / 100.0L;
    const long double H1 = h * 1.15L, H2 = h * 0.7L;
    std::array<long double, 22> R{};
    const int m = KyusuiMethod(fm1);
    int c8 = SupplySizeClass(fm1);
    int rc = stairType ? Band(2 * fm1.gEt_Ukai) : c8;
    const int units = dm.GetCellInt(c346, 5, 2) + 1;
    const int systems = dm.GetCellInt(c345, 7, 2) + 1;

    // 2. Risers, from the top floor down: F risers, each serving H dwellings down to this floor.
    int F = 1, H = 1;
    for (int r = fm1.gEt_kaiSo; r >= 1; --r) {
        const long double storey = TDM1::TextToValue(fm1.MOGrid1.Cells(fm1.ggKai, r));
        const int L = Ceil32(storey * 1.1L);
        F = std::max(F, dm.CountKaiRooms(r, 9));
        if (m > 1) {
            if (stairType) ++H;
            R[size_t(Band(H))] += F * L;
        } else {
            rc = std::clamp(rc, 1, int(R.size()) - 1);
            R[size_t(rc)] += units > 1 ? F * L * 1.2L : F * L;
        }
        ++H;
    }

    // 3. Riser pipes by size class.
    const bool sus = StainlessCommonPipes(fm1);
    const int G = sus ? 12132 : 11502, V = sus ? 14182 : 14152;
    for (int k = 1; k <= 9; ++k)
        Add322(fm1, G + k - 1, Ceil32(R[size_t(k)]));
    qint64 T = 0;
    for (size_t k = 1; k <= 20; ++k)
        T += Trunc(R[k]);

    // 4. Dwellings: pipe allowance, valves, meters.
    const int Dw = TFm1::NumTextToInt(fm1.Label_ko.Caption());
    if (Dw > 0) {
        dm.CountJuukoColumns(false);
        int X = 0;
        for (int c : fm1.gJuukoColCounts)
            if (c > 0) X += c / 16 + 1;
        Add322(fm1, G, Ceil32(3.5L * Dw));
        Add322(fm1, V, Dw);
        Add322(fm1, V, systems);
        if (dm.GetCellInt(c345, 10, 2) != 0) {
            Add322(fm1, 28001, Dw);
            Add322(fm1, 28012, Dw);
            Add322(fm1, 28010, X);
            Add322(fm1, Dw <= 256 ? 28005 : Dw <= 512 ? 28006 : Dw <= 768 ? 28007 : 28008, 1);
        } else {
            Add322(fm1, 15402, Dw);
        }
        Add322(fm1, 14471, Dw);
        if (dm.GetCellInt(c345, 15, 2) == 1) Add322(fm1, 14475, 2 * Dw);
    }

    // 5. Horizontal mains: each main classed from the previous one's class plus the storeys.
    if (m >= 2 && m <= 4) {
        const int c = stairType ? (systems + 1) / 2 : systems;
        if (c > 0) {
            const int len = Ceil32(static_cast<long double>(fm1.gEt_ChoHen) / c);
            int v = 0;
            for (int i = 0; i < c; ++i) {
                const int f = stairType ? 2 * fm1.gEt_Ukai : fm1.gEt_Ukai;
                v = std::min(MainsBand(v + f + fm1.gEt_Gkai), c8);
                Add322(fm1, G + Off(v), len);
            }
        }
    }

    // 6. The main on the pump side, and the seismic joint of a base-isolated building.
    if (m > 0) {
        int len = std::max(15, Ceil32(fm1.gEt_TanHen * 1.7L));
        if (dm.GetCellInt(c346, 6, 2) != 1) len = (len + 1) / 2;
        Add322(fm1, G + Off(c8), len);
        if (dm.GetCellInt(fm1.tmsCGrid0, 19, 2) > 0)
            Add322(fm1, c8 <= 2 ? 14651 : c8 <= 5 ? 14652 : c8 <= 8 ? 14653 : 14654, 1);
    }

    // 7. The down-feed main and the lift main of an elevated tank.
    if (m == 4) {
        const int dn = Ceil32(fm1.gEt_Noki * 1.2L) + 10;
        if (c8 < 1) c8 = 2;
        Add322(fm1, G + c8 - 1, dn);
        const long double Q = TDM1::TextToValue(c346.Cells(1, 2));
        const qint64 bore = Round(2 * std::sqrt(Q * 1.1L / 1000 / 60 / 1.8L / 3.1415926L) * 1000);
        Add322(fm1, G + LiftClass(bore) - 1, dn + Ceil32(fm1.gEt_TanHen * 1.5L));
    }

    // 8. The sub-heading of the common-part pipes.
    if (T > 0) Set322(fm1, kSupplyHeading, 1);

    // 9. The pump header.
    if (m > 0) {
        if (c8 < 1) c8 = 2;
        const int n = units > 1 ? units : 1;
        Add322(fm1, G + c8 - 1, 8 * n);
        Add322(fm1, V + c8 - 1, 2 * n);
    }

    // 10. Equipment. The chosen pump units are booked as the office books them: a pump that the
    // summary names and the power list loads is part of the estimate.
    if (m >= 1) Set322(fm1, dm.GetCellInt(c346, 3, 2), units);
    if (m >= 2 && m <= 4) {
        AddKyusuiTanks(fm1);
        AddKyusuiPumpFittings(fm1);
        if (m == 4) AddKyusuiPumpFittings(fm1);
    }
    AddKyusuiInsulation(fm1, 322);

    // 11. The piping inside the dwellings, type by type.
    const int pipe = dm.GetCellInt(c345, 11, 2);
    constexpr std::array<std::array<int, 2>, 4> kDwellingPipes = {
        {{11002, 11003}, {11042, 11043}, {11502, 11502}, {12131, 12132}}};
    const auto& codes = kDwellingPipes[size_t(pipe >= 0 && pipe <= 3 ? pipe : 0)];
    int pm = dm.GetCellInt(c345, 12, 2);
    if (pm < 0 || pm > 4) pm = 0;
    int j = 0;
    for (int l = 0; l <= 5; ++l) {
        const int n = fm1.GetDListQty(100, 101 + l, 0);
        if (n <= 0) continue;
        int b = l == 0 ? 5 : l <= 2 ? 4 : 2;
        if (pm >= 2) b = l < 3 ? 3 : 1;
        const long double a = static_cast<long double>(fm1.GetDListQty(100, 301 + l, 0)) / n;
        const long double K = std::sqrt(2.7L * a) / 2 + b, D = std::sqrt(0.7L * a);
        const int hp = GetHeaterPlaceIndex(fm1, ++j);
        const StringGrid& fixtures = fm1.MOGrid31;
        const int slop = TrimText(fixtures.Cells(2 * l + 2, 12)).isEmpty()
                             ? 0
                             : std::max(0, TruncInt(TDM1::TextToValue(fixtures.Cells(2 * l + 3, 12))));
        AddJuukoKyusuiPiping(fm1, pm, n, hp, slop, K, D, H1, H2, codes[0], codes[1]);
    }
    if (j > 0) Set322(fm1, kDwellingHeading, 1);

    // 12. The application fee.
    if (Dw > 0) Add322(fm1, 15480, Ceil32(std::sqrt(static_cast<long double>(Dw))));
    return true;
}
