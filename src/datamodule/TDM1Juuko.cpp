// Dwelling columns of an apartment house's floor table: each floor row shows its dwellings cell by
// cell, centred under the widest floor, so that the table reads like an elevation.
#include "datamodule/TDM1.h"

#include "app/TFm1.h"
#include "building/FloorGridLayout.h"
#include "platform/ByteText.h"
#include "platform/Colors.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Mirroring, flipping and the final resize count from this fixed column, while the scans over
// dwellings start at ggNo1, so the two have to be kept in step.
constexpr int kFirstJuukoCol = 31;
// The header of this column stores the state of the table: "<" while mirrored, "U" while flipped,
// "<U" for both.
constexpr int kMarkCol = 30;

bool IsBlank(const QString& text) {
    return TrimText(text).isEmpty();
}

} // namespace

// Rebuilds the dwelling cells from the type, number and area entries of each floor, so shifts made
// by hand are lost. Row 0 (headers) and the last row (footer) are not touched.
void TDM1::LayoutJuukoColumns(int /*row*/, int /*col*/) {
    TFm1& f = m_fm1;
    StringGrid& g = f.MOGrid1;
    const int N = MaxKaiRooms(9);
    // The limit is checked before any column is added, so a refused layout leaves the table as
    // it was.
    if (N < 0 || N >= 80) {
        f.ShowMessage(QStringLiteral("エラー!!\r\n\r\n１フロアでの住戸数の許容を超えました｡"),
                      MsgIcon::Confirmation, {MsgButton::OK});
        return;
    }
    const int D = g.ColCount() - f.ggNo1;
    const int C0 = g.ColCount();
    // Asks for enough columns to leave one spare beside the widest floor: with N = 20 and D = 20
    // it requests one more.
    if (N >= D) AddJuukoNoColumns(f, N - D + 1);
    const int lastFloor = g.RowCount() - 2;
    g.BeginUpdate();
    for (int r = 1; r <= lastFloor; ++r)
        for (int c = f.ggNo1; c < g.ColCount(); ++c)
            g.SetCells(c, r, QString());
    for (int t = 1; t <= lastFloor; ++t) {
        const int u = CountKaiRooms(t, 9);
        // Half the difference to the widest floor goes to the left, rounded down: with N = 8 and u
        // = 5 the row starts one column after ggNo1.
        int c = f.ggNo1 + std::abs(N - u) / 2;
        for (int k = 1; k <= 6; ++k) {
            const int tc = f.ggYt[k];
            const QString type = g.Cells(tc, t);
            const int n = RoundInt(TextToValue(g.Cells(tc + 1, t)));
            const int area = RoundInt(TextToValue(g.Cells(tc + 2, t)));
            // A group needs a type, a number and an area that are all filled in; c does not
            // advance for a skipped group, so the next one closes up without a gap.
            if (type.isEmpty() || n <= 0 || area <= 0) continue;
            const int index = IndexInKaiColumnList(type, tc);
            if (!((index >= 1 && index <= 6) || index == 9 || index == 10)) continue;
            for (int i = 0; i < n; ++i)
                g.SetCells(c++, t, type);
        }
    }
    // Trims surplus columns only if the table was already wider than 51 before this call, and
    // never below 51. With N = 20 the new width is 31 + 20 + 2 = 53. The template MOGrid1_b gets
    // the same width because both grids are addressed with the same column numbers.
    if (C0 > 51 && D - N > 5) {
        const int cols = std::max(51, kFirstJuukoCol + N + 2);
        g.SetColCount(cols);
        f.MOGrid1_b.SetColCount(cols);
    }
    g.EndUpdate();
}

// The button columns ggRay + 1 and ggRay + 2 are the values ShiftJuukoRow tests to tell left from
// right, so they must change together.
void TDM1::AddJuukoShiftButtons(StringGrid& grid) {
    if (grid.Tag() != 20) return;
    TFm1& f = m_fm1;
    grid.BeginUpdate();
    for (int r = 1; r <= grid.RowCount() - 2; ++r) {
        grid.AddButton(f.ggRay + 1, r, 24, 20, QStringLiteral("←"), Qt::AlignHCenter | Qt::AlignVCenter);
        grid.AddButton(f.ggRay + 2, r, 24, 20, QStringLiteral("→"), Qt::AlignHCenter | Qt::AlignVCenter);
    }
    grid.EndUpdate();
    f.MOGrid1_b.AddButton(f.ggRay + 2, 1, 24, 20, QStringLiteral("反"), Qt::AlignHCenter | Qt::AlignVCenter);
}

// Moves the cells of one floor by one column, or clears them when col is neither arrow column.
// Cells left of the larger of ggCol and ggNo1 stay where they are.
void TDM1::ShiftJuukoRow(StringGrid& grid, int col, int row) {
    TFm1& f = m_fm1;
    const int first = std::max(f.ggCol, f.ggNo1);
    const int last = grid.ColCount() - 1;
    // An empty range must stop here, since front() and back() below need at least one cell.
    if (first > last) return;
    std::vector<QString> cells;
    for (int c = first; c <= last; ++c)
        cells.push_back(grid.Cells(c, row));
    if (col == f.ggRay + 1) {
        // The shift happens only if the cell about to drop out is blank, so no dwelling is lost at
        // the edge: blank, A, B becomes A, B, blank, and a further left shift does nothing.
        if (IsBlank(cells.front())) {
            cells.erase(cells.begin());
            cells.push_back(QString());
        }
    } else if (col == f.ggRay + 2) {
        if (IsBlank(cells.back())) {
            cells.pop_back();
            cells.insert(cells.begin(), QString());
        }
    } else {
        cells.assign(cells.size(), QString());
    }
    grid.BeginUpdate();
    for (int c = first; c <= last; ++c)
        grid.SetCells(c, row, cells[c - first]);
    grid.EndUpdate();
    // A shift can change which columns are in use, so the column tags and the lengths are worked
    // out again.
    RefreshJuukoColumns();
}

namespace {

// The used block: from the first dwelling column to the last column marked used in the template.
int LastUsedJuukoColumn(const TFm1& f) {
    // Relies on the column tags that RefreshJuukoColumns sets; without a tagged column the block
    // shrinks to the first dwelling column.
    for (int c = f.MOGrid1_b.ColCount() - 1; c >= kFirstJuukoCol; --c)
        if (f.MOGrid1_b.ColumnTag(c) == 1) return c;
    return kFirstJuukoCol;
}

} // namespace

// Reverses each floor within the used block. Blank columns at its left edge count as part of it:
// with dwellings in 33 to 36, the blanks of 31 and 32 end up in 35 and 36.
void TDM1::MirrorJuukoColumns() {
    TFm1& f = m_fm1;
    StringGrid& g = f.MOGrid1;
    const int last = std::min(LastUsedJuukoColumn(f), g.ColCount() - 1);
    g.BeginUpdate();
    for (int r = 1; r <= g.RowCount() - 2; ++r) {
        std::vector<QString> cells;
        for (int c = kFirstJuukoCol; c <= last; ++c)
            cells.push_back(g.Cells(c, r));
        std::reverse(cells.begin(), cells.end());
        for (int c = kFirstJuukoCol; c <= last; ++c)
            g.SetCells(c, r, cells[c - kFirstJuukoCol]);
    }
    const QString mark = g.Header(kMarkCol);
    const bool mirrored = mark.contains(QLatin1Char('<')), flipped = mark.contains(QLatin1Char('U'));
    // Toggles "<" and carries "U" over, so that mirroring does not lose the flipped state.
    g.SetHeader(kMarkCol, QString(mirrored ? "" : "<") + (flipped ? "U" : ""));
    g.EndUpdate();
}

// Turns the floor order upside down for column 0 and the dwelling block; the columns between them
// keep their rows.
void TDM1::FlipKaiRows() {
    TFm1& f = m_fm1;
    StringGrid& g = f.MOGrid1;
    const QString mark = g.Header(kMarkCol);
    const bool flipped = mark.contains(QLatin1Char('U')), mirrored = mark.contains(QLatin1Char('<'));
    ColorJuukoColumns(!flipped);
    const int last = std::min(LastUsedJuukoColumn(f), g.ColCount() - 1);
    const int floors = g.RowCount() - 2;
    std::vector<int> cols{0};
    for (int c = kFirstJuukoCol; c <= last; ++c)
        cols.push_back(c);
    std::vector<std::vector<QString>> rows;
    // All rows are collected from the bottom up before any is written, so no source is overwritten
    // early: with 5 floors, row 1 receives row 5 and row 3 keeps its own.
    for (int r = floors; r >= 1; --r) {
        std::vector<QString> cells;
        for (int c : cols)
            cells.push_back(g.Cells(c, r));
        rows.push_back(cells);
    }
    g.BeginUpdate();
    for (int r = 1; r <= floors; ++r)
        for (size_t i = 0; i < cols.size(); ++i)
            g.SetCells(cols[i], r, rows[r - 1][i]);
    g.SetHeader(kMarkCol, QString(mirrored ? "<" : "") + (flipped ? "" : "U"));
    g.EndUpdate();
}

// Flipping is its own inverse, so a marked table is restored by flipping it once more; keep leaves
// it as it is.
void TDM1::UnflipKaiRows(bool keep) {
    TFm1& f = m_fm1;
    if (f.MOGrid1_b.ColCount() <= 30 || keep) return;
    const QString mark = f.MOGrid1.Header(kMarkCol);
    if (!mark.contains(QLatin1Char('U'))) return;
    FlipKaiRows();
    f.MOGrid1.SetHeader(kMarkCol, mark.contains(QLatin1Char('<')) ? QStringLiteral("<") : QString());
}

void TDM1::ColorJuukoColumns(bool flipped) {
    StringGrid& g = m_fm1.MOGrid1;
    // Column 30 exists only from 31 columns on.
    if (g.ColCount() <= 30) return;
    g.BeginUpdate();
    for (int c = kMarkCol; c < g.ColCount(); ++c) {
        g.SetColumnFontColor(c, ColorFromBgr(flipped ? 0x5FBD : clWindowText));
        const bool odd = c % 2 == 1;
        g.SetColumnColor(
            c, ColorFromBgr(odd ? (flipped ? 0xDCFDF2 : 0xEEFFFF) : (flipped ? 0xCAF8E1 : 0xE3F9FB)));
    }
    g.EndUpdate();
}

void TDM1::RefreshJuukoColumns() {
    TFm1& f = m_fm1;
    StringGrid& g = f.MOGrid1;
    StringGrid& b = f.MOGrid1_b;
    const int floors = g.RowCount() - 2;
    std::vector<int> used;
    // Old tags and lengths go first, so a column that has become empty does not stay marked as
    // used.
    for (int c = f.ggNo1; c < g.ColCount(); ++c) {
        b.SetColumnTag(c, 0);
        b.SetCells(c, 1, QString());
    }
    for (int c = f.ggNo1; c < g.ColCount(); ++c) {
        bool any = false;
        for (int r = 1; r <= floors && !any; ++r)
            any = !IsBlank(g.Cells(c, r));
        if (any) {
            b.SetColumnTag(c, 1);
            used.push_back(c);
        }
    }
    const int footer = g.RowCount() - 1;
    for (int c = kFirstJuukoCol; c < g.ColCount(); ++c)
        g.SetCells(c, footer, QString());
    const int k = int(used.size());
    std::vector<int> lengths(k, 0);
    // Without the calculation function the lengths stay 0 and the used columns show "0m".
    if (CalcTrunkLineLengths && k > 0) CalcTrunkLineLengths(lengths, 9);
    if (lengths.empty()) return;
    const int lastEntry = int(lengths.size()) - 1;
    auto write = [&](int c, int entry) {
        // Keeps the index inside the list, for example when the first used column is even and asks
        // for entry -1.
        entry = std::clamp(entry, 0, lastEntry);
        const QString text = QString::number(lengths[entry]);
        b.SetCells(c, 1, text);
        g.SetCells(c, footer, text + QStringLiteral("m"));
    };
    if (f.RBtn_1.Checked() || f.RBtn_2.Checked()) {
        // With gJuko2 an even column takes the length of the used column before it: columns 31 to
        // 34 read entries 0, 0, 2, 2.
        for (int j = 0; j < k; ++j)
            write(used[j], f.gJuko2 && used[j] % 2 == 0 ? j - 1 : j);
    } else {
        // Dwellings facing each other across the corridor share their lengths: each half counts
        // from the intake again.
        const int h = CeilInt(k / 2.0L);
        int first = 0, second = 0;
        for (int c : used) {
            // The halves are split by column position, not by order of use. With ggNo1 = 31 and
            // columns 31 to 35 used, h is 3: 31 to 33 read entries 0, 2, 4, and 34 and 35 read 0,
            // 2.
            if (c < f.ggNo1 + h)
                write(c, 2 * first++);
            else
                write(c, 2 * second++);
        }
    }
}

// Row 0 stands for all floors together, where a column counts once however many floors use it; a
// row outside the floors gives 0. A cell counts only if its text has a value above 0.
int TDM1::CountUsedJuukoColumns(int row) const {
    const TFm1& f = m_fm1;
    const StringGrid& g = f.MOGrid1;
    const int floors = g.RowCount() - 2;
    if (row < 0 || row > floors) return 0;
    const int from = row == 0 ? 1 : row, to = row == 0 ? floors : row;
    std::vector<bool> used;
    for (int c = f.ggNo1; c < g.ColCount(); ++c) {
        bool any = false;
        for (int r = from; r <= to && !any; ++r)
            any = TextToValue(g.Cells(c, r)) > 0;
        used.push_back(any);
    }
    if (!f.RBtn_2.Checked()) return int(std::count(used.begin(), used.end(), true));
    // Staircase access: two neighbouring dwellings share one staircase.
    int groups = 0, open = 0;
    for (bool u : used) {
        if (u) {
            // A pair closes at its second dwelling, a single one at the next unused column: three
            // used, one unused, one used, one unused gives 3.
            if (++open == 2) {
                ++groups;
                open = 0;
            }
        } else if (open > 0) {
            ++groups;
            open = 0;
        }
    }
    return groups;
}

// Columns without a match are left out, so an index in the list is not a column offset; a 0 closes
// the list. Counts of 5, 0 and 3 give 5, 3, 0.
void TDM1::CountJuukoColumns(bool withOfficesAndShops) {
    TFm1& f = m_fm1;
    const StringGrid& g = f.MOGrid1;
    f.gJuukoColCounts.clear();
    for (int c = f.ggNo1; c < g.ColCount(); ++c) {
        int n = 0;
        for (int r = 1; r <= g.RowCount() - 2; ++r) {
            const QString t = TrimText(g.Cells(c, r));
            if (t.contains(QLatin1Char('K')) || (withOfficesAndShops && (t.contains(QStringLiteral("事")) ||
                                                                         t.contains(QStringLiteral("店")))))
                ++n;
        }
        if (n > 0) f.gJuukoColCounts.push_back(n);
    }
    f.gJuukoColCounts.push_back(0);
}

void TDM1::CopyJuukoBlock() {
    TFm1& f = m_fm1;
    const StringGrid& g = f.MOGrid1;
    const int floors = g.RowCount() - 2;
    f.ggHaj = 0;
    f.ggOwa = g.ColCount() - 1;
    int unusedRun = 0;
    bool found = false;
    for (int c = f.ggNo1; c < g.ColCount(); ++c) {
        bool any = false;
        for (int r = 1; r <= floors && !any; ++r)
            any = !IsBlank(g.Cells(c, r));
        if (any) {
            unusedRun = 0;
            if (!found) f.ggHaj = c;
            // After the first used column, a single unused one stays inside the block and two in a
            // row end it: with 31 to 34 and 36 used, the scan stops at 38 and ggOwa is 36.
            found = true;
        } else if (++unusedRun == 2) {
            f.ggOwa = c - 2;
            break;
        }
    }
    f.gJuukoBlock.clear();
    if (f.ggOwa < f.ggHaj) return;
    // Index 0 of each row stays empty, so the block counts its columns from 1: columns 31 to 36
    // give a width of 7. Row 0 takes the template's lengths, and the floors keep their row
    // numbers.
    const int width = f.ggOwa - f.ggHaj + 2;
    f.gJuukoBlock.assign(std::max(0, g.RowCount() - 1), std::vector<QString>(width));
    for (int k = 1; k < width; ++k) {
        const int c = f.ggHaj + k - 1;
        if (!f.gJuukoBlock.empty())
            f.gJuukoBlock[0][k] = QString::number(RoundInt(TextToValue(f.MOGrid1_b.Cells(c, 1))));
        for (int r = 1; r < int(f.gJuukoBlock.size()); ++r)
            if (!IsBlank(g.Cells(c, r))) f.gJuukoBlock[r][k] = g.Cells(c, r);
    }
}

bool TDM1::HasJuukoCounts() const {
    const TFm1& f = m_fm1;
    long double sum = 0;
    for (int c = f.ggNo1; c < f.MOGrid1_b.ColCount(); ++c)
        sum += TextToValue(f.MOGrid1_b.Cells(c, 1));
    return sum > 0;
}

// Columns without a length do not lower the average, and the result is rounded up: 10, 0 and 15
// give 13.
int TDM1::AvgJuukoValue() const {
    const TFm1& f = m_fm1;
    long double sum = 0;
    int n = 0;
    for (int c = f.ggNo1; c < f.MOGrid1_b.ColCount(); ++c) {
        const long double v = TextToValue(f.MOGrid1_b.Cells(c, 1));
        if (v > 0) {
            sum += v;
            ++n;
        }
    }
    return n > 0 ? CeilInt(sum / n) : 0;
}
