/*
 * Rebuilds the office trunk grid by appending feeders in four groups: floor lighting, emergency
 * lighting, air conditioning and power. The groups share an OfficeRun, whose next row and riser
 * column move on as rows are written, so their order is the order of the grid. Most feeders go
 * through AddOfficeTrunkRows, which splits the load and has WriteOfficeTrunkRow size the cable;
 * emergency lighting fills its rows itself. SystemCount and CalcParallelCount decide the split for
 * lighting and air conditioning. The horizontal length left by the floor-lighting pass serves the
 * later groups too.
 */
#include "trades/electrical/common/OfficeTrunkLines.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/ByteText.h"
#include "platform/Format.h"
#include "platform/Numbers.h"
#include "platform/StringGrid.h"
#include "trades/electrical/common/FloorLoads.h"
#include "trades/electrical/common/TrunkGrid.h"
#include "trades/electrical/common/TrunkLineTables.h"

#include <algorithm>

namespace {

// The first riser column of the office layout (column 7 is the electrical room) and the first
// floor's column.
constexpr int kRoomCol = 7;
// Floor row r of MOGrid1 has its riser in column r + kRoomCol, so row 1 is column 8.
constexpr int kFirstFloorCol = 8;

// One run of the office feeders: the riser column in which the next feeder's load is entered, and
// the row the next feeder goes into (the grid always holds one empty row after the last feeder).
struct OfficeRun {
    TFm1& fm1;
    TDM1& dm1;
    StringGrid& grid;
    int trunkCol = kFirstFloorCol;
    // Row 0 holds the headings, so the first feeder goes into row 1.
    int next = 1;
};

double Value(const StringGrid& grid, int col, int row) {
    return TDM1::TextToValue(grid.Cells(col, row));
}

int RiserLength(const TDM1& dm1, int floorRow) {
    int floors = 0;
    return dm1.CalcRiserLength(floorRow, floors, 51);
}

// Writes one row of a feeder. loadW is the load of the whole feeder and count the number of rows
// sharing it. The steps depend on each other: the current and the run length fix the allowed drop,
// these fix the cable, and the cable fixes the drop shown. A column above 0 moves the riser there;
// 0 keeps run.trunkCol as the caller set it.
void WriteOfficeTrunkRow(OfficeRun& run, const QString& name, int row, int floor, int loadW, int count,
                         int horizontal, int column, bool last) {
    TFm1& fm1 = run.fm1;
    StringGrid& g = run.grid;
    const int kind = GetTrunkRowKind(fm1, name);
    // The share is rounded up to whole kW: 25,000 W over 2 rows is 12.5, so 13 kW each.
    const int kw = CeilInt((long double)loadW / std::max(1, count) / 1000.0L);
    const bool lighting = kind >= 15 && kind <= 25;
    // The divisor is kW per ampere: 0.2 for lighting at 200 V, and 0.27712 = 1.732 × 0.2 × 0.8 for
    // three-phase loads. Adding 0.5 before truncating rounds to the nearest ampere, so 13 kW gives
    // 65 A for lighting and 47 A otherwise.
    const int current = TruncInt(kw / (lighting ? 0.2L : 0.27712L) + 0.5L);
    const int vertical = RiserLength(run.dm1, floor);
    const int allowed = GetAllowedVoltageDrop(horizontal + vertical, kind);
    const int cable = SelectCableByVoltageDrop(fm1, allowed, current, horizontal, vertical, kind);
    const double drop = CalcVoltageDrop(fm1, cable, current, horizontal, vertical, kind);
    g.SetCells(0, row, name);
    g.SetCells(1, row, QString::number(current));
    g.SetCells(2, row, QString::number(kw));
    g.SetCells(3, row, QString::number(cable));
    g.SetCells(4, row, QString::number(horizontal));
    g.SetCells(5, row, QString::number(vertical));
    // The drop in percent: on a 100 V base for lighting, on 200 V for the rest.
    const long double shown = kind >= 20 && kind <= 25 ? (long double)drop : drop * 0.5L;
    g.SetCells(6, row, FormatText(QStringLiteral("%1.2fp"), {shown}));
    // A new feeder shows its own limit test, never the colour a row before it had.
    CheckTrunkDropCell(fm1, row, horizontal + vertical, kind, drop);
    if (column > 0) {
        run.trunkCol = column;
        // Entries from an earlier use of the row would remain beside the new one, so the riser
        // cells are emptied before the load is entered.
        for (int c = kRoomCol; c < g.ColCount(); ++c)
            g.SetCells(c, row, QString());
    }
    g.SetCells(run.trunkCol, row, QString::number(kw));
    DrawTrunkRiser(fm1, row, run.trunkCol, run.trunkCol, 0);
    // Only the last parallel row moves on, so all rows of one feeder stand in the same riser
    // column; the last column of the grid is the limit.
    if (last) run.trunkCol = std::min(run.trunkCol + 1, g.ColCount() - 1);
    // Restores the empty row at the end into which the next feeder is written.
    g.SetRowCount(g.RowCount() + 1);
}

// Writes a feeder as count parallel rows of equal shares from row on (mode 3: in the riser column
// of the floor; otherwise in the current riser column); the last row written. Mode 10 and above
// writes nothing.
int AddOfficeTrunkRows(OfficeRun& run, QString name, int row, int floor, int loadW, int count, int horizontal,
                       int mode) {
    if (mode >= 10) return row;
    const int column = mode == 3 ? floor + kRoomCol : 0;
    const int n = std::max(1, count);
    for (int i = 1; i <= n; ++i) {
        // The full load is passed with n, since the writer does the division; dividing here as
        // well would shrink the share twice.
        WriteOfficeTrunkRow(run, name, row, floor, loadW, n, horizontal, column, i == n);
        run.next = row + 1;
        if (i < n) {
            ++row;
            // A name with a number after its dash counts up along the rows (L1-1, L1-2). One
            // without, such as 空調3, is repeated unchanged on each parallel row.
            name = NextTrunkName(name);
        }
    }
    return row;
}

// One system when a 250 mm² cable carries the feeder of a load [W] and current over its run;
// otherwise the parallel systems.
int SystemCount(const TFm1& fm1, const QString& name, int loadW, int current, int horizontal, int vertical) {
    const int kind = GetTrunkRowKind(fm1, name);
    const int length = horizontal + vertical;
    const int cable = SelectCableByVoltageDrop(fm1, GetAllowedVoltageDrop(length, kind), current, horizontal,
                                               vertical, kind);
    // Both limits must hold: the size chosen for the voltage drop stays within 250, and a 250
    // cable can carry the current.
    if (cable <= 250 && !IsOverAmpacity(250, current)) return 1;
    return CalcParallelCount(fm1, name, loadW, length);
}

// hz is passed by reference on purpose: it is set for each floor, even one without load, and the
// last floor's length stays in it for the groups that follow.
void AddFloorLighting(OfficeRun& run, int& hz) {
    TFm1& fm1 = run.fm1;
    // The last row of MOGrid1 is left out of the loop.
    const int lastFloor = fm1.MOGrid1.RowCount() - 2;
    for (int t = 1; t <= lastFloor; ++t) {
        hz = run.dm1.CalcHikiLength(t);
        int w = 0, transformers = 0, relays = 0, circuits = 0, outletRest = 0, outletSlots = 0,
            lightingRest = 0, lightingSlots = 0;
        // Only w is used here; the other variables just receive the remaining results.
        CalcFloorLoads(fm1, 0, t, w, transformers, relays, circuits, outletRest, outletSlots, lightingRest,
                       lightingSlots);
        if (w <= 0) continue;
        // The name takes the first two bytes of the floor's name: B1F becomes LB1-1. The closing
        // -1 is the number that NextTrunkName counts up when the feeder is split.
        const QString name =
            QStringLiteral("L") + bytetext::Left(fm1.MOGrid1.Cells(0, t), 2).trimmed() + QStringLiteral("-1");
        const int kw = CeilInt(w / 1000.0L);
        const int current = CalcCurrentByPhase(13, kw);
        const int count = SystemCount(fm1, name, w, current, hz, RiserLength(run.dm1, t));
        // Each floor's feeder rises to its own floor, also when a floor below had no load.
        run.trunkCol = t + kRoomCol;
        AddOfficeTrunkRows(run, name, run.next, t, w, count, hz, 0);
    }
}

// Each outlet gets one feeder per started group of ten floors from the 11th up. With gEt_Ukai = 25
// there are 15 such floors and two groups, floors 11 to 20 (suffix a) and 21 to 25 (suffix b).
// Nothing is written without outlets or for 10 floors or fewer.
void AddEmergencyLighting(OfficeRun& run, int hz) {
    TFm1& fm1 = run.fm1;
    StringGrid& g = run.grid;
    const int outlets = run.dm1.GetCellNum(fm1.MOGridKaho, fm1.gEt_Gkai + 11, 3);
    const int above = fm1.gEt_Ukai - 10;
    if (outlets <= 0 || above <= 0) return;
    const int groups = CeilInt(above / 10.0L);
    for (int j = 1; j <= outlets; ++j) {
        for (int k = 0; k < groups; ++k) {
            const int row = run.next;
            for (int c = 0; c < g.ColCount(); ++c)
                g.SetCells(c, row, QString());
            g.SetCells(0, row, QStringLiteral("L非ｺ-") + QString::number(j) + QChar(u'a' + k));
            const int firstFloor = 11 + 10 * k;
            const int lastFloor = std::min(fm1.gEt_Ukai, firstFloor + 9);
            // gEt_Gkai shifts the floor number to its row in the floor table, and kRoomCol shifts
            // that row to its riser column.
            const int firstCol = fm1.gEt_Gkai + firstFloor + kRoomCol;
            const int lastCol = fm1.gEt_Gkai + lastFloor + kRoomCol;
            for (int c = firstCol; c <= lastCol; ++c)
                g.SetCells(c, row, FormatText(QStringLiteral("%1.1f"), {1.5}));
            DrawTrunkRiser(fm1, row, firstCol, lastCol, 0);
            const int floors = lastFloor - firstFloor + 1;
            // Each floor shows 1.5 in the riser, but no more than three floors count towards the
            // feeder: ten floors give 4.5, so 5 kW, and two floors give 3 kW.
            const int kw = CeilInt(std::min(floors, 3) * 1.5L);
            const int current = CalcCurrentByPhase(13, kw);
            const int v = CalcOfficeVerticalLength(fm1, row);
            const int cable =
                SelectCableByVoltageDrop(fm1, GetAllowedVoltageDrop(hz + v, 21), current, hz, v, 21);
            const double drop = CalcVoltageDrop(fm1, cable, current, hz, v, 21);
            g.SetCells(1, row, QString::number(current));
            g.SetCells(2, row, QString::number(kw));
            g.SetCells(3, row, QString::number(cable));
            g.SetCells(4, row, QString::number(hz));
            g.SetCells(5, row, QString::number(v));
            // The drop is shown without halving because kind 21 is among the kinds 20 to 25 that
            // WriteOfficeTrunkRow shows on the 100 V base.
            g.SetCells(6, row, FormatText(QStringLiteral("%1.2fp"), {drop}));
            CheckTrunkDropCell(fm1, row, hz + v, 21, drop);
            // These rows bypass AddOfficeTrunkRows, so the empty last row and run.next have to be
            // kept up here.
            g.SetRowCount(g.RowCount() + 1);
            run.next = row + 1;
        }
    }
}

void AddAirConditioning(OfficeRun& run, int hz) {
    TFm1& fm1 = run.fm1;
    TDM1& dm1 = run.dm1;
    // Row 4 of the power list is the air-conditioning total; without a load there, no feeder is
    // written for any floor.
    if (Value(fm1.MOGrid54, 3, 4) <= 0) return;
    const StringGrid& units = fm1.MOGrid44;
    for (int t = 1; t <= units.RowCount() - 1 && t <= fm1.gEt_kaiSo; ++t) {
        const QString place = units.Cells(7, t);
        // g is the floor row where the unit stands, not the one it serves: the row above the top
        // floor for 屋, the floor itself for 当, else the first floor above ground. The riser length
        // and column follow g, while the load and the name follow t.
        const int g = place.contains(QStringLiteral("屋"))   ? fm1.gEt_kaiSo + 1
                      : place.contains(QStringLiteral("当")) ? t
                                                             : fm1.gEt_Gkai + 1;
        int cooling = 0, heating = 0;
        dm1.CalcKaiAirconLoads(t, cooling, heating);
        // The feeder is sized by the heating load alone; a floor without one gets no feeder.
        const int w = CeilInt(heating * 1000.0L);
        if (w <= 0) continue;
        // The name carries the floor row, by which counting a floor's units finds its feeder.
        const QString name = QStringLiteral("空調") + QString::number(t);
        const int current = CalcCurrentByPhase(33, heating);
        const int count = SystemCount(fm1, name, w, current, hz, RiserLength(dm1, g));
        run.trunkCol = g + kRoomCol;
        // Mode 3 derives the same column from g again and also empties the riser cells of each row
        // before writing.
        AddOfficeTrunkRows(run, name, run.next, g, w, count, hz, 3);
    }
}

void AddPowerRow(OfficeRun& run, const QString& name, double kw, int column, int hz) {
    if (kw <= 0) return;
    // The floor row is taken back from the limited column, so the riser length belongs to the
    // column in which the load appears: column 12 means floor row 5.
    run.trunkCol = std::clamp(column, kFirstFloorCol, run.grid.ColCount() - 1);
    AddOfficeTrunkRows(run, name, run.next, run.trunkCol - kRoomCol, RoundInt(kw * 1000.0L), 1, hz, 0);
}

void AddPowerRows(OfficeRun& run, int hz) {
    TFm1& fm1 = run.fm1;
    TDM1& dm1 = run.dm1;
    const StringGrid& list = fm1.MOGrid54;
    auto kw = [&](int row) { return Value(list, 3, row); };
    // In terms of floor rows, topCol is the last floor that AddFloorLighting visits and roofCol
    // the one above it. With 12 rows in MOGrid1 these are columns 17 and 18, for floor rows 10 and
    // 11.
    const int roofCol = fm1.MOGrid1.RowCount() + 6;
    const int topCol = fm1.MOGrid1.RowCount() + 5;
    const int groundCol = fm1.gEt_Gkai + kFirstFloorCol;
    // Row 4 is missing from this sum because AddAirConditioning feeds that load; adding it here
    // would count it twice.
    AddPowerRow(run, QStringLiteral("動力1"), kw(1) + kw(2) + kw(3) + kw(5) + kw(6), kFirstFloorCol, hz);
    AddPowerRow(run, QStringLiteral("動力2"), kw(7), kFirstFloorCol, hz);
    const int lifts = TruncInt(Value(list, 2, 8));
    // Each lift has its own feeder, so the load per unit in column 1 is used and not the total in
    // column 3.
    for (int n = 1; n <= lifts; ++n)
        AddPowerRow(run, QStringLiteral("常EV") + QString::number(n), Value(list, 1, 8), roofCol, hz);
    AddPowerRow(run, QStringLiteral("非ELV"), kw(9), roofCol, hz);
    AddPowerRow(run, QStringLiteral("消火P"), kw(10), kFirstFloorCol, hz);
    AddPowerRow(run, QStringLiteral("ＳＰ"), kw(11),
                dm1.GetCellInt(fm1.tmsC372, 3, 2) != 0 ? topCol : groundCol, hz);
    AddPowerRow(run, QStringLiteral("SPBP"), kw(12), roofCol, hz);
    AddPowerRow(run, QStringLiteral("連BP"), kw(13),
                dm1.GetCellInt(fm1.tmsC371, 12, 2) == 2 ? topCol : groundCol, hz);
    AddPowerRow(run, QStringLiteral("泡消"), kw(14), kFirstFloorCol, hz);
    AddPowerRow(run, QStringLiteral("排煙"), kw(15), roofCol, hz);
}

} // namespace

void CalcOfficeTrunkLines(TFm1& fm1) {
    if (!fm1.DM1) return;
    TDM1& dm1 = *fm1.DM1;
    StringGrid& g = fm1.MOGrid55;
    ClearTrunkGrid(fm1, 0);
    OfficeRun run{fm1, dm1, g};
    // This starting length reaches the later groups only when there is no floor to loop over;
    // otherwise AddFloorLighting replaces it.
    int hz = dm1.CalcHikiLength(0);
    g.BeginUpdate();
    AddFloorLighting(run, hz);
    AddEmergencyLighting(run, hz);
    AddAirConditioning(run, hz);
    AddPowerRows(run, hz);
    // The empty row after the last feeder goes; a grid without feeders keeps its one data row.
    if (g.RowCount() > 2) g.SetRowCount(g.RowCount() - 1);
    g.EndUpdate();
}

// Finds the current that one 250 mm² cable may carry over the run within a drop limit, then
// divides the load by what that current delivers. For lighting over 60 m without the simple
// formula, 3 / (60 × 0.1289 × 0.001) gives 388 A or 77,600 W, so 100,000 W needs 2 systems.
int CalcParallelCount(const TFm1& fm1, const QString& name, int loadW, int length) {
    // A run of no length needs no second system (and cannot be divided by).
    if (length <= 0 || loadW <= 0) return 1;
    // The drop limit grows with the run: 3 up to 60 m, 5 up to 120 m, 6 up to 200 m and 7 beyond.
    const long double c = length <= 60 ? 3 : length <= 120 ? 5 : length <= 200 ? 6 : 7;
    constexpr long double r250 = 0.1289L;
    const int kind = GetTrunkRowKind(fm1, name);
    const bool simple = fm1.RadioHoho.ItemIndex() == 1;
    const long double L = length;
    long double imax = 0;
    bool lighting = false;
    if (name.contains(QStringLiteral("EV"))) {
        // Names with EV keep the limit of 3 at every length: 750 is 3 × 250, and 6 V is 3 % of 200
        // V.
        imax = simple ? 750.0L / (L * 0.0308L) : 6.0L / (L * 1.73205L * r250 * 0.001L);
    } else if (!name.contains(QLatin1Char('L'))) {
        imax = simple ? c * 250 / (L * 0.0308L) : c * 0.01L * 200 / (L * 1.73205L * r250 * 0.001L);
    } else {
        lighting = true;
        imax = simple ? c * 250 / (L * 0.0178L) : c / (L * r250 * 0.001L);
    }
    // At least 1 A, so that the divisions below cannot be by zero on a very long run.
    const int perSystem = std::max(1, CeilInt(imax));
    int count =
        lighting ? CeilInt(loadW / (perSystem * 200.0L)) : CeilInt(loadW / (perSystem * 1.732L * 200 * 0.8L));
    // Cross-check with the regular cable selection: if it wants more than 250 mm² for this
    // current, one more system lowers each share.
    if (SelectCableByVoltageDrop(fm1, GetAllowedVoltageDrop(length, kind), perSystem, length, 0, kind) > 250)
        ++count;
    return std::max(1, count);
}

QString NextTrunkName(const QString& name) {
    const int dash = name.indexOf(QLatin1Char('-'));
    if (dash < 0) return name;
    int digits = 0;
    // Reads at most three digits after the dash. Without a digit the number is 0 and the name is
    // returned as it is; text behind the digits is kept, so L1-9a becomes L1-10a.
    while (digits < 3 && dash + 1 + digits < name.length() && name.at(dash + 1 + digits).isDigit())
        ++digits;
    const int n = name.mid(dash + 1, digits).toInt();
    if (n <= 0) return name;
    return name.left(dash + 1) + QString::number(n + 1) + name.mid(dash + 1 + digits);
}
