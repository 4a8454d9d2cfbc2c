#include "trades/electrical/common/TrunkGrid.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"
#include "platform/StringGrid.h"
#include "trades/electrical/common/TrunkLineTables.h"

#include <algorithm>

namespace {

// The first floor column of an office row, the electrical room before it.
constexpr int kOfficeRoomCol = 7;
constexpr int kOfficeFirstFloorCol = 8;
// The start of an apartment riser, and the column of its lowest floor.
constexpr int kApartmentStartCol = 10;
constexpr int kApartmentFirstFloorCol = 11;
// The cubicle on the roof (tmsC511 row 10).
constexpr int kPlaceRoof = 2;

const QString kLine = QStringLiteral("──");

// The whole load a riser cell holds; line texts hold none.
int CellLoad(const StringGrid& g, int col, int row) {
    return TruncInt(TDM1::TextToValue(g.Cells(col, row)));
}

// Whether an apartment riser cell holds a count: a number, or two joined by "+".
bool HoldsCount(const StringGrid& g, int col, int row) {
    const QString text = g.Cells(col, row);
    int plus = 0;
    return TDM1::TextToValue(text) > 0 || SplitPlusValue(text, plus) + plus > 0;
}

long double FloorHeight(const TFm1& f, int floorRow) {
    return TDM1::TextToValue(f.MOGrid1.Cells(2, floorRow));
}

int LastFloorRow(const TFm1& f) {
    return f.MOGrid1.RowCount() - 2;
}

// The cubicle's place; a roof place counts only where a cubicle is installed.
int CubiclePlace(const TFm1& f) {
    const TDM1& dm = *f.DM1;
    const int place = dm.GetCellInt(f.tmsC511, 10, 2);
    return place == kPlaceRoof && dm.GetCellInt(f.tmsC511, 9, 2) == 0 ? 0 : place;
}

// The base lengths of n systems spread along the long side, the electrical room at one end.
std::vector<int> BaseLengths(const TFm1& f, int n) {
    const long double a = Ceil(f.gEt_ChoHen * 0.86L);
    const int c = CeilInt(f.gEt_TanHen * 0.66L);
    std::vector<int> base(size_t(n), 0);
    if (n == 1) {
        base[0] = RoundInt(0.65L * a) + c;
    } else if (n == 2) {
        base[0] = RoundInt(0.5L * a) + c;
        base[1] = RoundInt(0.85L * a) + c;
    } else if (n > 2) {
        base[0] = RoundInt(0.1L * a) + c;
        for (int i = 1; i < n; ++i)
            base[size_t(i)] = RoundInt(0.8L * a * i / (n - 1) + 0.1L * a) + c;
    }
    return base;
}

} // namespace

void CalcTrunkLineLengths(TFm1& fm1, std::vector<int>& lengths, int mode) {
    const int n = int(lengths.size());
    if (n == 0 || !fm1.DM1) return;
    const std::vector<int> B = BaseLengths(fm1, n);
    const TDM1& dm = *fm1.DM1;
    if (dm.GetYotoKind() != 0) {
        lengths = B;
        return;
    }
    long double d = 3.75L;
    int s = 0;
    switch (dm.GetOutlineChoice(18)) {
    case 0:
        d = 2.0L;
        break;
    case 1:
        break;
    case 2:
        lengths = B;
        return;
    case 3:
        s = 15;
        break;
    case 4:
        s = 25;
        break;
    case 5:
        s = 35;
        break;
    // Without an electrical-room choice the lengths stay as they were.
    default:
        return;
    }
    // The dwelling columns of the floor table count a separate building as 10 m away at most.
    if (mode == 9 && s > 10) s = 10;
    // The room stands inside the row of panels: the panels beyond it count from the room, those
    // before it mirror them.
    const int k = TruncInt(n / std::max(d, 1.0L));
    for (int j = 0; k + j < n; ++j)
        lengths[size_t(k + j)] = B[size_t(j)] + s;
    const int m = std::max(n % 2 == 1 ? k : k - 1, 0);
    for (int j = 0; j < k; ++j)
        lengths[size_t(j)] = B[0] + B[size_t(m)] - B[size_t(j)] + s;
}

int CalcTrunkVerticalLength(TFm1& fm1, int row, int mode) {
    const StringGrid& g = fm1.MOGrid55;
    long double sum = 3.0L;
    if (mode > 0) {
        const int top = std::min(mode, LastFloorRow(fm1));
        for (int r = 1; r <= top; ++r)
            sum += FloorHeight(fm1, r);
        return mode == 999 ? RoundInt(sum) + 3 : RoundInt(sum);
    }
    if (g.Cells(0, row).isEmpty()) return RoundInt(sum);
    const bool basements = fm1.gEt_Gkai > 0;
    const long double groundArea = TDM1::TextToValue(fm1.MOGrid1.Cells(1, fm1.gEt_Gkai + 1));
    const int last = g.ColCount() - 1;
    long double height = 0;
    bool haveHeight = false;
    for (int c = kApartmentFirstFloorCol; c <= last; ++c) {
        if (!HoldsCount(g, c, row)) continue;
        if (c == last) {
            sum += 3;
            continue;
        }
        const int r = c - kApartmentStartCol;
        // Below and beside a large floor the riser runs at the large floors' storey height; a small
        // floor met before any large one takes its own height.
        const long double area = TDM1::TextToValue(fm1.MOGrid1.Cells(1, r));
        const bool large = area > 200 && (groundArea <= 0 || area / groundArea > 0.25L);
        if (!basements || large || !haveHeight) {
            height = FloorHeight(fm1, r);
            haveHeight = true;
        }
        sum += height;
    }
    return RoundInt(sum);
}

int CalcOfficeVerticalLength(TFm1& fm1, int row) {
    const StringGrid& g = fm1.MOGrid55;
    const int last = g.ColCount() - 1;
    int first = 0, top = 0;
    for (int c = kOfficeRoomCol; c <= last && first == 0; ++c)
        if (CellLoad(g, c, row) > 0) first = c;
    for (int c = last; c >= kOfficeRoomCol && top == 0; --c)
        if (CellLoad(g, c, row) > 0) top = c;
    // A row without a load has no riser.
    if (first == 0) return 0;
    const int place = CubiclePlace(fm1);
    const long double mid = (first + top) / 2.0L;
    const int midCol = place == kPlaceRoof ? FloorInt(mid) : CeilInt(mid);
    const int R = TruncInt(TDM1::TextToValue(g.Cells(midCol, 0))) + fm1.gEt_Gkai;
    const int lastFloor = LastFloorRow(fm1);
    long double sum = 0;
    if (place == kPlaceRoof) {
        if (R > lastFloor) return 0;
        for (int r = std::max(R, 1); r <= lastFloor; ++r)
            sum += FloorHeight(fm1, r);
        return CeilInt(sum) + 3;
    }
    if (R <= 0) return 0;
    for (int r = 1; r <= std::min(R, lastFloor); ++r)
        sum += FloorHeight(fm1, r);
    return CeilInt(sum);
}

void ClearTrunkGrid(TFm1& fm1, int row) {
    StringGrid& g = fm1.MOGrid55;
    if (row == 0) {
        g.SetRowCount(100);
        for (int r = 1; r < 100; ++r)
            for (int c = 0; c < g.ColCount(); ++c)
                g.SetCells(c, r, QString());
        g.SetRowCount(2);
        g.SetFixedRows(1);
        return;
    }
    if (row < 0 || row >= g.RowCount()) return;
    for (int c = 0; c < g.ColCount(); ++c)
        g.SetCells(c, row, QString());
}

void DrawTrunkRiser(TFm1& fm1, int row, int fromCol, int toCol, int mode) {
    StringGrid& g = fm1.MOGrid55;
    if (row < 1 || row >= g.RowCount()) return;
    const int last = g.ColCount() - 1;
    if (last <= kOfficeFirstFloorCol) return;
    const int place = CubiclePlace(fm1);
    const bool open = last != fromCol && last != toCol;
    // Only the loads stay (in mode 4 only the lowest); every line is drawn afresh.
    int first = 0;
    for (int c = kOfficeRoomCol; c <= last; ++c) {
        const int v = CellLoad(g, c, row);
        if (v < 1 || (mode == 4 && first > 0)) {
            g.SetCells(c, row, QString());
            continue;
        }
        if (first == 0) first = c;
    }
    auto fillEmpty = [&](int from, int to) {
        for (int c = from; c <= to; ++c)
            if (CellLoad(g, c, row) == 0) g.SetCells(c, row, kLine);
    };
    if (place == kPlaceRoof) {
        fillEmpty(std::max(toCol + 1, kOfficeFirstFloorCol), last - 1);
        if (open && CellLoad(g, last, row) == 0) g.SetCells(last, row, QStringLiteral("─┘"));
        g.SetHeader(last, QStringLiteral("RF 囗"));
        g.SetHeader(kOfficeRoomCol, QString());
        int lowest = 0;
        for (int c = kOfficeRoomCol; c <= last && lowest == 0; ++c)
            if (CellLoad(g, c, row) > 0) lowest = c;
        if (lowest >= kOfficeFirstFloorCol) fillEmpty(lowest, last - 1);
        return;
    }
    fillEmpty(kOfficeFirstFloorCol, std::min(fromCol - 1, last));
    g.SetCells(kOfficeRoomCol, row, QStringLiteral("└─"));
    g.SetHeader(kOfficeRoomCol, QStringLiteral("  囗"));
    g.SetHeader(last, QStringLiteral(" RF"));
    int highest = 0;
    for (int c = last; c >= kOfficeFirstFloorCol && highest == 0; --c)
        if (CellLoad(g, c, row) > 0) highest = c;
    if (highest > 0) fillEmpty(kOfficeFirstFloorCol, highest);
}

void FitTrunkGridBox(TFm1& fm1) {
    const StringGrid& g = fm1.MOGrid55;
    int width = 30;
    for (int c = 0; c < g.ColCount(); ++c)
        width += g.ColWidth(c);
    fm1.GroupBox25.SetWidth(width);
}
