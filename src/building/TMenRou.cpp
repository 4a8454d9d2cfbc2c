/*
 * Plans an elderly-care home floor by floor: first the area of each floor, then its rooms and
 * common parts as fixed shares of that area. The planned areas are rounded, so the ground floor
 * absorbs the difference to the total before any record is filled. Each row then gets a role,
 * which selects its heights and its set of shares, and the corridor takes what the parts leave.
 * The last loop writes records and planned areas to MOGrid1 and adds up the class 1 rooms for
 * Label_ko.
 */
#include "building/TMenRou.h"

#include "app/TFm1.h"
#include "building/BuildingQuantities.h"
#include "datamodule/GridFooter.h"
#include "datamodule/TDM1.h"
#include "platform/Format.h"
#include "platform/Numbers.h"

#include <algorithm>

namespace {

enum class Role { LowestBasement, SecondBasement, Ground, Top, SmallTop, Typical };

int CeilOf(long double v) {
    return CeilInt(v);
}
// One group per started 333 m² or so: 749 m² gives 2.247, so 3.
int ToiletGroups(long double E) {
    return CeilOf(E * 0.003L);
}
int Bathrooms(long double E) {
    return CeilOf(E * 0.001L);
}
int SoiledRooms(long double E) {
    return CeilOf(E * 0.001L);
}

} // namespace

void TMenRou::CalcMenseki() {
    TFm1& f = m_fm1;
    ClearMenGaiRecs(*this);
    LoadRoomTypes();
    const int A = f.gEt_HoMen, U = f.gEt_Ukai, B = std::max(0, f.gEt_Gkai), F = U + B;
    const int H = f.gEt_Noki, L = f.gEt_ChoHen, W = f.gEt_TanHen, V = f.gEt_EVsu;
    const int avg = RoundInt(MenDiv(A, F));
    // Share of the L by W rectangle that a mean floor covers. MenDiv makes it 0 when a side is 0,
    // which also passes the 0.8 test below.
    const long double ratio = MenDiv(MenDiv(avg, W), L);
    int BA1 = TruncInt(avg * 0.3L), BA2 = TruncInt(avg * 0.9L), G = TruncInt(avg * 0.9L);
    const long double T = MenDiv(H, U) < 3.4L ? 3.1L : 3.4L;
    int Up = 0, Top = 0;
    bool smallTop = false;
    long double planned = 0;
    // Basements and ground floor are fixed shares of the mean floor, and the floors above split
    // the rest. With A 4999, U 5, B 1 and a ratio above 0.8, avg is 833, BA1 249, G 749 and Up =
    // round(4001 / 4) = 1000.
    if (B > 0 && U > 1) {
        Up = RoundInt(MenDiv((long double)A - BA1 - (B - 1) * BA2 - G, U - 1));
        Top = Up;
        // From four floors up, a building that fills little of its outline gets a reduced top
        // floor of 23 % of Up; Up is then worked out again for the U - 2 floors between. With A
        // 4205, U 5 and B 0, Up is first 862, Top 198, and Up becomes 1084.
        if (U >= 4 && ratio <= 0.8L) {
            smallTop = true;
            Top = TruncInt(Up * 0.23L);
            Up = RoundInt(MenDiv((long double)A - BA1 - Top - (B - 1) * BA2 - G, U - 2));
        }
    } else if (B > 0) {
        Up = A - BA1 - (B - 1) * BA2 - G;
        Top = Up;
    } else if (U > 1) {
        BA1 = BA2 = 0;
        Up = RoundInt(MenDiv((long double)A - G, U - 1));
        Top = Up;
        if (U >= 4 && ratio <= 0.8L) {
            smallTop = true;
            Top = TruncInt(Up * 0.23L);
            Up = RoundInt(MenDiv((long double)A - G - Top, U - 2));
        }
    } else {
        G = Up = Top = avg;
        BA1 = BA2 = 0;
    }
    if (B > 0)
        planned = (long double)(B - 1) * BA2 + BA1 + G +
                  (smallTop ? (U - 2) * (long double)Up + Top : (U - 1) * (long double)Up);
    else
        planned = G + (smallTop ? (U - 2) * (long double)Up + Top : (U - 1) * (long double)Up);
    // The ground floor takes the rounding difference, which may be negative. In the last example
    // 756 + 3 * 1084 + 198 = 4206, so G drops from 756 to 755. With one floor above ground the Up
    // term is zero and G gets all that the basements leave.
    G += RoundInt(A - planned);
    // Uses the corrected G, and every floor gets the same stairs: 24 m² each, two of them from
    // 1000 m².
    const int stairArea = G >= 1000 ? 48 : 24, stairs = G >= 1000 ? 2 : 1;

    // The record has no field for the whole floor, so the planned area is kept beside it for the
    // ggMen column.
    std::vector<int> planArea(size_t(MaxFloors) + 1, 0);
    const int last = std::min(F, MaxFloors);
    for (int i = 1; i <= last; ++i) {
        TMenGaiRec& r = Recs[i];
        r.KaiNo = KaiNoOf(i, B);
        r.Kdm = stairArea;
        r.Kds = stairs;
        Role role = Role::Typical;
        int E = Up;
        // The order of the tests matters: a lone floor above ground is both B + 1 and F and must
        // count as ground floor. With two or more basements the second one takes the Ground shares
        // and the ground floor is planned as Typical, still with area G.
        if (i <= B) {
            E = i == 1 ? BA1 : BA2;
            role = i == 1 ? Role::LowestBasement : i == 2 ? Role::SecondBasement : Role::Typical;
        } else if (i == B + 1) {
            E = G;
            role = B <= 1 ? Role::Ground : Role::Typical;
        } else if (i == F) {
            E = Top;
            role = smallTop ? Role::SmallTop : Role::Top;
        }
        planArea[i] = E;
        const bool tall = T > 3.2L;
        switch (role) {
        case Role::LowestBasement:
            r.KaiTaka = 4.0;
            r.Tenjo = 3.5;
            break;
        case Role::SecondBasement:
        case Role::Ground:
            r.KaiTaka = tall ? 4.0 : 3.1;
            r.Tenjo = tall ? 2.8 : 2.4;
            break;
        case Role::Top:
        case Role::SmallTop:
            r.KaiTaka = tall ? 3.5 : 3.1;
            r.Tenjo = tall ? 2.8 : 2.4;
            break;
        case Role::Typical:
            r.KaiTaka = tall ? 3.4 : 3.1;
            r.Tenjo = tall ? 2.6 : 2.4;
            break;
        }
        auto slot = [&](int s, int type, int area, int count) {
            r.Yt[s] = RoomType(type);
            r.Me[s] = area;
            r.Su[s] = count;
        };
        if (role == Role::LowestBasement || role == Role::SecondBasement || role == Role::Ground) {
            slot(3, 6, CeilOf(E * 0.265L), CeilOf(E * 0.0025L));
            // Kept in variables because the room count comes from the rounded-up area: E 749 gives
            // a4 = 113 and ceil(113 / 24) = 5 rooms.
            const int a4 = CeilOf(E * 0.15L), a5 = CeilOf(E * 0.158L);
            slot(4, 7, a4, CeilOf(a4 / 24.0L));
            slot(5, 11, a5, CeilOf(a5 / 12.0L));
            r.WCn = ToiletGroups(E);
            r.WCa = CeilOf(r.WCn * 3.0L);
            r.Ent = CeilOf(E * 0.04L);
            if (role == Role::LowestBasement) {
                r.Mec = CeilOf(E * 0.06L);
            } else {
                r.Pro = CeilOf(E * 0.016L);
                r.Chu = CeilOf(E * 0.077L);
                r.Mec = CeilOf(E * 0.019L);
                r.Ykn = Bathrooms(E);
                r.Yka = CeilOf(r.Ykn * 35.0L);
                r.Obu = SoiledRooms(E);
            }
        } else if (role == Role::SmallTop) {
            slot(3, 6, CeilOf(E * 0.35L), CeilOf(E * 0.0009L));
            const int a5 = CeilOf(E * 0.1L);
            slot(5, 11, a5, CeilOf(a5 / 12.0L));
            r.Ent = CeilOf(V * 10.0L);
            r.WCn = 2;
            r.WCa = 6;
        } else {
            // Top and Typical differ only in the shares of slots 1 to 3. For a typical floor of
            // 1084 m², a1 is 251 with 14 rooms and a2 is 238 with 7.
            const bool top = role == Role::Top;
            const int a1 = CeilOf(E * (top ? 0.273L : 0.231L)), a2 = CeilOf(E * (top ? 0.197L : 0.219L));
            const int a5 = CeilOf(E * 0.033L);
            slot(1, 0, a1, CeilOf(a1 / 19.0L));
            slot(2, 3, a2, CeilOf(a2 / 36.0L));
            slot(3, 6, CeilOf(E * (top ? 0.153L : 0.173L)), CeilOf(E * 0.0009L));
            slot(4, 5, CeilOf(E * 0.026L), CeilOf(E * 0.001L));
            slot(5, 11, a5, CeilOf(a5 / 12.0L));
            r.Ent = CeilOf(V * 10.0L);
            // One toilet per room of slots 1 and 2 plus two more, at 3 m² each: 14 + 7 + 2 = 23,
            // so 69 m².
            r.WCn = r.Su[1] + r.Su[2] + 2;
            r.WCa = CeilOf(r.WCn * 3.0L);
            r.Ykn = Bathrooms(E);
            r.Yka = CeilOf(r.Ykn * 35.0L);
            r.Obu = SoiledRooms(E);
        }
        // Kdm is an area in this use and is added as it is. Obu is a count, taken at 9 m² each.
        long double parts = (long double)r.Kdm + r.Pro + r.Ent + r.Chu + r.Mec + r.WCa + r.Yka + 9.0L * r.Obu;
        for (int s = 1; s <= 5; ++s)
            parts += r.Me[s];
        // Each part was rounded up, so the corridor pays for the rounding. On a small floor the
        // parts can exceed E, and the corridor then stays at 0.
        r.Rok = std::max(0, RoundInt(E - parts));
    }

    StringGrid& g = f.MOGrid1;
    g.BeginUpdate();
    g.SetRowCount(F + 2);
    auto set = [&](int col, int row, const QString& text) { g.SetCells(col, row, text); };
    auto fmt0 = [](int v) { return TDM1::FormatNumber(v, 0); };
    int beds = 0;
    for (int i = 1; i <= last; ++i) {
        const TMenGaiRec& r = Recs[i];
        set(f.ggMen, i, QString::number(planArea[i]));
        set(f.ggKai, i, TDM1::FormatNumber(r.KaiTaka, 1));
        set(f.ggKdm, i, fmt0(r.Kdm));
        set(f.ggPro, i, fmt0(r.Pro));
        set(f.ggRok, i, fmt0(r.Rok));
        set(f.ggEnt, i, fmt0(r.Ent));
        set(f.ggChu, i, fmt0(r.Chu));
        set(f.ggMec, i, fmt0(r.Mec));
        set(f.ggWCn, i, fmt0(r.WCn + r.WCk));
        set(f.ggYkn, i, fmt0(r.Ykn));
        set(f.ggYka, i, fmt0(r.Yka));
        set(f.ggObu, i, fmt0(r.Obu));
        for (int s = 1; s <= 5; ++s) {
            set(f.ggYt[s], i, r.Yt[s]);
            set(f.ggSu[s], i, fmt0(r.Su[s]));
            set(f.ggMe[s], i, fmt0(r.Me[s]));
        }
        set(0, i, KaiLabel(r.KaiNo));
        int area = 0;
        beds += SumKaiYotoClass(f, i, 1, area);
    }
    g.EndUpdate();
    f.Label_ko.SetCaption(FormatFloat(QStringLiteral("#,##0"), beds));
    f.Label_ko.SetTag(beds);
    InitGridFooter(g);
}
