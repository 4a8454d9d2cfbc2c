// Floor-table records and readers: a floor row read into records, room counts by room-type set,
// and the small tests the trades make on a floor.
#include "datamodule/TDM1.h"

#include "app/TFm1.h"
#include "datamodule/BuildingUse.h"
#include "platform/ByteText.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// Reads the floor table, MOGrid1, where each floor is a row counted from 1 and up to six room
// groups start at the columns in ggYt[1] to ggYt[6]. A group spans four cells: type name, room
// count, area and a decimal value. ReadKaiRow turns a row into records indexed by column, which
// HasLargeKaiArea then tests, while the counting methods read the cells directly. These match a
// type name to its place in the column's choice list and, for room sets, ask InRoomSet whether
// that place belongs.
int CellInt(const StringGrid& g, int col, int row) {
    return RoundInt(TDM1::TextToValue(g.Cells(col, row)));
}

// The room-type indexes of a set code of the apartment list.
bool InRoomSet(int roomSet, int index) {
    // An index of -1, a name missing from the list, belongs to no set. Codes not listed here, 0
    // among them, mean indexes 1 to 6.
    switch (roomSet) {
    case 1:
        return index == 9;
    case 2:
        return index == 10;
    case 3:
        return index == 9 || index == 10;
    case 9:
        return (index >= 1 && index <= 6) || index == 9 || index == 10;
    case 20:
    case 21:
    case 22:
    case 23:
    case 24:
    case 25:
        // Counts down as the code goes up: 20 selects index 6 and 25 selects index 1.
        return index == 26 - roomSet;
    default:
        return index >= 1 && index <= 6;
    }
}

} // namespace

// Fails for a row outside 1 to gEt_kaiSo and then leaves recs as it was. Otherwise recs is rebuilt
// with one record per grid column, given its default labels, and then overlaid with the cells that
// are not empty.
bool TDM1::ReadKaiRow(int row, TMyRecordAry& recs) {
    TFm1& f = m_fm1;
    if (row < 1 || row > f.gEt_kaiSo) return false;
    const StringGrid& g = f.MOGrid1;
    recs.assign(std::max(0, g.ColCount()), TMyRecord{});
    // A column outside the grid is skipped. Storing the negated column in I1 keeps these entries
    // apart from room types; columns labelled without it get their negative I1 further down, and
    // only if their cell has text.
    auto name = [&](int col, const QString& text, bool negate) {
        if (col < 0 || col >= int(recs.size())) return;
        recs[col].Name = text;
        if (negate) recs[col].I1 = -col;
    };
    name(0, QStringLiteral("階 "), false);
    name(f.ggMen, QStringLiteral("床面  "), true);
    name(f.ggKai, QStringLiteral("階高  "), true);
    name(f.ggTen, QStringLiteral("天井高"), true);
    name(f.ggKds, QStringLiteral("外階段"), true);
    name(f.ggKdm, QStringLiteral("内階段"), true);
    name(f.ggMso, QStringLiteral("無窓階"), true);
    name(f.ggPro, QStringLiteral("ﾋﾟﾛ･風除 "), false);
    name(f.ggJtn, QStringLiteral("駐輪･駐車"), false);
    name(f.ggEnt, QStringLiteral("ENT･EVﾎｰﾙ"), false);
    name(f.ggRok, QStringLiteral("内外廊下 "), false);
    name(f.ggEtc, QStringLiteral("その他ｴﾘｱ"), false);
    name(f.ggWCn, QStringLiteral("ﾄｲﾚ群    "), false);
    name(f.ggWCk, QStringLiteral("ﾄｲﾚ車    "), false);
    name(f.ggPot, QStringLiteral("湯沸室   "), false);
    const int shared[] = {f.ggPro, f.ggJtn, f.ggEnt, f.ggRok, f.ggEtc};
    const int toilets[] = {f.ggWCn, f.ggWCk, f.ggPot};
    for (int i = 0; i < int(recs.size()); ++i) {
        const bool isShared = std::find(std::begin(shared), std::end(shared), i) != std::end(shared);
        const bool isToilet = std::find(std::begin(toilets), std::end(toilets), i) != std::end(toilets);
        bool isSlot = false;
        for (int k = 1; k <= 6; ++k)
            isSlot = isSlot || f.ggYt[k] == i;
        // Beyond column 6 only the shared areas, the toilet columns and the first cell of a room
        // group are read on their own; the other cells of a group are fetched together with its
        // first.
        if (i > 6 && !isShared && !isToilet && !isSlot) continue;
        const QString text = TrimText(g.Cells(i, row));
        // An empty cell leaves the default label and zero values in place.
        if (text.isEmpty()) continue;
        TMyRecord& r = recs[i];
        if (i == 0 || i == 6) {
            r.Name = text;
        } else if (i == 1) {
            r.I3 = CellInt(g, i, row);
        } else if (i == 2 || i == 3) {
            r.D = TextToValue(text);
        } else if (i == 4 || i == 5) {
            r.I2 = CellInt(g, i, row);
        } else if (isShared) {
            r.Name = g.Header(i);
            r.I1 = -i;
            r.I3 = CellInt(g, i, row);
        } else if (isToilet) {
            r.Name = g.Header(i);
            r.I1 = -i;
            r.I2 = CellInt(g, i, row);
        } else {
            // A group starting at column 20 takes its count from 21, its area from 22 and its
            // decimal value from 23.
            r.Name = g.Cells(i, row);
            r.I1 = GetRoomTypeIndex(r.Name);
            r.I2 = CellInt(g, i + 1, row);
            r.I3 = CellInt(g, i + 2, row);
            r.D = TextToValue(g.Cells(i + 3, row));
        }
    }
    return true;
}

// Blanks the records but keeps their number, whereas ReadKaiRow sizes the array anew.
void TDM1::ClearKaiRecords(TMyRecordAry& recs) {
    for (TMyRecord& r : recs) {
        r.Name.clear();
        r.I1 = r.I2 = r.I3 = r.I4 = r.I5 = r.I6 = r.I7 = r.I8 = 0;
        r.D = 0;
    }
}

// The row is not checked here or in GetKaiHeight, so the caller has to pass a row of the grid.
int TDM1::GetKaiArea(int row) const {
    return CellInt(m_fm1.MOGrid1, 1, row);
}

double TDM1::GetKaiHeight(int row) const {
    return TextToValue(m_fm1.MOGrid1.Cells(2, row));
}

// Returns the value of column 3 and passes that of column 2 out through storeyHeight; both are 0
// for a row that is not a floor.
double TDM1::GetKaiHeights(int row, double& storeyHeight) const {
    storeyHeight = 0;
    if (row < 1 || row > m_fm1.gEt_kaiSo) return 0;
    storeyHeight = TextToValue(m_fm1.MOGrid1.Cells(2, row));
    return TextToValue(m_fm1.MOGrid1.Cells(3, row));
}

// Ignores case but does not trim, so a name with extra blanks gives -1. Positions count from 0.
int TDM1::IndexInKaiColumnList(const QString& text, int col) const {
    const QStringList& items = m_fm1.MOGrid1.ColumnAt(col).comboItems;
    for (int i = 0; i < items.size(); ++i)
        if (items[i].compare(text, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// Count and area must both be above 0, or the result is 0 with index -1 and area 0. A filled group
// whose name is not in the list still returns its count, with index -1, so the index needs its own
// check.
int TDM1::ReadRoomSlot(int row, int typeCol, int& index, int& area) const {
    const StringGrid& g = m_fm1.MOGrid1;
    const int count = CellInt(g, typeCol + 1, row);
    const int a = CellInt(g, typeCol + 2, row);
    index = -1;
    area = 0;
    if (count <= 0 || a <= 0) return 0;
    index = IndexInKaiColumnList(g.Cells(typeCol, row), typeCol);
    area = a;
    return count;
}

// Slot 0 takes the first group whose name contains namePart, slots 1 to 6 take that group and
// ignore namePart, and other values add up all groups that contain it. A row that is not a floor
// leaves rec untouched.
bool TDM1::FindRoomGroup(const QString& namePart, int row, TMyRecord& rec, int slot) {
    TFm1& f = m_fm1;
    if (row < 1 || row > f.gEt_kaiSo) return false;
    const StringGrid& g = f.MOGrid1;
    rec.Name.clear();
    rec.I1 = rec.I2 = rec.I3 = rec.I4 = rec.I5 = rec.I6 = 0;
    rec.D = 0;
    auto fill = [&](int k) {
        const int c = f.ggYt[k];
        rec.Name = g.Cells(c, row);
        rec.I1 = GetRoomTypeIndex(rec.Name);
        rec.I2 = CellInt(g, c + 1, row);
        rec.I3 = CellInt(g, c + 2, row);
        rec.D = TextToValue(g.Cells(c + 3, row));
    };
    if (slot == 0) {
        // An empty string is contained in every name, so without this test the first group would
        // match.
        if (namePart.isEmpty()) return false;
        for (int k = 1; k <= 6; ++k)
            if (g.Cells(f.ggYt[k], row).contains(namePart)) {
                fill(k);
                return true;
            }
        return false;
    }
    if (slot >= 1 && slot <= 6) {
        if (TrimText(g.Cells(f.ggYt[slot], row)).isEmpty()) return false;
        fill(slot);
        return true;
    }
    bool any = false;
    for (int k = 1; k <= 6; ++k) {
        const int c = f.ggYt[k];
        if (namePart.isEmpty() || !g.Cells(c, row).contains(namePart)) continue;
        any = true;
        // Name and type end up being those of the last match, while counts and areas add up: 2
        // rooms of 50 in all and 3 of 70 give I2 = 5 and I3 = 120.
        rec.Name = g.Cells(c, row);
        rec.I1 = GetRoomTypeIndex(rec.Name);
        rec.I2 += CellInt(g, c + 1, row);
        rec.I3 += CellInt(g, c + 2, row);
    }
    // Groups of larger rooms get a mean side; an empty group has none.
    if (any && rec.I1 > 2 && rec.I3 > 0) {
        // For a total area of 120, the root of 204 is about 14.3, rounded up to 15, and D becomes
        // 120 / 15 = 8.
        const qint64 c = Ceil(std::sqrt(1.7L * rec.I3));
        rec.D = c > 0 ? double(rec.I3 / (long double)c) : 0;
    }
    return any;
}

// A positive row totals that floor, 0 totals all floors, and a negative row totals floor -row with
// one group per type. Rows past the last floor are cut back to it, but a negative row beyond it
// leaves the totals at zero. Each entry holds the count, then the area.
int TDM1::CollectRoomTypeTotals(TRoomTotals& totals, int row) const {
    const TFm1& f = m_fm1;
    const StringGrid& g = f.MOGrid1;
    const int last = g.RowCount() - 2;
    if (row > last) row = last;
    totals.assign(BuildingUse::RoomTypeList(GetYotoKind()).size(), {0, 0});
    auto addRow = [&](int r, bool firstOnly) {
        std::vector<bool> taken(totals.size(), false);
        for (int k = 1; k <= 6; ++k) {
            const int c = f.ggYt[k];
            if (TrimText(g.Cells(c, r)).isEmpty()) continue;
            const int count = CellInt(g, c + 1, r), area = CellInt(g, c + 2, r);
            if (count <= 0 || area <= 0) continue;
            const int p = IndexInKaiColumnList(g.Cells(c, r), c);
            // A name outside the column's list has no entry to add to.
            if (p < 0 || p >= int(totals.size())) continue;
            // With groups of 2 and 4 rooms of the same type on floor 5, row 5 gives 6 rooms but
            // row -5 gives 2. The first entry of the list is left out in this mode.
            if (firstOnly && (p == 0 || taken[p])) continue;
            taken[p] = true;
            totals[p][0] += count;
            totals[p][1] += area;
        }
    };
    if (row > 0)
        addRow(row, false);
    else if (row == 0)
        for (int r = 1; r <= last; ++r)
            addRow(r, false);
    else if (-row <= last)
        addRow(-row, true);
    return 1;
}

// Row 0 sums the floors by calling itself with rows from 1 to RowCount - 2, so the grid's last row
// is not counted.
int TDM1::CountKaiRooms(int row, int roomSet) const {
    const TFm1& f = m_fm1;
    const StringGrid& g = f.MOGrid1;
    if (row == 0) {
        if (g.RowCount() < 3) return 0;
        int sum = 0;
        for (int r = 1; r <= g.RowCount() - 2; ++r)
            sum += CountKaiRooms(r, roomSet);
        return sum;
    }
    int sum = 0;
    for (int k = 1; k <= 6; ++k) {
        const int c = f.ggYt[k];
        const QString type = g.Cells(c, row);
        if (type.isEmpty()) continue;
        const int count = CellInt(g, c + 1, row);
        // Only the count has to be above 0; unlike in ReadRoomSlot, a group without an area is
        // counted too.
        if (count > 0 && InRoomSet(roomSet, IndexInKaiColumnList(type, c))) sum += count;
    }
    return sum;
}

int TDM1::MaxKaiRooms(int roomSet) const {
    const StringGrid& g = m_fm1.MOGrid1;
    int best = 0;
    for (int r = 1; r <= g.RowCount() - 2; ++r)
        best = std::max(best, CountKaiRooms(r, roomSet));
    return best;
}

// A fromFloor other than 0 is shifted by gEt_Gkai to get its row: with gEt_Gkai at 1, floor 3
// starts the search at row 4. The result is 1 when the start lies out of range or no floor has
// matching rooms, even if the search began higher up.
int TDM1::FindKaiWithMostRooms(int fromFloor, int roomSet) const {
    const TFm1& f = m_fm1;
    const int last = f.MOGrid1.RowCount() - 2;
    int start = 1;
    if (fromFloor != 0) {
        start = fromFloor + f.gEt_Gkai;
        if (fromFloor > f.gEt_Ukai || start > last) return 1;
    }
    int best = 0, bestRow = 1;
    for (int r = start; r <= last; ++r) {
        const int n = CountKaiRooms(r, roomSet);
        // The strict comparison lets the lowest row win a tie.
        if (n > best) {
            best = n;
            bestRow = r;
        }
    }
    return bestRow;
}

// A row of 1 or more tests that floor, and 0 or less asks whether some floor qualifies. The work
// array is overwritten by each floor read, so after a successful search it holds the floor that
// qualified.
bool TDM1::HasLargeKaiArea(int row, TMyRecordAry& work) {
    const TFm1& f = m_fm1;
    auto qualifies = [&](int r) {
        if (!ReadKaiRow(r, work)) return false;
        const int col = f.ggJtn;
        const int parking = col >= 0 && col < int(work.size()) ? work[col].I3 : 0;
        // The row just after the first gEt_Gkai rows needs 500 or more, the others 200: an area of
        // 300 fails there and passes elsewhere.
        return r == f.gEt_Gkai + 1 ? parking > 499 : parking > 199;
    };
    if (row > f.gEt_kaiSo) return false;
    if (row >= 1) return qualifies(row);
    for (int r = 1; r <= f.gEt_kaiSo; ++r)
        if (qualifies(r)) return true;
    return false;
}

// False only if column 6 contains a capital N and the row is below gEt_Gkai + 11. With gEt_Gkai at
// 1, row 11 with an N gives false, while row 12 gives true whatever the cell holds, as does an
// empty cell on any row.
bool TDM1::IsKaiWindowlessOrHigh(int row) const {
    return !(m_fm1.MOGrid1.Cells(6, row).contains(QLatin1Char('N')) && row < m_fm1.gEt_Gkai + 11);
}
