// The intercom of an office (561): the stations of a two-station or a collective system with their
// control equipment and trunk cable, and an optional toilet call with its displays, buttons and
// cabling per floor.
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"
#include "trades/electrical/modules/Intercom561.h"

#include <cmath>

namespace {

// Books the intercom of an office under module 561 in two stages. CalcIntercomOffice first adds
// the stations and the toilet-call equipment directly, while cable lengths and device boxes are
// only summed in local totals. The lighting wiring class read at the start then decides whether
// those totals are booked and with which conduit and box codes. Zero totals are dropped by Add, so
// a part that was not chosen needs no test of its own.
constexpr int kModule = 561;

void Add(TFm1& fm1, int code, qint64 qty) {
    if (qty > 0) fm1.AddDListQty(kModule, code, CheckedInt32(qty), 0, 0);
}

// The toilet-call display for the call buttons: its code and how many.
std::pair<int, qint64> ToiletCallDisplay(int buttons) {
    // From 21 to 40 buttons two displays share the load. With 0 buttons the last line yields a
    // count of 0, which Add drops.
    if (buttons == 1) return {39661, 1};
    if (buttons >= 2 && buttons <= 3) return {39662, 1};
    if (buttons >= 4 && buttons <= 5) return {39663, 1};
    if (buttons >= 6 && buttons <= 10) return {39664, 1};
    if (buttons >= 11 && buttons <= 15) return {39665, 1};
    if (buttons >= 16 && buttons <= 20) return {39666, 1};
    if (buttons >= 21 && buttons <= 30) return {39665, 2};
    if (buttons >= 31 && buttons <= 40) return {39666, 2};
    return {39661, Ceil(buttons / 20.0L)};
}

} // namespace

bool CalcIntercomOffice(TFm1& fm1) {
    TDM1& dm = *fm1.DM1;
    const StringGrid& spec = fm1.tmsC551;
    const int system = dm.GetCellInt(spec, 1, 2);
    if (system < 1) return false;
    const int entrances = dm.GetCellNum(spec, 2, 1), masters = dm.GetCellNum(spec, 3, 1);
    const int toiletCall = dm.GetCellInt(spec, 5, 2), buttons = dm.GetCellNum(spec, 6, 1);
    const int wiringClass = dm.GetLightWiringClass(0);
    // The mean storey height × 1.35; a floor table without floors has none.
    const long double storey =
        fm1.gEt_kaiSo > 0 ? fm1.gEt_Noki / static_cast<long double>(fm1.gEt_kaiSo) * 1.35L : 0;
    qint64 f1 = 0, f2 = 0, f3 = 0, f10 = 0, devices = 0, ae2 = 0, ae3 = 0, pf16 = 0;
    if (system == 1 && masters >= 1) {
        Add(fm1, 30945, 1);
        Add(fm1, 38732, entrances);
        Add(fm1, 38731, masters);
    }
    if (system == 2 && masters >= 1) {
        Add(fm1, 30945, 1);
        // The middle floor stands for the building: 7 floors give floor 4. An area of 200 there
        // gives 1.2 × √360 = 22.8, so run is 23; a negative area is held at 0 to keep the root
        // defined.
        const int middle = CeilInt(fm1.gEt_kaiSo / 2.0L);
        const qint64 run = Ceil(1.2L * std::sqrt(1.8L * std::max(0, dm.GetKaiArea(middle))));
        // Below 75 masters the trunk goes to f1 and f2, from 75 on to f3 and f10, which are booked
        // as different cables. Ten masters with a storey of 4 and a run of 23 give f1 = 80 + 460 =
        // 540 and f2 = 23.
        if (masters < 75) {
            Add(fm1, 38701, entrances);
            Add(fm1, 38703, masters);
            Add(fm1, 38702, 1);
            Add(fm1, 38706, 1);
            Add(fm1, 38708, masters);
            f1 = Ceil(2 * masters * storey) + 2 * run * masters;
            f2 = run;
        } else {
            Add(fm1, 38711, entrances);
            Add(fm1, 38713, masters);
            Add(fm1, 38712, 1);
            Add(fm1, masters < 130 ? 38716 : 38717, 1);
            Add(fm1, 38718, masters);
            f3 = Ceil(masters * storey) + run * masters;
            f10 = run;
        }
        devices = qint64(masters) + 2;
    }
    if (toiletCall > 0) {
        const auto [display, displays] = ToiletCallDisplay(buttons);
        Add(fm1, 30946, 1);
        Add(fm1, display, displays);
        for (int code : {39667, 39668, 39669})
            Add(fm1, code, buttons);
        // Three items per button plus the displays, added to what the station system has already
        // counted.
        devices += 3LL * buttons + displays;
        const StringGrid& g = fm1.MOGrid1;
        for (int r = 1; r <= g.RowCount() - 2; ++r) {
            // Column 13 gives the floor's call points; the cast cuts fractions, so 0.9 counts as
            // none and the floor is skipped.
            const qint64 points = qint64(TDM1::TextToValue(g.Cells(13, r)));
            if (points <= 0) continue;
            double storeyHeight = 0;
            const qint64 ceiling = Ceil(dm.GetKaiHeights(r, storeyHeight));
            const qint64 up = dm.SumKaiHeights(r, 0);
            // For 2 points, ceiling 3, a long side of 41 and up = 12: ae2 grows by 6 + 33 + 24 =
            // 63, ae3 by 6 + 5 = 11 and pf16 by 14 + 24 = 38. The 5 is added once per floor, not
            // per point.
            ae2 += points * ceiling + Ceil(0.4L * points * fm1.gEt_ChoHen) + points * up;
            ae3 += points * ceiling + 5;
            pf16 += Ceil(2.2L * points * ceiling) + points * up;
        }
    }
    // No cable or conduit for a wiring class beyond exposed conduit.
    if (wiringClass > 3) return true;
    Add(fm1, 33931, f1);
    Add(fm1, 33932, f2);
    Add(fm1, 33933, f3);
    Add(fm1, 33935, f10);
    Add(fm1, 33541, ae2);
    Add(fm1, 33542, ae3);
    // Class 0 takes its conduit from separately measured lengths, the other classes take 0.85 of
    // the cable: f1 = 540 and f2 = 23 give 478.55, booked as 479.
    if (wiringClass == 0) {
        Add(fm1, 31162, Ceil(1.2L * masters * storey));
        Add(fm1, 31161, pf16);
        Add(fm1, 31751, devices);
    } else if (wiringClass == 1) {
        Add(fm1, 31162, Ceil(0.85L * (f1 + f2 + f3 + f10)));
        Add(fm1, 31161, Ceil(0.85L * (ae2 + ae3)));
        Add(fm1, 31751, devices);
    } else {
        Add(fm1, 31042, Ceil(0.85L * (f1 + f2 + f3 + f10)));
        Add(fm1, 31041, Ceil(0.85L * (ae2 + ae3)));
        Add(fm1, 31701, devices);
    }
    return true;
}
