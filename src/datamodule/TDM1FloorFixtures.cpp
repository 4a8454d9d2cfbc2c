// Floor fixtures and loads: office toilet fixtures from the people of a floor, weighted fixture
// totals for the drainage, air-conditioning loads of an office floor, room devices and the wiring
// class of a floor's lighting. Laid out for the office floor table.
#include "datamodule/TDM1.h"

#include "app/TFm1.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// Turns one floor's row of the office table into fixture counts, fixture weights, heating and
// cooling loads, device counts and a lighting class. The inputs come from the form's grids through
// m_fm1, and results that need several values go out through reference parameters that are cleared
// first, so a rejected row leaves zeros. CalcKaiAirconLoads depends on CalcKaiToiletFixtures for
// the load of toilets, while SumKaiFixtures weights the counts already held in MOGrid33 and does
// not recalculate them.
int CellInt(const StringGrid& g, int col, int row) {
    return RoundInt(TDM1::TextToValue(g.Cells(col, row)));
}

// 1 in the first band, 2 in the second, k × n^e above; 0 people need nothing.
int Banded(int n, int first, int second, long double k, long double e) {
    if (n <= 0) return 0;
    if (n <= first) return 1;
    if (n <= second) return 2;
    // With k = 0.3288 and e = 0.486, 100 people give 0.3288 × 9.38 = 3.08, so 3 fixtures.
    return RoundInt(k * std::pow((long double)n, e));
}

} // namespace

// Returns false only for a row outside the floors. Any use other than kind 1 returns true with an
// empty record, so true alone does not mean there are fixtures.
bool TDM1::CalcKaiToiletFixtures(int row, TMyRecord& rec, int maleShare) {
    rec = TMyRecord{};
    if (row < 1 || row > m_fm1.gEt_kaiSo) return false;
    TMyRecordAry recs;
    ReadKaiRow(row, recs);
    // An index past the end of the row's records reads as a blank record, so a short list counts
    // as zeros.
    auto at = [&](int i) { return i >= 0 && i < int(recs.size()) ? recs[i] : TMyRecord{}; };
    const int g = at(12).I2, w = at(13).I2;
    if (GetYotoKind() != 1) return true;
    long double S = 0;
    for (int k = 1; k <= 6; ++k) {
        const TMyRecord r = at(m_fm1.ggYt[k]);
        // Only types 1 to 11 with an I3 of at least 10 bring people; smaller entries are left out
        // altogether.
        if (r.I1 >= 1 && r.I1 <= 11 && r.I3 >= 10) S += r.I3;
    }
    if (g < 1) S = 0;
    const int share = std::clamp(maleShare, 0, 100);
    // 0.206 people per unit of S, split by share. The added 0.1 tips close cases upwards: S = 500
    // at 50 % gives 51.5 + 0.1, so 52 men, and likewise 52 women.
    const int men = RoundInt(S * 0.206L * share * 0.01L + 0.1L);
    const int women = RoundInt(S * 0.206L * (100 - share) * 0.01L + 0.1L);
    rec.I2 = Banded(men, 10, 25, 0.3288L, 0.486L);
    rec.I3 = Banded(men, 5, 16, 0.5488L, 0.3681L);
    rec.I5 = Banded(men, 10, 29, 0.3978L, 0.4014L);
    // With a single group the women's counts I1 and I4 stay 0.
    if (g >= 2) {
        rec.I1 = Banded(women, 3, 8, 0.6503L, 0.4037L);
        rec.I4 = Banded(women, 3, 12, 0.6793L, 0.3567L);
    }
    // One unit serves up to 3.8 groups: 3 groups give 1, 4 give 2. Zero groups give 0, which the
    // next test keeps out of the divisions.
    const int q = CeilInt(g / 3.8L);
    if (rec.I4 + rec.I5 >= 1 && q >= 1) {
        // The share per unit is rounded up, divided by 2.5 and multiplied back: I4 = 5 with q = 2
        // gives 3 / 2.5 = 1.2, so 1 × 2 = 2. The result is never below 1 when there are two groups
        // or more.
        const int womenPart = g >= 2 ? std::max(1, RoundInt(Ceil((long double)rec.I4 / q) / 2.5L) * q) : 0;
        const int menPart = std::max(1, RoundInt(Ceil((long double)rec.I5 / q) / 2.5L) * q);
        rec.I6 = womenPart + menPart + w;
    }
    rec.I7 = w;
    rec.I8 = 2;
    rec.I9 = CeilInt(g / 3.8L);
    return true;
}

int TDM1::GetKaiToiletCount(int row, bool allFloors) const {
    const TFm1& f = m_fm1;
    if (row > f.gEt_kaiSo) return 0;
    const StringGrid& g = f.MOGrid1;
    // A floor's count is the larger of its two columns, not their sum.
    auto count = [&](int r) { return std::max(CellInt(g, f.ggWCn, r), CellInt(g, f.ggWCk, r)); };
    if (!allFloors) return count(row);
    // The search for the largest floor starts 30 % of the way up: 8 floors give 2.4, so row 3.
    // Lower rows do not influence the result.
    const int s = CeilInt(f.gEt_kaiSo * 0.3L);
    if (s > g.RowCount() - 2) return 0;
    int best = 0;
    for (int r = std::max(1, s); r <= g.RowCount() - 2; ++r)
        best = std::max(best, count(r));
    return best;
}

int TDM1::SumKaiFixtures(int row, int& first, int& second, int& third, int& fourth) const {
    first = second = third = fourth = 0;
    const TFm1& f = m_fm1;
    if (row > f.gEt_kaiSo) return 0;
    const StringGrid& s = f.MOGrid33;
    auto v = [&](int col) { return TextToValue(s.Cells(col, row)); };
    // The third total starts with 3 for each unit of up to 3.8 groups: 5 groups make 2 units, so
    // 6.
    long double a = 0, b = 0, c = CeilInt(CellInt(f.MOGrid1, f.ggWCn, row) / 3.8L) * 3, d = 0;
    const long double wcWeight = s.Cells(1, row).contains(QStringLiteral("FV")) ? 8 : 4;
    // Rounding after each addition keeps the running totals whole, so the int casts at the end cut
    // nothing off.
    a = Round(a + v(2) * wcWeight);
    b = Round(b + v(3) * wcWeight);
    b = Round(b + v(5) * 4);
    c = Round(c + v(7));
    d = Round(d + v(8));
    const long double chairWeight = GetCodeOfText(s.Cells(11, row)) % 100 == 91 ? 4 : 8;
    // Column 12 counts twice: weighted by 4 or 8 in the first total, and by 1 in the third.
    a = Round(a + v(12) * chairWeight);
    c = Round(c + v(12));
    // Column 14 is added from the second row up only.
    if (row >= 2) d = Round(d + v(14));
    first = int(a);
    second = int(b);
    third = int(c);
    fourth = int(d);
    return first + second + third + fourth;
}

// Adds up cooling in W and heating in H over the row's records, each with its own rate by type,
// and converts to thousands only at the end. The return value is the sum of both loads.
int TDM1::CalcKaiAirconLoads(int row, int& coolingKw, int& heatingKw) {
    coolingKw = heatingKw = 0;
    const TFm1& f = m_fm1;
    if (row > f.gEt_kaiSo) return 0;
    TMyRecordAry recs;
    if (!ReadKaiRow(row, recs)) return 0;
    const int region = std::clamp(f.gKanrei, 0, 2);
    long double W = 0, H = 0;
    TMyRecord fixtures;
    // The toilet fixtures are worked out at most once per call, on the first record of type -12.
    bool fixturesRead = false;
    auto isSlot = [&](int i) { return std::find(f.ggYt.begin() + 1, f.ggYt.end(), i) != f.ggYt.end(); };
    for (int i = 1; i < int(recs.size()); ++i) {
        const int t = recs[i].I1, n = recs[i].I2, a = recs[i].I3;
        // This range is tested before the slots, so such a type takes these rates even when its
        // index is a slot. Cooling for an area of 33 at rate 30 is 33 × 30 × 1.05 = 1039.5, so
        // 1040.
        if (t >= -11 && t <= -7 && a > 0) {
            const bool open = t >= -8;
            const long double cooling = open ? 30 : 40;
            const long double heating = open ? 10 : (region == 0 ? 108 : region == 1 ? 96 : 79);
            W += Ceil(a * cooling * 1.05L);
            H += Ceil(a * heating * 1.1L);
        } else if (isSlot(i) && a > 0) {
            // A heating rate of -1 marks a type that is cooled only, as type 13 is; the test below
            // then leaves H alone.
            long double cooling = 0, heating = -1;
            if (t >= 1 && t <= 4) {
                cooling = 55;
                heating = region == 0 ? 86 : region == 1 ? 71 : 62;
            } else if (t >= 5 && t <= 9) {
                cooling = 45;
                heating = region == 0 ? 86 : region == 1 ? 71 : 62;
            } else if (t == 10 || t == 11) {
                cooling = t == 10 ? 100 : 65;
                heating = region == 0 ? 108 : region == 1 ? 96 : 79;
            } else if (t == 12) {
                cooling = 20;
                heating = region == 0 ? 60 : region == 1 ? 54 : 39;
            } else if (t == 13) {
                cooling = 20;
            } else {
                continue;
            }
            W += Ceil(a * cooling * 1.05L);
            if (heating >= 0) H += Ceil(a * heating * 1.1L);
        } else if (t >= -14 && t <= -12 && n > 0) {
            QString name = recs[i].Name;
            // Line breaks are removed because GetAreaDimensions looks for keywords, which a break
            // inside the name would split.
            name.remove(QLatin1Char('\n'));
            name.remove(QLatin1Char('\r'));
            double ceiling = 0, length = 0;
            int unitArea = 0, count = 0;
            GetAreaDimensions(0, row, name, ceiling, length, unitArea, count);
            long double c = 0;
            if (t == -12) {
                if (!fixturesRead) {
                    CalcKaiToiletFixtures(row, fixtures, 50);
                    fixturesRead = true;
                }
                c = 800.0L * (fixtures.I1 + fixtures.I2) + 300.0L * (fixtures.I4 + fixtures.I5);
            } else {
                c = t == -13 ? 1300 : 4400;
            }
            const long double h = region == 0 ? 101 : region == 1 ? 82 : 72;
            W += Ceil(n * c * 1.05L);
            // Heating here goes by the unit area from GetAreaDimensions, without the 1.1
            // allowance: 2 units of 12 in region 1 give 2 × 82 × 12 = 1968.
            H += n * h * unitArea;
        }
    }
    coolingKw = CeilInt(W * 0.001L);
    heatingKw = CeilInt(H * 0.001L);
    return coolingKw + heatingKw;
}

int TDM1::CountRoomDevices(int& rooms, int row) const {
    rooms = 0;
    // Only the office counts its rooms' devices; the other uses have no such rooms.
    if (GetYotoKind() != 1) return 0;
    TRoomTotals totals;
    const TFm1& f = m_fm1;
    // A row outside the building's floors is passed on as 0.
    CollectRoomTypeTotals(totals, row != 0 && row <= f.gEt_Ukai + f.gEt_Gkai ? row : 0);
    int devices = 0;
    // Types 6 and 10 are passed over and add neither rooms nor devices.
    for (int type : {1, 2, 3, 4, 5, 7, 8, 9, 11}) {
        if (type >= int(totals.size())) continue;
        const int c = totals[type][0], A = totals[type][1];
        if (c <= 0) continue;
        rooms += c;
        const qint64 p = Ceil((long double)A / c);
        // Each room gets one device per started 350 of average area: 3 rooms with 2400 in total
        // average 800, which needs 3 each, so 9 devices.
        devices += p <= 350 ? c : c * CeilInt(p / 350.0L);
    }
    return devices;
}

int TDM1::GetLightWiringClass(int row) const {
    const TFm1& f = m_fm1;
    if (row < 0 || row > f.gEt_kaiSo) return 0;
    const StringGrid& g = f.MOGrid52;
    if (row > 0) return CellInt(g, 57, row);
    // Row 0 asks for the whole building: the highest class from 1 to 3 wins and other values are
    // ignored. A single row returns its cell unchecked.
    int best = 0;
    for (int r = 1; r <= g.RowCount() - 1; ++r) {
        const int c = CellInt(g, 57, r);
        if (c >= 1 && c <= 3) best = std::max(best, c);
    }
    return best;
}
