// The lighting grids of the electrical page after the areas are committed: the dwelling device
// columns of an apartment house, the room and common-area lighting of an office.
#include "trades/electrical/common/LightingGrids.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"
#include "trades/electrical/common/ElectricalDefaults.h"
#include "trades/electrical/common/LumenCalculator.h"
#include "trades/electrical/common/RoomLighting.h"
#include "trades/electrical/common/RoomQuantities.h"

#include <cmath>

namespace {

constexpr int kToiletFixture = 36642;
constexpr int kEmergencyLight = 36502;

// Takes the column before the row, as Cells does, and rounds the value to the nearest whole
// number, so 12.6 reads as 13.
int CellInt(const StringGrid& g, int col, int row) {
    return RoundInt(TDM1::TextToValue(g.Cells(col, row)));
}

QString Pmei(TDM1& dm1, int code) {
    QString text;
    dm1.LookupZaiPmei(code, true, text);
    return text;
}

// Columns run in pairs from column 2, the pair at column 2 belonging to room code 101, the one at
// 4 to 102 and so on. All tags go back to 0 first because SetJuukoColumnPair leaves the tag of a
// hidden pair alone. If 101 and 103 have rooms and 102 has none, columns 2 and 3 get tag 1, 4 and
// 5 keep 0, and 6 and 7 get tag 2.
void BuildDwellingColumns(TFm1& fm1) {
    StringGrid& g = fm1.MOGrid51;
    for (int c = 2; c < g.ColCount(); ++c)
        g.SetColumnTag(c, 0);
    int tag = 1;
    // Stopping at ColCount - 2 keeps the second column of the last pair inside the grid.
    for (int c = 2, i = 1; c <= g.ColCount() - 2; c += 2, ++i) {
        SetJuukoColumnPair(fm1, 100 + i, c, tag);
        for (int r = 4; r <= 17 && r < g.RowCount(); ++r)
            g.SetCellReadOnly(c, r, true);
    }
    fm1.DM1->FitJuukoChoiceColumns(51);
    fm1.DM1->ColorChoiceColumns(51, 0);
}

// One filled use slot of an office floor into packed slot s of MOGrid52 and MOGrid52tmp.
void BuildRoomSlot(TFm1& fm1, int r, int s, double height, double side) {
    // The caller must have copied the use, count and area into the slot already, with count and
    // area at least 1, since the area is divided by the count below. A slot is 9 columns wide in
    // MOGrid52 and 11 in MOGrid52tmp: slot 1 has its use in column 11 and its temporary figures
    // from column 12.
    TDM1& dm1 = *fm1.DM1;
    StringGrid& g = fm1.MOGrid52;
    const int b = 9 * s;
    const QString use = g.Cells(2 + b, r);
    const int n = CellInt(g, 3 + b, r), area = CellInt(g, 4 + b, r);
    int code = 0, lux = 0;
    if (GetRoomLux(dm1, use, area, code, lux)) g.SetChecked(5 + b, r, true);
    g.SetCells(6 + b, r, QString::number(lux));
    g.SetCells(7 + b, r, Pmei(dm1, code));
    fm1.gCol = 7 + b;
    g.SetCells(8 + b, r,
               QString::number(RecalcLightingRow(fm1, 52, 7 + b, QString(), false, QString::number(lux), r)));

    StringGrid& t = fm1.MOGrid52tmp;
    const int tb = 11 * s;
    int exits = 0, marker = 0;
    const int guide = CalcGuideLightCounts(fm1, area, n, r, 0, side, exits, marker, false);
    t.SetCells(tb + 2, r, QString::number(exits));
    t.SetCells(tb + 3, r, QString::number(guide));
    int rowCount = 0;
    // The area covers all n rooms, so the second side of one room is area / (n * side): 120 m² in
    // 2 rooms with a side of 6 m gives 10 m. Without a side it stays 0 instead of dividing by
    // zero.
    const double other = side > 0 ? double((long double)area / (n * (long double)side)) : 0;
    t.SetCells(tb + 4, r, QString::number(CalcEmergencyLightCount(13, rowCount, height, side, other)));
    TMyIntAry counts{};
    // The area per room is rounded up: 100 m² in 3 rooms counts as 34 m² each.
    CalcRoomConCounts(CeilInt((long double)area / n), dm1.GetRoomTypeIndex(use), counts, side);
    t.SetCells(tb + 1, r, QString::number(counts[0]));
    t.SetCells(tb + 7, r, QString::number(counts[2]));
    t.SetCells(tb + 8, r, QString::number(counts[3]));
    t.SetCells(tb + 9, r, QString::number(counts[4]));
}

void BuildRoomLighting(TFm1& fm1) {
    StringGrid& g = fm1.MOGrid52;
    const StringGrid& floors = fm1.MOGrid1;
    StringGrid& t = fm1.MOGrid52tmp;
    g.ClearRows(1, g.RowCount() - 1);
    // The last row of the floor table is left out, and the remaining rows keep their numbers, so
    // row r is the same floor in all three grids.
    t.SetRowCount(floors.RowCount() - 1);
    t.ClearRows(0, t.RowCount());
    g.SetRowCount(floors.RowCount() - 1);
    // Each slot gets an unchecked box before any room is handled, because BuildRoomSlot only ever
    // switches a box on.
    for (int r = 1; r < g.RowCount(); ++r)
        for (int s = 0; s < 6; ++s)
            g.AddCheckBox(5 + 9 * s, r, false);
    fm1.gCalTag = 52;
    for (int r = 1; r < g.RowCount(); ++r) {
        g.SetCells(0, r, floors.Cells(0, r));
        g.SetCells(1, r, floors.Cells(fm1.ggTen, r));
        const double height = TDM1::TextToValue(g.Cells(1, r));
        int s = 0;
        // k walks the floor's six use slots while s counts the filled ones, which closes gaps:
        // with slots 1 and 3 filled and 2 blank, they land in packed slots 0 and 1. A blank count
        // or area leaves s unchanged, so the next slot overwrites the same columns, while an
        // entered figure below 1 ends the floor.
        for (int k = 1; k <= 6 && s < 6; ++k) {
            const int b = 9 * s;
            g.SetCells(2 + b, r, floors.Cells(fm1.ggYt[k], r));
            g.SetCells(3 + b, r, floors.Cells(fm1.ggSu[k], r));
            g.SetCells(4 + b, r, floors.Cells(fm1.ggMe[k], r));
            const double side = TDM1::TextToValue(floors.Cells(fm1.ggMe[k] + 1, r));
            if (floors.Cells(fm1.ggSu[k], r).isEmpty() || floors.Cells(fm1.ggMe[k], r).isEmpty()) continue;
            if (CellInt(g, 3 + b, r) < 1 || CellInt(g, 4 + b, r) < 1) break;
            BuildRoomSlot(fm1, r, s, height, side);
            ++s;
        }
        // Six slots of 9 columns from column 2 fill columns 2 to 55, so 56 is the first one behind
        // them.
        g.SetCells(56, r, QStringLiteral("天井ｺﾛｶﾞｼ"));
        g.SetCells(57, r, QStringLiteral("0"));
    }
    fm1.MOGrid52_b.SetCells(56, 1, QStringLiteral("天井ｺﾛｶﾞｼ"));
    fm1.MOGrid52_b.SetCells(57, 1, QStringLiteral("0"));
}

// The column heading serves as the lookup name of the space, so rewording a heading also changes
// what is looked up.
QString SpaceName(const StringGrid& g, int col) {
    return TDM1::CleanText(g.Cells(col, 0), 0);
}

void BuildCommonLighting(TFm1& fm1) {
    TDM1& dm1 = *fm1.DM1;
    StringGrid& g = fm1.MOGrid53;
    const StringGrid& floors = fm1.MOGrid1;
    g.ClearRows(1, g.RowCount() - 1);
    fm1.gCalTag = 53;
    g.SetRowCount(floors.RowCount() - 1);
    const int spaceCols[] = {fm1.ggPro, fm1.ggJtn, fm1.ggEnt, fm1.ggRok, 11};
    for (int r = 1; r < g.RowCount(); ++r) {
        g.SetCells(0, r, floors.Cells(0, r));
        // Each space takes three columns: its area, the fixture and the fixture count.
        for (int i = 0; i < 5; ++i)
            g.SetCells(1 + 3 * i, r, floors.Cells(spaceCols[i], r));
        int exitSum = 0, guideSum = 0, emergencySum = 0;
        double height = 0;
        for (int c : {1, 4, 7, 10, 13}) {
            int area = CellInt(g, c, r);
            if (area <= 0) continue;
            const QString name = SpaceName(g, c);
            double length = 0;
            int units = 0;
            const double side = dm1.GetAreaDimensions(0, r, name, height, length, area, units);
            int code = 0, lux = 0;
            GetRoomLux(dm1, name, area, code, lux);
            g.SetCells(c + 1, r, Pmei(dm1, code));
            fm1.gCol = c + 1;
            const int count = CalcLightingCell(fm1, code, area, false, false, height, side, lux);
            // From column 10 on the count is multiplied by the number of units, so 4 fixtures in 2
            // units give 8. The product is formed in 64 bits and checked before it is narrowed.
            g.SetCells(c + 2, r, QString::number(c >= 10 ? CheckedInt32(qint64(count) * units) : count));
            static constexpr int kGuideKinds[] = {0, 22, 23, 24, 25};
            // Integer division turns columns 4, 7, 10 and 13 into kinds 1 to 4 of the table. The
            // space in column 1 adds no guide lights, and only column 4 adds its exit lights to
            // the floor's sum.
            if (c > 1) {
                int exits = 0, marker = 0;
                guideSum +=
                    CalcGuideLightCounts(fm1, area, units, r, kGuideKinds[c / 3], side, exits, marker, false);
                if (c == 4) exitSum += exits;
            }
            int rowCount = 0;
            emergencySum += CalcEmergencyLightCount(13, rowCount, height, side, length);
        }
        // Toilets and kitchenettes: each kind's units as one room of their combined area.
        int combined = 0, toiletCount = 0;
        int lastArea = 0;
        for (int col : {fm1.ggWCn, fm1.ggWCk, fm1.ggPot}) {
            const QString name = floors.Cells(col, 0);
            double length = 0;
            int unitArea = 0, units = 0;
            dm1.GetAreaDimensions(0, r, name, height, length, unitArea, units);
            const int area = CheckedInt32(qint64(units) * unitArea);
            combined += area;
            // Set before the zero test, so after the loop it holds the area of the ggPot column
            // even when that is 0.
            lastArea = area;
            if (area <= 0) continue;
            int code = 0, lux = 0;
            GetRoomLux(dm1, name, area, code, lux);
            // The fixture is fixed for all three kinds, which share column 17; only the lux of the
            // lookup is used.
            g.SetCells(17, r, Pmei(dm1, kToiletFixture));
            fm1.gCol = 17;
            // Makes the room's width 0.55 of its length: 55 m² gives a side of 5.5 m against 10 m.
            const double side = double(std::sqrt(0.55L * area));
            const int count = CalcLightingCell(fm1, kToiletFixture, area, false, false, height, side, lux);
            toiletCount += CheckedInt32(qint64(count) * units);
        }
        g.SetCells(16, r, QString::number(combined));
        g.SetCells(18, r, toiletCount > 0 ? QString::number(toiletCount) : QString());

        const int floorArea = CellInt(floors, 1, r);
        // The floor as a whole adds its own guide and exit lights to those of its spaces, and its
        // marker alone picks both fixtures. Without a floor area columns 19 to 24 stay as cleared.
        if (floorArea > 0) {
            int exits = 0, marker = 0;
            guideSum += CalcGuideLightCounts(fm1, floorArea, 1, r, 29, 20.5, exits, marker, false);
            exitSum += exits;
            int guideCode = 0, exitCode = 0;
            GetGuideLightCodes(marker, guideCode, exitCode);
            g.SetCells(19, r, Pmei(dm1, exitCode));
            g.SetCells(20, r, QString::number(exitSum));
            g.SetCells(21, r, Pmei(dm1, guideCode));
            g.SetCells(22, r, QString::number(guideSum));
            g.SetCells(23, r, Pmei(dm1, kEmergencyLight));
            g.SetCells(24, r, QString::number(emergencySum));
        }
        // The outdoor fixtures are written once, on the ground floor's row, which follows the
        // basement rows: row 3 with two basements.
        if (r == fm1.gEt_Gkai + 1) {
            for (int c : {25, 27, 29}) {
                fm1.gCol = c;
                fm1.gRow = r;
                int code = 0, lux = 0;
                // The size test of the outdoor fixture follows the kitchenette area of the row,
                // as the outdoor cells have always been chosen.
                GetRoomLux(dm1, SpaceName(g, c), lastArea, code, lux);
                g.SetCells(c, r, Pmei(dm1, code));
                g.SetCells(c + 1, r,
                           QString::number(CalcLightingCell(fm1, code, 0, false, false, 0, 0, lux)));
            }
        }
    }
}

} // namespace

int GetVarRoomCount(TFm1& fm1, int code) {
    return fm1.GetDListQty(100, code, 0);
}

// Shows the pair if the code has rooms, otherwise fixes both columns at width 0. The tag advances
// once per shown pair, after both columns have taken it, so the caller must pass the same variable
// through all pairs.
void SetJuukoColumnPair(TFm1& fm1, int code, int col, int& tag) {
    StringGrid& g = fm1.MOGrid51;
    const bool shown = GetVarRoomCount(fm1, code) > 0;
    for (int c : {col, col + 1}) {
        g.SetColumnFixed(c, !shown);
        g.SetColWidth(c, shown ? (c == col ? 55 : 30) : 0);
        if (shown) g.SetColumnTag(c, tag);
    }
    if (shown) ++tag;
}

// In each known case the exit code is 20 below the guide code; any other marker sets both to 0.
void GetGuideLightCodes(int marker, int& guideCode, int& exitCode) {
    switch (marker) {
    case 0:
        guideCode = 36552, exitCode = 36532;
        break;
    case 1:
        guideCode = 36551, exitCode = 36531;
        break;
    case 6:
        guideCode = 36556, exitCode = 36536;
        break;
    case 7:
        guideCode = 36555, exitCode = 36535;
        break;
    default:
        guideCode = exitCode = 0;
        break;
    }
}

// DM1 must be set. Building kinds other than 0 and 1 leave the grids untouched, and an office run
// ends with gCalTag at 53.
void BuildLightingGrids(TFm1& fm1) {
    switch (fm1.DM1->GetYotoKind()) {
    case 0:
        BuildDwellingColumns(fm1);
        break;
    case 1:
        BuildRoomLighting(fm1);
        BuildCommonLighting(fm1);
        break;
    default:
        break;
    }
}
