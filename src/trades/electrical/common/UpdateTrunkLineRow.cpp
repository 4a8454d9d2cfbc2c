#include "trades/electrical/common/UpdateTrunkLineRow.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Format.h"
#include "platform/Numbers.h"
#include "platform/StringGrid.h"
#include "trades/electrical/common/TrunkGrid.h"
#include "trades/electrical/common/TrunkLineTables.h"

#include <algorithm>

namespace {

// The first riser column of the office layout: the electrical room.
constexpr int kRoomCol = 7;

int Whole(const QString& text) {
    return TruncInt(TDM1::TextToValue(text));
}

bool IsLighting(int kind) {
    return kind >= 20 && kind <= 29;
}

// The current of a load [kW] of the row kind, and the divisor that turns its drop into percent.
int LineCurrent(int kind, double load, int& divisor) {
    divisor = IsLighting(kind) ? 1 : 2;
    return CalcCurrentByPhase(IsLighting(kind) ? 13 : 33, load);
}

void WriteDrop(TFm1& fm1, int row, int kind, int length, double drop, int divisor) {
    fm1.MOGrid55.SetCells(6, row, FormatFloat(QStringLiteral("#0.00"), drop / divisor) + QStringLiteral("p"));
    CheckTrunkDropCell(fm1, row, length, kind, drop);
}

bool IsDataRow(const StringGrid& g, int row) {
    return row >= 1 && row <= g.RowCount() - 1;
}

// The vertical run of a row from its riser: the emergency-lighting lines from the middle of their
// floors, the others to their farthest load.
int RiserVertical(TFm1& fm1, int row) {
    const StringGrid& g = fm1.MOGrid55;
    if (GetTrunkRowKind(fm1, g.Cells(0, row)) == 21) return CalcOfficeVerticalLength(fm1, row);
    int v = 0;
    for (int c = kRoomCol + 1; c < g.ColCount(); ++c) {
        if (Whole(g.Cells(c, row)) <= 0) continue;
        int floors = 0;
        v = std::max(v, fm1.DM1->CalcRiserLength(c - kRoomCol, floors, 51));
    }
    return v;
}

} // namespace

void UpdateTrunkLineRow(TFm1& fm1, int row, const QString& loadText, int column, const QString& search,
                        int mode) {
    if (!fm1.DM1) return;
    TDM1& dm1 = *fm1.DM1;
    StringGrid& g = fm1.MOGrid55;
    if (!search.isEmpty()) {
        // The line named so, else the first whose name holds the text ("空調1" is not "空調10").
        row = -1;
        for (int r = 1; r <= g.RowCount() - 1 && row < 0; ++r)
            if (g.Cells(0, r) == search) row = r;
        for (int r = 1; r <= g.RowCount() - 1 && row < 0; ++r)
            if (g.Cells(0, r).contains(search)) row = r;
    }
    if (!IsDataRow(g, row)) return;
    const int kind = GetTrunkRowKind(fm1, g.Cells(0, row));

    // The riser column that takes the load: the first one with a load, or the given one.
    int c = 0;
    for (int k = kRoomCol; k < g.ColCount() && c == 0; ++k)
        if (Whole(g.Cells(k, row)) > 0) c = k;
    if (!search.isEmpty() && column > 0) {
        c = column;
        for (int k = kRoomCol; k < g.ColCount(); ++k)
            g.SetCells(k, row, QString());
    }

    // A drop on the riser has already moved the load: the line's load is the sum of its riser,
    // and no riser cell is overwritten.
    QString load = loadText;
    if (mode == 3) {
        long double sum = 0;
        for (int k = kRoomCol; k < g.ColCount(); ++k)
            sum += dm1.TextToValue(g.Cells(k, row));
        load = FormatText(QStringLiteral("%d"), {Trunc(sum)});
    } else if (c >= kRoomCol && c < g.ColCount()) {
        g.SetCells(c, row, load);
    }
    g.SetCells(2, row, load);
    int divisor = 1;
    const int current = LineCurrent(kind, Whole(load), divisor);

    int v = Whole(g.Cells(5, row));
    if (mode != 4) {
        // A riser column names the floor of the run; without one (the method switch, a change of the
        // cubicle) the run is measured again along the line's riser, never left at 0.
        int floors = 0;
        v = column > kRoomCol ? dm1.CalcRiserLength(column - kRoomCol, floors, 51) : RiserVertical(fm1, row);
        g.SetCells(5, row, QString::number(v));
    }
    const int h = Whole(g.Cells(4, row));
    const int cable = SelectCableByVoltageDrop(fm1, GetAllowedVoltageDrop(h + v, kind), current, h, v, kind);
    const double drop = CalcVoltageDrop(fm1, cable, current, h, v, kind);
    g.SetCells(1, row, QString::number(current));
    g.SetCells(3, row, QString::number(cable));
    WriteDrop(fm1, row, kind, h + v, drop, divisor);
    if (c >= kRoomCol && c < g.ColCount()) DrawTrunkRiser(fm1, row, c, c, mode);
}

namespace {

// The figures of an office line the cell edits work from: its kind, the divisor of its drop, its
// current and its vertical run.
struct LineFigures {
    int kind = 0, divisor = 1, current = 0, vertical = 0;
};

LineFigures FiguresOf(const TFm1& fm1, int row) {
    const StringGrid& g = fm1.MOGrid55;
    LineFigures f;
    f.kind = GetTrunkRowKind(fm1, g.Cells(0, row));
    LineCurrent(f.kind, 0, f.divisor);
    f.current = Whole(g.Cells(1, row));
    f.vertical = Whole(g.Cells(5, row));
    return f;
}

} // namespace

void UpdateTrunkVoltageDrop(TFm1& fm1, int row, const QString& cable) {
    const StringGrid& g = fm1.MOGrid55;
    if (!IsDataRow(g, row)) return;
    const LineFigures f = FiguresOf(fm1, row);
    const int h = Whole(g.Cells(4, row));
    const double drop = CalcVoltageDrop(fm1, Whole(cable), f.current, h, f.vertical, f.kind);
    WriteDrop(fm1, row, f.kind, h + f.vertical, drop, f.divisor);
}

void UpdateTrunkCableSize(TFm1& fm1, int row, const QString& horizontal) {
    StringGrid& g = fm1.MOGrid55;
    if (!IsDataRow(g, row)) return;
    const LineFigures f = FiguresOf(fm1, row);
    const int h = Whole(horizontal), v = f.vertical;
    const int cable =
        SelectCableByVoltageDrop(fm1, GetAllowedVoltageDrop(h + v, f.kind), f.current, h, v, f.kind);
    const double drop = CalcVoltageDrop(fm1, cable, f.current, h, v, f.kind);
    g.SetCells(3, row, QString::number(cable));
    WriteDrop(fm1, row, f.kind, h + v, drop, f.divisor);
}
