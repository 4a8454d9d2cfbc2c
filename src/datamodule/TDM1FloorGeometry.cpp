// Floor geometry: the default split of the total floor area, standard shared areas, a floor's area
// from its parts, room sides, runs, perimeters, zones, sections and vertical runs.
#include "datamodule/TDM1.h"

#include "app/TFm1.h"
#include "datamodule/GridFooter.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// Derives lengths, areas and counts from the building's overall figures and from the floor rows of
// MOGrid1. SplitFloorAreas shares out the total area, CalcStdCommonAreas turns a floor area into
// standard unit areas, and CalcKaiCommonArea chains the two before multiplying by the counts in
// the row. The section counts all end in SectionsOfLength, and the run lengths depend on settings
// read from grid 511. Rows 1 to gEt_Gkai lie below ground, and the last grid row is a footer,
// which most loops over floors must leave out.
int CellInt(const StringGrid& g, int col, int row) {
    return RoundInt(TDM1::TextToValue(g.Cells(col, row)));
}
long double CellVal(const StringGrid& g, int col, int row) {
    return TDM1::TextToValue(g.Cells(col, row));
}

} // namespace

void TDM1::SplitFloorAreas(int& basementTotal, int& groundFloor, int& typicalFloor) const {
    basementTotal = groundFloor = typicalFloor = 0;
    const TFm1& f = m_fm1;
    const long double A = f.gEt_HoMen;
    const int U = f.gEt_Ukai, B = std::max(0, f.gEt_Gkai);
    if (U <= 0) return;
    // The average floor over all storeys, from which the basement's share is taken. U is above 0
    // here, so the division holds.
    const qint64 m = Ceil(A / (U + B));
    if (GetYotoKind() != 0) {
        // A basement floor counts as 38 % of the average. For A = 1010, U = 4 and B = 1, m is 202,
        // the basement 77, the ground floor 933 / 4 = 233 rounded down, and each typical floor 700
        // / 3 = 233.
        basementTotal = B > 0 ? CeilInt(m * 0.38L * B) : 0;
        const int g = FloorInt((A - basementTotal) / U);
        // With one floor above ground there is no typical floor, and U - 1 would divide by zero
        // below.
        if (U < 2) {
            groundFloor = f.gEt_HoMen;
            return;
        }
        groundFloor = g;
        typicalFloor = FloorInt((A - basementTotal - groundFloor) / (U - 1));
        return;
    }
    basementTotal = B > 0 ? CeilInt(m * 0.2L * B) : 0;
    const qint64 h = Ceil((A - basementTotal) / U);
    if (U < 2) {
        groundFloor = f.gEt_HoMen;
        return;
    }
    // For kind 0 the ground floor is 5 % larger than the average. With the same 1010, 4 and 1, the
    // basement is 41, h is 243, the ground floor 255 and a typical floor 714 / 3 = 238.
    groundFloor = RoundInt(h * 1.05L);
    typicalFloor = RoundInt((A - basementTotal - groundFloor) / (U - 1));
}

// A positive row takes the floor's area from column 1 and ignores the area argument; row 0 or
// below uses the argument and returns zeros under 50. An area of 400 gives base 6, wcGroup 15,
// accessibleWc 5, kitchenette 5 and stair 17, 48 in all.
int TDM1::CalcStdCommonAreas(int area, int& base, int& wcGroup, int& accessibleWc, int& kitchenette,
                             int& stair, int row) const {
    base = wcGroup = accessibleWc = kitchenette = stair = 0;
    long double a = area;
    if (row <= 0) {
        if (area < 50) return 0;
    } else {
        if (row > m_fm1.gEt_kaiSo) return 0;
        a = CellInt(m_fm1.MOGrid1, 1, row);
    }
    const long double root = a > 0 ? std::sqrt(a) : 0;
    base = RoundInt(0.31L * root);
    stair = 17;
    kitchenette = RoundInt(0.012L * a);
    accessibleWc = 5;
    wcGroup = RoundInt((a > 0 ? std::pow(a, 0.5392L) : 0) * 1.1545L / 2);
    return base + wcGroup + accessibleWc + kitchenette + stair;
}

int TDM1::CalcKaiCommonArea(int row) {
    if (row <= 0) return 0;
    TFm1& f = m_fm1;
    const StringGrid& g = f.MOGrid1;
    int basement = 0, ground = 0, typical = 0;
    SplitFloorAreas(basement, ground, typical);
    int base = 0, wcGroup = 0, accessible = 0, kitchenette = 0, stair = 0;
    // The unit areas come from the ground floor of the default split, not from the row asked for,
    // so every row is multiplied by the same units.
    CalcStdCommonAreas(ground, base, wcGroup, accessible, kitchenette, stair, 0);
    const int kind = GetYotoKind();
    auto isSlotArea = [&](int i) { return std::find(f.ggMe.begin() + 1, f.ggMe.end(), i) != f.ggMe.end(); };
    auto among = [](int i, std::initializer_list<int> cols) {
        return std::find(cols.begin(), cols.end(), i) != cols.end();
    };
    // Only kind 1 starts from the base area; the other kinds add up from nothing.
    long double total = kind == 1 ? base : 0;
    for (int i = 3; i < g.ColCount(); ++i) {
        const long double v = CellVal(g, i, row);
        long double add = 0;
        // Which columns count, and whether a cell is an area or a number of units, depends on the
        // kind. In kinds 0 and 1 ggKdm holds a number, so 2 adds 2 × 17 = 34.
        if (kind == 0) {
            if (among(i, {f.ggRok, f.ggGom, f.ggJtn, f.ggEnt}) || isSlotArea(i))
                add = v;
            else if (i == f.ggKdm)
                add = v * stair;
            else
                continue;
        } else if (kind == 1) {
            if (among(i, {f.ggPro, f.ggJtn, f.ggEnt, f.ggRok, f.ggEtc}) || isSlotArea(i))
                add = v;
            else if (i == f.ggKdm)
                add = v * stair;
            else if (i == f.ggWCn)
                add = v * wcGroup;
            else if (i == f.ggWCk)
                add = v * accessible;
            else if (i == f.ggPot)
                add = v * kitchenette;
            else
                continue;
        } else if (kind == 2) {
            // Here ggKdm is added as it stands, and the units are fixed: 3 for each ggWCn and 9
            // for each ggObu.
            if (among(i, {f.ggKdm, f.ggPro, f.ggRok, f.ggEnt, f.ggChu, f.ggMec, f.ggYka}) || isSlotArea(i))
                add = v;
            else if (i == f.ggWCn)
                add = v * 3;
            else if (i == f.ggObu)
                add = v * 9;
            else
                continue;
        } else {
            continue;
        }
        total = Round(total + add);
    }
    InitGridFooter(f.MOGrid1);
    return int(total);
}

int TDM1::SumKaiRoomSides(int row, int& shortSides) const {
    shortSides = 0;
    const TFm1& f = m_fm1;
    const StringGrid& g = f.MOGrid1;
    if (row < 1 || row > g.RowCount() - 2) return 0;
    long double longSum = 0, shortSum = 0;
    for (int k = 1; k <= 6; ++k) {
        const int c = f.ggYt[k];
        if (g.Cells(c, row).isEmpty()) continue;
        const int n = CellInt(g, c + 1, row), A = CellInt(g, c + 2, row);
        // Skips slots without rooms or area, which also keeps the division by n valid.
        if (n <= 0 || A <= 0) continue;
        const long double a = (long double)A / n;
        // Rooms are taken as rectangles with sides 1.5 to 1. Two rooms of 200 in total have a =
        // 100, a short side of 7.48 and a long side of 11.22, so the sums are 15 and 23 after
        // rounding up.
        const long double L = 1.5L * std::sqrt(0.56L * a);
        longSum += n * L;
        shortSum += n * L / 1.5L;
    }
    shortSides = CeilInt(shortSum);
    return CeilInt(longSum);
}

int TDM1::SumKaiHeights(int row, int mode) const {
    const TFm1& f = m_fm1;
    if (row < 1 || row > f.gEt_kaiSo) return 0;
    long double sum = 0;
    // Mode 0 or below adds the heights from the first floor above ground up to row, so a basement
    // row gives 0.
    if (mode <= 0) {
        for (int r = f.gEt_Gkai + 1; r <= row; ++r)
            sum += CellVal(f.MOGrid1, 2, r);
    } else {
        // In the other modes row is only checked, not used: the sum covers the lower half of all
        // floors, rows 1 to 4 of 7.
        const int top = CeilInt(f.gEt_kaiSo / 2.0L);
        for (int r = 1; r <= top; ++r)
            sum += CellVal(f.MOGrid1, 2, r);
    }
    return CeilInt(sum);
}

int TDM1::CalcKaiWireRun(int row) const {
    const TFm1& f = m_fm1;
    if (row < 1 || row > f.gEt_kaiSo) return 0;
    const int A = CellInt(f.MOGrid1, f.ggMen, row);
    // The floor is treated as a rectangle with c as its long side. For A = 400, c is 27 and the
    // other side 15, so the run is 0.62 × 27 + 0.27 × 15 = 20.79, rounded up to 21.
    const qint64 c = Ceil(std::sqrt(1.7L * std::max(0, A)));
    if (c <= 0) return 0;
    return CeilInt(0.62L * c + 0.27L * Ceil((long double)A / c));
}

// Only the proportion of the building's sides is used, applied to the floor's own area enlarged by
// 1.18. An area of 600 with sides 30 and 20 gives w = 33, d = 19 and a perimeter of 104. A short
// side of 0 returns 0.
int TDM1::GetKaiPerimeter(int row) const {
    const TFm1& f = m_fm1;
    if (row < 1 || row > f.gEt_kaiSo || f.gEt_TanHen == 0) return 0;
    const int A = CellInt(f.MOGrid1, 1, row);
    const long double ratio = (long double)f.gEt_ChoHen / f.gEt_TanHen;
    const long double inner = A * 1.18L * ratio;
    // At least 1, so that a floor without area does not divide by zero.
    const qint64 w = std::max<qint64>(1, Ceil(inner > 0 ? std::sqrt(inner) : 0));
    const qint64 d = Ceil((long double)A / w);
    return CheckedInt32(2 * (w + d));
}

int TDM1::GetZoneCount() const {
    const int U = m_fm1.gEt_Ukai;
    if (U >= 1 && U <= 15) return 1;
    if (U >= 16 && U <= 26) return 2;
    if (U >= 27 && U <= 37) return 3;
    // Above 37 floors each started 11 floors add a zone: 38 floors give 23 / 11 + 1 = 3.09, so 4.
    // A building without floors ends at 0.
    return std::max(0, CeilInt((U - 15) / 11.0L + 1));
}

int TDM1::SectionsOfLength(int length) {
    if (length < 2) return 0;
    if (length <= 68) return 1;
    if (length <= 118) return 2;
    if (length <= 168) return 3;
    // Past 168 each started 50 adds a section: 169 gives 4 and 219 gives 5.
    return 3 + CeilInt((length - 168) / 50.0L);
}

// Row 0 stands for the building's full length and a negative row gives 1. Other floors are scaled
// by their rooms, except the one labelled 1F.
int TDM1::GetFloorSectionCount(int row) const {
    const TFm1& f = m_fm1;
    int L = CeilInt(0.85L * f.gEt_ChoHen + 0.85L * f.gEt_TanHen);
    if (row == 0) return SectionsOfLength(L);
    if (row < 0) return 1;
    // The floor label reads "1 F"; the first floor keeps the whole length.
    QString label = f.MOGrid1.Cells(0, row);
    label.remove(QLatin1Char(' '));
    if (label != QStringLiteral("1F")) {
        const int e = MaxKaiRooms(9);
        // A building without units has no share to scale by.
        if (e <= 0) return 0;
        // Scales the length by the floor's rooms against MaxKaiRooms(9): 4 rooms against 6 turn a
        // length of 120 into 80, which is 2 sections.
        L = CeilInt(CountKaiRooms(row, 9) * ((long double)L / e));
    }
    return SectionsOfLength(L);
}

int TDM1::SumFloorSectionCounts() const {
    const StringGrid& g = m_fm1.MOGrid1;
    int sum = 0;
    for (int r = 1; r <= g.RowCount() - 2; ++r)
        sum += GetFloorSectionCount(r);
    return sum;
}

// Returns the width and fills the other values by reference. An element from 1 to 6 reads that
// room slot; with any other number the name decides, so CalcKaiAirconLoads passes 0. Except for
// the ceiling height, values that cannot be derived stay 0.
double TDM1::GetAreaDimensions(int element, int row, const QString& name, double& ceilingHeight,
                               double& length, int& unitArea, int& count) const {
    const TFm1& f = m_fm1;
    const StringGrid& g = f.MOGrid1;
    length = 0;
    unitArea = 0;
    count = 0;
    long double width = 0;
    ceilingHeight = double(CellVal(g, f.ggTen, row));
    if (element >= 1 && element <= 6) {
        count = CellInt(g, f.ggSu[element], row);
        unitArea = CellInt(g, f.ggMe[element], row);
        // The cell holds the area of all rooms of the slot, so it is shared among them, rounded
        // up.
        if (count > 0) unitArea = CeilInt((long double)unitArea / count);
        if (count > 0 && unitArea > 0) {
            width = CellVal(g, f.ggTn[element], row);
            if (width > 0) length = double(unitArea / width);
        }
        return double(width);
    }
    auto plain = [&](int col, long double fixedWidth) {
        count = 1;
        unitArea = CellInt(g, col, row);
        if (unitArea >= 1) {
            // Without a fixed width the sides follow from the area: 60 gives a width of √36 = 6
            // and a length of 10.
            width = fixedWidth > 0 ? fixedWidth : std::sqrt(0.6L * unitArea);
            length = double(unitArea / width);
        }
    };
    const int F = CellInt(g, 1, row);
    // The first keyword found decides, so the order of the tests matters for a name that contains
    // two of them.
    if (name.contains(QStringLiteral("ﾋﾟﾛ"))) {
        plain(f.ggPro, 0);
    } else if (name.contains(QStringLiteral("駐"))) {
        plain(f.ggJtn, 0);
    } else if (name.contains(QStringLiteral("EV"))) {
        plain(f.ggEnt, 0);
    } else if (name.contains(QStringLiteral("廊"))) {
        plain(f.ggRok, 2.3L);
    } else if (name.contains(QStringLiteral("他"))) {
        plain(f.ggEtc, 0);
    } else if (name.contains(QStringLiteral("ﾚ群"))) {
        count = CellInt(g, f.ggWCn, row);
        // The area of all groups grows with the floor area F and is then split by their number: F
        // = 400 gives 30, so 15 each for 2 groups. Length and width stay 0 in this branch.
        const qint64 t = Ceil((F > 0 ? std::pow((long double)F, 0.5392L) : 0) * 1.1545L);
        if (count > 0) unitArea = CeilInt((long double)t / count);
    } else if (name.contains(QStringLiteral("ﾚ[ｹ"))) {
        count = CellInt(g, f.ggWCk, row);
        // Fixed dimensions, set even when the count is 0, so callers must look at count as well.
        unitArea = 5;
        length = 2.5;
        width = 2.0L;
    } else if (name.contains(QStringLiteral("湯"))) {
        count = CellInt(g, f.ggPot, row);
        unitArea = 10;
        length = 4.0;
        width = 2.5L;
    } else {
        // Any other name gets one average unit over the groups and the two kinds of fixed rooms.
        int groups = CellInt(g, f.ggWCn, row);
        const long double net = (long double)F - CellInt(g, f.ggJtn, row) - CellInt(g, f.ggPro, row);
        long double areaG = 0;
        if (net <= 0 || groups <= 0) {
            // Without net area the groups drop out of the count too, otherwise they would pull the
            // average down.
            groups = 0;
        } else {
            areaG = Ceil(std::pow(net, 0.5392L) * 1.1545L);
            // No group is smaller than 3.
            if (areaG / groups < 3) areaG = 3.0L * groups;
        }
        const int m = CellInt(g, f.ggWCk, row), k = CellInt(g, f.ggPot, row);
        count = groups + m + k;
        if (count > 0) {
            // For example areaG = 30 for 2 groups, with m = 1 and k = 1, gives 45 / 4 = 11.25, so
            // 12, about 4.38 long and 2.74 wide.
            unitArea = CeilInt((areaG + 5.0L * m + 10.0L * k) / count);
            length = double(std::sqrt(1.6L * std::max(0, unitArea)));
            if (length > 0) width = unitArea / (long double)length;
        }
    }
    return double(width);
}

int TDM1::CalcHikiLength(int row) const {
    const TFm1& f = m_fm1;
    const long double c = f.gEt_TanHen;
    long double b = f.gEt_ChoHen;
    // For a single floor the long side is worked out from its area and the building's short side;
    // a short side of 0 gives 0.
    if (row > 0) b = c != 0 ? Ceil(CellInt(f.MOGrid1, 1, row) / c) : 0;
    const StringGrid* g = GridByTag(511);
    // When grid 511 is not found the settings read as 0, which leads to the first formula.
    const int h = g ? GetCellInt(*g, 9, 2) : 0;
    const int k = g ? GetCellInt(*g, 10, 2) : 0;
    const int e = g ? GetCellNum(*g, 11, 1) : 0;
    // Both legs are rounded up before they are added: b = 31 and c = 21 give 32 + 33 = 65.
    if (h == 0 || h == 2) return CheckedInt32(Ceil(0.6L * c + 0.6L * b) + Ceil(0.6L * b + 0.65L * c));
    const qint64 r = Ceil(0.65L * b + 0.6L * c) + Ceil(0.6L * b + 0.5L * c);
    // Only k = 0 adds the extra length e; 1 and 2 return the bare run, and any other value gives
    // 0.
    if (k == 0) return CheckedInt32(r + e);
    if (k == 1 || k == 2) return CheckedInt32(r);
    return 0;
}

// Adds up floor heights from row upwards or downwards, depending on mode, and reports in floors
// how many rows were passed. An unknown mode returns 0.
int TDM1::CalcRiserLength(int row, int& floors, int mode) const {
    floors = 0;
    if (row <= 0) return 0;
    const TFm1& f = m_fm1;
    const StringGrid& g = f.MOGrid1;
    const int footer = g.RowCount() - 1;
    long double sum = 0;
    auto up = [&] {
        for (int r = row; r <= footer - 1; ++r, ++floors)
            sum += CellVal(g, 2, r);
    };
    auto downTo = [&](int lowest) {
        // The footer row can be a starting point and counts as a height of 5. If row already lies
        // below lowest, nothing is added and floors stays 0.
        for (int r = row; r >= lowest; --r, ++floors)
            sum += r == footer ? 5.0L : CellVal(g, 2, r);
    };
    switch (mode) {
    case 41: {
        const StringGrid* g44 = GridByTag(44);
        // The text in column 7 picks the direction; a missing grid or a text without either mark
        // goes down to the first floor above ground.
        const QString place = g44 ? g44->Cells(7, row) : QString();
        if (place.contains(QStringLiteral("屋")))
            up();
        else if (place.contains(QStringLiteral("当"))) {
            sum += CellVal(g, 2, row);
            floors = 1;
        } else
            downTo(f.gEt_Gkai + 1);
        break;
    }
    case 51: {
        const StringGrid* g511 = GridByTag(511);
        const int h = g511 ? GetCellInt(*g511, 9, 2) : 0;
        int k = g511 ? GetCellInt(*g511, 10, 2) : 0;
        // With h = 0 the setting in k is overridden and the run goes down.
        if (h == 0) k = 1;
        if (k == 0 || k == 1)
            downTo(f.gEt_Gkai + 1);
        else if (k == 2) {
            // Nothing lies above the footer row, so an upward run from there has no length.
            if (row == footer) return 0;
            up();
        } else
            return 0;
        break;
    }
    case 91:
        // Unlike the other downward runs this one continues through the basement to row 1.
        downTo(1);
        break;
    case 92:
        up();
        break;
    default:
        return 0;
    }
    // 5 % is added before rounding up: three floors of 4 give 12.6, so 13.
    return CeilInt(sum * 1.05L);
}
