#include "trades/sanitary/HotWaterGasCalcs.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/ByteText.h"
#include "platform/Numbers.h"
#include "trades/sanitary/GasHeaterTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// Heat values [kcal/m3]: city gas (natural gas) and LPG (propane).
constexpr int kCityGasKcal = 11000;
constexpr int kLpgKcal = 24000;
// The gas grid's list of pipe sizes [A] (rows 6 and 9).
constexpr std::array<int, 9> kGasSizes = {20, 25, 32, 40, 50, 80, 100, 150, 200};
// Pole's formula for low-pressure piping: K² and the specific gravity S of each gas.
constexpr long double kPoleK2[] = {0.49985L, 2.08017L};
constexpr long double kGravity[] = {0.68L, 1.6L};

// The whole number that the leading digits of a text form; 0 when it starts with no digit or the
// digits go beyond a whole number of the program.
int LeadingNumber(const QString& text) {
    qint64 value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) break;
        value = value * 10 + (c.unicode() - '0');
        if (value > std::numeric_limits<int>::max()) return 0;
    }
    return int(value);
}

int SizeIndex(int size) {
    const auto it = std::find(kGasSizes.begin(), kGasSizes.end(), size);
    return it == kGasSizes.end() ? 0 : int(it - kGasSizes.begin());
}

void ReportGasOverflow(TFm1& f) {
    f.ShowMessage(
        QStringLiteral("申し訳ございません｡\r\nガス消費量が大きすぎるため､ガス設備の計算ができませんでした｡"
                       "\r\n給湯器の台数をご確認下さい｡"),
        MsgIcon::Confirmation, {MsgButton::OK});
}

int NominalGasSize(int bore) {
    constexpr std::pair<int, int> kBands[] = {{22, 25}, {32, 32},   {40, 40},  {50, 50},
                                              {80, 80}, {100, 100}, {150, 150}};
    for (const auto& [upTo, size] : kBands)
        if (bore <= upTo) return size;
    return 200;
}

} // namespace

int GetHeaterKcal(int code, int extraFlag) {
    for (const GasHeater& h : GasHeaterTable())
        if (h.code == code) return h.kcal + (extraFlag > 0 ? h.extraKcal : 0);
    return 0;
}

int GetHeaterRowCount(TFm1& fm1, int row, int& code) {
    const StringGrid& g = fm1.MOGrid36;
    const int count = LeadingNumber(g.Cells(1, row));
    // The cell holds the five-digit code, a blank and the name.
    const int c = LeadingNumber(QStringLiteral("0") + g.Cells(2, row).left(6));
    if (c >= 19160 && c <= 19366) {
        code = c;
        return count;
    }
    code = 0;
    return 0;
}

int GetHeaterPlaceIndex(TFm1& fm1, int row) {
    const QString place = bytetext::Left(fm1.MOGrid36.Cells(3, row), 4);
    const QString places =
        fm1.DM1->GetYotoKind() == 0 ? QStringLiteral("玄関,室内,屋外") : QStringLiteral("室内");
    return TFm1::CommaListIndexByPos(place, places);
}

int GetGasUseRate(int n) {
    if (n == 0) return 1;
    if (n == 1) return 100;
    if (n >= 2 && n <= 10) return CheckedInt32(Ceil(98.324L * std::pow(n, -0.3221L)));
    if (n >= 11 && n <= 29) return CheckedInt32(Ceil(127.82L * std::pow(n, -0.4201L)));
    constexpr std::pair<int, int> kBands[] = {{34, 30}, {39, 28},  {44, 27},  {49, 25}, {69, 24},
                                              {99, 23}, {199, 21}, {299, 19}, {499, 18}};
    if (n > 0)
        for (const auto& [upTo, rate] : kBands)
            if (n <= upTo) return rate;
    return 17;
}

int CalcGasLoad(TFm1& fm1, int& heaterCount, int& rate, int& riserRate, int forcedRate) {
    const StringGrid& g = fm1.MOGrid36;
    qint64 count = 0, sum = 0;
    for (int row = 1; row <= g.RowCount() - 2; ++row) {
        const int code = LeadingNumber(g.Cells(2, row).trimmed().left(5));
        const int n = LeadingNumber(g.Cells(1, row));
        const int kcal = GetHeaterKcal(code, 1);
        // Only gas heaters count; heat-pump and electric heaters (19320 and up) use no gas.
        if (kcal > 0 && code > 19200 && code < 19320) {
            sum += qint64(n) * kcal;
            count += n;
        }
    }
    constexpr int kMaxInt = std::numeric_limits<int>::max();
    heaterCount = int(std::min<qint64>(count, kMaxInt));
    rate = GetGasUseRate(heaterCount);
    riserRate = GetGasUseRate(fm1.gEt_Ukai);
    if (forcedRate != 0) rate = forcedRate;
    const long double total = sum * static_cast<long double>(rate) * 0.01L;
    if (count > kMaxInt || total > kMaxInt) {
        ReportGasOverflow(fm1);
        heaterCount = 0, rate = 0, riserRate = 0;
        return 0;
    }
    return CheckedInt32(CeilAmount(total));
}

int CalcGasPipeSize(int kind, int& boreMm, int flow, int length, int usePercent, int allowedLoss) {
    const int H = std::clamp(allowedLoss, 1, 30);
    boreMm = 25;
    qint64 Q = flow;
    if (usePercent != 100) Q = CeilAmount(Q * 0.01L * usePercent);
    if (kind == 0 || kind == 1) {
        // Pole's formula Q = K·√(D⁵·H / (S·L)) solved for D [cm].
        const long double d5 = static_cast<long double>(Q) * Q * kGravity[kind] * length / kPoleK2[kind] / H;
        boreMm = d5 > 0 ? CheckedInt32(Round(10 * std::pow(d5, 0.2L))) : 0;
    }
    return NominalGasSize(boreMm);
}

int CalcGasPipeLoss(int kind, int flow, int length, int size) {
    if (kind != 0 && kind != 1) return 0;
    // The loss the sizing allows for, at the pipe's own size: H = Q²·S·L / (K²·D⁵), D in cm.
    const long double D = std::clamp(size, 20, 200) / 10.0L;
    const long double loss =
        static_cast<long double>(flow) * flow * kGravity[kind] * length / kPoleK2[kind] / std::pow(D, 5);
    return CheckedInt32(Round(loss));
}

void WriteGasPipeReport(TFm1& fm1, int load, int rate, int, int override) {
    TDM1& dm = *fm1.DM1;
    StringGrid& gas = fm1.tmsC362;
    if (rate < 1) return; // no rate, nothing to size
    const long double fullUse = CeilAmount(load / static_cast<long double>(rate) * 100);
    const int L = std::max(1, dm.GetCellNum(fm1.tmsC345, 3, 1));
    int kind = dm.GetCellInt(gas, 2, 2) == 1 ? 1 : 0;
    if (override == -9 || override == -8) {
        kind = override == -9 ? 0 : 1;
        override = 0;
    }
    const int heat = kind == 1 ? kLpgKcal : kCityGasKcal;

    // The service pipe at the load's own rate.
    int bore = 0;
    const int Q = CheckedInt32(CeilAmount(load / static_cast<long double>(heat)));
    const int size = CalcGasPipeSize(kind, bore, Q, L, 100, 11);
    dm.SetCellCode(gas, 6, SizeIndex(size), 2);
    dm.SetCellText(gas, 6,
                   QStringLiteral(" ガス消費量Q≒") + QString::number(Q) + QStringLiteral("[m3/h], 管長≒") +
                       QString::number(L) + QStringLiteral("[m], 算出口径≒") + QString::number(bore) +
                       QStringLiteral("[mm], 管径＝") + QString::number(size) + QStringLiteral("[A]") +
                       QStringLiteral(", 管損≒") + QString::number(CalcGasPipeLoss(kind, Q, L, size)) +
                       QStringLiteral("[mmAq]"),
                   3);
    dm.SetCellText(
        gas, 2,
        QStringLiteral(" 発熱量は､ 都市ガス(天然ガス)≒11,000[Kcal/m3], LPG(プロパンガス)≒24,000[Kcal/m3] "
                       "で計算しています｡"),
        3);

    // The risers share the load at full use, one storey each.
    const int R = override >= 1 && override <= 50 ? override : dm.GetCellInt(fm1.tmsC345, 7, 2) + 1;
    const int Qr = load <= 0 || R <= 0 ? 10 : CheckedInt32(CeilAmount(fullUse / R * 100 * 0.01L / heat));
    const int Lr =
        CheckedInt32(CeilAmount(TDM1::TextToValue(dm.GetCellText(fm1.MOGrid1, 1, fm1.ggKai)) * 1.1L));
    const int riser = CalcGasPipeSize(kind, bore, Qr, Lr, 100, 11);
    dm.SetCellCode(gas, 9, SizeIndex(riser), 2);
    dm.SetCellText(gas, 9,
                   QStringLiteral(" 立管同時使用率(100%で計算), ガス消費量Q≒") + QString::number(Qr) +
                       QStringLiteral("[m3/h], 管長≒") + QString::number(Lr) +
                       QStringLiteral("[m], 算出口径≒") + QString::number(bore) +
                       QStringLiteral("[mm], 管径＝") + QString::number(riser) + QStringLiteral("[A]") +
                       QStringLiteral(", 管損≒") + QString::number(CalcGasPipeLoss(kind, Qr, Lr, riser)) +
                       QStringLiteral("[mmAq]"),
                   3);
    // A riser is never larger than the service pipe.
    const int serviceIndex = dm.GetCellInt(gas, 6, 2);
    if (serviceIndex < dm.GetCellInt(gas, 9, 2)) dm.SetCellCode(gas, 9, serviceIndex, 2);
}

void CalcGasSystem(TFm1& fm1, int extraLoad) {
    TDM1& dm = *fm1.DM1;
    int count = 0, rate = 0, riserRate = 0;
    const int load = CalcGasLoad(fm1, count, rate, riserRate, 0);
    if (rate <= 0) return; // the load was too large; reported
    qint64 extra = 0;
    if (dm.GetYotoKind() == 2) {
        // The kitchen and baths of an elderly-care home: 30 kcal/h per m2 unless given, at full use.
        extra = extraLoad >= 10 ? extraLoad : qint64(fm1.gEt_HoMen) * 30;
        rate = 100;
        riserRate = 100;
    }
    const qint64 total = load + extra;
    if (total > std::numeric_limits<int>::max()) {
        ReportGasOverflow(fm1);
        return;
    }
    WriteGasPipeReport(fm1, int(total), rate, riserRate, 0);
    dm.SetCellInt(fm1.tmsC362, 4, int(total), 1);
    dm.SetCellInt(fm1.tmsC362, 3, CheckedInt32(CeilAmount(total / 860.0L)), 1);
    dm.SetCellInt(fm1.tmsC362, 5, rate, 1);
    // The risers follow the water-supply systems.
    dm.SetCellCode(fm1.tmsC362, 7, dm.GetCellInt(fm1.tmsC345, 7, 2), 2);
}

int CalcStorageTankLitres(int dailyLitres) {
    // A fifth of the day's hot water at 70 % effective volume, up to the next 100 L.
    return CheckedInt32(CeilAmount(dailyLitres / 5.0L / 0.7L / 100) * 100);
}

int CalcHeaterCapacityKw(int dailyLitres) {
    // The day's hot water heated by 55 K over 7 hours (4186 J per kg and K), up to the next 10 kW.
    return CheckedInt32(CeilAmount(qint64(dailyLitres) * 4186 / 7.0L * 55 / 3600000 / 10) * 10);
}
