/*
 * Builds and computes the grid of trunk lines in an apartment house, one row per feeder and one
 * column per floor. FillDwellingRiserCells turns the unit block into raw load rows,
 * PrepareTrunkSystems cuts those rows into named systems, and CalcTrunkLineRows works out load,
 * current, cable, voltage drop and breaker for each row it handles. The shared state is MOGrid55
 * itself: later steps read their input back from its cells, so columns must be filled in order.
 * Its column tag 0 holds the row where the primary feeders begin, and gJuko2 decides whether a
 * nameless row continues the system above it.
 */
#include "trades/electrical/common/ApartmentTrunkLines.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/ByteText.h"
#include "platform/Format.h"
#include "platform/Numbers.h"
#include "platform/StringGrid.h"
#include "trades/electrical/common/TrunkGrid.h"
#include "trades/electrical/common/TrunkLineTables.h"

#include <algorithm>
#include <vector>

using namespace apartmenttrunk;

namespace {

// Columns of the apartment layout: the riser starts in column 10, the floors from column 11.
constexpr int kStartCol = 10;
// Floor n stands in column kStartCol + n, so floor 1 is column 11 and c - kStartCol turns a column
// back into its floor.
constexpr int kFirstFloorCol = 11;
// These texts live in the same cells as the loads. DrawRiser finds its earlier lines by exact
// comparison, so a changed glyph would leave lines already in a grid unrecognised.
const QString kLine = QStringLiteral("──");
const QString kStart = QStringLiteral("└──");
const QString kBranch = QStringLiteral("─┬");

QString Num(long double value) {
    return FormatFloat(QStringLiteral("#0"), value);
}

QString DropText(long double drop) {
    return FormatFloat(QStringLiteral("#0.00"), drop) + QStringLiteral("p");
}

// The load passed in already contains the night part, so it is taken out before both are shown:
// load 50 with night 8 becomes "42+8". CellLoad reads that text back as 42 with night 8.
QString LoadText(int load, int night) {
    if (night >= 1) return Num(load - night) + QStringLiteral("+") + Num(night);
    return Num(load);
}

// Fractions are cut off, not rounded.
int Whole(const QString& text) {
    return TruncInt(TDM1::TextToValue(text));
}

// Floor heights stand in column 2 of MOGrid1. The header row, the last row and rows outside the
// table give 0, so a column without a floor of its own adds no height.
double FloorHeight(const TFm1& fm1, int floorRow) {
    const StringGrid& g = fm1.MOGrid1;
    if (floorRow < 1 || floorRow > g.RowCount() - 2) return 0;
    return TDM1::TextToValue(g.Cells(2, floorRow));
}

// The riser texts of a row: below the highest load every empty cell is a line, a line above all
// loads goes; with a paired row below, an empty cell over one of its loads branches to it.
void DrawRiser(TFm1& fm1, int row, bool branch) {
    // The scan runs from the top floor down, because whether a cell needs a line depends on a load
    // standing above it. With branch set the caller must make sure that row + 1 exists.
    StringGrid& g = fm1.MOGrid55;
    const int last = g.ColCount() - 1;
    bool started = false;
    for (int c = last; c >= kFirstFloorCol; --c) {
        const QString t = g.Cells(c, row);
        int night = 0;
        if (CellLoad(t, night) > 0) {
            started = true;
            continue;
        }
        // Only a cell without a load of its own gets here, so a branch sign never overwrites a
        // load in the upper row.
        if (branch) {
            int n = 0;
            if (CellLoad(g.Cells(c, row + 1), n) > 0) {
                g.SetCells(c, row, kBranch);
                started = true;
                continue;
            }
        }
        // Lines from an earlier drawing count as replaceable. This makes redrawing repeatable:
        // after the top load is removed, the lines above the new top are wiped, and a branch with
        // no load under it becomes a plain line.
        const bool line = t == kLine || t == kBranch;
        if (started && (t.isEmpty() || line)) g.SetCells(c, row, kLine);
        if (!started && line) g.SetCells(c, row, QString());
    }
}

// Only the part before a plus sign counts as load; line signs do not make a row loaded as long as
// they read as 0.
bool AnyRiserLoad(const StringGrid& g, int row) {
    for (int c = kFirstFloorCol; c < g.ColCount(); ++c) {
        int night = 0;
        if (CellLoad(g.Cells(c, row), night) > 0) return true;
    }
    return false;
}

// One system of a stack split by SplitTrunkSystems: its rows (two for a pair) and the counts
// needed to balance the top system.
struct SystemRows {
    // An index rather than a pointer, because the output vector can move its rows whenever a
    // further system is appended.
    int first = 0; // index of its named row in the output
    // Counts only floors with a load above 0; GetSystemBalance compares these counts.
    int floors = 0;
};

} // namespace

namespace apartmenttrunk {

// Splits a cell such as "42+8" into the returned 42 and night 8. The result leaves the night part
// out, so callers that need the total must add it. At most two characters after the plus are read.
int CellLoad(const QString& text, int& night) {
    night = 0;
    const int plus = text.indexOf(QLatin1Char('+'));
    if (plus < 0) return Whole(text);
    night = Whole(text.mid(plus + 1, 2));
    return Whole(text.left(plus));
}

// The first match in the saved order wins. With prefix set only the first three characters count,
// so "L01-02" takes the length saved for "L01-01". Without a match length keeps its value, which
// lets callers pass their present length as the default.
bool SavedLength(const TrunkLengths& kept, const QString& name, bool prefix, int& length) {
    if (name.isEmpty()) return false;
    const QString key = bytetext::Left(name, 3);
    for (const auto& [savedName, savedLength] : kept) {
        const bool match = prefix ? bytetext::Left(savedName, 3) == key : savedName == name;
        if (!match) continue;
        length = savedLength;
        return true;
    }
    return false;
}

// A grid cut down to its header and one data row may hold nothing yet. That blank row is used
// first; otherwise a row is appended. Returns the index of the row to fill.
int NewRow(TFm1& fm1) {
    StringGrid& g = fm1.MOGrid55;
    if (g.RowCount() == 2) {
        bool empty = true;
        for (int c = 0; c < g.ColCount() && empty; ++c)
            empty = g.Cells(c, 1).isEmpty();
        if (empty) return 1;
    }
    g.SetRowCount(g.RowCount() + 1);
    return g.RowCount() - 1;
}

// Stores in column tag 0 the index that the next row from NewRow will get, so it must run after
// the system rows are written and before further feeders are added. A blank grid gives 1, because
// NewRow reuses that row.
void MarkGeneratedRows(TFm1& fm1) {
    StringGrid& g = fm1.MOGrid55;
    bool empty = g.RowCount() == 2;
    for (int c = 0; c < g.ColCount() && empty; ++c)
        empty = g.Cells(c, 1).isEmpty();
    g.SetColumnTag(0, empty ? 1 : g.RowCount());
}

bool IsDwellingName(const QString& name) {
    return name.contains(QLatin1Char('L')) && !name.contains(QStringLiteral("共")) &&
           !name.contains(QStringLiteral("非"));
}

// Tells whether a row stands alone rather than sharing its system with the nameless row below. The
// last row has nothing below it and is decided by its own name. Without gJuko2 the other rows give
// false, so callers combine the result with gJuko2 before they touch row + 1.
bool Unpaired(const TFm1& fm1, int row) {
    const StringGrid& g = fm1.MOGrid55;
    const bool named = !g.Cells(0, row).isEmpty();
    if (row == g.RowCount() - 1) return named;
    return fm1.gJuko2 && !g.Cells(0, row + 1).isEmpty();
}

// Fills a whole row from given values instead of from its riser cells. Column 0 must already hold
// the name, since it decides the start sign and the lookup of a kept length. The mode picks the
// layout: 10 and 910 share one, 14 and 914 another, and the rest use the plain one.
void WriteTrunkRowValues(TFm1& fm1, int row, int load, int horizontal, int vertical, int kind, int demand,
                         int startCol, int mode, int panelCount, int night, int extra,
                         const TrunkLengths& kept) {
    StringGrid& g = fm1.MOGrid55;
    const QString name = g.Cells(0, row);
    if (!name.isEmpty()) g.SetCells(kStartCol, row, kStart);
    const int start = startCol + kStartCol;
    const bool primary10 = mode == 10 || mode == 910;
    const bool primary14 = mode == 14 || mode == 914;
    int count = panelCount;
    if (primary10) {
        g.SetCells(start, row, QString::number(extra));
        if (night > 0) g.SetCells(start + 1, row, QString::number(night));
        g.SetCells(1, row, QString::number(load));
    } else if (primary14) {
        // Both loads are shown side by side on the riser, while column 1 gets their total; the
        // current below still needs them apart.
        g.SetCells(start, row, QString::number(load));
        g.SetCells(start + 1, row, QString::number(extra));
        g.SetCells(1, row, QString::number(load + extra));
    } else {
        // The cell has to be written before SumRiserLoads runs, because that call counts what
        // stands in the row. For kind 21 its result replaces both the load and the count passed
        // in.
        g.SetCells(start, row, QString::number(load));
        if (kind == 21) {
            int n = 0, s = 0;
            load = SumRiserLoads(fm1, row, 21, true, 0, count, n, s);
        }
        g.SetCells(1, row, QString::number(load));
    }
    g.SetCells(2, row, QString::number(count));
    g.SetCells(4, row, QString::number(kind == 21 ? 100 : demand));

    // The two loads of this layout are of different kinds, so each current is computed and rounded
    // by itself before they are added.
    int current = 0;
    if (primary14)
        current = RoundInt(CalcFeederCurrent(0, demand, load, 0, -1)) +
                  RoundInt(CalcFeederCurrent(3, demand, extra, 0, -1));
    else if (kind == 21)
        current = RoundInt(CalcFeederCurrent(21, 100, load, 0, -1));
    else
        current = RoundInt(CalcFeederCurrent(kind, demand, load, night, -1));
    g.SetCells(3, row, QString::number(current));

    // In these modes a length kept under exactly this name goes before the argument; a name that
    // was not kept leaves the argument in force.
    if (mode == 905 || mode == 910 || mode == 914) SavedLength(kept, name, false, horizontal);
    g.SetCells(7, row, QString::number(horizontal));

    int cable = 0;
    long double drop = 0;
    // The vertical length stays out of column 8 here but still enters the cable choice and the
    // drop. The cable is the larger of the sizes demanded by voltage drop and by current, so both
    // conditions hold.
    if (primary10 || primary14) {
        g.SetCells(8, row, QString());
        cable =
            std::max(SelectCableByVoltageDrop(fm1, 180, current, horizontal, vertical, primary10 ? 10 : 14),
                     GetCableSizeByCurrent(current));
        drop = CalcVoltageDrop(fm1, cable, current, horizontal, vertical, kind);
        if (primary10 && kind != 0) drop *= 0.5L;
    } else {
        g.SetCells(8, row, QString::number(vertical));
        const int length = horizontal + vertical;
        // Kind 21 is sized by voltage drop alone, without the comparison with the size required by
        // the current.
        if (kind == 21)
            cable = SelectCableByVoltageDrop(fm1, GetAllowedVoltageDrop(length, 9), current, horizontal,
                                             vertical, 21);
        else
            cable = std::max(SelectCableByVoltageDrop(fm1, GetAllowedVoltageDrop(length, 0), current,
                                                      horizontal, vertical, kind),
                             GetCableSizeByCurrent(current));
        drop = CalcVoltageDrop(fm1, cable, current, horizontal, vertical, kind);
        if (kind == 3 || kind == 4 || kind == 5) drop *= 0.5L;
    }
    g.SetCells(6, row, QString::number(cable));
    g.SetCells(9, row, DropText(drop));
    // Drawn only after the load cells are filled, since the line ends at the highest load found in
    // the row.
    DrawRiser(fm1, row, false);
    QString breaker;
    if (!primary10 && !primary14) GetBreakerFrame(current, breaker);
    g.SetCells(5, row, breaker);
}

} // namespace apartmenttrunk

// Reads one floor of a system as a single load. With gJuko2 the row below is added without a look
// at its name, so the caller must pass the upper row of a pair. A dot in either cell sets hasDot.
int ReadRiserCellLoad(TFm1& fm1, int row, int col, bool& hasDot, int& night) {
    const StringGrid& g = fm1.MOGrid55;
    const QString text = g.Cells(col, row);
    hasDot = text.contains(QLatin1Char('.'));
    int value = CellLoad(text, night);
    if (fm1.gJuko2 && row < g.RowCount() - 1) {
        const QString below = g.Cells(col, row + 1);
        int n = 0;
        value += CellLoad(below, n);
        night += n;
        hasDot = hasDot || below.contains(QLatin1Char('.'));
    }
    return value;
}

// Adds up a row from floor startOffset upwards, 0 meaning from the first floor. CalcRowVoltageDrop
// uses the offset to get the load still carried above a floor. The results in count, night and sum
// are reset first, so nothing accumulates between calls.
int SumRiserLoads(TFm1& fm1, int row, int kind, bool unpaired, int startOffset, int& count, int& night,
                  int& sum) {
    const StringGrid& g = fm1.MOGrid55;
    count = night = sum = 0;
    long double f = 1.0L;
    const int first = startOffset != 0 ? startOffset + kStartCol : kFirstFloorCol;
    // For these kinds the last column lies outside the sum, just as SplitTrunkSystems stops one
    // column short of the end.
    const int last = kind == 0 || kind == 1 || kind == 21 ? g.ColCount() - 2 : g.ColCount() - 1;
    const bool pairRow =
        fm1.gJuko2 && !unpaired && kind == 0 && row < g.RowCount() - 1 && g.Cells(0, row + 1).isEmpty();
    // One cell with a night part lowers the factor for the whole row. Values of 1 or less are left
    // out of sum, night and count, so they do not change the demand factor either.
    auto take = [&](const QString& text) {
        int n = 0;
        const int v = CellLoad(text, n);
        if (n > 0) f = 0.7L;
        if (v > 1) {
            sum += v;
            night += n;
            ++count;
        }
    };
    for (int c = first; c <= last; ++c) {
        take(g.Cells(c, row));
        if (pairRow) take(g.Cells(c, row + 1));
    }
    // Only the day loads are reduced; the night load is added in full. Two cells "10+3" give sum
    // 20, night 6 and f 0.7; with a demand factor of 50 the result is 6 + 20 * 0.7 * 0.5 = 13.
    if (kind == 0 || kind == 1)
        return night + RoundInt(sum * f * GetDwellingDemandFactor(count, night) * 0.01L);
    // Here the result depends on the number of loaded cells, not on their values: one gives 2, two
    // give 3, three or more give 5.
    if (kind == 21) return count == 0 ? 0 : count == 1 ? 2 : count == 2 ? 3 : 5;
    return sum;
}

// Returns how many floors the top system, with a floors, should take from the one below, with b
// floors. The smallest i that lifts the top's share above x is chosen. For a = 1 and b = 8 the
// limit is 0.33: 1/9 and 2/9 are too small, 3/9 passes, so two floors move.
int GetSystemBalance(int a, int b) {
    const long double x = b <= 2 ? 0 : b <= 4 ? 0.23L : b <= 6 ? 0.28L : 0.33L;
    // A top system of more than five floors is large enough, and a lower one of fewer than three
    // has none to give away.
    if (a > 5 || a <= 0 || b < 3) return 0;
    for (int i = 0; i <= 6; ++i)
        if ((long double)(a + i) / (a + b) > x) return i;
    return 0;
}

// Rebuilds the grid with one unnamed row per unit column that has a load: dwellings first, then
// offices and shops. SplitTrunkSystems relies on this order and on the dot in the later rows.
// Column 1 gets the load and column 7 the horizontal length.
void FillDwellingRiserCells(TFm1& fm1) {
    TDM1& dm1 = *fm1.DM1;
    StringGrid& g = fm1.MOGrid55;
    StringGrid& types = fm1.MOGrid51;
    ClearTrunkGrid(fm1, 0);
    dm1.CopyJuukoBlock();
    const auto& block = fm1.gJuukoBlock;
    // Row 0 of the block holds the lengths and the rows after it the floors, so an empty block has
    // no width to read.
    if (block.empty()) return;
    const int width = int(block[0].size());
    const int floors = int(block.size()) - 1;
    int i = 1;
    struct Unit {
        int column = -1;
        int kva = 0;
        int night = 0;
    };
    // Turns a block text into its type column, capacity and night power. An unknown text leaves
    // column at -1, and a column below 2 comes back without any power; callers must test column
    // before using the rest.
    auto unitOf = [&](const QString& text) {
        Unit u;
        const int t = dm1.IndexInKaiColumnList(text.trimmed(), 10);
        if (t < 1) return u;
        u.column = GetDwellingTypeColumn(fm1, t);
        if (u.column < 2) return u;
        // One reading for every column: the heater list with the three-phase supplies beside it,
        // so that a heater is found wherever it stands (a unit's own list would miss one in an
        // office or shop column, and the dwellings above would lose their night-rate factor).
        const int choice = dm1.SpecTextToIndex(types, 3, types.Cells(u.column, 3), 0);
        u.night = CeilInt(GetNightPowerKva(choice));
        u.kva = GetDwellingCapacityKva(RoundInt(TDM1::TextToValue(types.Cells(u.column, 1))));
        return u;
    };
    auto rowFor = [&](int r) {
        if (r > g.RowCount() - 1) g.SetRowCount(r + 1);
    };
    // First pass: the dwellings of every column, the load of the stack growing floor by floor.
    for (int j = 1; j < width; ++j) {
        QString text;
        bool seen = false;
        long double x = 1.0L;
        int daySum = 0, nightSum = 0, load = 0;
        const int length = block[0][j].toInt();
        rowFor(i);
        // The second condition drops floors for which the grid has no column.
        for (int k = 1; k <= floors && k + kStartCol < g.ColCount(); ++k) {
            const int t = dm1.IndexInKaiColumnList(block[k][j].trimmed(), 10);
            if (t < 1) {
                if (seen) text.clear();
            } else {
                const Unit u = unitOf(block[k][j]);
                if (u.column < 2) continue;
                // Once a night-rate unit appears, the factor stays at 0.7 for all floors above it
                // in this stack.
                if (u.night >= 1) x = 0.7L;
                if (u.column <= 12) {
                    text = QString::number(u.kva) +
                           (u.night >= 1 ? QStringLiteral("+") + QString::number(u.night) : QString());
                    nightSum += u.night;
                    // daySum does not yet contain this unit, which is why u.kva is added here; the
                    // sum itself is updated only further down.
                    load = nightSum +
                           RoundInt(GetDwellingDemandFactor(k, u.night) * x * (u.kva + daySum) * 0.01L);
                } else {
                    // Offices, shops and other units are no dwellings of the stack: their floor stays
                    // empty here (offices and shops get rows of their own below).
                    text.clear();
                }
                daySum += u.kva;
                seen = true;
            }
            g.SetCells(k + kStartCol, i, text);
            // Written again on every floor, so the cell ends with the load reached at the top of
            // the stack.
            if (load >= 1) {
                g.SetCells(1, i, QString::number(load));
                g.SetCells(7, i, QString::number(length));
            }
        }
        // Only a column with a load uses up its row. Otherwise the row is blanked and the next
        // column writes into it, so no gaps arise.
        if (load >= 1) {
            ++i;
        } else {
            for (int c = 0; c < g.ColCount(); ++c)
                g.SetCells(c, i, QString());
        }
    }
    // Second pass: the offices and shops among the dwellings, marked by a dot.
    for (int j = 1; j < width; ++j) {
        int daySum = 0;
        bool any = false;
        const int length = block[0][j].toInt();
        rowFor(i);
        for (int k = 1; k <= floors && k + kStartCol < g.ColCount(); ++k) {
            const Unit u = unitOf(block[k][j]);
            if (u.column != 18 && u.column != 20) continue;
            daySum += u.kva;
            any = true;
            // The dot goes into the load column as well, because SplitTrunkSystems recognises
            // these rows by column 1.
            g.SetCells(k + kStartCol, i, QString::number(u.kva) + QStringLiteral("."));
            g.SetCells(1, i, QString::number(daySum) + QStringLiteral("."));
            g.SetCells(7, i, QString::number(length));
        }
        if (any) ++i;
    }
    // i points at the next free row, so it equals the header plus the rows used: three filled rows
    // leave i at 4. One data row remains even when nothing was written.
    g.SetRowCount(std::max(2, i));
}

namespace {

// The systems of the riser rows: each source row (a pair of rows with "2戸1系統") is cut into
// systems at the floors where the load passes the target per system or a non-dwelling unit stands.
std::vector<std::vector<QString>> SplitTrunkSystems(TFm1& fm1, bool paired) {
    const StringGrid& g = fm1.MOGrid55;
    const StringGrid& floorTable = fm1.MOGrid1;
    const int cols = g.ColCount();
    const int lastFloorCol = cols - 2;
    std::vector<std::vector<QString>> out(1, std::vector<QString>(size_t(cols)));
    int dwellingRows = 0;
    for (int r = 1; r < g.RowCount(); ++r)
        if (!g.Cells(0, r).isEmpty() || !g.Cells(1, r).isEmpty())
            if (!g.Cells(1, r).contains(QLatin1Char('.'))) ++dwellingRows;
    const int sources = std::min(g.RowCount() - 1, 500);
    int number = 1;
    for (int src = 1; src <= sources;) {
        const QString loadText = g.Cells(1, src);
        if (loadText.isEmpty()) {
            ++src;
            continue;
        }
        const bool dot = loadText.contains(QLatin1Char('.'));
        // A source row stays alone when pairing is off, when it or its neighbour is marked by a
        // dot, when it is the odd last dwelling row, or when no row follows. With three dwelling
        // rows, 1 and 2 form a pair and 3 stands alone.
        const bool single = !paired || dot || (src == dwellingRows && dwellingRows % 2 == 1) ||
                            src + 1 > sources || g.Cells(1, src + 1).contains(QLatin1Char('.'));
        const int length = Whole(g.Cells(7, src));
        const QString baseName = QStringLiteral("L") + FormatText(QStringLiteral("%.2d"), {number});
        std::vector<SystemRows> systems;
        int daySum = 0, nightSum = 0, count = 0;
        bool plus = false;
        // Opens a system with a named row carrying the stack's length and, for a pair, a nameless
        // second row directly below. All systems of a stack get the same name here;
        // CalcTrunkLineRows numbers them later.
        auto startSystem = [&](int col) {
            SystemRows s;
            s.first = int(out.size());
            std::vector<QString> row(static_cast<size_t>(cols), QString());
            row[0] = baseName + (dot ? QStringLiteral("_") : QString());
            row[7] = QString::number(length);
            out.push_back(row);
            if (!single) out.emplace_back(size_t(cols));
            systems.push_back(s);
            (void)col;
        };
        for (int c = kFirstFloorCol; c <= lastFloorCol; ++c) {
            const QString own = g.Cells(c, src);
            const QString other = single ? QString() : g.Cells(c, src + 1);
            int n1 = 0, n2 = 0;
            const int v1 = CellLoad(own, n1);
            const int v2 = CellLoad(other, n2);
            const int value = v1 + v2;
            if (value <= 0 && own.isEmpty() && other.isEmpty()) continue;
            const int cells = (v1 > 0 ? 1 : 0) + (v2 > 0 ? 1 : 0);
            const bool cellPlus = n1 + n2 > 0;
            // The load the current system would have with this floor included. It stays 0 for the
            // first floor, which opens a system in any case.
            int f = 0;
            if (!systems.empty()) {
                const bool p = plus || cellPlus;
                const int k = count + cells;
                f = nightSum + n1 + n2 +
                    RoundInt((daySum + value) * (p ? 0.7L : 1.0L) * GetDwellingDemandFactor(k, p ? 1 : 0) *
                             0.01L);
                // Long horizontal runs carry a tenth more.
                const int ray = fm1.ggRay > 0 ? Whole(floorTable.Cells(fm1.ggRay, c - kStartCol)) : 0;
                // The increase applies only when the whole run lies between 52 and 57 and the load
                // is at least 64: a load of 64 then counts as 70 against the target.
                if (f >= 64 && length + ray >= 52 && length + ray <= 57) f = RoundInt(f * 1.1L);
            }
            // The floor that would pass gMaxkw is not added but becomes the first of the next
            // system. If gMaxkw is 50 and floor 5 would bring 56, floors up to 4 stay together and
            // the sums restart with floor 5 alone. In dotted rows every loaded floor gets its own
            // system.
            if (systems.empty() || (value > 0 && (f > fm1.gMaxkw || dot))) {
                startSystem(c);
                daySum = nightSum = count = 0;
                plus = false;
            }
            daySum += value;
            nightSum += n1 + n2;
            count += cells;
            plus = plus || cellPlus;
            out[size_t(systems.back().first)][size_t(c)] = own;
            if (!single) out[size_t(systems.back().first + 1)][size_t(c)] = other;
            if (value > 0) ++systems.back().floors;
        }
        // A small top system takes floors from the system below it.
        if (!dot && systems.size() >= 2) {
            SystemRows& top = systems.back();
            SystemRows& below = systems[systems.size() - 2];
            int move = GetSystemBalance(top.floors, below.floors);
            // Searching from the top finds the highest floors of the lower system, those next to
            // the top system, so both keep connected ranges. With floors 1 to 6 below and only
            // floor 7 on top, floor 6 moves up.
            for (int c = lastFloorCol; c >= kFirstFloorCol && move > 0; --c) {
                auto& b = out[size_t(below.first)];
                if (b[size_t(c)].isEmpty() && (single || out[size_t(below.first + 1)][size_t(c)].isEmpty()))
                    continue;
                // Both rows of a pair move together; otherwise one floor would be split between
                // two systems.
                for (int k = 0; k < (single ? 1 : 2); ++k) {
                    out[size_t(top.first + k)][size_t(c)] = out[size_t(below.first + k)][size_t(c)];
                    out[size_t(below.first + k)][size_t(c)].clear();
                }
                --move;
            }
        }
        ++number;
        src += single ? 1 : 2;
    }
    return out;
}

} // namespace

// Replaces the raw load rows by the named systems. The split must finish before the grid is
// cleared, because it reads the same cells.
void PrepareTrunkSystems(TFm1& fm1) {
    StringGrid& g = fm1.MOGrid55;
    const auto systems = SplitTrunkSystems(fm1, fm1.gJuko2);
    ClearTrunkGrid(fm1, 0);
    g.SetRowCount(std::max<int>(2, int(systems.size())));
    for (int r = 1; r < int(systems.size()); ++r)
        for (int c = 0; c < g.ColCount() && c < int(systems[size_t(r)].size()); ++c)
            g.SetCells(c, r, systems[size_t(r)][size_t(c)]);
    MarkGeneratedRows(fm1);
}

// Collects the horizontal lengths by name so that they survive a rebuild of the rows. It has to
// run while the old rows are still in the grid. With three rows or fewer, or an unnamed first row,
// nothing is kept.
TrunkLengths KeptTrunkLengths(const TFm1& fm1) {
    const StringGrid& g = fm1.MOGrid55;
    TrunkLengths kept;
    if (g.RowCount() <= 3 || g.Cells(0, 1).isEmpty()) return kept;
    // Stacks were paired when a nameless row continues a system above the primary feeders.
    bool paired = false;
    for (int r = 1; r < std::min(g.ColumnTag(0), g.RowCount()) && !paired; ++r)
        paired = g.Cells(0, r).isEmpty() && AnyRiserLoad(g, r);
    for (int r = 1; r < g.RowCount(); ++r) {
        const QString name = g.Cells(0, r);
        // When pairing was switched since the rows were made, the same dwelling name stands for
        // other stacks, so its length is dropped. Other feeders do not depend on pairing and keep
        // theirs.
        if (paired != fm1.gJuko2 && IsDwellingName(name)) continue;
        kept.emplace_back(name, Whole(g.Cells(7, r)));
    }
    return kept;
}

// Takes the lengths from the grid as it stands. A caller that has already replaced the rows must
// collect them beforehand and pass them to the other overload.
void CalcTrunkLineRows(TFm1& fm1, int mode) {
    CalcTrunkLineRows(fm1, mode, KeptTrunkLengths(fm1));
}

// Works from top to bottom through the rows and writes each result back into the grid. Mode 905
// restores kept lengths for dwellings and other feeders, 900 only for rows without a dwelling
// name, and another positive mode is the number of the row whose system is computed.
void CalcTrunkLineRows(TFm1& fm1, int mode, const TrunkLengths& kept) {
    TDM1& dm1 = *fm1.DM1;
    StringGrid& g = fm1.MOGrid55;
    // The system whose rows alone are worked out (a row number as the mode). Such a run keeps
    // what the other systems gave: their fixed rows and their part of the dwellings' power.
    QString prefix;
    const bool oneSystem = mode > 0 && mode != 905 && mode != 900;
    int eps = 1;
    for (int r = 1; r < g.RowCount(); ++r)
        eps = std::max(eps, Whole(bytetext::Mid(g.Cells(0, r), 2, 2)));
    fm1.gEPS = eps;
    // A full run adds its sums to entries 511 and 512 again, so they start from zero. A run for
    // one system neither clears nor adds; doing only one of the two would falsify the totals.
    if (!oneSystem) {
        fm1.FixedTrunkRows.clear();
        fm1.SetDListQty(100, 511, 0, 0, 0, QString());
        fm1.SetDListQty(100, 512, 0, 0, 0, QString());
    }
    if (oneSystem) {
        // The name is fetched before loadless rows are removed, since the row number in mode may
        // be wrong afterwards. "L01-02" gives "L01-", which covers every system of that stack.
        const QString name = g.Cells(0, mode);
        prefix = bytetext::Left(name, name.contains(QLatin1Char('P')) ? 6 : 4);
    }
    // Rows without any load on their riser go (the grid keeps one data row).
    for (int r = g.RowCount() - 1; r >= 1; --r) {
        if (AnyRiserLoad(g, r)) continue;
        if (g.RowCount() > 2) {
            // Running from the bottom keeps the row numbers still to be visited valid after a
            // removal.
            g.RemoveRows(r, 1);
            // A row removed above the primary feeders moves their start up by one. If the row at
            // the tag itself goes, the next one takes its place and the tag stays.
            if (g.ColumnTag(0) > r) g.SetColumnTag(0, g.ColumnTag(0) - 1);
        } else {
            for (int c = 0; c < g.ColCount(); ++c)
                g.SetCells(c, r, QString());
        }
    }
    const int primaryFrom = g.ColumnTag(0);
    QString lastPrefix;
    int running = 0;
    bool inSystem = false;
    for (int r = 1; r < g.RowCount(); ++r) {
        const QString name = g.Cells(0, r);
        if (oneSystem) {
            // A nameless row keeps the decision made for the named row above it, so both rows of a
            // pair are treated alike.
            if (!name.isEmpty()) inSystem = name.contains(prefix);
            if (!inSystem) continue;
        }
        if (!name.isEmpty()) g.SetCells(kStartCol, r, kStart);
        // The second row of a pair also takes this path: it is summed from its own cells alone, in
        // addition to the joint figures in the named row above.
        if (name.isEmpty() || !IsDwellingName(name)) {
            if (name.isEmpty() && !AnyRiserLoad(g, r)) continue;
            // Rebuilding the primary feeders leaves the generated feeders above them as they were
            // written (their runs follow their own rules, not the riser's).
            if (mode == 900 && !name.isEmpty()) continue;
            const int kind = GetTrunkRowKind(fm1, name);
            DrawRiser(fm1, r, false);
            int h = Whole(g.Cells(7, r));
            // Each of these feeders keeps its own length, by its whole name.
            if ((mode == 900 || mode == 905) && SavedLength(kept, name, false, h))
                g.SetCells(7, r, QString::number(h));
            int count = 0, night = 0, sum = 0;
            const int load = SumRiserLoads(fm1, r, kind, true, 0, count, night, sum);
            g.SetCells(2, r, QString::number(count));
            g.SetCells(1, r, Num(load));
            const int current = RoundInt(CalcFeederCurrent(kind, 100, load, 0, -1));
            g.SetCells(3, r, QString::number(current));
            const bool fullHeight =
                name.contains(QStringLiteral("EV")) || name.contains(QStringLiteral("煙"));
            const int v = CalcTrunkVerticalLength(fm1, r, fullHeight ? 999 : 0);
            g.SetCells(8, r, AnyRiserLoad(g, r) ? QString::number(v) : QStringLiteral("0"));
            int cable = 0;
            if (kind == 21)
                cable = SelectCableByVoltageDrop(fm1, GetAllowedVoltageDrop(h + v, 21), current, h, v, 21);
            else
                cable = std::max(
                    SelectCableByVoltageDrop(fm1, GetAllowedVoltageDrop(h + v, 0), current, h, v, kind),
                    GetCableSizeByCurrent(current));
            g.SetCells(6, r, QString::number(cable));
            long double drop = CalcVoltageDrop(fm1, cable, current, h, v, kind);
            if (kind == 3 || kind == 4 || kind == 5 || kind == 15) drop *= 0.5L;
            g.SetCells(9, r, DropText(drop));
            QString breaker;
            // The nameless row of a shared system is fed through the breaker of the row above it.
            if (current > 0 && r < primaryFrom && !name.isEmpty()) GetBreakerFrame(current, breaker);
            g.SetCells(5, r, breaker);
            // The check prevents a second entry for the same row, since a run for one system does
            // not empty the list first.
            if (name.isEmpty() && fm1.gJuko2 && !dm1.IsFixedTrunkRow(r)) dm1.AddFixedTrunkRow(r);
            continue;
        }
        // A dwelling system.
        const bool unpaired = Unpaired(fm1, r);
        // Has to come before the voltage drop, which counts a floor as passed when its cell is not
        // empty and so depends on the drawn line.
        DrawRiser(fm1, r, fm1.gJuko2 && !unpaired);
        const QString head = bytetext::Left(name, 3);
        // Numbering restarts when the first three characters change, so systems of one stack must
        // follow each other. Two rows "L01" become "L01-01" and "L01-02", and dotted ones
        // "L05_01". Since the number is rebuilt from the head, a repeated run gives the same
        // names.
        running = head == lastPrefix ? running + 1 : 1;
        lastPrefix = head;
        const QString newName =
            head + (name.contains(QLatin1Char('_')) ? QStringLiteral("_") : QStringLiteral("-")) +
            FormatText(QStringLiteral("%.2d"), {running});
        g.SetCells(0, r, newName);
        int h = Whole(g.Cells(7, r));
        // Matched by the first three characters, so all systems of a stack take the first length
        // saved for it, even if the stack is now cut into more systems.
        if (mode == 905 && SavedLength(kept, newName, true, h)) g.SetCells(7, r, QString::number(h));
        int count = 0, night = 0, sum = 0;
        // For a pair this covers both rows. The load returned already has the demand factor
        // applied and the night part added.
        const int load = SumRiserLoads(fm1, r, 0, unpaired, 0, count, night, sum);
        g.SetCells(2, r, QString::number(count));
        const int demand = GetDwellingDemandFactor(count, night);
        g.SetCells(4, r, QString::number(demand));
        g.SetCells(1, r, LoadText(load, night));
        const int current = RoundInt(CalcFeederCurrent(1, demand, load, night, -1));
        g.SetCells(3, r, QString::number(current));
        const int v = CalcTrunkVerticalLength(fm1, r, 0);
        g.SetCells(8, r, AnyRiserLoad(g, r) ? QString::number(v) : QStringLiteral("0"));
        const int cable =
            std::max(GetCableSizeByAmpacity(current),
                     SelectCableByVoltageDrop(fm1, GetAllowedVoltageDrop(h + v, 0), current, h, v, 0));
        g.SetCells(6, r, QString::number(cable));
        // CalcRowVoltageDrop reads name, cable and horizontal length from the grid, so columns 0,
        // 6 and 7 must be up to date by now.
        g.SetCells(9, r, DropText(CalcRowVoltageDrop(fm1, r, unpaired)));
        QString breaker;
        if (current >= 1) GetBreakerFrame(current, breaker);
        g.SetCells(5, r, breaker);
        if (!oneSystem) {
            fm1.AddDListQty(100, 511, sum, 0, 0);
            fm1.AddDListQty(100, 512, night, 0, 0);
        }
    }
}

// Adds the drop of the horizontal run and of each floor the riser passes. The row must be drawn
// and its name, cable and length filled in; for kinds other than 0 and 1 its current is needed
// too.
double CalcRowVoltageDrop(TFm1& fm1, int row, bool unpaired) {
    const StringGrid& g = fm1.MOGrid55;
    const int cable = Whole(g.Cells(6, row));
    const int h = Whole(g.Cells(7, row));
    const int kind = GetTrunkRowKind(fm1, g.Cells(0, row));
    const int last = g.ColCount() - 1;
    long double drop = 0;
    // These kinds carry the full current of column 3 along the whole riser, whatever is branched
    // off on the way.
    if (kind != 0 && kind != 1) {
        const int current = Whole(g.Cells(3, row));
        drop = CalcVoltageDrop(fm1, cable, current, h, 0, kind);
        for (int c = kFirstFloorCol; c <= last; ++c) {
            if (g.Cells(c, row).isEmpty()) continue;
            // The first floor and the last column get 3 on top of their height. A last column
            // without a floor of its own still counts with these 3, as FloorHeight gives 0 there.
            const int e = c == kFirstFloorCol || c == last ? 3 : 0;
            drop +=
                CalcVoltageDrop(fm1, cable, current, 0, RoundInt(FloorHeight(fm1, c - kStartCol)) + e, kind);
        }
        return double(drop);
    }
    // The current in a section feeds only the loads at or above it, so it shrinks towards the top.
    // With loads on floors 2 and 3, the section of floor 2 carries both and that of floor 3 only
    // its own.
    auto currentFrom = [&](int offset) {
        int count = 0, night = 0, sum = 0;
        const int load = SumRiserLoads(fm1, row, kind, unpaired, offset, count, night, sum);
        return RoundInt(CalcFeederCurrent(kind, GetDwellingDemandFactor(count, night), load, night, -1));
    };
    drop = CalcVoltageDrop(fm1, cable, currentFrom(0), h, 0, kind);
    for (int c = kFirstFloorCol; c <= last - 1; ++c) {
        // Cells with only a line count as well, since the cable runs through that floor; empty
        // cells above the top load end the riser.
        if (g.Cells(c, row).isEmpty()) continue;
        const int e = c == kFirstFloorCol ? 3 : 0;
        drop += CalcVoltageDrop(fm1, cable, currentFrom(c - kStartCol), 0,
                                RoundInt(FloorHeight(fm1, c - kStartCol)) + e, kind);
    }
    return double(drop);
}
