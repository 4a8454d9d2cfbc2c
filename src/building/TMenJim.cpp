/*
 * Proposes a floor-by-floor area plan for the building and shows it in MOGrid1. The areas given by
 * SplitFloorAreas are divided, floor by floor, into common parts and rooms in Recs; the records
 * are then written to the grid, whose sums feed the last corrections, so the records must be
 * complete before the grid is filled. The ground floor takes up the difference to the total floor
 * area. At the end the dependent defaults run: the footer, two optional hooks and cells of the
 * sanitary grids 346 and 351.
 */
#include "building/TMenJim.h"

#include "app/TFm1.h"
#include "datamodule/GridFooter.h"
#include "datamodule/TDM1.h"
#include "platform/Convert.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// Zero or a negative value gives 0 instead of NaN; a basement's remainder can fall below zero when
// its common parts exceed its area.
long double Sqrt(long double v) {
    return v > 0 ? std::sqrt(v) : 0;
}

} // namespace

void TMenJim::CalcMenseki() {
    TFm1& f = m_fm1;
    TDM1& dm = m_dm1;
    ClearMenGaiRecs(*this);
    LoadRoomTypes();
    const int A = f.gEt_HoMen, U = f.gEt_Ukai, B = std::max(0, f.gEt_Gkai), F = U + B, H = f.gEt_Noki;
    const int fs = U > 12 ? 2 : 1;
    int BA = 0, S = 0, Up = 0;
    dm.SplitFloorAreas(BA, S, Up);
    // The ground floor takes 4.3 off the height and the other storeys share the rest: 31 over 8
    // storeys gives 26.7 / 7 = 3.81, rounded to 4. A single storey would divide by zero, so it
    // takes the full height.
    const int h = U <= 1 ? H : RoundInt((H - 4.3L) / (U - 1));
    // Basements come first in Recs, then the ground floor at B + 1, then the upper floors. Floors
    // beyond MaxFloors still get a grid row below, but no record.
    const int last = std::min(F, MaxFloors);
    for (int i = 1; i <= last; ++i) {
        TMenGaiRec& r = Recs[i];
        r.KaiNo = KaiNoOf(i, B);
        r.KaiTaka = h <= 3 ? 3.0 : h;
        r.Tenjo = 2.7;
        if (i <= B) {
            r.KaiTaka = 4.3;
            r.Tenjo = 3.8;
            r.Kdm = CeilInt(S / 2500.0L);
            const long double perFloor = MenDiv(BA, B);
            r.Ent = CeilInt(perFloor * 0.174L * 0.5L);
            r.Rok = CeilInt(BA * 0.163L * 0.5L);
            r.Yt[1] = RoomType(12);
            // One room per started 200 of the remainder, and at least one, because the count is a
            // divisor two lines down.
            r.Su[1] = std::max(1, CeilInt((perFloor - r.Ent - r.Rok) / 200));
            r.Me[1] = CeilInt(perFloor) - r.Ent - r.Rok;
            // The shorter side of a 3:5 rectangle with the area of one room: 240 gives the root of
            // 144, so 12 by 20.
            r.Tn[1] = double(Sqrt((perFloor - r.Ent - r.Rok) / r.Su[1] * 3 / 5));
            continue;
        }
        int base = 0, wcGroup = 0, accessible = 0, kitchenette = 0, stair = 0;
        if (i == B + 1) {
            r.KaiTaka = 4.5;
            r.Tenjo = 3.2;
            // The second room slot is used on the ground floor only, from 5 storeys or a total
            // area of 1500. It gets 0.3 % of that area: 2500 gives 7.5, rounded up to 8.
            if (U >= 5 || A >= 1500) {
                const int K = CeilInt(A * 0.003L);
                r.Yt[2] = RoomType(4);
                r.Su[2] = 1;
                r.Me[2] = K;
                r.Tn[2] = double(Sqrt(K * 0.81L));
            }
            r.Pro = CeilInt(S * 0.02L);
            r.Ent = CeilInt(S * 0.068L);
            r.Jtn = 0;
            r.Rok = CeilInt(S * 0.05L);
            r.Etc = CeilInt(S * 0.052L);
            r.WCn = 2 * CeilInt(S / 950.0L);
            r.Pot = CeilInt(S / 950.0L);
            r.WCk = CeilInt(S / 950.0L);
            r.Kdm = CeilInt(S / 2500.0L) * fs;
            // Fills in the base area and the area of one unit of each kind; the counts set above
            // multiply them in the subtraction that follows.
            dm.CalcStdCommonAreas(S, base, wcGroup, accessible, kitchenette, stair, 0);
            // The rooms get what the common parts leave, but at least 15, so that a small floor
            // does not end with a zero or negative room area.
            const int O =
                std::max(15, S - (r.Kdm * stair + r.WCn * wcGroup + r.WCk * accessible + r.Pot * kitchenette +
                                  r.Me[2] + base + r.Pro + r.Ent + r.Jtn + r.Rok + r.Etc));
            r.Yt[1] = RoomType(0);
            // Rounded down here, so 399 is still one room; the upper floors round up per 150, so
            // 151 already makes two.
            r.Su[1] = std::max(1, FloorInt(O / 200.0L));
            r.Me[1] = O;
            r.Tn[1] = double(Sqrt(Round((long double)O / r.Su[1]) * 0.6L));
        } else {
            r.Ent = CeilInt(Up * 0.045L);
            r.Rok = CeilInt(Up * 0.065L);
            r.Etc = 0;
            r.WCn = 2 * CeilInt(Up / 950.0L);
            r.Pot = CeilInt(Up / 950.0L);
            r.WCk = 0;
            r.Kdm = CeilInt(Up / 2500.0L) * fs;
            dm.CalcStdCommonAreas(Up, base, wcGroup, accessible, kitchenette, stair, 0);
            const int O = std::max(15, Up - (r.Kdm * stair + r.WCn * wcGroup + r.Pot * kitchenette + base +
                                             r.Ent + r.Rok + r.Etc));
            r.Yt[1] = RoomType(1);
            r.Su[1] = std::max(1, CeilInt(O / 150.0L));
            r.Me[1] = O;
            r.Tn[1] = double(Sqrt(Round((long double)O / r.Su[1]) * 0.6L));
        }
    }

    StringGrid& g = f.MOGrid1;
    g.BeginUpdate();
    // Row 0 and one row after the floors are added to F, so row i shows Recs[i].
    g.SetRowCount(F + 2);
    auto set = [&](int col, int row, const QString& text) { g.SetCells(col, row, text); };
    auto fmt0 = [](long double v) { return TDM1::FormatNumber(v, 0); };
    auto fmt1 = [](long double v) { return TDM1::FormatNumber(v, 1); };
    auto num = [](int v) { return QString::number(v); };
    auto writeSlot = [&](int i, int s, const TMenGaiRec& r) {
        set(f.ggYt[s], i, r.Yt[s]);
        set(f.ggSu[s], i, fmt0(r.Su[s]));
        set(f.ggMe[s], i, fmt0(r.Me[s]));
        set(f.ggTn[s], i, fmt1(r.Tn[s]));
    };
    auto emptySlot = [&](int i, int s) {
        for (int c : {f.ggYt[s], f.ggSu[s], f.ggMe[s], f.ggTn[s]})
            set(c, i, QString());
    };
    int basementSum = 0;
    for (int i = 1; i <= last; ++i) {
        TMenGaiRec& r = Recs[i];
        set(f.ggKai, i, fmt1(r.KaiTaka));
        set(f.ggTen, i, fmt1(r.Tenjo));
        set(f.ggKds, i, U >= 2 && U <= 12 ? QStringLiteral("1") : QString());
        set(f.ggKdm, i, fmt0(r.Kdm));
        g.AddCheckBox(f.ggMso, i, false);
        const QString mark = g.Cells(f.ggMso, i);
        // A mark that is already one of the two check values stays; any other text becomes
        // unchecked.
        if (mark != g.CheckTrue() && mark != g.CheckFalse()) set(f.ggMso, i, g.CheckFalse());
        set(f.ggPro, i, fmt0(r.Pro));
        set(f.ggEnt, i, fmt0(r.Ent));
        set(f.ggJtn, i, fmt0(r.Jtn));
        set(f.ggRok, i, fmt0(r.Rok));
        set(f.ggEtc, i, fmt0(r.Etc));
        set(f.ggWCn, i, fmt0(r.WCn));
        set(f.ggWCk, i, fmt0(r.WCk));
        set(f.ggPot, i, fmt0(r.Pot));
        writeSlot(i, 1, r);
        // A slot without type, count or area is shown blank rather than as zeros.
        if (!r.Yt[2].isEmpty() && r.Su[2] > 0 && r.Me[2] > 0)
            writeSlot(i, 2, r);
        else
            emptySlot(i, 2);
        for (int s = 3; s <= 6; ++s)
            emptySlot(i, s);
        set(0, i, KaiLabel(r.KaiNo));
        if (i <= B) {
            set(f.ggKds, i, QString());
            emptySlot(i, 2);
            set(f.ggKdm, i, fmt0(r.Kdm));
        } else if (i == B + 1) {
            set(f.ggJtn, i, num(r.Jtn));
            if (!r.Yt[2].isEmpty() && r.Su[2] > 0 && r.Me[2] > 0) {
                set(f.ggSu[2], i, num(r.Su[2]));
                set(f.ggMe[2], i, num(r.Me[2]));
                set(f.ggTn[2], i, FloatToStr(r.Tn[2]));
            } else {
                emptySlot(i, 2);
            }
        } else {
            emptySlot(i, 2);
        }
        set(f.ggMen, i, fmt0(dm.CalcKaiCommonArea(i)));
        if (i <= B) {
            // Each basement absorbs the shortfall of the basements up to itself, so that they add
            // up to the basement total.
            basementSum += dm.GetKaiArea(i);
            r.Me[1] += BA - basementSum;
            set(f.ggMe[1], i, fmt0(r.Me[1]));
            set(f.ggMen, i, fmt0(dm.CalcKaiCommonArea(i)));
        }
    }
    bool tooSmall = false;
    // Needs at least one recorded floor above ground to carry the difference.
    if (last >= B + 1) {
        const int first = B + 1;
        // What the floors in column 1 lack, or have too much, against the total area: 2990 against
        // 3000 adds 10 to the ground-floor room area, so 400 becomes 410. The rows must be filled
        // before this sum.
        const int D = A - dm.SumGridColumn(g, 1, 1, last);
        TMenGaiRec& r = Recs[first];
        const int M = r.Me[1] + D;
        if (M < 200) {
            r.Su[1] = 1;
            set(f.ggSu[1], first, QStringLiteral("1"));
            set(f.ggMe[1], first, num(M));
        }
        // A negative or tiny rest is held at 10; the floors then no longer add up to the total,
        // and the user is asked to correct the areas.
        if (M < 10) {
            r.Me[1] = 10;
            set(f.ggMe[1], first, QStringLiteral("10"));
            tooSmall = true;
        } else {
            r.Me[1] = M;
            set(f.ggMe[1], first, num(M));
        }
        set(f.ggMen, first, fmt0(dm.CalcKaiCommonArea(first)));
    }
    // Closes the update before the message, which would otherwise come up while the grid is still
    // held.
    g.EndUpdate();
    if (tooSmall)
        f.ShowMessage(
            QStringLiteral("床面積の配分を適正にできませんでした｡\r\n各面積の再設定(修正)をお願いします｡"),
            MsgIcon::Information, {MsgButton::OK});
    InitGridFooter(g);
    if (dm.OnFireProtectionDefaults) dm.OnFireProtectionDefaults();
    if (dm.OnKahoHiraFlags) dm.OnKahoHiraFlags();
    // Sanitary defaults that follow from the basements and the site area.
    StringGrid* g346 = dm.GridByTag(346);
    // Either grid may be absent, so each is checked before its cells are set.
    StringGrid* g351 = dm.GridByTag(351);
    if (B > 0) {
        if (g346) dm.SetCellCode(*g346, 8, 2, 2);
        if (g351) {
            dm.SetCellCode(*g351, 10, 3, 2);
            dm.SetCellCode(*g351, 11, 1, 2);
        }
        f.gMoch = 0;
    } else if (g351) {
        dm.SetCellCode(*g351, 10, 0, 2);
        dm.SetCellCode(*g351, 11, 0, 2);
    }
    // Below a site area of 500 the index is 0; from there it is one per started 1800: 500 and 1800
    // give 1, 1801 gives 2.
    if (g351) dm.SetCellCode(*g351, 9, f.gEt_SikiMen >= 500 ? CeilInt(f.gEt_SikiMen / 1800.0L) : 0, 2);
}
