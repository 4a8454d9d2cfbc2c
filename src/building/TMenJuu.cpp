/*
 * Spreads an apartment house's total area over its floors and writes the result to the floor
 * table. One pass fills Recs from the lowest row up: basements, then the first floor with its
 * extra room, then the upper floors. A second pass copies the records into MOGrid1 and adds up the
 * dwellings for Label_ko. The room types must be loaded before the first pass because the records
 * store their names, and the footer, shift buttons and column layout follow once the grid is
 * filled.
 */
#include "building/TMenJuu.h"

#include "app/TFm1.h"
#include "building/BuildingQuantities.h"
#include "datamodule/GridFooter.h"
#include "datamodule/TDM1.h"
#include "platform/Convert.h"
#include "platform/Format.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

void TMenJuu::CalcMenseki() {
    TFm1& f = m_fm1;
    ClearMenGaiRecs(*this);
    const int A = f.gEt_HoMen, U = f.gEt_Ukai, B = std::max(0, f.gEt_Gkai), F = U + B;
    const int H = f.gEt_Noki, L = f.gEt_ChoHen, W = f.gEt_TanHen;
    // Estimated number of dwellings, which sizes G and P before the rest is shared out. For A
    // 2000, N = ceil(1700 / 76) = 23, G = 17, P = ceil(26.22) = 27 and E0 = 60, so R = 1896 is
    // left for the floors.
    const int N = CeilInt(A * 0.85L / 76);
    const int G = CeilInt(5 * std::pow((long double)std::max(0, N), 0.39L));
    const int P = CeilInt(N * 0.57L * 2);
    const int E0 = RoundInt(std::sqrt((long double)std::max(0, A)) * 1.35L);
    const long double R = (long double)A - E0 - G - P;
    int BA = 0, S = 0, upper = 0;
    m_dm1.SplitFloorAreas(BA, S, upper);
    LoadRoomTypes();
    int K = 0;
    int basementCorridor = 0;
    const int last = std::min(F, MaxFloors);
    for (int i = 1; i <= last; ++i) {
        TMenGaiRec& r = Recs[i];
        r.KaiNo = KaiNoOf(i, B);
        // Mean storey height to one decimal and at least 2.3: H 10 over 3 floors gives 33.33,
        // rounded to 33, so 3.3.
        const long double h = Round(MenDiv(H * 10.0L, U)) / 10.0L;
        r.KaiTaka = double(h <= 2.3L ? 2.3L : h);
        if (i <= B) {
            BA = CeilInt(BA * 1.5L);
            r.KaiTaka = 3.5;
            r.Ent = CeilInt(MenDiv(BA, B) * 0.174L * 0.8L);
            basementCorridor = CeilInt(BA * 0.163L);
            r.Yt[1] = RoomType(10);
            r.Su[1] = 1;
            // The room takes what the entrance and the corridor leave. With one basement and BA at
            // 150 that is 150 - 21 - 25 = 104.
            r.Me[1] = CeilInt(MenDiv(BA, B)) - r.Ent - basementCorridor;
            r.Kds = 0;
            r.Kdm = 1;
            r.Jtn = 0;
            continue;
        }
        int n = 0;
        if (i == B + 1) {
            r.KaiTaka = 2.9;
            if (U > 3 || A > 1000) {
                K = RoundInt(A * 0.003L);
                r.Yt[2] = RoomType(6);
                r.Su[2] = 1;
                r.Me[2] = K;
            }
            // At least one dwelling, because n divides the area below. With A 2000, five floors
            // and no basement, K is 6, n = round(257.15 / 76) = 3 and a = 301.
            n = std::max(1, RoundInt((MenDiv(R * 0.81L, F) - K - G - P) / 76));
            const int a = RoundInt(MenDiv(R * 0.81L, F) - K);
            r.Ent = CeilInt((long double)S - a - K);
            r.Yt[1] = PickDwellingTypeByArea(CeilInt((long double)a / n));
            r.Su[1] = n;
            r.Me[1] = a;
            r.Rok = CalcCorridorArea(n, false);
        } else {
            // Same example: R * 0.97 / 5 = 367.8, so n is 5 and a is 368; the entrance gets 380 -
            // 368 = 12. The corridor is the larger of 48 (by dwellings) and 55 (by area).
            n = std::max(1, RoundInt(MenDiv(R * 0.97L, F) / 73));
            const int a = RoundInt(MenDiv(R * 0.97L, F));
            r.Ent = CeilInt(MenDiv(R, F)) - a;
            r.Yt[1] = PickDwellingTypeByArea(CeilInt((long double)a / n));
            r.Su[1] = n;
            r.Me[1] = a;
            r.Rok = std::max(CalcCorridorArea(n, false), CalcCorridorArea(a, true));
        }
        // One staircase per started 50 of length plus one, or per started 40 from 15 floors up: L
        // 90 gives 3 or 4.
        const int j = U < 15 ? CeilInt(L / 50.0L) + 1 : CeilInt(L / 40.0L) + 1;
        switch (f.gKentyp) {
        case 1:
        case 3:
            (U < 15 ? r.Kds : r.Kdm) = j;
            break;
        case 2:
            r.Kds = CeilInt(n / 2.0L);
            break;
        case 4:
        case 5:
            r.Kdm = U < 15 ? CeilInt((L + W) / 110.0L) + 1 : CeilInt((L + W) / 90.0L) + 1;
            break;
        default:
            break;
        }
        // A single floor above ground needs no stairs, whatever the switch chose.
        if (U == 1) r.Kds = r.Kdm = 0;
    }

    StringGrid& g = f.MOGrid1;
    g.BeginUpdate();
    g.SetRowCount(F + 2);
    long double heightSum = 0;
    int dwellings = 0;
    auto set = [&](int col, int row, const QString& text) { g.SetCells(col, row, text); };
    auto num = [](int v) { return QString::number(v); };
    for (int i = 1; i <= last; ++i) {
        const TMenGaiRec& r = Recs[i];
        set(f.ggKai, i, FloatToStr(r.KaiTaka));
        // Row 1 is the lowest basement, so the sum runs upwards from there.
        heightSum += r.KaiTaka;
        set(f.ggRay, i, FormatFloat(QStringLiteral("##0"), heightSum));
        set(f.ggGom, i, QString());
        set(f.ggJtn, i, QString());
        if (i <= B) {
            set(f.ggRok, i, num(basementCorridor));
            set(f.ggKds, i, QString());
            set(f.ggKdm, i, QStringLiteral("1"));
        } else {
            set(f.ggRok, i, num(r.Rok));
            set(f.ggKds, i, TDM1::FormatNumber(r.Kds, 0));
            set(f.ggKdm, i, TDM1::FormatNumber(r.Kdm, 0));
        }
        set(f.ggEnt, i, num(r.Ent));
        set(f.ggYt[1], i, r.Yt[1]);
        set(f.ggSu[1], i, num(r.Su[1]));
        set(f.ggMe[1], i, num(r.Me[1]));
        // Slots this use never fills are blanked, so cells from an earlier layout do not stay
        // behind.
        for (int s = 3; s <= 6; ++s)
            for (int c : {f.ggYt[s], f.ggSu[s], f.ggMe[s]})
                set(c, i, QString());
        set(0, i, KaiLabel(r.KaiNo));
        if (i == B + 1) {
            set(f.ggYt[2], i, r.Yt[2]);
            set(f.ggSu[2], i, num(r.Su[2]));
            set(f.ggMe[2], i, num(r.Me[2]));
            set(f.ggGom, i, num(G));
            set(f.ggJtn, i, num(P));
        } else {
            for (int c : {f.ggYt[2], f.ggSu[2], f.ggMe[2]})
                set(c, i, QString());
        }
        int area = 0;
        // Takes the form and the row, not the record, so it comes after the row's cells are
        // written.
        dwellings += SumKaiDwellings(f, i, area);
        set(f.ggMen, i, TDM1::FormatNumber(m_dm1.CalcKaiCommonArea(i), 0));
    }
    g.EndUpdate();
    f.Label_ko.SetCaption(FormatFloat(QStringLiteral("#,##0"), dwellings));
    f.Label_ko.SetTag(dwellings);
    InitGridFooter(g);
    m_dm1.AddJuukoShiftButtons(g);
    m_dm1.LayoutJuukoColumns(0, 0);
}
