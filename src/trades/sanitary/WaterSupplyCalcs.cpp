#include "trades/sanitary/WaterSupplyCalcs.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "datamodule/TMyRecord.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace {

// A size class with the pipe size [mm] it stands for.
struct SizeBand {
    long double upTo;
    int sizeClass;
    int sizeMm;
};

// Service pipe of a direct or booster supply by its peak flow [L/min]. Flows of 409 and more keep
// class 6, whose 65A list entry stands for the 75 mm pipe as well.
constexpr SizeBand kDirectService[] = {{16, 0, 13},  {38, 1, 20},  {59, 2, 25},  {91, 3, 30},
                                       {151, 4, 40}, {235, 5, 50}, {408, 6, 65}, {1e30L, 6, 75}};
// Service pipe of a supply from a tank by the bore [mm] for 1.8 m/s. Bores of 102 mm and more
// are given the largest size the service-pipe list offers, 100A, which is also what the outdoor
// water supply prices them as: the grid never shows a size that the estimate does not price.
constexpr SizeBand kTankService[] = {{13, 0, 13}, {19, 1, 20}, {25, 2, 25}, {33, 3, 30},
                                     {39, 4, 40}, {50, 5, 50}, {77, 6, 75}, {1e30L, 7, 100}};

int BandOf(std::span<const SizeBand> bands, long double value, int& sizeMm) {
    for (const SizeBand& band : bands) {
        if (value <= band.upTo) {
            sizeMm = band.sizeMm;
            return band.sizeClass;
        }
    }
    sizeMm = bands.back().sizeMm;
    return bands.back().sizeClass;
}

// Supply-pipe tables by pipe type: the largest flow [L/min] of classes 1..9 (class 10 takes the
// rest) and the sizes [mm] of classes 1..10.
struct SupplyTable {
    std::array<int, 9> upTo;
    std::array<int, 10> sizeMm;
};
constexpr SupplyTable kSteel{{18, 24, 32, 38, 49, 64, 76, 101, 126},
                             {20, 25, 32, 40, 50, 65, 80, 100, 125, 150}};
constexpr SupplyTable kStainless{{20, 26, 31, 40, 46, 57, 85, 110, 135},
                                 {20, 25, 30, 40, 50, 60, 80, 100, 125, 150}};
constexpr SupplyTable kThird{{21, 27, 35, 41, 52, 67, 80, 105, 130},
                             {20, 25, 32, 40, 50, 65, 80, 100, 125, 150}};

// Flow [L/min] from fixture units: k × FU^e by pipe type; false for an unknown type.
bool FlowFactors(int pipeType, long double& k, long double& e) {
    switch (pipeType) {
    case 0:
        k = 5.8823L, e = 0.4284L;
        return true;
    case 1:
        k = 4.7802L, e = 0.4312L;
        return true;
    case 2:
        k = 5.1986L, e = 0.4408L;
        return true;
    default:
        return false;
    }
}

int DailyHours(const TDM1& dm) {
    return std::max(1, dm.GetDailyUseHours());
}

// The bore [mm] that carries the daily volume over the hours of use at 1.8 m/s.
long double TankBore(long double dailyM3, int hours) {
    const long double area = dailyM3 / hours / 3600 * 4 / 3.1415926L / 1.8L;
    return area > 0 ? std::sqrt(area) * 1000 : 0;
}

int TankServiceClass(long double dailyM3, int hours, int& sizeMm) {
    return BandOf(kTankService, Round(TankBore(dailyM3, hours)), sizeMm);
}

// Toilet groups of a floor-table row: one group per 3.8 of the row's toilet-group count, up.
int ToiletGroupsOfRow(const TFm1& f, int row) {
    if (f.ggWCn <= 0) return 0;
    return CheckedInt32(CeilAmount(TDM1::TextToValue(f.MOGrid1.Cells(f.ggWCn, row)) / 3.8L));
}

} // namespace

int KyusuiDailyVolume(TFm1& fm1) {
    TDM1& dm = *fm1.DM1;
    // The elderly-care list keeps the litres per person in column 3 and the daily volume in 4.
    return dm.SumGridColumn(fm1.MOGrid34, dm.GetYotoKind() == 2 ? 4 : 3, -1, -1);
}

int KyusuiPersons(TFm1& fm1) {
    return fm1.DM1->SumGridColumn(fm1.MOGrid34, 1, -1, -1);
}

QString GetKyusuiMethodName(TFm1& fm1, int index) {
    TDM1& dm = *fm1.DM1;
    if (index < 0) index = dm.GetCellInt(fm1.tmsC345, 1, 2);
    const QString suffix = dm.GetCellText(fm1.tmsC346, 6, 1).contains(QStringLiteral("屋外"))
                               ? QStringLiteral("[out]")
                               : QString();
    switch (index) {
    case 0:
        return QStringLiteral(" 直結給水");
    case 1:
        return QStringLiteral(" 増圧ﾎﾟﾝﾌﾟﾕﾆｯﾄ");
    case 2:
        return QStringLiteral(" 給水Pﾕﾆｯﾄ(並列交互)") + suffix;
    case 3:
        return QStringLiteral(" 給水Pﾕﾆｯﾄ(台数制御)") + suffix;
    case 4:
        return QStringLiteral(" 揚水ﾎﾟﾝﾌﾟ");
    default:
        return QString();
    }
}

int CalcServicePipeSize(TFm1& fm1, int& flow, int& sizeMm) {
    TDM1& dm = *fm1.DM1;
    flow = 0;
    sizeMm = 0;
    const long double peakFactor = dm.GetYotoKind() == 2 ? 4.0L : 2.7L;
    const int N = KyusuiDailyVolume(fm1);
    const int H = DailyHours(dm);
    const long double perMinute = N * 1000.0L / H / 60;
    // A tank between the main and the building takes the daily volume spread over the day.
    if (dm.GetCellInt(fm1.tmsC345, 1, 2) > 1 || dm.GetCellInt(fm1.tmsC346, 10, 2) != 0) {
        flow = CheckedInt32(CeilAmount(perMinute));
        return TankServiceClass(N, H, sizeMm);
    }
    flow = CheckedInt32(CeilAmount(perMinute * peakFactor));
    return BandOf(kDirectService, flow, sizeMm);
}

int GetKyusuiSizeClass(TFm1& fm1, double peakFlow, double dailyM3) {
    TDM1& dm = *fm1.DM1;
    int sizeMm = 0;
    if (dm.GetCellInt(fm1.tmsC345, 1, 2) <= 1) return BandOf(kDirectService, peakFlow, sizeMm);
    return TankServiceClass(dailyM3, DailyHours(dm), sizeMm);
}

int LookupKyusuiPipeSize(int q, int& sizeClass, int pipeType) {
    sizeClass = 0;
    if (q <= 0) return 0;
    const SupplyTable& t = pipeType == 1 ? kStainless : pipeType == 2 ? kThird : kSteel;
    int i = 0;
    while (i < int(t.upTo.size()) && q > t.upTo[i])
        ++i;
    sizeClass = i + 1;
    return t.sizeMm[i];
}

int CalcPipeSizeByFixtureUnits(TFm1&, double fixtureUnits, int& sizeMm, int pipeType) {
    sizeMm = 0;
    if (fixtureUnits < 1) return 0;
    long double k = 0, e = 0;
    const int q = FlowFactors(pipeType, k, e)
                      ? CheckedInt32(Ceil(k * std::pow(static_cast<long double>(fixtureUnits), e)))
                      : 0;
    int sizeClass = 0;
    sizeMm = LookupKyusuiPipeSize(q, sizeClass, pipeType);
    return sizeClass;
}

int CalcPipeSizeByFlow(TFm1& fm1, double value, int& sizeMm, int pipeType, bool byFlow) {
    if (!byFlow) return CalcPipeSizeByFixtureUnits(fm1, value, sizeMm, pipeType);
    const long double area = value / 1000.0L / 60 / 1.8L / 3.1415926L;
    const int bore = area > 0 ? CheckedInt32(Round(2 * std::sqrt(area) * 1000)) : 0;
    int sizeClass = 0;
    sizeMm = LookupKyusuiPipeSize(bore, sizeClass, pipeType);
    return sizeClass;
}

bool ReadKaiKiguCounts(TFm1& fm1, int floorRow, TMyRecord& rec, bool weighted) {
    rec = TMyRecord{};
    if (floorRow > fm1.gEt_kaiSo || floorRow < 0) return false;
    TDM1& dm = *fm1.DM1;
    const StringGrid& g = fm1.MOGrid33;
    // WCs women and men, urinals, basins women and men, hand dryers, wheelchair WCs, garden taps;
    // then the other fixtures.
    constexpr int kCountCols[] = {2, 3, 5, 7, 8, 10, 12, 14};
    constexpr int kOtherCol = 16;
    const auto count = [&](int col) {
        return floorRow > 0 ? RoundInt(TDM1::TextToValue(dm.GetCellText(g, floorRow, col)))
                            : RoundInt(dm.SumGridColumnF(g, col, 0, 0));
    };
    int* const fields[] = {&rec.I1, &rec.I2, &rec.I3, &rec.I4, &rec.I5, &rec.I6, &rec.I7, &rec.I8};
    for (int i = 0; i < 8; ++i)
        *fields[i] = count(kCountCols[i]);
    rec.D = count(kOtherCol);
    if (floorRow > 0) {
        rec.I9 = ToiletGroupsOfRow(fm1, floorRow);
    } else {
        for (int row = 1; row <= fm1.MOGrid1.RowCount() - 2; ++row)
            rec.I9 += ToiletGroupsOfRow(fm1, row);
    }
    if (weighted)
        rec.D =
            double(1.35L * (rec.I1 + rec.I2) + 0.68L * rec.I3 + 0.72L * (rec.I4 + rec.I5) + 5.0L * rec.I7);
    return true;
}

int CalcKaiKyusuiPipeSize(TFm1& fm1, int floorRow, int& sizeMm, int pipeType, bool perSystem) {
    sizeMm = 0;
    if (floorRow > fm1.gEt_kaiSo) return 0;
    TMyRecord rec;
    ReadKaiKiguCounts(fm1, floorRow, rec, false);
    long double fu =
        4.5L * (rec.I1 + rec.I2 + rec.I7) + 2.0L * rec.I3 + rec.I4 + rec.I5 + rec.I8 + 3.0L * rec.I9;
    // The system count is at least 1 (a project read back from a file has it from its grid).
    if (perSystem) fu /= std::max(1, fm1.gKyusuiKeito);
    const long double q = fu > 0 ? Ceil(7.015L * std::pow(fu, 0.6791L)) : 0;
    long double k = 0, e = 0;
    const long double flow = FlowFactors(pipeType, k, e) && q > 0 ? k * std::pow(q, e) : 0;
    const int Q = CheckedInt32(floorRow == 0 ? Ceil(flow) : Round(flow));
    int sizeClass = 0;
    sizeMm = LookupKyusuiPipeSize(Q, sizeClass, pipeType);
    return sizeClass;
}
