/*
 * Estimates building quantities from the outline and the floor table: sides, height and elevators
 * for the whole building, and room units, persons, fire boxes and lights for one storey at a time.
 * The building use, read from the caption of Panel_yoto, selects the rule in nearly all of them,
 * and a use without a rule mostly yields 0. Rows of MOGrid1 run from the lowest basement upwards,
 * so row gEt_Gkai + 1 is the first floor above ground. The room sums build on one another:
 * SumKaiYotoUnits fills a table by room type, SumKaiYotoClass adds up a part of it, and the person
 * counts use that.
 */
#include "building/BuildingQuantities.h"

#include "app/TFm1.h"
#include "datamodule/BuildingUse.h"
#include "datamodule/TDM1.h"
#include "platform/ByteText.h"
#include "platform/Numbers.h"
#include "platform/StringListText.h"

#include <algorithm>
#include <cmath>

namespace {

int KindOf(const TFm1& f) {
    return BuildingUse::KindOfCaption(f.Panel_yoto.Caption());
}
int CellInt(const StringGrid& g, int col, int row) {
    return RoundInt(TDM1::TextToValue(g.Cells(col, row)));
}
int OutlineInt(const TFm1& f, int row) {
    return CellInt(f.tmsCGrid0, 1, row);
}
// A zero divisor gives 0, so an outline without storeys leads to zero sizes instead of a division
// error.
long double Div(long double a, long double b) {
    return b != 0 ? a / b : 0;
}

// The storey label without blanks, so that "1 F" reads as the first storey "1F".
QString CompactLabel(const QString& label) {
    QString s = label;
    s.remove(QLatin1Char(' '));
    s.remove(QChar(0x3000));
    return s;
}

// The band of a value: the result of the first band whose upper bound holds it, else -1.
int Band(int value, std::initializer_list<std::pair<int, int>> bands, int lowest = 1) {
    if (value < lowest) return -1;
    // The bands must stand in ascending order, as the first match wins: with {55, 2} and {86, 3} a
    // value of 56 gives 3. The result -1 tells the caller to fall back on its area rule.
    for (const auto& [upper, result] : bands)
        if (value <= upper) return result;
    return -1;
}

// Up to the last bound the count is the band's place, so an office of 6000 gets 2. Beyond it the
// area is divided: 30401 / 3800 rounds up to 9, which carries on from the 8 of the last band.
int ElevatorBand(int A, bool office) {
    static const int officeTops[] = {2500, 6000, 9300, 13000, 16800, 21600, 26100, 30400};
    static const int careTops[] = {2100, 5000, 7800, 10800, 14000, 18000, 21700, 25600};
    const int* tops = office ? officeTops : careTops;
    if (A >= 1)
        for (int i = 0; i < 8; ++i)
            if (A <= tops[i]) return i + 1;
    return CeilInt(A / (office ? 3800.0L : 3200.0L));
}

// Turns a position in the care home's room list into beds per room: position 4 means 6 beds. Other
// positions count as one bed.
int BedsOf(int position) {
    static const int beds[] = {1, 2, 3, 4, 6};
    return position >= 0 && position < 5 ? beds[position] : 1;
}

} // namespace

int GetKaiMenseki(const TFm1& f, int row) {
    return CellInt(f.MOGrid1, 1, row);
}

// A is the area and N the number of storeys, and low buildings get none. An apartment house of 5
// storeys and 9001 gets 3, as 9001 / 4500 is rounded up.
int EstimateElevatorCount(const TFm1& f, int A, int N) {
    switch (KindOf(f)) {
    case 0:
        return N > 3 ? CeilInt(A / 4500.0L) : 0;
    case 1:
        return N > 2 ? ElevatorBand(A, true) : 0;
    case 2:
        return N > 1 ? ElevatorBand(A, false) : 0;
    default:
        return 0;
    }
}

// Returns the long side and sets shortSide, both from the mean storey area F with 5 % added. For
// an office of 6000 on 5 storeys and 1 basement, F is 1050, the long side is the root of 1680,
// rounded to 41, and the short side 1050 / 41, rounded up to 26.
int EstimateBuildingSides(const TFm1& f, int& shortSide) {
    const int kind = KindOf(f);
    const int A = OutlineInt(f, 6), N = OutlineInt(f, 7), B = OutlineInt(f, 8);
    const int D = kind == 1 ? 20 : kind == 2 ? 26 : 15;
    const int F = RoundInt(Div(A, N + B) * 1.05L);
    int L = RoundInt(F / (long double)D * 1.05L);
    if (kind == 1) {
        L = RoundInt(std::sqrt(std::max(0.0L, F * 1.6L)));
        shortSide = CeilInt(Div(F, L));
    } else if (f.RBtn_4.Checked() || f.RBtn_5.Checked()) {
        // Here fixed limits outweigh the estimate for small buildings: L = 37 becomes 23, is
        // raised to 30, and the short side ends at its minimum of 20.
        L = std::max(30, CeilInt(L * 0.6L));
        shortSide = std::clamp(CeilInt(L * 0.4L), 20, 40);
    } else {
        // The minimum of 3 also keeps the division below away from zero. For an apartment house
        // with F = 525, L is 37 and the short side comes to 19, which is then cut to 15.
        L = std::max(3, L);
        shortSide = RoundInt(Div(F, L) * 1.12L * 1.2L);
        if (kind == 0) shortSide = std::min(shortSide, 15);
    }
    return L;
}

// The ground storey counts 4.5 and each further one 3.7 or 3.8, so an office of 10 storeys gives
// 37.8, rounded to 38. Uses without a rule take the height entered in outline row 12.
int EstimateEaveHeight(const TFm1& f) {
    const int N = OutlineInt(f, 7);
    switch (KindOf(f)) {
    case 0:
        return N * 3;
    case 1:
        return RoundInt((N - 1) * 3.7L + 4.5L);
    case 2:
        return RoundInt((N - 1) * 3.8L + 4.5L);
    default:
        return OutlineInt(f, 12);
    }
}

// Leaves out the last row of the grid. With one basement, row 1 is the basement, rows 2 to 4 are
// the low floors and the rest the upper ones. A group without rows reports 0.
int GetKaiMensekiMax(const TFm1& f, int& basementMax, int& lowMax, int& upperMax, int& basementSum) {
    basementMax = lowMax = upperMax = basementSum = 0;
    for (int r = 1; r <= f.MOGrid1.RowCount() - 2; ++r) {
        const int a = GetKaiMenseki(f, r);
        if (r <= f.gEt_Gkai) {
            basementSum += a;
            basementMax = std::max(basementMax, a);
        } else if (r < f.gEt_Gkai + 4) {
            lowMax = std::max(lowMax, a);
        } else {
            upperMax = std::max(upperMax, a);
        }
    }
    return std::max({basementMax, lowMax, upperMax});
}

int FindRoomTypeIndex(TFm1& f, const QString& label, int& listCount) {
    const QStringList list = SplitCommaText(f.gCmbStr);
    listCount = int(list.size());
    // listCount is already set at this point, so it is valid for an empty label too. An empty cell
    // must not match an empty entry of the list.
    if (label.isEmpty()) return -1;
    for (int i = 0; i < list.size(); ++i)
        if (list[i].compare(label, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

int GetYotoSlotColumn(const TFm1& f, int slot, std::vector<int>& unitPositions) {
    switch (KindOf(f)) {
    case 0:
        unitPositions = {0, 1, 2, 3, 4, 5};
        break;
    case 1:
        unitPositions = {0, 1, 2, 3};
        break;
    case 2:
        unitPositions = {0, 1, 2, 3, 4};
        break;
    default:
        unitPositions.clear();
        break;
    }
    // Callers also read the columns at +1 and +2 of the result, and -3 keeps those two negative as
    // well.
    return slot >= 1 && slot <= 6 ? f.ggYt[slot] : -3;
}

// table[0] collects the counts and table[1] the areas by position in the room list, and a type
// entered in several slots adds up. The return value and unitArea cover only the positions that
// GetYotoSlotColumn names as units. In a care home rooms count by their beds: 5 rooms at position
// 3 add 20.
int SumKaiYotoUnits(TFm1& f, int row, int& unitArea, TMyIntIntAry& table) {
    unitArea = 0;
    int units = 0;
    for (auto& line : table)
        line.fill(0);
    const StringGrid& g = f.MOGrid1;
    const bool care = KindOf(f) == 2;
    for (int slot = 1; slot <= 6; ++slot) {
        std::vector<int> unitSet;
        const int c = GetYotoSlotColumn(f, slot, unitSet);
        const QString label = TrimText(g.Cells(c, row));
        const int count = CellInt(g, c + 1, row), area = CellInt(g, c + 2, row);
        int listCount = 0;
        const int p = FindRoomTypeIndex(f, label, listCount);
        // Skips labels that are not in the list and positions too high for the table.
        if (p < 0 || p >= 30) continue;
        table[0][p] += count;
        table[1][p] += area;
        if (std::find(unitSet.begin(), unitSet.end(), p) != unitSet.end()) {
            units += count * (care ? BedsOf(p) : 1);
            unitArea += area;
        }
    }
    return units;
}

int SumKaiYotoClass(TFm1& f, int row, int roomClass, int& area) {
    TMyIntIntAry table{};
    int unitArea = 0;
    SumKaiYotoUnits(f, row, unitArea, table);
    const int kind = KindOf(f);
    const bool officeOrCare = kind == 1 || kind == 2;
    // This range is empty, so a class that matches no case below gives a count and an area of 0.
    int from = 0, to = -1;
    if (roomClass == 0) {
        to = 15;
    } else if (roomClass == 1 && officeOrCare) {
        to = 2;
    } else if (roomClass == -1 && officeOrCare) {
        from = 3;
        to = 15;
    } else if (roomClass >= 10 && roomClass <= 19) {
        // Classes 10 to 19 pick a single position: 13 reads position 3.
        from = to = roomClass - 10;
    }
    int count = 0;
    area = 0;
    for (int p = from; p <= to; ++p) {
        count += table[0][p];
        area += table[1][p];
    }
    return count;
}

// Unlike SumKaiYotoUnits, this takes the count and area columns from ggSu and ggMe, and accepts
// list indexes 1 to 6 only.
int SumKaiDwellings(TFm1& f, int row, int& area) {
    area = 0;
    int count = 0;
    const StringGrid& g = f.MOGrid1;
    for (int slot = 1; slot <= 6; ++slot) {
        const int c = f.ggYt[slot];
        const int p = TFm1::CommaListIndexByPos(g.Cells(c, row), f.gCmbStr);
        if (p < 1 || p > 6) continue;
        count += CellInt(g, f.ggSu[slot], row);
        area += CellInt(g, f.ggMe[slot], row);
    }
    return count;
}

// floorArea is set before any early return, so the caller gets it even when no persons are
// counted.
int CalcOfficePersonsOnKai(TFm1& f, int row, int& floorArea) {
    floorArea = CellInt(f.MOGrid1, f.ggMen, row);
    if (row > f.gEt_kaiSo || !f.DM1) return 0;
    TMyRecordAry recs;
    if (!f.DM1->ReadKaiRow(row, recs)) return 0;
    long double sum = 0;
    for (int slot = 1; slot <= 6; ++slot) {
        const int c = f.ggYt[slot];
        if (c < 0 || c >= int(recs.size())) continue;
        const TMyRecord& r = recs[c];
        if (r.I1 >= 1 && r.I1 <= 11 && r.I3 > 0) sum += r.I3;
    }
    // Rounding up happens once for the storey, not per slot: a room area of 333 gives 66.6 and so
    // 67 persons.
    return CeilInt(sum * 0.2L);
}

// Returns the residents and sets otherPersons, judged by the mean room area a. Twelve rooms with
// 360 in total have a = 30, so they hold four each: 48 residents and 38.4, rounded up to 39,
// others. Without rooms a is 1, which misses both bands and leads to the estimates by floor area.
int CalcElderlyPersonsOnKai(TFm1& f, int row, int& floorArea, int& otherPersons) {
    int roomArea = 0;
    const int R = SumKaiYotoClass(f, row, 1, roomArea);
    const int a = R > 0 ? CeilInt(roomArea / (long double)R) : 1;
    floorArea = CellInt(f.MOGrid1, f.ggMen, row);
    if (a >= 4 && a <= 20) {
        otherPersons = CeilInt(R * 1.2L);
        return R;
    }
    if (a >= 21 && a <= 40) {
        otherPersons = CeilInt(R * 4 * 0.8L);
        return R * 4;
    }
    // Basements and the first floor above ground have no residents in these estimates. A floor
    // area of 1000 on that first floor gives 28.8, so 29 others.
    if (row <= f.gEt_Gkai) {
        otherPersons = CeilInt(floorArea * 0.6L * 0.005L);
        return 0;
    }
    if (row == f.gEt_Gkai + 1 && f.gEt_Ukai > 1) {
        otherPersons = CeilInt(floorArea * 0.6L * 0.048L);
        return 0;
    }
    const int v = CeilInt(floorArea * 0.6L * 0.024L);
    otherPersons = v;
    return v;
}

int CalcBuildingPersons(TFm1& f) {
    switch (KindOf(f)) {
    case 0: {
        const long double P = f.gCmB_Bsyo.contains(QStringLiteral("仙台")) ? 4.0L : 3.5L;
        // A catalogue without the building variables counts no dwellings.
        auto n = [&](int code) { return std::max(0, f.GetDListVar(code)); };
        // Codes 101 to 106 step down by half a person around P, and 107 counts one each. Ten
        // dwellings under 103 give 35 persons, or 40 where P is 4.
        return RoundInt(n(101) * (P + 1)) + RoundInt(n(102) * (P + 0.5L)) + RoundInt(n(103) * P) +
               RoundInt(n(104) * (P - 0.5L)) + RoundInt(n(105) * (P - 1)) + RoundInt(n(106) * (P - 1.5L)) +
               n(107);
    }
    case 1: {
        int sum = 0, area = 0;
        for (int r = 1; r <= f.gEt_kaiSo; ++r)
            sum += CalcOfficePersonsOnKai(f, r, area);
        return sum;
    }
    case 2: {
        int sum = 0, area = 0, others = 0;
        for (int r = 1; r <= f.gEt_kaiSo; ++r) {
            sum += CalcElderlyPersonsOnKai(f, r, area, others);
            sum += others;
        }
        return sum;
    }
    default:
        return 0;
    }
}

// L is the storey's length, its area divided by the short side and rounded up. The length bands
// are tried first and the area rule takes what they do not cover. Any r from 10 up that has no
// case of its own uses the last set of bands, except in an apartment house, where it gives 0.
int CountFireBoxesOnKai(TFm1& f, int row, int r) {
    if (r < 10) return 0;
    const int A = GetKaiMenseki(f, row);
    const int S = f.gEt_TanHen;
    // Without a short side the storey has no length to measure along.
    if (S <= 0) return 0;
    const int L = CeilInt(A / (long double)S);
    auto ceilDiv = [](long double a, long double b) { return CeilInt(a / b); };
    if (KindOf(f) == 0) {
        // The value -1 means no stair count: it never wins the maximum below and leaves the r ==
        // 50 result alone.
        const int stairs = f.DM1 && f.RBtn_2.Checked() ? f.DM1->CountUsedJuukoColumns(row) : -1;
        if (r == 15 || r == 25) {
            int n;
            if (S <= 15)
                n = ceilDiv(L, r == 15 ? 23 : 37);
            else if (S <= 20)
                n = ceilDiv(L, r == 15 ? 18 : 27);
            else
                n = ceilDiv(A, r == 15 ? 300 : 800);
            return std::max(n, stairs);
        }
        if (r == 50) {
            int n;
            if (S >= 29)
                n = ceilDiv(A, 3000);
            else if (L <= 74)
                n = 1;
            else if (L <= 111)
                n = 2;
            else
                n = ceilDiv(L, 74);
            if (stairs >= 0) n = stairs;
            const QString label = CompactLabel(f.MOGrid1.Cells(0, row));
            // Basements and the first two storeys get none for r == 50, whatever was worked out
            // above.
            if (label.contains(QLatin1Char('B')) || label == QStringLiteral("1F") ||
                label == QStringLiteral("2F"))
                return 0;
            return n;
        }
        return 0;
    }
    int n = -1;
    if (r == 50) {
        if (S <= 40) return ceilDiv(A, 2400);
        // An area of 5000 with S = 50 gives L = 100 and so 4. A length over 180 or a short side
        // over 70 goes on to the area rule.
        if (S <= 70) n = Band(L, {{55, 2}, {86, 3}, {120, 4}, {150, 5}, {180, 6}});
        return n >= 0 ? n : ceilDiv(A, 2100);
    }
    if (r == 15) {
        if (S <= 13) {
            n = Band(L, {{10, 1}, {18, 2}, {33, 3}, {46, 4}});
            return n >= 0 ? n : ceilDiv(A, 150);
        }
        if (S <= 18) {
            n = Band(L, {{12, 1}, {20, 2}, {31, 3}, {44, 4}, {55, 5}, {68, 6}});
            return n >= 0 ? n : ceilDiv(A, 207);
        }
        if (S <= 25) {
            n = Band(L, {{17, 2}, {26, 3}, {38, 4}, {48, 5}, {60, 6}});
            return n >= 0 ? n : ceilDiv(A, 250);
        }
        return ceilDiv(A, 358);
    }
    if (S <= 16) {
        n = Band(L, {{19, 1}, {54, 2}, {93, 3}});
        return n >= 0 ? n : ceilDiv(A, 496);
    }
    if (S <= 25) {
        n = Band(L, {{16, 1}, {27, 2}, {44, 3}, {62, 4}, {80, 5}, {105, 6}});
        return n >= 0 ? n : ceilDiv(A, 437);
    }
    if (S <= 35) {
        n = Band(L, {{25, 2}, {45, 3}, {60, 4}});
        return n >= 0 ? n : ceilDiv(A, 540);
    }
    return ceilDiv(A, 948);
}

bool CountEmergencyLightsOnKai(TFm1& f, int row, int& count) {
    count = 0;
    const StringGrid& g = f.MOGrid1;
    // Holds for more than two storeys above ground with an area over 500, or for any building over
    // 1000.
    const bool sizeRule = (f.gEt_Ukai > 2 && f.gEt_HoMen > 500) || f.gEt_HoMen > 1000;
    const int rok = CellInt(g, f.ggRok, row), ent = CellInt(g, f.ggEnt, row);
    switch (KindOf(f)) {
    case 0: {
        const int withParking = rok + ent + CellInt(g, f.ggJtn, row);
        const bool enclosed =
            (f.RBtn_1.Checked() && !f.ChkBx_kai.Checked()) || f.RBtn_3.Checked() || f.RBtn_5.Checked();
        // The order of the cases matters: the first floor above ground comes before the enclosed
        // case, and a basement reaches its own rule only if the building is not enclosed.
        if (row == f.gEt_Gkai + 1 && sizeRule) {
            if (withParking > 0) count = CeilInt(withParking / 20.0L);
        } else if (enclosed) {
            // One light for each 9 of half the sum, rounded up: a sum of 50 gives 25 / 9 and so 3.
            if (rok + ent > 0) count = CeilInt((rok + ent) / 2.0L / 9);
        } else if (row <= f.gEt_Gkai && sizeRule) {
            if (withParking > 0) count = CeilInt(withParking / 20.0L);
        }
        break;
    }
    case 2:
        if (sizeRule) {
            const int sum = rok + ent + CellInt(g, f.ggChu, row);
            count =
                (sum > 0 ? CeilInt(sum / 20.0L) : 0) + CellInt(g, f.ggYkn, row) + CellInt(g, f.ggObu, row);
        }
        break;
    default:
        break;
    }
    return count > 0;
}

bool CountGuideLightsOnKai(TFm1& f, int row, int& count, int& extra) {
    count = extra = 0;
    const StringGrid& g = f.MOGrid1;
    switch (KindOf(f)) {
    case 0: {
        // The first ten storeys above ground need none in an apartment house; both counts stay 0.
        if (row > f.gEt_Gkai && row < f.gEt_Gkai + 11) return false;
        count = row <= f.gEt_Gkai ? 3 : 2;
        const int Lc = CeilInt(CellInt(g, f.ggRok, row) / 2.0L);
        // extra counts the full stretches of 30 in half the value: 130 gives 65 and so 2. The care
        // home below uses 20.
        if (Lc > 30) extra = TruncInt(Lc / 30.0L);
        return true;
    }
    case 2: {
        const int Lc = CeilInt((CellInt(g, f.ggRok, row) + CellInt(g, f.ggEnt, row)) / 2.0L);
        if (Lc > 20) extra = TruncInt(Lc / 20.0L);
        count = row == f.gEt_Gkai + 1 ? 3 : 2;
        return true;
    }
    default:
        return false;
    }
}
