/*
 * Shares the total area of a shop, hotel, clinic or other simple use over its floors, one figure
 * per floor. The calculation is common to these uses; FloorHeights is the hook through which a
 * subclass sets its heights and the way zeros are shown. The first floor is planned a fifth larger
 * than the others and is then set again from the total, so it also collects the reserve and the
 * truncated fractions.
 */
#include "building/TMenTen.h"

#include "app/TFm1.h"
#include "building/BuildingQuantities.h"
#include "datamodule/GridFooter.h"
#include "datamodule/TDM1.h"
#include "platform/Convert.h"
#include "platform/Format.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

// The pairs follow the order of Heights: first, single, basement, upper, each as storey height and
// then ceiling height.
TMenTen::Heights TMenTen::FloorHeights() const {
    return {{4.5, 3.3}, {4.5, 3.3}, {4.5, 4.5}, {3.8, 2.8}, false};
}
TMenTen::Heights TMenHot::FloorHeights() const {
    return {{4.0, 3.3}, {4.0, 3.5}, {4.0, 3.5}, {3.5, 2.7}, true};
}
TMenTen::Heights TMenMed::FloorHeights() const {
    return {{4.0, 3.3}, {4.0, 3.3}, {4.0, 4.0}, {3.8, 2.8}, false};
}

void TMenTen::CalcMenseki() {
    TFm1& f = m_fm1;
    ClearMenGaiRecs(*this);
    LoadRoomTypes();
    const Heights heights = FloorHeights();
    const int A = f.gEt_HoMen, U = f.gEt_Ukai, B = std::max(0, f.gEt_Gkai), F = U + B;
    const int avg = RoundInt(MenDiv(A, F));
    const int bs = B > 0 ? RoundInt(std::pow((long double)std::max(0, avg), 0.65L) * 5) : 0;
    // Reserve held back from the floors, by mean floor area; a mean of 0 or below falls into the
    // last case and takes 50.
    const int K = avg >= 1 && avg <= 300 ? 35 : avg >= 301 && avg <= 900 ? 40 : 50;
    const long double R = (long double)A - (long double)bs * B - K;
    int typ = TruncInt(MenDiv(R, U));
    int f1 = typ;
    if (U > 1) {
        // For A 1500, U 3 and no basement, K is 40 and R 1460, so typ is 486, f1 = 583 and typ
        // becomes trunc(877 / 2) = 438.
        f1 = TruncInt(typ * 1.2L);
        typ = TruncInt((R - f1) / (U - 1));
    }
    const int last = std::min(F, MaxFloors);
    auto rowArea = [](const TMenGaiRec& r) {
        return r.Me[1] + r.Me[2] + r.Me[3] + r.Me[4] + r.Ent + r.Mec + r.Kdm;
    };
    for (int i = 1; i <= last; ++i) {
        TMenGaiRec& r = Recs[i];
        r.KaiNo = KaiNoOf(i, B);
        const double* h = heights.upper;
        if (i <= B) {
            h = heights.basement;
        } else if (i == B + 1) {
            r.Ent = f1;
            h = U > 1 ? heights.first : heights.single;
        } else {
            r.Ent = typ;
        }
        r.KaiTaka = h[0];
        r.Tenjo = h[1];
    }
    // Skipped when no floor above ground fits in the records, since Recs[B + 1] is then not a
    // filled row.
    if (last >= B + 1) {
        long double S = 0;
        for (int i = 1; i <= last; ++i)
            if (i != B + 1) S += rowArea(Recs[i]);
        TMenGaiRec& first = Recs[B + 1];
        // Solves for Ent so that the first row's area is A - S: in the example 1500 - 876 = 624.
        // If the other rows already reach A, the planned f1 stays.
        if (A > S) first.Ent = RoundInt(A - S - (rowArea(first) - first.Ent));
    }

    StringGrid& g = f.MOGrid1;
    g.BeginUpdate();
    g.SetRowCount(F + 2);
    auto set = [&](int col, int row, const QString& text) { g.SetCells(col, row, text); };
    auto num = [&](int v) { return heights.formatNumbers ? TDM1::FormatNumber(v, 0) : QString::number(v); };
    int total = 0;
    for (int i = 1; i <= last; ++i) {
        const TMenGaiRec& r = Recs[i];
        set(f.ggMen, i, QString::number(rowArea(r)));
        set(f.ggKai, i, FloatToStr(r.KaiTaka));
        set(f.ggEnt, i, num(r.Ent));
        set(f.ggMec, i, num(r.Mec));
        set(f.ggJtn, i, num(r.Jtn));
        set(f.ggKdm, i, num(r.Kdm));
        for (int s = 1; s <= 4; ++s) {
            set(f.ggYt[s], i, r.Yt[s]);
            set(f.ggSu[s], i, num(r.Su[s]));
            set(f.ggMe[s], i, num(r.Me[s]));
        }
        set(0, i, KaiLabel(r.KaiNo));
        int area = 0;
        total += SumKaiYotoClass(f, i, 1, area);
    }
    g.EndUpdate();
    f.Label_ko.SetCaption(FormatFloat(QStringLiteral("#,##0"), total));
    f.Label_ko.SetTag(total);
    InitGridFooter(g);
}
