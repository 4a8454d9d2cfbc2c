// The record picked in an equipment picker: its name into the equipment cell that opened the
// picker, and the counts that follow from it (fans, air conditioners and their outdoor units,
// lighting fixtures by the lumen method); the kW of the air conditioners of a floor row.
#include "datamodule/TDM1.h"

#include "app/TFm1.h"
#include "platform/ByteText.h"
#include "platform/Format.h"
#include "platform/Numbers.h"
#include "trades/electrical/common/LumenCalculator.h"
#include "trades/electrical/common/RoomLighting.h"
#include "trades/hvac/CalcFanCount.h"
#include "trades/hvac/SelectAcSeriesModel.h"
#include "trades/hvac/SelectRoomAircon.h"

#include <algorithm>
#include <array>

namespace {

// The grids a pick can go into, by the Tag of the grid that opened the picker.
StringGrid* TargetGrid(TFm1& f, int tag) {
    const struct {
        int tag;
        StringGrid* grid;
    } targets[] = {
        {31, &f.MOGrid31},    {32, &f.MOGrid32},    {33, &f.MOGrid33},    {36, &f.MOGrid36},
        {41, &f.MOGrid41},    {42, &f.MOGrid42},    {43, &f.MOGrid43},    {44, &f.MOGrid44},
        {45, &f.MOGrid45},    {51, &f.MOGrid51},    {52, &f.MOGrid52},    {53, &f.MOGrid53},
        {412, &f.MOGrid41b},  {933, &f.MOGrid33_b}, {936, &f.MOGrid36_b}, {942, &f.MOGrid42_b},
        {943, &f.MOGrid43_b}, {944, &f.MOGrid44_b}, {945, &f.MOGrid45_b}, {952, &f.MOGrid52_b},
        {953, &f.MOGrid53_b},
    };
    // A tag outside the table yields null, and ApplyPickedZai then returns before it touches a
    // cell.
    for (const auto& t : targets)
        if (t.tag == tag) return t.grid;
    return nullptr;
}

// Position of col in the list, or -1 when it is absent; the callers below test just the sign, so
// the order of a column list does not matter.
template <size_t N> int IndexIn(const std::array<int, N>& cols, int col) {
    const auto it = std::find(cols.begin(), cols.end(), col);
    return it == cols.end() ? -1 : int(it - cols.begin());
}

// The blank record of either master stands for "no equipment".
bool IsBlankPick(const QString& text) {
    // Codes 10989 and 30989 are the ones FilterZaiCategory adds to its filters, so a filtered list
    // can still offer them. An empty text counts as blank too.
    const QString t = text.trimmed();
    const int code = TDM1::GetCodeOfText(t);
    return t.isEmpty() || code == 10989 || code == 30989;
}

// The fixture models of the sanitary page are chosen through the picker only: their columns are
// read-only to the user's typing, not to the pick.
bool PickerOnlyColumn(int tag) {
    return tag == 31 || tag == 32 || tag == 33 || tag == 36 || tag == 933 || tag == 936;
}

} // namespace

// Sorts a model code into class 0, 1 or 2 by inclusive ranges, which have gaps: 24320 and 24331
// are class 1, but 24325 between them gives -1. SumAirconKw decides by this class what enters its
// totals, so a new model code outside the ranges drops out of the sums of modes 0 and 1.
int TDM1::AirconCodeClass(int code) {
    if (code >= 22781 && code <= 23339) return 0;
    if ((code >= 24310 && code <= 24320) || (code >= 24331 && code <= 24367)) return 1;
    if (code >= 24281 && code <= 24308) return 2;
    return -1;
}

// Adds up count times kW over the air conditioners of one row in both grids. Mode 1 takes class 1
// for kW and units; mode 2 takes the kW of every class but the units of class 0; other modes take
// the kW of class 0 alone. units is reset here, so the caller's earlier value is lost.
double TDM1::SumAirconKw(int row, int& units, int mode) {
    units = 0;
    long double kw = 0;
    const bool heating = m_fm1.RBtn_CH.ItemIndex() == 1;
    const StringGrid& g44 = m_fm1.MOGrid44;
    const StringGrid& g45 = m_fm1.MOGrid45;
    // The rating is cut from the name at the slash: the part before it for cooling, up to
    // heatingBytes bytes after it for heating. Without a slash, cooling searches the whole name
    // and heating gets an empty rating.
    const auto add = [&](const QString& name, const QString& countText, int heatingBytes) {
        const int n = RoundInt(TextToValue(countText));
        const int slash = bytetext::Pos(QStringLiteral("/"), name);
        const QString rating = !heating    ? (slash > 0 ? bytetext::Left(name, slash - 1) : name)
                               : slash > 0 ? bytetext::Mid(name, slash + 1, heatingBytes)
                                           : QString();
        QString first;
        RegExSubMatches(rating, KwRatingPattern, first);
        const long double k = TextToValue(first);
        const int cls = AirconCodeClass(GetCodeOfText(name));
        if (mode == 1) {
            if (cls == 1) {
                units += n;
                kw += n * k;
            }
        } else if (mode == 2) {
            kw += n * k;
            if (cls == 0) units += n;
        } else if (cls == 0) {
            kw += n * k;
        }
    };
    // Six room groups 8 columns apart from column 12, two name/count pairs each.
    for (int group = 0; group < 6; ++group)
        for (int offset : {0, 2}) {
            // Group 2 with offset 2 gives column 30, its count in 31; the last pair is 54 and 55.
            // These are the model columns ApplyPickedZai accepts for tag 44.
            const int col = 12 + 8 * group + offset;
            const QString name = g44.Cells(col, row);
            if (GetCodeOfText(name) > 20000) add(name, g44.Cells(col + 1, row), 6);
        }
    // The last model column is 16, which breaks the step of four.
    for (int col : {5, 9, 13, 16})
        add(g45.Cells(col, row), g45.Cells(col + 1, row), 10);
    // Column 4 holds the outdoor units that ApplyPickedZai writes at its end, so modes 0 and 2
    // include them in units.
    if (mode == 0 || mode == 2) units += RoundInt(TextToValue(g44.Cells(4, row)));
    return double(kw);
}

// Takes the target cell from gCalTag, gCol and gRow, works out the count for that grid's layout,
// then writes the name, with the count in the column to its right. In the switch, a return
// abandons the pick with the name cell unchanged, while a break still writes the name. mode
// matters just for the second fixture of tag 52.
void TDM1::ApplyPickedZai(int mode) {
    TFm1& f = m_fm1;
    const int tag = f.gCalTag;
    StringGrid* grid = TargetGrid(f, tag);
    if (!grid) return;
    const int c = f.gCol;
    const int r = f.gRow;
    if (c < 0 || r < 0 || c >= grid->ColCount() || r >= grid->RowCount()) return;
    if (grid->ColumnAt(c).readOnly && !PickerOnlyColumn(tag)) return;
    const bool electrical = (tag >= 51 && tag <= 59) || (tag >= 951 && tag <= 959);
    ClientDataSet& master = electrical ? CDSetNewE : CDSetNewM;
    if (!master.Active() || master.RecordCount() == 0) return;
    const QString picked = master.FieldByName(QStringLiteral("pmei")).AsString();
    const bool blank = IsBlankPick(picked);
    const int code = GetCodeOfText(picked);
    const auto cell = [&](int col) { return RoundInt(TextToValue(grid->Cells(col, r))); };
    // Callers multiply in qint64, so CheckedInt32 receives the full product and not one that has
    // already overflowed.
    const auto setCount = [&](qint64 n) { grid->SetCells(c + 1, r, QString::number(CheckedInt32(n))); };

    bool aircon = false;
    // Tags without a case, such as 41 or the 900 series, get the name alone, without a computed
    // count.
    switch (tag) {
    case 42: {
        constexpr std::array<int, 6> first{7, 15, 23, 31, 39, 47};
        constexpr std::array<int, 6> second{9, 17, 25, 33, 41, 49};
        const bool isFirst = IndexIn(first, c) >= 0;
        if (!isFirst && IndexIn(second, c) < 0) return;
        // The second model sits two columns after the first and shares its inputs, so o steps back
        // over the first pair: columns 7 and 9 both read 6, 5 and 4.
        const int o = isFirst ? 0 : 2;
        const double x = TextToValue(grid->Cells(c - 1 - o, r));
        const int b = cell(c - 2 - o);
        const int n = cell(c - 3 - o);
        if (b < 1 || n < 1) return;
        const int m = CalcFanCount(f, picked, n, b, x, 0);
        // The first model gets the fans per place times the places, the second one per place.
        setCount(isFirst ? qint64(m) * n : n);
        break;
    }
    case 43: {
        constexpr std::array<int, 4> rooms{5, 9, 13, 17};
        constexpr std::array<int, 3> toilets{21, 25, 29};
        // The units the block's air needs, as the automatic choice counts them: of an area
        // block for its whole area, of a count block per place times the places.
        if (IndexIn(rooms, c) >= 0) {
            const int b = cell(c - 2);
            if (b < 1) return;
            setCount(CalcFanCount(f, picked, 1, b, TextToValue(grid->Cells(c - 1, r)), 0));
        } else if (IndexIn(toilets, c) >= 0) {
            const int n = cell(c - 2);
            if (n < 1) return;
            const int floorArea = RoundInt(TextToValue(f.MOGrid1.Cells(1, r)));
            // The last argument is 1 here and 0 for the area blocks, and the area comes from the
            // floor row of MOGrid1.
            setCount(qint64(CalcFanCount(f, picked, n, floorArea, TextToValue(grid->Cells(c - 1, r)), 1)) *
                     n);
        } else {
            grid->SetCells(c + 1, r, QStringLiteral("0"));
        }
        break;
    }
    case 44:
    case 45: {
        int loadCol = 0, slot = 0;
        QString area;
        if (tag == 44) {
            const bool modelCol = c >= 12 && c <= 54 && ((c - 12) % 8 == 0 || (c - 14) % 8 == 0);
            if (!modelCol) return;
            // Integer division gives both models of a group the same slot: columns 28 and 30 give
            // slot 3 and load column 27.
            slot = (c - 4) / 8;
            loadCol = 11 + 8 * (slot - 1);
        } else {
            if (c != 5 && c != 9 && c != 13 && c != 16) return;
            // Grid 45 has no numbered slots: slot stays 0 and the cleaned header text names the
            // area for GetAreaDimensions. Column 16 has its header one column nearer.
            area = CleanText(grid->Header(c == 16 ? c - 1 : c - 2), 0);
            loadCol = c - 1;
        }
        const double load = TextToValue(grid->Cells(loadCol, r));
        double height = 0, length = 0;
        int unitArea = 0, count = 0;
        const double side = GetAreaDimensions(slot, r, area, height, length, unitArea, count);
        if (count < 1 || unitArea < 1) return;
        int units = 0;
        QString codeText;
        // The selection gets the area of all rooms together, formed in 64 bits before it is
        // narrowed.
        SelectAcSeriesModel(f, count, CheckedInt32(qint64(count) * unitArea), load, side, units, picked,
                            codeText);
        if (tag == 44)
            setCount((c - 12) % 8 == 0 ? qint64(units) * count : count);
        else
            setCount(units);
        aircon = true;
        break;
    }
    case 52: {
        constexpr std::array<int, 6> first{7, 16, 25, 34, 43, 52};
        constexpr std::array<int, 6> second{9, 18, 27, 36, 45, 54};
        const bool isFirst = IndexIn(first, c) >= 0;
        // Other columns of this grid break instead of returning, so they still receive the picked
        // name.
        if (!isFirst && IndexIn(second, c) < 0) break;
        const int o = isFirst ? 0 : 2;
        const int lux = cell(c - 1 - o);
        const bool desk = grid->Cells(c - 2 - o, r).contains(u'Y');
        const QString header = CleanText(grid->Header(c - 5 - o), 0);
        // The slot is the last character of the block's header; anything but a digit converts to 0
        // and ends the pick below.
        const int slot = header.isEmpty() ? 0 : header.right(1).toInt();
        if (slot < 1 || lux < 1) return;
        double height = 0, length = 0;
        int unitArea = 0, count = 0;
        const double side = GetAreaDimensions(slot, r, QString(), height, length, unitArea, count);
        if (isFirst) {
            const int n = CalcLightingCell(f, code, unitArea, false, desk, height, side, lux);
            setCount(qint64(n) * count);
        } else {
            // Reads the count cell afresh at each call and rounds up per room: 7 fixtures in 3
            // rooms give 3.
            const auto perRoom = [&] {
                const int v = cell(c + 1);
                return count > 0 ? CeilInt((long double)v / count) : v;
            };
            // The second fixture's lux follows from its count; the run refreshes the calculator.
            CalcLightingCell(f, code, unitArea, true, desk, height, side, perRoom());
            // Mode 1 resets the count to one fixture per room, so the calculator must run again on
            // the new count.
            if (mode == 1) {
                setCount(count);
                CalcLightingCell(f, code, unitArea, true, desk, height, side, perRoom());
            }
        }
        std::array<int, 10> values{};
        QString wiring;
        ReadLightBlock(c, r, values, wiring);
        f.SaNum90_CON.SetText(QString::number(values[0]));
        f.SaNum91_ext.SetText(QString::number(values[1]));
        f.SaNum92_yud.SetText(QString::number(values[2]));
        f.SaNum93_btt.SetText(QString::number(values[3]));
        f.sComb94_way.SetText(f.MOGrid52.Cells(56, r));
        SetOutletTypeRadio(values[5]);
        f.SaNum96_CON.SetText(QString::number(values[6]));
        f.SaNum97_TEL.SetText(QString::number(values[7]));
        f.SaNum98_TELw.SetText(QString::number(values[8]));
        break;
    }
    case 53: {
        constexpr std::array<int, 6> spaces{2, 5, 8, 11, 14, 17};
        if (IndexIn(spaces, c) < 0) break;
        const int b = cell(c - 1);
        if (b < 1) return;
        const QString name = CleanText(grid->Header(c - 1), 0);
        int lux = 0;
        GetSpaceLux(name, b, lux);
        double height = 0, length = 0;
        int unitArea = 0, count = 0;
        const double side = GetAreaDimensions(0, r, name, height, length, unitArea, count);
        const int n = CalcLightingCell(f, code, unitArea, false, false, height, side, lux);
        // Only column 17 multiplies by the number of areas; the other spaces take the calculated
        // number as it is.
        setCount(c == 17 ? qint64(n) * count : n);
        break;
    }
    default:
        break;
    }

    grid->SetCells(c, r, picked);
    // Must follow the switch, which may have just written a count for the blank record.
    if (blank) grid->SetCells(c + 1, r, QString());

    if (aircon) {
        // The outdoor units of the row follow the kW of its multi units.
        int units = 0;
        // Runs after the name and count are in the grid, so the new pick is part of the sum.
        const double kw = SumAirconKw(r, units, 0);
        int load = CeilInt(kw);
        int outdoor = 0;
        const int type = bytetext::Left(f.MOGrid44.Cells(5, r), 1).toInt();
        SelectRoomAircon(f, load, outdoor, type);
        // At least 1, so the kW per outdoor unit below never divides by zero: 44.8 kW on 2 units
        // shows 22.
        const int s = std::max(outdoor, 1);
        f.MOGrid44.SetCells(3, r, FormatFloat(QStringLiteral("##0"), (long double)kw / s));
        // Both results go to MOGrid44, also when the pick was made in grid 45. A row of 2 kW or
        // less shows no outdoor unit.
        f.MOGrid44.SetCells(4, r, kw > 2 ? QString::number(outdoor) : QStringLiteral("0"));
    }
}
