// The generated blocks of an apartment house's trunk-line grid after the dwelling systems: common
// lighting, emergency lighting, power loads and unit panels, and the primary feeders.
#include "trades/electrical/common/ApartmentTrunkLines.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Format.h"
#include "platform/Numbers.h"
#include "platform/StringGrid.h"
#include "trades/electrical/common/KahoQuantities.h"
#include "trades/electrical/common/TrunkGrid.h"
#include "trades/electrical/common/TrunkLineTables.h"

#include <algorithm>
#include <vector>

using namespace apartmenttrunk;

namespace {

// A floor's load stands in column kStartCol plus its floor index, counted from the lowest
// basement: index 1 is column 11. Column 10 itself carries the branch mark of the primary rows.
constexpr int kStartCol = 10;

// Pads to at least two digits: 7 becomes "07" and 12 stays "12".
QString Two(int n) {
    return FormatText(QStringLiteral("%.2d"), {n});
}

// The fraction is cut off, not rounded: "3.7" gives 3.
int Whole(const QString& text) {
    return TruncInt(TDM1::TextToValue(text));
}

double Value(const StringGrid& g, int col, int row) {
    return TDM1::TextToValue(g.Cells(col, row));
}

// The mean storey height [m] and the riser to the first floor [m].
long double StoreyHeight(const TFm1& fm1) {
    // The variable is in hundredths of a metre, so 320 gives 3.2.
    return fm1.GetDListVar(505) / 100.0L;
}

int BaseVertical(const TFm1& fm1) {
    // The cell is rounded before the fixed 3 m are added: 1.4 gives 1 + 3 = 4.
    return RoundInt(TDM1::TextToValue(fm1.MOGrid1.Cells(2, 1))) + 3;
}

std::vector<int> Lengths(TFm1& fm1, int n) {
    // At least one element is kept even for n = 0, so a caller can index the first length.
    std::vector<int> lengths(size_t(std::max(1, n)), 0);
    CalcTrunkLineLengths(fm1, lengths, 0);
    return lengths;
}

// A new named row.
int NamedRow(TFm1& fm1, const QString& name) {
    const int row = NewRow(fm1);
    fm1.MOGrid55.SetCells(0, row, name);
    return row;
}

} // namespace

// The floors of the bands of emergency lighting above the 10th floor: up to six floors one band,
// then bands of five with the remainder spread so that no band has fewer than three floors.
std::vector<int> apartmenttrunk::EmergencyBands(int x) {
    if (x <= 0) return {};
    if (x <= 6) return {x};
    if (x == 7) return {4, 3};
    if (x <= 9) return {5, x - 5};
    // From 10 floors up, whole bands of five come first, and then a short remainder is evened out
    // with the last of them: 11 gives 5, 3, 3; 12 gives 5, 4, 3; 13 gives 5, 4, 4. A remainder of
    // four stands as its own band, so 14 gives 5, 5, 4. The bands add up to x in each case.
    std::vector<int> bands(size_t(x / 5), 5);
    switch (x % 5) {
    case 1:
        bands.back() = 3;
        bands.push_back(3);
        break;
    case 2:
        bands.back() = 4;
        bands.push_back(3);
        break;
    case 3:
        bands.back() = 4;
        bands.push_back(4);
        break;
    case 4:
        bands.push_back(4);
        break;
    default:
        break;
    }
    return bands;
}

// Adds one lighting row per section and zone, then the emergency lighting rows per outlet and
// band. Both blocks draw their horizontal runs from one list of lengths, which is why the number
// of groups is settled first.
void AddCommonTrunkRows(TFm1& fm1, int mode, const TrunkLengths& kept) {
    TDM1& dm1 = *fm1.DM1;
    StringGrid& g = fm1.MOGrid55;
    const long double h = StoreyHeight(fm1);
    const int base = BaseVertical(fm1);
    const int zones = dm1.GetZoneCount();
    const int sections = dm1.GetFloorSectionCount(0);
    int groups = sections;
    // The emergency outlets' panels share the runs from the 11th floor up; a building without
    // emergency outlets has none to share them with.
    const int outlets = dm1.GetCellNum(fm1.MOGridKaho, fm1.gEt_Gkai + 11, 3);
    if (fm1.gEt_Ukai >= 11 && outlets > 0) {
        int panels = 0, perPanel = 0;
        SizeEmergencyOutletSupply(fm1, panels, perPanel);
        // The list must cover whichever is larger: 2 sections against 2 panels of 3 outlets gives
        // 6 groups.
        groups = std::max(sections, panels * perPanel);
    }
    const std::vector<int> lengths = Lengths(fm1, groups + 1);
    // An index past the end takes the last length instead of reading outside the list.
    auto lengthAt = [&](int i) { return lengths[size_t(std::clamp(i, 0, int(lengths.size()) - 1))]; };

    // Common lighting: the lighting load of the service entrance shared by the sections and zones.
    const int p = dm1.GetCellNum(fm1.tmsC511, 2, 1);
    if (sections > 0 && zones > 0) {
        // The load is split evenly: 60 over 2 sections and 3 zones gives 10 per row. A share that
        // rounds to 0 writes no rows at all.
        const int load = RoundInt((long double)p / sections / zones);
        const int floorsPerZone = CeilInt((long double)fm1.gEt_Ukai / zones);
        int q = 0;
        for (int s = 0; s < sections; ++s) {
            for (int z = 0; z < zones; ++z) {
                ++q;
                // The first zone is fed at floor 1, a later one at a multiple of the zone height:
                // 14 floors in 3 zones make 5 floors per zone, and the feeding floors are 1, 5 and
                // 10.
                const int t = z == 0 ? 1 : z * floorsPerZone;
                // Floor 1 needs just the base riser; with 3 m storeys, floor 5 adds 4 × 3 = 12 m.
                const int vertical = base + RoundInt(h * (t - 1));
                if (load <= 0) continue;
                const int row = NamedRow(fm1, QStringLiteral("L共-") + Two(q));
                WriteTrunkRowValues(fm1, row, load, lengthAt(s), vertical, 0, 100, t, mode, 1, 0, 0, kept);
            }
        }
    }
    MarkGeneratedRows(fm1);

    // Emergency lighting above the 10th floor, one set of bands per emergency outlet.
    if (fm1.gEt_Ukai > 10) {
        const std::vector<int> bands = EmergencyBands(fm1.gEt_Ukai - 10);
        // The number runs on across the outlets: with two bands each, the first outlet gets 01 and
        // 02, the second 03 and 04.
        int number = 0;
        for (int j = 0; j < outlets && j < int(lengths.size()); ++j) {
            int top = 10;
            for (const int band : bands) {
                const int from = top + 1;
                top += band;
                const int row = NamedRow(fm1, QStringLiteral("L非-") + Two(++number));
                for (int f = from; f <= top; ++f) {
                    // Basements shift the columns: with one basement, the 11th floor stands in
                    // column 11 + 1 + 10 = 22. A floor beyond the grid's last column is left out.
                    const int c = f + fm1.gEt_Gkai + kStartCol;
                    if (c < g.ColCount()) g.SetCells(c, row, QStringLiteral("2"));
                }
                const int vertical = RoundInt(top * h + 3);
                // The band's top floor: its riser column already holds the band's load.
                WriteTrunkRowValues(fm1, row, 2, lengthAt(j), vertical, 21, 100, top + fm1.gEt_Gkai, mode, 1,
                                    0, 0, kept);
            }
        }
        MarkGeneratedRows(fm1);
    }
}

// Adds the panel rows of the offices and shops first, then one row for the general power, then a
// row for each unit of the remaining power items. An item without a load gets no row.
void AddPowerTrunkRows(TFm1& fm1, int mode, const TrunkLengths& kept) {
    TDM1& dm1 = *fm1.DM1;
    const long double h = StoreyHeight(fm1);
    const int base = BaseVertical(fm1);
    const int floors = fm1.gEt_Ukai + fm1.gEt_Gkai;
    // With 11 storeys in all, 3 m each and a base of 4, the top is 10 × 3 + 4 = 34 m and the roof
    // 40 m.
    const int top = RoundInt((floors - 1) * h) + base;
    const int roof = top + 6;
    // The run across the building is estimated from its two sides and rounded up: 30 and 15 give
    // 25.5 + 9.75 = 35.25, so 36.
    const int across = CeilInt(fm1.gEt_ChoHen * 0.85L + fm1.gEt_TanHen * 0.65L);
    const int firstFloor = fm1.gEt_Gkai + 1;

    // The panels of the offices and shops among the dwellings. A dwelling's own night-rate heater
    // (its row-3 text reads as a number too) is already in its riser load: it gets no panel row.
    const auto& block = fm1.gJuukoBlock;
    const StringGrid& types = fm1.MOGrid51;
    // The second index i runs along the building and the first, j, up the floors. Row 0 of the
    // block holds no types: it supplies the horizontal length for each i, so j starts at 1.
    for (int i = 1; !block.empty() && i < int(block[0].size()); ++i) {
        for (int j = 1; j < int(block.size()); ++j) {
            const int t = dm1.IndexInKaiColumnList(block[size_t(j)][size_t(i)].trimmed(), 10);
            if (t < 1) continue;
            const int f = GetDwellingTypeColumn(fm1, t);
            if (f <= 12) continue;
            const int load = Whole(types.Cells(f, 3));
            if (load <= 0) continue;
            const QString letter = f == 18 ? QStringLiteral("j") : f == 20 ? QStringLiteral("t") : QString();
            // The name joins position, type letter and floor without the basements: i = 3, j = 5,
            // type column 18 and one basement give "P03j04".
            const int row = NamedRow(fm1, QStringLiteral("P") + Two(i) + letter + Two(j - fm1.gEt_Gkai));
            // The load is put in its floor column, 15 for j = 5, before the row is handed to
            // CalcTrunkVerticalLength.
            fm1.MOGrid55.SetCells(j + kStartCol, row, QString::number(load));
            const int vertical = CalcTrunkVerticalLength(fm1, row, j + 1);
            WriteTrunkRowValues(fm1, row, load, block[0][size_t(i)].toInt(), vertical, 3, 100, j, mode, 1, 0,
                                0, kept);
        }
    }

    // The power list: one row for the general power, the others one per unit.
    const StringGrid& list = fm1.MOGrid54;
    // The order of rounding matters: list rows 2 and 3 are added before rounding up, the others
    // are rounded singly. Loads of 1.2, 0.4, 0.5, 0 and 2.1 give 2 + 1 + 0 + 3 = 6.
    const int general = CeilInt(Value(list, 3, 1)) + CeilInt(Value(list, 3, 2) + Value(list, 3, 3)) +
                        CeilInt(Value(list, 3, 5)) + CeilInt(Value(list, 3, 6));
    if (general > 0) {
        const int row = NamedRow(fm1, QStringLiteral("動力1"));
        WriteTrunkRowValues(fm1, row, general, across, base, 3, 100, firstFloor, mode, 1, 0, 0, kept);
    }
    const int sprinklerPlace = dm1.GetCellInt(fm1.tmsC372, 3, 2);
    const int boosterPlace = dm1.GetCellInt(fm1.tmsC371, 12, 2);
    // One item of the power list: its row in MOGrid54, the stem of its row names, its riser
    // length, the floor index at which it is fed and the kind handed to WriteTrunkRowValues.
    struct PowerRow {
        int listRow;
        const char16_t* name;
        int vertical;
        int startCol;
        int kind;
    };
    // The roof counts as one floor index above the top storey, so roof equipment gets its own
    // column.
    const int roofCol = floors + 1;
    const PowerRow rows[] = {
        {4, u"空調", base, firstFloor, 3},
        {7, u"其他", base, firstFloor, 3},
        {8, u"常EV", top, floors, 5},
        {9, u"非EV", top, floors, 5},
        {10, u"消火", base, firstFloor, 4},
        {11, u"ＳＰ", sprinklerPlace == 1 ? roof : base, sprinklerPlace == 1 ? roofCol : firstFloor, 4},
        {12, u"SPBP", sprinklerPlace == 1 ? roof : base, sprinklerPlace == 1 ? roofCol : firstFloor, 4},
        {13, u"連BP", boosterPlace == 2 ? roof : base, boosterPlace == 2 ? roofCol : firstFloor, 4},
        {14, u"泡消", base, firstFloor, 4},
        {15, u"排煙", roof, roofCol, 4},
    };
    for (const PowerRow& p : rows) {
        const int count = Whole(list.Cells(2, p.listRow));
        const int kw = CeilInt(Value(list, 3, p.listRow));
        if (count < 1 || kw <= 0) continue;
        // The list holds the total of all units, so it is divided again and rounded up per unit:
        // 11 kW for 2 units gives 6 each.
        const int load = CeilInt((long double)kw / count);
        const std::vector<int> lengths = Lengths(fm1, count);
        for (int n = 1; n <= count; ++n) {
            const int row = NamedRow(fm1, QString::fromUtf16(p.name) + QString::number(n));
            WriteTrunkRowValues(fm1, row, load, lengths[size_t(n - 1)], p.vertical, p.kind, 100, p.startCol,
                                mode, 1, 0, 0, kept);
        }
    }
    MarkGeneratedRows(fm1);
}

namespace {

// The primary feeder rows being written, numbered as they come.
struct PrimaryWriter {
    TFm1& fm1;
    int baseLength = 0;
    int method = 0;
    int number = 0;
    int panelNumber = 0;

    // combined: the common and emergency lighting (d) with the other loads (c) in one row.
    void Write(int d, int c, int night, int count, int demand, int kind, bool panel, bool combined,
               bool fire) {
        StringGrid& g = fm1.MOGrid55;
        QString name;
        if (combined)
            name = fire ? QStringLiteral("1次FPQ") : QStringLiteral("1次CVQ");
        else if (panel)
            name = QStringLiteral("1次p") + QString::number(++panelNumber);
        else
            name = QStringLiteral("1次-") + Two(++number);
        const int row = NamedRow(fm1, name);
        const int i1 = RoundInt(CalcFeederCurrent(0, 100, d, night, -1));
        const int i2 = RoundInt(CalcFeederCurrent(3, 100, c, night, -1));
        // A combined row carries both currents, a panel row the one worked out from c, and a
        // dwelling row the one from d with its night load.
        const int current = combined ? i1 + i2 : panel ? i2 : i1;
        // The cable must satisfy both the current and the permitted voltage drop, so the larger
        // size wins.
        int cable = std::max(
            GetCableSizeByAmpacity(current),
            SelectCableByVoltageDrop(fm1, GetAllowedVoltageDrop(baseLength, 0), current, baseLength, 0, 0));
        if (method > 1 && cable < 200 && !combined) cable = 200;
        // The drop is worked out after the minimum size is applied, so the text in column 9
        // belongs to the cable that is written.
        long double drop = CalcVoltageDrop(fm1, cable, current, baseLength, 0, kind);
        if (panel) drop *= 0.5L;
        // Column 1 holds the load that counts for the feeder, and columns 11 and 12 show what it
        // is made of: the two parts of a combined row, or the day and night loads together.
        g.SetCells(1, row, QString::number(combined ? d + c : d));
        g.SetCells(2, row, QString::number(count));
        g.SetCells(3, row, QString::number(current));
        g.SetCells(4, row, QString::number(demand));
        g.SetCells(6, row, QString::number(cable));
        g.SetCells(7, row, QString::number(baseLength));
        g.SetCells(9, row, FormatFloat(QStringLiteral("#0.00"), drop) + QStringLiteral("p"));
        g.SetCells(kStartCol, row, QStringLiteral("└──"));
        if (combined) {
            g.SetCells(11, row, QString::number(d));
            g.SetCells(12, row, QString::number(c));
        } else {
            g.SetCells(11, row, QString::number(c + night));
        }
    }
};

// The loads and the count of one trunk row, gathered once so that the grouping can look at a row
// and its successor without summing again.
struct RowSums {
    int day = 0;
    int night = 0;
    int count = 0;
};

} // namespace

// Works in two passes over the existing trunk rows. The first records kind and sums for each row;
// the second collects dwellings and panels into feeders, closing one when the next row would make
// it too large, and gathers lighting and power for one combined feeder at the end.
void AddPrimaryTrunkRows(TFm1& fm1, int mode) {
    (void)mode;
    TDM1& dm1 = *fm1.DM1;
    StringGrid& g = fm1.MOGrid55;
    const StringGrid& entrance = fm1.tmsC511;
    const int method = dm1.GetCellInt(entrance, 5, 2);
    const int cubicle = dm1.GetCellInt(entrance, 9, 2);
    const int buried = dm1.GetCellNum(entrance, 6, 1);
    // The run is 7 or 13 m, plus the buried length for some methods: method 2 with 20 m buried
    // gives 33, but 13 when cubicle is 2. An unlisted method keeps 7.
    int baseLength = 7;
    switch (method) {
    case 1:
        baseLength = buried + 7;
        break;
    case 2:
        baseLength = cubicle == 2 ? 13 : buried + 13;
        break;
    case 3:
        baseLength = cubicle == 2 ? 13 : buried + 7;
        break;
    case 4:
    case 5:
    case 6:
    case 7:
        baseLength = 13;
        break;
    case 8:
    case 9:
        baseLength = buried + 13;
        break;
    default:
        break;
    }
    PrimaryWriter writer{fm1, baseLength, method};

    // The rows as they stand before the primary rows are added.
    const int rows = g.RowCount() - 1;
    std::vector<RowSums> sums(size_t(rows + 2));
    // A kind of -1 marks a row without a name, which named() then rejects along with indexes
    // outside 1 to rows.
    std::vector<int> kinds(size_t(rows + 2), -1);
    int lastDwelling = 0, lastPanel = 0, lastNamed = 0;
    for (int r = 1; r <= rows; ++r) {
        const QString name = g.Cells(0, r);
        if (name.isEmpty()) continue;
        kinds[size_t(r)] = GetTrunkRowKind(fm1, name);
        lastNamed = r;
        RowSums& s = sums[size_t(r)];
        SumRiserLoads(fm1, r, kinds[size_t(r)], Unpaired(fm1, r), 0, s.count, s.night, s.day);
        if (IsDwellingName(name)) lastDwelling = r;
        if (name.contains(QLatin1Char('P'))) lastPanel = r;
    }
    auto named = [&](int r) { return r >= 1 && r <= rows && kinds[size_t(r)] >= 0; };
    auto isUnit = [&](int r) { return g.Cells(0, r).contains(QLatin1Char('_')); };
    // Night load and unit rows count in full; the demand factor and f reduce just the rest of the
    // day load. With night 0, day 40, units 10, f = 1 and a factor of 50, the result is 10 + 30 ×
    // 0.5 = 25. With no dwellings beyond the unit rows the factor is 100.
    auto demandLoad = [](int night, int day, int units, int count, int unitCount, long double f,
                         int nightPart) {
        const int e = count - unitCount;
        const int factor = e < 1 ? 100 : GetDwellingDemandFactor(e, nightPart);
        return night + units + RoundInt((day - units) * f * factor * 0.01L);
    };

    // The current group and the look-ahead group (the current group with the next named row).
    int groupDay = 0, groupNight = 0, groupCount = 0, groupUnits = 0, groupUnitCount = 0, groupLoad = 0;
    int panelLoad = 0, panelCount = 0, commonLoad = 0, emergencyLoad = 0, powerLoad = 0;
    int aheadDay = 0, aheadNight = 0, aheadCount = 0, aheadUnits = 0, aheadUnitCount = 0, aheadPanels = 0;
    bool fire = false;
    // Restarts the look-ahead with row r alone. The main loop adds the following row on each pass,
    // so the look-ahead runs one row ahead of the current group.
    auto startAhead = [&](int r) {
        aheadDay = aheadNight = aheadCount = aheadUnits = aheadUnitCount = aheadPanels = 0;
        if (!named(r)) return;
        const RowSums& s = sums[size_t(r)];
        if (kinds[size_t(r)] == 0) {
            aheadDay = s.day;
            aheadNight = s.night;
            aheadCount = s.count;
            if (isUnit(r)) {
                aheadUnits = s.day;
                aheadUnitCount = s.count;
            }
        } else if (kinds[size_t(r)] == 15) {
            aheadPanels = Whole(g.Cells(1, r));
        }
    };
    startAhead(1);
    for (int i = 1; i <= rows; ++i) {
        if (!named(i)) continue;
        const QString name = g.Cells(0, i);
        // Once set, this stays set: a single emergency or fire-fighting row gives the combined
        // feeder its FPQ name.
        if (name.contains(QStringLiteral("非")) || name.contains(QStringLiteral("消"))) fire = true;
        const int kind = kinds[size_t(i)];
        const RowSums& s = sums[size_t(i)];
        // One blank row between blocks is stepped over: with row 5 empty, the successor of row 4
        // is row 6.
        const int next = named(i + 1) ? i + 1 : i + 2;
        const bool nightHere = s.night > 0 || (named(next) && sums[size_t(next)].night > 0);
        // A night load in this row or the next lowers the reducible day load to 70 %.
        const long double f = nightHere ? 0.7L : 1.0L;

        bool close = false;
        if (i < rows - 1 && named(next)) {
            const RowSums& n = sums[size_t(next)];
            if (kinds[size_t(next)] == 0) {
                aheadDay += n.day;
                aheadNight += n.night;
                aheadCount += n.count;
                if (isUnit(next)) {
                    aheadUnits += n.day;
                    aheadUnitCount += n.count;
                }
            } else if (kinds[size_t(next)] == 15) {
                aheadPanels += Whole(g.Cells(1, next));
            }
            const int ahead =
                demandLoad(aheadNight, aheadDay, aheadUnits, aheadCount, aheadUnitCount, f, n.night) +
                aheadPanels;
            // The decision is made on the load including the next row: a group of 80 whose
            // successor would bring it to 100 is closed with 80. The last dwelling and the last
            // panel row also close, so that the two kinds do not share a feeder.
            close = ahead > 0 && (ahead > 92 || i == lastDwelling || i == lastPanel);
        }

        // Row i joins the current group.
        if (kind == 0) {
            groupDay += s.day;
            groupNight += s.night;
            groupCount += s.count;
            if (isUnit(i)) {
                groupUnits += s.day;
                groupUnitCount += s.count;
            }
            // The load is worked out anew from the sums, not added up, because the demand factor
            // depends on how many dwellings the group now has.
            groupLoad = demandLoad(groupNight, groupDay, groupUnits, groupCount, groupUnitCount, f, s.night);
        } else {
            if (kind == 15) {
                panelLoad += Whole(g.Cells(1, i));
                panelCount += Whole(g.Cells(2, i));
            } else if (kind == 20) {
                commonLoad += s.day;
            } else if (kind == 21) {
                // The emergency load is read from column 1, not from the sum over the floors,
                // where each floor of a band repeats the value.
                emergencyLoad += Whole(g.Cells(1, i));
            } else {
                powerLoad += s.day;
            }
        }

        const bool lastRow = i == lastNamed;
        auto writePanels = [&] {
            if (panelLoad <= 0) return;
            // The panel load is passed twice: the first value fills column 1, the second gives the
            // current and column 11. An empty group returns before this, so no blank feeder
            // appears.
            writer.Write(panelLoad, panelLoad, 0, panelCount, 100, 15, true, false, false);
            panelLoad = panelCount = 0;
        };
        auto writeDwellings = [&] {
            if (groupLoad <= 0) return;
            // The reduced load sets the current, while the unreduced day and night loads are
            // passed along for display in column 11.
            writer.Write(groupLoad, groupDay, groupNight, groupCount,
                         GetDwellingDemandFactor(groupCount, groupNight), 0, false, false, false);
            groupDay = groupNight = groupCount = groupUnits = groupUnitCount = groupLoad = 0;
        };
        if (close) {
            if (kind == 15)
                writePanels();
            else
                writeDwellings();
            // The next row opens the new group, so the look-ahead must begin with it; otherwise
            // the load just written would count again.
            startAhead(next);
        }
        if (lastRow) {
            // Groups still open at the end are written before the combined row, never dropped.
            writeDwellings();
            writePanels();
            // The common and emergency lighting with the other loads, from the service side.
            // A combined feeder with no load to carry is not written.
            if (cubicle != 1 && commonLoad + emergencyLoad + powerLoad > 0)
                writer.Write(commonLoad + emergencyLoad, powerLoad, 0, 1, 100, 14, false, true, fire);
        }
    }
}
