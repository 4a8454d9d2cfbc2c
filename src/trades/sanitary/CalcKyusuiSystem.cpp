#include "trades/sanitary/CalcKyusuiSystem.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Convert.h"
#include "platform/Numbers.h"
#include "trades/sanitary/WaterPumpSelection.h"
#include "trades/sanitary/WaterSupplyCalcs.h"

#include <algorithm>
#include <cmath>

namespace {

// Pressure of the main that a pumped supply starts from [m].
constexpr int kMainsHead = 18;
// Pressure a fixture needs [m].
constexpr int kFixtureHead = 15;

QString Num(qint64 value) {
    return QString::number(value);
}

// Peak flow [L/min] of the building use and the hint that explains it; false for a use the
// calculation does not know (no flow, no hint).
bool PeakFlow(TFm1& f, int N, int H, long double& Q, QString& hint) {
    switch (f.DM1->GetYotoKind()) {
    case 0: {
        // The dwellings' daily volume turned into a peak flow by three power laws.
        const char* factor = N <= 10 ? "42" : N <= 600 ? "19" : "2.8";
        const char* power = N <= 10 ? ")＾0.33  " : N <= 600 ? ")＾0.67  " : ")＾0.97  ";
        Q = N <= 10    ? 42 * std::pow(N, 0.33L)
            : N <= 600 ? 19 * std::pow(N, 0.67L)
                       : 2.8L * std::pow(N, 0.97L);
        hint = QStringLiteral("【計算 関連値】 ※給水量 ") + Num(Round(Q)) + QStringLiteral("㍑/分 ≒") +
               QString::fromLatin1(factor) + QStringLiteral("×換算使用水量[m3/d](") + Num(N) +
               QString::fromUtf8(power) +
               QStringLiteral("(BL基準による給水量算出法を変形し､かつ1住戸を3LDK( ") +
               (f.gKanrei == 1 ? QStringLiteral("4.0人") : QStringLiteral("3.5人")) +
               QStringLiteral("相当[250㍑/人･日])とし計算)");
        return true;
    }
    case 1: {
        const qint64 avg = CeilAmount(N * 1000.0L / H); // litres per hour
        Q = CeilAmount(avg / 60.0L * 2.7L);
        hint = QStringLiteral(" 【計算 関連値】 ※給水量 ") + Num(Round(Q)) + QStringLiteral(" [㍑/分] ≒ ") +
               QStringLiteral(" 時間平均予想水量") + Num(H) + QStringLiteral("h( ") + Num(avg) +
               QStringLiteral(" [㍑/h] )") + QStringLiteral(" × 瞬時最大使用係数( ") + QStringLiteral("2.7") +
               QStringLiteral(" ) × 1／60");
        return true;
    }
    case 2: {
        // Residents use their water over 10 hours, staff over 8; the staff's share of the daily
        // volume is not known apart, so all of it counts at 10 hours.
        const int W = 0;
        const long double residents = (N - W) * 1000 / 10.0L, staff = W * 1000 / 8.0L;
        Q = (residents + staff) / 60 * 4;
        hint = QStringLiteral(" 【計算 関連値】 ※給水量 ") + Num(Round(Q)) + QStringLiteral(" [㍑/分] ≒ ") +
               QStringLiteral(" 時間平均予想水量( ") + Num(Round(residents) + Round(staff)) +
               QStringLiteral(" [㍑/h])") + QStringLiteral(" × 瞬時最大使用係数( ") + QStringLiteral("4.0") +
               QStringLiteral(" ) × 1／60");
        return true;
    }
    default:
        Q = 0;
        return false;
    }
}

} // namespace

int CalcKyusuiSystem(TFm1& fm1, bool pump2, int& flow) {
    TDM1& dm = *fm1.DM1;
    flow = 0;
    fm1.gHito = KyusuiPersons(fm1);
    const int N = KyusuiDailyVolume(fm1);
    const int H = std::max(1, dm.GetDailyUseHours());
    const int method = dm.GetCellInt(fm1.tmsC345, 1, 2);

    // Pump head: the height, the fixture's pressure, the friction over the assumed pipe run and a
    // margin of 10 %, less what the main gives a pumped supply.
    const int B = method >= 1 ? kMainsHead : 0;
    const int basement = dm.GetCellInt(fm1.tmsC346, 6, 2) == 2 && B == 0 ? 5 : 0;
    const long double height = fm1.gNoki, run = fm1.gEt_ChoHen + height;
    fm1.gYotei = double(Round((height + 4 + kFixtureHead + basement + run * 0.075L - B + 0.5L) * 1.1L));
    const int head2 = CheckedInt32(Round((run * 1.5L * 0.05L + kFixtureHead) * 1.1L));
    if (method == 4) fm1.gYotei += 4; // the elevated tank stands on the roof
    if (fm1.gYotei < 0) fm1.gYotei = 0;
    const int head = CheckedInt32(Round(fm1.gYotei));

    long double Q = 0;
    QString hint;
    if (PeakFlow(fm1, N, H, Q, hint)) {
        dm.SetCellTextRange(fm1.tmsC346, 2, hint, 1, 3);
        if (dm.GetYotoKind() == 0)
            dm.SetCellTextRange(
                fm1.tmsC345, 2,
                QStringLiteral(" もし､ポンプエラーが発生した場合は､ 一度『工事項目の選択』に戻り､ "
                               "[明細生成]ボタンを押下し､暫定明細生成をして下さい｡ "
                               "それから再度､給水方式の選択をしてみて下さい｡"),
                1, 3);
    }
    QString headHint = QStringLiteral("【計算関連値】 ※ポンプ揚程:") + FloatToStr(fm1.gYotei) +
                       QStringLiteral("m，") + QStringLiteral("実揚程:") + Num(Round(height + 4)) +
                       QStringLiteral("m,") + QStringLiteral("必要器具圧力:") + Num(kFixtureHead) +
                       QStringLiteral("mAq,") + QStringLiteral("想定配管実長:") + Num(Round(run)) +
                       QStringLiteral("m,") + QStringLiteral("継手相当長(50%)，摩擦損失(0.5 kPa/m固定),");
    if (B > 0) headHint += QStringLiteral("本管圧力(") + Num(B * 10) + QStringLiteral("kPa),");
    headHint += QStringLiteral("揚程余裕率(1.1)");
    dm.SetCellTextRange(fm1.tmsC346, 1, headHint, 1, 3);

    const int peak = CheckedInt32(Round(Q));
    if (pump2) {
        // The second pump lifts from the roof-top tank: only its own rows and choice change.
        dm.SetCellInt(fm1.tmsC346, 12, head2, 1);
        dm.SetCellInt(fm1.tmsC346, 13, peak, 1);
        SelectKyusuiPumpUnit(fm1, peak, head2, 1);
        flow = peak;
        return head2;
    }

    int serviceFlow = 0, sizeMm = 0;
    const int serviceClass = CalcServicePipeSize(fm1, serviceFlow, sizeMm);
    // The supply pipe takes the peak flow for its fixture units.
    const int supplyClass =
        CalcPipeSizeByFixtureUnits(fm1, double(Ceil(Q)), sizeMm, dm.GetCellInt(fm1.tmsC345, 9, 2));
    dm.SetCellCode(fm1.tmsC345, 4, serviceClass, 2);
    dm.SetCellCode(fm1.tmsC345, 8, supplyClass, 2);
    dm.SetCellInt(fm1.tmsC346, 9, CheckedInt32(Round(N * static_cast<long double>(fm1.gJuR))), 1);
    dm.SetCellInt(fm1.tmsC346, 11, CheckedInt32(CeilAmount(N * static_cast<long double>(fm1.gKoR))), 1);
    dm.SetCellInt(fm1.tmsC346, 1, head, 1);
    dm.SetCellInt(fm1.tmsC346, 2, peak, 1);
    fm1.gPomp = SelectKyusuiPumpUnit(fm1, peak, head, 0);
    // A booster supply that needs a number-controlled unit becomes one.
    if (method == 1 && fm1.gPomp >= 18331 && fm1.gPomp <= 18411) dm.SetCellCode(fm1.tmsC345, 1, 3, 2);
    flow = peak;
    return head;
}

int CalcKyusuiSystem(TFm1& fm1, bool pump2) {
    int flow = 0;
    return CalcKyusuiSystem(fm1, pump2, flow);
}
