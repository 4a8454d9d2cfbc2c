#include "building/SanitaryHvacDefaults.h"

#include "app/TFm1.h"
#include "building/BuildingQuantities.h"
#include "building/SanitaryHvacRowSetters.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"
#include "platform/StringListText.h"
#include "trades/sanitary/CalcDrainRiserCounts.h"
#include "trades/sanitary/CalcKyusuiSystem.h"
#include "trades/sanitary/HotWaterGasCalcs.h"
#include "trades/sanitary/WaterSupplyCalcs.h"

#include <algorithm>
#include <cmath>

namespace {

// Column of the storey heights in the floor table.
constexpr int kStoreyHeightCol = 2;

// Ceil of a count worked out with a decimal rate: the rate's binary form must not lift an exact
// result to the next whole number.
int CeilRate(long double value) {
    return CheckedInt32(CeilAmount(value));
}

QString Num(long long value) {
    return QString::number(value);
}

QString Pmei(TFm1& f, int code) {
    QString text;
    f.DM1->LookupZaiPmei(code, true, text);
    return text;
}

QString FloorName(const TFm1& f, int row) {
    return f.MOGrid1.Cells(0, row);
}

// The hose tap of the region: the frost-proof kind in the middle region.
int HoseTapCode(const TFm1& f) {
    return f.gKanrei == 1 ? 20286 : 20285;
}

// A system count n written into a system-count list (index n - 1); a building has at least one.
void SetSystemCount(TDM1& dm, StringGrid& grid, int row, int systems) {
    dm.SetCellCode(grid, row, std::max(1, systems) - 1, 2);
}

// Site area for the service pipe: an area outside 10..100000 m2 counts as 100 m2.
int ClampedSiteArea(const TFm1& f) {
    return f.gEt_SikiMen < 10 || f.gEt_SikiMen > 100000 ? 100 : f.gEt_SikiMen;
}

// Service-pipe length (row 3) and size class (row 4) of the water supply; the daily volume is the
// total of the given column of the water-use list.
void SetServicePipe(TFm1& f, int volumeCol) {
    TDM1& dm = *f.DM1;
    dm.SetCellInt(f.tmsC345, 3, CheckedInt32(Round(std::sqrt(static_cast<long double>(ClampedSiteArea(f))))),
                  1);
    const int flow = dm.GetCellNum(f.tmsC346, 2, 1);
    const int daily = dm.SumGridColumn(f.MOGrid34, volumeCol, -1, -1);
    dm.SetCellCode(f.tmsC345, 4, GetKyusuiSizeClass(f, flow, daily), 2);
}

// Supply-pipe size class (row 8) from the flow of the pump grid, by fixture units.
void SetSupplyPipe(TFm1& f, int pipeType) {
    TDM1& dm = *f.DM1;
    const int flow = dm.GetCellNum(f.tmsC346, 2, 1);
    int size = 0;
    dm.SetCellCode(f.tmsC345, 8, CalcPipeSizeByFlow(f, flow, size, pipeType, false), 2);
}

// The offered gas parts of the sanitary page: the disposer drainage and gas choices of the
// drainage and hot-water frames, the tab caption, the box caption and the gas grid.
void OfferGasParts(TFm1& f, bool offered) {
    f.FrameMu305.RadioGroupMu.SetButtonEnabled(2, offered);
    f.FrameMu306.RadioGroupMu.SetButtonEnabled(1, offered);
    f.TabPip_yu_gas.SetCaption(offered ? QStringLiteral("／給湯・ガス配管") : QStringLiteral("／給湯"));
    f.Label147.SetCaption(offered ? QStringLiteral("給湯設備･ ガス配管設備") : QStringLiteral("給湯設備"));
    f.tmsC362.SetVisible(offered);
}

// Outdoor main drain allowance by the public-pit work: reuse or one new pit 15 m, two 20 m, more
// 8 m per pit.
int OutdoorDrainBase(TDM1& dm, const TFm1& f) {
    const int pits = dm.GetCellInt(f.tmsC352, 1, 2);
    return pits == 0 || pits == 1 ? 15 : pits == 2 ? 20 : 8 * pits;
}

// Main drain pits: from the sewage and waste stacks of a separate system, else the combined ones.
int MainDrainPits(TDM1& dm, const TFm1& f) {
    const int R = dm.GetCellInt(f.tmsC351, 1, 2) != 0
                      ? dm.GetCellInt(f.tmsC351, 3, 2) + dm.GetCellInt(f.tmsC351, 4, 2)
                      : dm.GetCellInt(f.tmsC351, 2, 2);
    return CeilRate(R * 1.15L);
}

int Perimeter(const TFm1& f) {
    return 2 * (f.gEt_ChoHen + f.gEt_TanHen);
}

int LargestFloorArea(const TFm1& f) {
    int basementMax = 0, lowMax = 0, upperMax = 0, basementSum = 0;
    return GetKaiMensekiMax(f, basementMax, lowMax, upperMax, basementSum);
}

// --- Fixtures ---

void SetFireProtectionLabels(TFm1& f) {
    TDM1& dm = *f.DM1;
    StringGrid& bou = f.MOGridBou;
    for (int r = 1; r <= bou.RowCount() - 2; ++r) {
        // Above ground the height of the floor's top above ground, below ground its depth.
        const int from = r > f.gEt_Gkai ? f.gEt_Gkai + 1 : r;
        const int to = r > f.gEt_Gkai ? r : f.gEt_Gkai;
        long double sum = 0;
        for (int i = from; i <= to; ++i)
            sum += TDM1::TextToValue(f.MOGrid1.Cells(kStoreyHeightCol, i));
        const int h = CeilRate(sum);
        dm.SetCellText(
            bou, r,
            FloorName(f, r) + QStringLiteral(" /") + Num(h) + (r == 1 ? QStringLiteral("m") : QString()), 0);
        dm.SetCellText(bou, r, Num(h), 10);
    }
}

void SetOfficeToiletFixtures(TFm1& f) {
    TDM1& dm = *f.DM1;
    StringGrid& g = f.MOGrid33;
    g.SetRowCount(f.gEt_kaiSo + 1);
    for (int k = 1; k <= f.gEt_kaiSo; ++k)
        dm.SetCellText(g, k, FloorName(f, k), 0);
    const auto put = [&](int row, int col, const QString& text) { dm.SetCellText(g, row, text, col); };
    for (int k = 1; k <= f.gEt_kaiSo; ++k) {
        TMyRecord rec;
        dm.CalcKaiToiletFixtures(k, rec, 50);
        // Toilets only where the floor has a toilet group.
        const bool T = f.ggWCn > 0 && !f.MOGrid1.Cells(f.ggWCn, k).trimmed().isEmpty();
        const int women = rec.I1, men = rec.I2, urinals = rec.I3, basinsW = rec.I4, basinsM = rec.I5,
                  dryers = rec.I6, accessible = rec.I7, hoseTaps = rec.I8;
        const bool wcs = women + men > 0 && T;
        put(k, 1, wcs ? Pmei(f, 20351) : QString());
        put(k, 2, wcs ? Num(women) : QString());
        put(k, 3, wcs ? Num(men) : QString());
        const bool urinal = urinals > 0 && T;
        put(k, 4, urinal ? Pmei(f, 20361) : QString());
        put(k, 5, urinal ? Num(urinals) : QString());
        put(k, 6, wcs ? Pmei(f, 20372) : QString());
        put(k, 7, wcs ? Num(basinsW) : QString());
        put(k, 8, wcs ? Num(basinsM) : QString());
        const bool dryer = dryers > 0 && T;
        put(k, 9, dryer ? Pmei(f, 20381) : QString());
        put(k, 10, dryer ? Num(dryers) : QString());
        put(k, 11, accessible >= 1 ? Pmei(f, 20391) : QString());
        put(k, 12, accessible >= 1 ? Num(accessible) : QString());
        if (k == f.gEt_Gkai + 1) {
            put(k, 13, Pmei(f, HoseTapCode(f)));
            put(k, 14, Num(hoseTaps));
        }
    }
}

void SetElderlyToiletFixtures(TFm1& f) {
    TDM1& dm = *f.DM1;
    StringGrid& g = f.MOGrid33;
    g.SetRowCount(f.gEt_kaiSo + 1);
    const auto put = [&](int row, int col, const QString& text) { dm.SetCellText(g, row, text, col); };
    for (int j = 1; j <= f.gEt_kaiSo; ++j) {
        int unitArea = 0;
        TMyIntIntAry rooms{};
        const int N = SumKaiYotoUnits(f, j, unitArea, rooms); // beds of the floor
        const int k1 = rooms[0][0], k2 = rooms[0][1], k3 = rooms[0][2];
        const long double A = TDM1::TextToValue(f.MOGrid1.Cells(1, j));
        const int B = std::max(2, CeilRate(A * 0.1L));
        const int C = CeilRate(B * 0.25L), D = CeilRate(B * 0.75L);
        int u = 0, t = 0, o = 0, basins = 0, accessible = 0, sluices = 0, bathTaps = 0;
        const bool basement = j <= f.gEt_Gkai;
        if (!basement) {
            u = CeilRate(C * 0.0167L);
            t = CeilRate(D * 0.033L);
            o = CeilRate(C * 0.03L);
            basins = CeilRate(std::pow(static_cast<long double>(B), 0.73L) * 0.1438L);
            accessible = N < 5 ? CeilRate((u + t) * 0.25L) : CeilRate(k1 / 4.0L) + k2 + CeilRate(k3 / 2.0L);
            sluices = N < 5 ? CeilRate(B * 0.01L) : CeilRate(N * 0.05L);
            bathTaps = N < 3 ? CeilRate(B * 0.01L) : CheckedInt32(Round(N * 0.1L * 1.2L));
        }
        const int E = u + t, SK = CeilRate(E * 0.165L);
        put(j, 0, FloorName(f, j));
        const struct {
            int col, code, count;
        } fixtures[] = {{1, 8914, accessible}, {3, 8514, E},        {5, 8713, o},   {7, 8813, basins},
                        {9, 7205, N},          {11, 8022, sluices}, {13, 8011, SK}, {15, 7512, bathTaps}};
        for (const auto& x : fixtures) {
            put(j, x.col, Pmei(f, x.code));
            put(j, x.col + 1, Num(x.count));
        }
        if (j == f.gEt_Gkai + 1) {
            put(j, 17, Pmei(f, 8113));
            put(j, 18, Num(CeilRate(Perimeter(f) / 40.0L) + 1));
        }
        if (basement) {
            for (const int col : {1, 9, 11, 15}) {
                put(j, col, QString());
                put(j, col + 1, QStringLiteral("0"));
            }
        }
    }
}

// --- Water supply and drainage ---

// Persons and litres per person and day of the apartment house's water use, by room type.
bool ApartmentWaterUse(const TFm1& f, int type, int n, long double& persons, int& litres) {
    const long double base = f.DwellingPersonsBase;
    static constexpr long double kDwellingOffset[] = {1.0L, 0.5L, 0.0L, -0.5L, -1.0L, -1.5L};
    litres = 250;
    if (type >= 0 && type <= 5)
        persons = n * (base + kDwellingOffset[type]);
    else if (type == 6)
        persons = n * 1.0L;
    else if (type == 7)
        return false; // meeting rooms are counted with the dwellings
    else if (type == 8)
        persons = n * 0.13L, litres = 80;
    else if (type == 9)
        persons = n * 0.2L, litres = 20;
    else
        persons = 0, litres = 0;
    return true;
}

// Room count of room type i: the catalogue's first entries are the room counts by type.
int RoomCountOfType(const TFm1& f, int i) {
    return i >= 0 && i < f.DList.Count() ? f.DList.GetItem(i).Qty : 0;
}

void SetApartmentWaterUse(TFm1& f) {
    TDM1& dm = *f.DM1;
    StringGrid& g = f.MOGrid34;
    const QStringList types = SplitCommaText(f.gCmbStr);
    int m = 0;
    for (int i = 0; i < types.size(); ++i) {
        const int n = RoomCountOfType(f, i);
        long double p = 0;
        int l = 0;
        if (n <= 0 || !ApartmentWaterUse(f, i, n, p, l)) continue;
        ++m;
        g.SetRowCount(m + 2);
        dm.SetCellText(g, m, types[i], 0);
        dm.SetCellText(g, m, Num(CeilRate(p)), 1);
        dm.SetCellText(g, m, Num(l), 2);
        dm.SetCellText(g, m, Num(CeilRate(l * p / 1000)), 3);
    }
}

void SetApartmentWaterSupply(TFm1& f) {
    TDM1& dm = *f.DM1;
    SetApartmentWaterUse(f);
    SetServicePipe(f, 3);
    // The dwellings' water meters get a freeze-protection heater in the cold and middle regions.
    dm.SetCellCode(f.tmsC345, 15, f.gKanrei == 0 || f.gKanrei == 1 ? 1 : 0, 2);

    int u = f.GetDListQty(100, 502, 0); // the most dwellings on one floor
    if (u < 0 || u > 79) {
        f.ShowMessage(QStringLiteral("申し分けございません｡\r\n系統数がオーバーしました｡"), MsgIcon::Custom,
                      {MsgButton::OK});
        u = 1;
    }
    // The system count the water-supply routines read goes with its choice in the grid.
    f.gKyusuiKeito = std::max(1, u);
    SetSystemCount(dm, f.tmsC345, 7, u);
    SetSupplyPipe(f, 0);

    int sewage = 0, misc = 0;
    const int w = CalcDrainRiserCounts(f, sewage, misc, 0, 0);
    SetSystemCount(dm, f.tmsC351, 2, w);
    SetSystemCount(dm, f.tmsC351, 3, sewage);
    SetSystemCount(dm, f.tmsC351, 4, misc);
    SetHaisuiPumpDefaults(f);

    const int LW = f.gEt_ChoHen * f.gEt_TanHen, P = Perimeter(f);
    const int Y = CeilRate(std::sqrt(static_cast<long double>(LW)) * 2.5L);
    dm.SetCellInt(f.tmsC352, 4, OutdoorDrainBase(dm, f) + Y, 1);
    dm.SetCellInt(f.tmsC352, 5, MainDrainPits(dm, f), 1);
    dm.SetCellInt(f.tmsC352, 6, P + Y, 1);
    dm.SetCellInt(f.tmsC352, 7, CeilRate((P + Y) / 12.0L), 1);
}

void SetOfficeWaterSupply(TFm1& f, int S2) {
    TDM1& dm = *f.DM1;
    StringGrid& g = f.MOGrid34;
    g.SetRowCount(f.MOGrid1.RowCount());
    for (int m = 1; m <= g.RowCount() - 2; ++m) {
        int area = 0;
        const int p = CalcOfficePersonsOnKai(f, m, area);
        dm.SetCellText(g, m, FloorName(f, m), 0);
        dm.SetCellText(g, m, Num(p), 1);
        dm.SetCellText(g, m, QStringLiteral("80"), 2);
        dm.SetCellText(g, m, Num(CeilRate(p * 80 * 0.001L)), 3);
    }
    SetServicePipe(f, 3);

    const int K = std::max(1, CheckedInt32(Round(LargestFloorArea(f) / 2500.0L)));
    f.gKyusuiKeito = K;
    SetSystemCount(dm, f.tmsC345, 7, K);
    CalcKyusuiSystem(f, false);
    const int flow = dm.GetCellNum(f.tmsC346, 2, 1);
    int size = 0;
    dm.SetCellCode(f.tmsC345, 8, CalcPipeSizeByFixtureUnits(f, flow, size, dm.GetCellInt(f.tmsC345, 9, 2)),
                   2);

    const int T = dm.GetKaiToiletCount(1, true);
    for (const int row : {2, 3, 4})
        SetSystemCount(dm, f.tmsC351, row, T);
    SetHaisuiPumpDefaults(f);

    const int L = f.gEt_ChoHen, W = f.gEt_TanHen;
    // A car park on the site (outline row 15) lengthens the main drain by its side.
    const int park = dm.GetCellInt(f.tmsCGrid0, 15, 2);
    const int Q =
        park == 1 || park == 2 ? CheckedInt32(Ceil(std::sqrt(static_cast<long double>(f.gEt_SikiMen)))) : 0;
    dm.SetCellInt(f.tmsC352, 4, CeilRate(L + W / 2.0L) + Q, 1);
    dm.SetCellInt(f.tmsC352, 5, T * S2 + dm.GetCellInt(f.tmsC351, 10, 2) + dm.GetCellInt(f.tmsC351, 11, 2),
                  1);
    dm.SetCellInt(f.tmsC352, 6, W < 36 ? L + W : 2 * (L + W), 1);
    dm.SetCellInt(f.tmsC352, 7, CeilRate(L * W / 100.0L) + dm.GetCellInt(f.tmsC351, 9, 2), 1);

    OfferGasParts(f, false);
}

void SetElderlyWaterSupply(TFm1& f) {
    TDM1& dm = *f.DM1;
    StringGrid& g = f.MOGrid34;
    g.SetRowCount(f.MOGrid1.RowCount());
    for (int m = 1; m <= g.RowCount() - 2; ++m) {
        int area = 0, other = 0;
        const int res = CalcElderlyPersonsOnKai(f, m, area, other);
        const int V = CeilRate((res * 250 + other * 160) * 0.001L);
        dm.SetCellText(g, m, FloorName(f, m), 0);
        dm.SetCellText(g, m, Num(res), 1);
        dm.SetCellText(g, m, Num(other), 2);
        dm.SetCellText(g, m, Num(V), 4);
        // Litres per person and day; a floor without persons uses no water.
        const int persons = res + other;
        dm.SetCellText(g, m, Num(persons > 0 ? Round(V * 1000.0L / persons) : 0), 3);
    }
    SetServicePipe(f, 4);

    const int w = CheckedInt32(Round(LargestFloorArea(f) / 580.0L));
    dm.SetCellCode(f.tmsC345, 7, w < 1 ? 0 : w - 1, 2);
    SetSupplyPipe(f, 0);
    const int systems = dm.GetCellInt(f.tmsC345, 7, 2);
    for (const int row : {2, 3, 4})
        dm.SetCellCode(f.tmsC351, row, systems, 2);
    SetHaisuiPumpDefaults(f);

    const int LW = f.gEt_ChoHen * f.gEt_TanHen, P = Perimeter(f);
    const int Y = CeilRate(std::sqrt(static_cast<long double>(LW)) * 2.5L);
    const int Z = OutdoorDrainBase(dm, f) + Y;
    dm.SetCellInt(f.tmsC352, 4, Z, 1);
    dm.SetCellInt(f.tmsC352, 5, MainDrainPits(dm, f), 1);
    dm.SetCellInt(f.tmsC352, 6, P + Z, 1);
    dm.SetCellInt(f.tmsC352, 7, CeilRate(P / 12.0L) + CheckedInt32(Round(Z / 12.0L)), 1);
}

// --- Water heaters ---

void SetApartmentHeaters(TFm1& f) {
    TDM1& dm = *f.DM1;
    StringGrid& g = f.MOGrid36;
    const QStringList types = SplitCommaText(f.gCmbStr);
    const QString outdoors = QStringLiteral("屋外(ﾊﾞﾙｺﾆｰ等)");
    int r = 0;
    for (int i = 0; i < types.size(); ++i) {
        const int n = RoomCountOfType(f, i);
        if (n <= 0) continue;
        ++r;
        g.SetRowCount(r + 2);
        QString count = Num(n), heater, place;
        if (i <= 3) {
            heater = Pmei(f, 19317), place = outdoors;
        } else if (i <= 5) {
            heater = Pmei(f, 19316), place = outdoors;
        } else if (i == 8) {
            heater = Pmei(f, 19161), place = QStringLiteral("室内に設置");
        } else {
            count.clear();
        }
        dm.SetCellText(g, r, types[i], 0);
        dm.SetCellText(g, r, count, 1);
        dm.SetCellText(g, r, heater, 2);
        dm.SetCellText(g, r, place, 3);
    }
    // A high building (storey heights 60 m or more in the floor table's total row) needs the gas
    // service for high-rise buildings.
    const StringGrid& floors = f.MOGrid1;
    if (TDM1::TextToValue(floors.Cells(f.ggKai, floors.RowCount() - 1)) >= 60)
        dm.SetCellCode(f.tmsC362, 1, 2, 2);
    dm.SetCellCode(f.tmsC362, 7, dm.GetCellInt(f.tmsC345, 7, 2), 2);
    CalcGasSystem(f, 0);
}

void SetOfficeHeaters(TFm1& f) {
    TDM1& dm = *f.DM1;
    StringGrid& g = f.MOGrid36;
    for (int i = 1; i <= f.gEt_kaiSo; ++i) {
        dm.SetCellText(g, i, FloorName(f, i), 0);
        const double A = TDM1::TextToValue(f.MOGrid1.Cells(1, i));
        const int k = f.ggPot > 0 ? RoundInt(TDM1::TextToValue(f.MOGrid1.Cells(f.ggPot, i))) : 0;
        const bool kitchenette = k > 0;
        dm.SetCellText(g, i, kitchenette ? Num(k) : QString(), 1);
        dm.SetCellText(g, i, kitchenette ? Pmei(f, A > 700 ? 19163 : 19162) : QString(), 2);
        dm.SetCellText(g, i, kitchenette ? QStringLiteral("湯沸室") : QString(), 3);
    }
}

void SetElderlyHotWater(TFm1& f) {
    TDM1& dm = *f.DM1;
    const int H = CheckedInt32(Ceil(f.gEt_HoMen * 4 / 100.0L) * 100); // litres per day
    dm.SetCellInt(f.tmsC361, 2, H, 1);
    dm.SetCellInt(f.tmsC361, 3, CalcStorageTankLitres(H), 1);
    dm.SetCellInt(f.tmsC361, 4, CalcHeaterCapacityKw(H), 1);
    CalcGasSystem(f, 0);
}

} // namespace

void SetJuukoKiguDefaults(TFm1& fm1) {
    TDM1& dm = *fm1.DM1;
    SetFireProtectionLabels(fm1);
    switch (dm.GetYotoKind()) {
    case 0:
        if (StringGrid* g = dm.GridByTag(31)) {
            g->SetColCount(26);
            g->SetRowCount(23);
            dm.SetChoiceColumnHeaders(31, 0);
            for (int row = 1; row <= 20; ++row)
                SetJuukoKiguRow(fm1, row);
        }
        break;
    case 1:
        SetOfficeToiletFixtures(fm1);
        break;
    case 2:
        SetElderlyToiletFixtures(fm1);
        break;
    default:
        break;
    }
}

void SetKyusuiHaisuiDefaults(TFm1& fm1) {
    TDM1& dm = *fm1.DM1;
    if (dm.OnFireProtectionDefaults) dm.OnFireProtectionDefaults();
    // Two floors or fewer above ground are served directly from the main: no pumps, no tanks.
    if (fm1.gEt_Ukai <= 2) {
        dm.SetCellCode(fm1.tmsC345, 1, 0, 2);
        dm.SetChoiceRowState(346, 1, false, 11, 1);
        dm.SetCellCode(fm1.tmsC346, 6, 0, 2);
        dm.SetCellCode(fm1.tmsC346, 8, 0, 2);
    } else {
        dm.SetupChoiceRows346(dm.GetCellInt(fm1.tmsC345, 1, 2));
    }
    OfferGasParts(fm1, true);
    const int S2 = fm1.gEt_Ukai + fm1.gEt_Gkai == 1 ? 1 : 2;

    switch (dm.GetYotoKind()) {
    case 0:
        SetApartmentWaterSupply(fm1);
        break;
    case 1:
        SetOfficeWaterSupply(fm1, S2);
        break;
    case 2:
        SetElderlyWaterSupply(fm1);
        break;
    default:
        break;
    }
}

void SetHaisuiPumpDefaults(TFm1& fm1) {
    TDM1& dm = *fm1.DM1;
    // A mechanical car park (not a tower) drains its pit: a pump set per 19 spaces.
    int K = 0;
    const int park = dm.GetOutlineChoice(15);
    if (park != 0 && park != 2) {
        K = CeilRate(fm1.gEt_PKsu / 19.0L);
        fm1.gMoch = 0;
    }
    const int G = CeilRate(fm1.gEt_ChoHen * fm1.gEt_TanHen / 1000.0L);
    int misc = G, sewage = 0;
    if (fm1.gEt_Gkai > 0) {
        // Basements drain through pumps, and a pumped water supply gets its receiving tank there.
        if (dm.GetCellInt(fm1.tmsC345, 1, 2) > 1) dm.SetCellCode(fm1.tmsC346, 8, 2, 2);
        dm.SetCellText(fm1.MOGrid54, 1, GetKyusuiMethodName(fm1, -1), 0);
        misc = G + 1;
        sewage = 1;
        fm1.gMoch = 0;
    }
    dm.SetCellCode(fm1.tmsC351, 10, misc + K, 2);
    dm.SetCellCode(fm1.tmsC351, 11, sewage, 2);
    dm.SetCellCode(fm1.tmsC351, 9, fm1.gEt_SikiMen >= 500 ? G : 0, 2);
}

void SetHeaterPlaceDefaults(TFm1& fm1) {
    switch (fm1.DM1->GetYotoKind()) {
    case 0:
        SetApartmentHeaters(fm1);
        break;
    case 1:
        SetOfficeHeaters(fm1);
        break;
    case 2:
        SetElderlyHotWater(fm1);
        break;
    default:
        break;
    }
}

void SetJuukoKuchoDefaults(TFm1& fm1) {
    TDM1& dm = *fm1.DM1;
    if (dm.GetYotoKind() != 0) return;
    dm.SetChoiceColumnHeaders(41, 0);
    dm.SetChoiceColumnHeaders(412, 0);
    for (int row = 1; row <= 12; ++row)
        SetJuukoKuchoRow(fm1, row);
    for (const int row : {1, 2, 4, 5})
        SetKyoyoKuchoRow(fm1, row);
}
