// Work item 531, the trunk lines (幹線設備工事), written into the trunk-line frame: the feeders of
// the trunk-line grid turned into cables, earth wires, conduits, racks, meter boards and branches.
#include "app/TFm1.h"
#include "catalogue/CableCodes.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"
#include "platform/StringGrid.h"
#include "trades/GenerateModule.h"
#include "trades/electrical/common/TrunkLineTables.h"
#include "trades/electrical/modules/ElectricalModules.h"
#include "trades/electrical/modules/Kansen531.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kModule = 531;
constexpr int kBlankCode = 30989;

// One row holds the codes and rack width that go with a conductor size. A code of 0 means the size
// has no such part.
struct PartsRow {
    int size;
    int earth;
    int buried;
    int flex;
    int width;
    int conduit;
};

constexpr PartsRow kParts[] = {
    {14, 32006, 31242, 31163, 41, 31044}, {22, 32006, 31242, 31163, 44, 31044},
    {38, 32007, 31243, 31164, 48, 31045}, {60, 32008, 31243, 0, 53, 31045},
    {100, 32009, 31244, 0, 61, 31046},    {150, 32009, 31245, 0, 67, 31047},
    {200, 32010, 31246, 0, 75, 31009},    {250, 32010, 31246, 0, 80, 31010},
    {325, 32010, 31247, 0, 86, 31010},
};

// Only an exact size matches; there is no step to the next larger one. Size 50 gives a null
// pointer, and both callers then fall back to codes of 0.
const PartsRow* PartsOf(int size) {
    for (const PartsRow& r : kParts)
        if (r.size == size) return &r;
    return nullptr;
}

// The buried run to an electrical room in a separate building: 10, 20 or 30 m.
int SeparateBuildingDistance(const TFm1& fm1) {
    const int choice = fm1.DM1->GetOutlineChoice(18);
    // Choice 3 gives 10 and choice 5 gives 30. Below 3 the result is 0, which the feeder routines
    // take as no buried run.
    return choice >= 3 ? choice * 10 - 20 : 0;
}

bool Holds(const QString& text, const char* word) {
    return text.contains(QString::fromUtf8(word));
}

// The water heater stands by the meter in the meter box: the meter gets the sealed steel box.
bool MeterInSteelBox(const TFm1& fm1) {
    const bool layout =
        fm1.RBtn_3.Checked() || fm1.RBtn_5.Checked() || (fm1.RBtn_1.Checked() && !fm1.ChkBx_kai.Checked());
    const int model = TDM1::GetCodeOfText(fm1.MOGrid36.Cells(2, 1));
    return layout && fm1.MOGrid36.Cells(3, 1).contains(QStringLiteral("Ｍ")) && model >= 19311 &&
           model <= 19318;
}

// The emergency-outlet boards: the floors of the fire-alarm list, its footer of totals left out.
int EmergencyOutletBoards(TFm1& fm1) {
    const StringGrid& g = fm1.MOGridKaho;
    // The last row is the footer, so three rows leave just row 1 to add up. With fewer rows the
    // range would end before it starts, hence the 0.
    return g.RowCount() >= 3 ? fm1.DM1->SumGridColumn(g, 3, 1, g.RowCount() - 2) : 0;
}

// Takes the column first, while GetCellNum wants the row first; the swap happens here.
int Cell(TFm1& fm1, int col, int row) {
    return fm1.DM1->GetCellNum(fm1.MOGrid55, row, col);
}

// Sums carried over the feeder rows and booked after the loop, because board sizes and rack mix
// depend on the whole total and not on a single row.
struct ApartmentTotals {
    int lightBoards = 0;
    int powerBoards = 0;
    int penetrations = 0;
    int riserWidth = 0;
    int maxDistance = 0;
    int trench = 0;
};

// Serials of the four heading lines. They are handed on as afterSerial when cables are booked, so
// they must be filled before the first feeder is added.
struct Serials {
    int branch = 0; // 30936 ( 住戸内幹線 )
    int riser = 0;  // 30937 ( 住戸用縦幹線 )
    int across = 0; // 30938 ( 住戸用横幹線 )
    int common = 0; // 30935 ( 共用幹線 )
};

// A dwelling feeder (or the unnamed half of a shared system): its branches floor by floor, its
// riser and horizontal run and their fittings.
void AddDwellingFeeder(TFm1& fm1, int r, int I, int size, int H, int V, const Serials& s,
                       ApartmentTotals& t) {
    const StringGrid& g = fm1.MOGrid55;
    const QString name = g.Cells(0, r);
    for (int c = 11; c < g.ColCount(); ++c) {
        const QString cell = g.Cells(c, r);
        int plus = 0;
        // A cell may hold two numbers joined by a plus; SplitPlusValue returns one and puts the
        // other in plus, and B is their sum.
        const int B = SplitPlusValue(cell, plus) + plus;
        // Counted before the check on B, so a filled cell counts even when its number is 0. Rows
        // without a name add nothing here.
        if (!name.isEmpty() && !cell.isEmpty()) ++t.penetrations;
        if (B <= 0) continue;
        // A branch of 7 m to the floor's meters.
        const bool heavy = I > 180 || B > 9;
        const int cable = heavy ? 32322 : 32321;
        // A trunk above 100 shifts the joint code by 10: a heavy branch on size 150 takes 33044,
        // on size 100 it takes 33034.
        const int joint = (heavy ? 33034 : 33033) + (size > 100 ? 10 : 0);
        AddKansenQty(fm1, kModule, cable, 7, s.branch);
        AddKansenQty(fm1, kModule, 32006, CeilInt(7 * 2.2L));
        AddKansenQty(fm1, kModule, 31163, CeilInt(7 * 0.7L));
        AddKansenQty(fm1, kModule, joint, 1);
    }
    AddKansenQty(fm1, kModule, CvtTsuriCableCode(size), V, s.riser);
    AddKansenQty(fm1, kModule, CvtCrCableCode(size), H, s.across);
    if (size >= 14 && size <= 100) AddKansenQty(fm1, kModule, 33031, 1);
    if (size >= 150 && size <= 325) AddKansenQty(fm1, kModule, 33041, 1);
    AddKansenQty(fm1, kModule, 34804, CeilInt(V * 1.15L));
    int earth = 0, distance = 0, buried = 0, flex = 0;
    // Even an unlisted size adds 20 to the width, so a single dwelling feeder is enough to pass
    // the lower limit in AddKansenRiserRacks.
    t.riserWidth += KansenDwellingParts(fm1, size, earth, distance, buried, flex);
    AddKansenQty(fm1, kModule, earth, CeilInt((V + H) * 2.2L));
    // The longest distance sets the number of 35514 later, while the trench adds up the distance
    // of each feeder.
    t.maxDistance = std::max(t.maxDistance, distance);
    if (distance > 0) {
        AddKansenQty(fm1, kModule, buried, distance);
        t.trench += distance;
    }
}

// The emergency-lighting feeder in its fire-resistant cable, its pull boxes and the 8 m branches to
// its panels.
void AddEmergencyLightingFeeder(TFm1& fm1, int N, int size, int H, int V, const Serials& s) {
    int e = 0, gp = 0, pe = 0, peExposed = 0, fep = 0;
    const int cable = FeederCableCode(size, e, gp, pe, peExposed, fep, 2);
    AddKansenQty(fm1, kModule, cable, H + V, s.common);
    AddKansenQty(fm1, kModule, e, H + V, s.common);
    int earth = 0, distance = 0, buried = 0;
    KansenCommonParts(fm1, size, earth, distance, buried);
    AddKansenQty(fm1, kModule, earth, CeilInt((H + V) * 1.1L), s.common);
    // Sizes 14, 22 and 38 have their own box; any other size, smaller ones included, takes 31634.
    const int pullBox = size == 14 ? 31631 : size == 22 ? 31632 : size == 38 ? 31633 : 31634;
    AddKansenQty(fm1, kModule, pullBox, N);
    // The branches take FP 8-2C; the earth-wire table has no 8 mm² row, so they carry none.
    const int branch = FeederCableCode(8, e, gp, pe, peExposed, fep, 2);
    AddKansenQty(fm1, kModule, branch, N * 8, s.common);
    AddKansenQty(fm1, kModule, e, N * 8, s.common);
}

// Books the feeders that are neither dwelling nor emergency lighting. Kind 4 differs from the rest
// only in the last argument to FeederCableCode, which selects its cable.
void AddCommonFeeder(TFm1& fm1, int kind, int size, int H, int V, const Serials& s, ApartmentTotals& t) {
    int e = 0, gp = 0, pe = 0, peExposed = 0, fep = 0;
    const int cable = kind == 4 ? FeederCableCode(size, e, gp, pe, peExposed, fep, 3)
                                : FeederCableCode(size, e, gp, pe, peExposed, fep, 0);
    int earth = 0, distance = 0, buried = 0;
    const int conduit = KansenCommonParts(fm1, size, earth, distance, buried);
    if (distance > 0) t.trench += distance;
    AddKansenQty(fm1, kModule, cable, H + V, s.common);
    AddKansenQty(fm1, kModule, earth, CeilInt((H + V) * 2.2L), s.common);
    AddKansenQty(fm1, kModule, conduit, H + V, s.common);
    AddKansenQty(fm1, kModule, buried, distance, s.common);
}

bool Quantities531(TFm1& fm1, int yotoKind) {
    switch (yotoKind) {
    case 0:
        return CalcKansenApartment(fm1);
    case 1:
        return CalcKansenOffice(fm1);
    case 2:
        return FixedLinesOnly(fm1, yotoKind);
    default:
        return false;
    }
}

} // namespace

// The order of the tests decides. A name with both 共 and L is common (1), and L非 must be tried
// before the plain L, or emergency lighting would be taken for a dwelling feeder (0). An empty
// name ends as 4.
int KansenRowKind(const QString& name) {
    if (Holds(name, "共")) return 1;
    if (Holds(name, "L非")) return 2;
    if (Holds(name, "L")) return 0;
    for (const char* word : {"動", "空", "P", "Ｓ", "煙", "其", "常E"})
        if (Holds(name, word)) return 3;
    return 4;
}

// Fills the codes for a dwelling feeder and returns its rack width. The distance comes from the
// outline choice alone, so it is set even when the size is unlisted and the codes are 0.
int KansenDwellingParts(TFm1& fm1, int size, int& earthCode, int& distance, int& buriedCode, int& flexCode) {
    distance = SeparateBuildingDistance(fm1);
    const PartsRow* row = PartsOf(size);
    earthCode = row ? row->earth : 0;
    buriedCode = row ? row->buried : 0;
    flexCode = row ? row->flex : 0;
    return row ? row->width : 20;
}

// The same lookup for common feeders, but it returns the conduit code; an unlisted size gives 0,
// which AddKansenQty drops.
int KansenCommonParts(TFm1& fm1, int size, int& earthCode, int& distance, int& buriedCode) {
    distance = SeparateBuildingDistance(fm1);
    const PartsRow* row = PartsOf(size);
    earthCode = row ? row->earth : 0;
    buriedCode = row ? row->buried : 0;
    return row ? row->conduit : 0;
}

void AddKansenQty(TFm1& fm1, int module, int code, int qty, int afterSerial) {
    // An unlisted size gives no code (or the blank line's): there is nothing to book.
    if (code <= 0 || code == kBlankCode || qty == 0) return;
    fm1.AddDListQty(module, code, qty, afterSerial, 0);
}

// Fills the largest boards first, then picks one board for the rest. 95 lighting meters give 95 /
// 40 = 2 of 37777, and the remaining 15 fall in the band up to 20, which is 37775.
void AddMeterBoards(TFm1& fm1, int module, bool power, int count) {
    const int perBoard = power ? 50 : 40;
    const int largest = power ? 37786 : 37777;
    // Exactly 40 (or 50 for power) skips this step and gets its one largest board from the last
    // band.
    if (count > perBoard) {
        AddKansenQty(fm1, module, largest, count / perBoard);
        count %= perBoard;
    }
    if (count <= 0) return;
    static constexpr int kLightUpper[] = {2, 4, 6, 10, 20, 30, 40};
    static constexpr int kPowerUpper[] = {5, 10, 20, 30, 40, 50};
    const int first = power ? 37781 : 37771;
    const int* upper = power ? kPowerUpper : kLightUpper;
    // The two tables differ in length and upper is a bare pointer, so the count must be chosen by
    // the same flag. The last bound equals perBoard, so any remainder finds a band.
    const int bands = power ? int(std::size(kPowerUpper)) : int(std::size(kLightUpper));
    for (int k = 0; k < bands; ++k)
        if (count <= upper[k]) {
            AddKansenQty(fm1, module, first + k, 1);
            return;
        }
}

// Picks a mix of rack widths by the summed cable width and splits the run W among them. Above 1000
// the racks are doubled and above 2000 tripled.
void AddKansenRiserRacks(TFm1& fm1, int totalWidth) {
    if (totalWidth <= 10) return;
    const long double W = Ceil((fm1.gEt_ChoHen + fm1.gEt_TanHen) * 0.9L);
    // W is already rounded up and each share is rounded up again, so the shares can exceed it: W =
    // 50 gives 25 + 13 + 13 = 51.
    const int half = CeilInt(0.5L * W), quarter = CeilInt(0.25L * W);
    struct Rack {
        int code;
        int qty;
    };
    auto add = [&](std::initializer_list<Rack> racks) {
        for (const Rack& r : racks)
            AddKansenQty(fm1, kModule, r.code, r.qty);
    };
    if (totalWidth <= 300)
        add({{31581, CeilInt(W)}});
    else if (totalWidth <= 500)
        add({{31582, CeilInt(0.6L * W)}, {31581, CeilInt(0.4L * W)}});
    else if (totalWidth <= 800)
        add({{31584, half}, {31582, quarter}, {31581, quarter}});
    else if (totalWidth <= 1000)
        add({{31585, half}, {31584, quarter}, {31582, quarter}});
    else if (totalWidth <= 1600)
        add({{31584, 2 * half}, {31582, 2 * quarter}, {31581, 2 * quarter}});
    else if (totalWidth <= 2000)
        add({{31585, 2 * half}, {31584, 2 * quarter}, {31582, 2 * quarter}});
    else
        add({{31585, 3 * CeilInt(0.6L * W)}, {31584, 3 * CeilInt(0.4L * W)}});
    fm1.SetDListQty(kModule, 31611, 1, 0, 0, QString());
}

// Books the panel and the heading lines first, then walks the feeder rows, booking each run at
// once and collecting totals, and last books what depends on those totals.
bool CalcKansenApartment(TFm1& fm1) {
    TDM1& dm = *fm1.DM1;
    StringGrid& g = fm1.MOGrid55;
    const bool cubicle = dm.GetCellInt(fm1.tmsC511, 9, 2) == 1;
    // The rows before the primary trunks.
    const int D = std::min(g.ColumnTag(0), g.RowCount());
    // Has to be known before the main loop, since a P row further down changes how the dwelling
    // rows above it book their meters.
    bool hasP = false;
    for (int r = 1; r <= D && r < g.RowCount(); ++r)
        hasP = hasP || g.Cells(0, r).contains(u'P');

    const bool outdoorPanel = dm.SpecTextToIndex(fm1.tmsC511, 8, fm1.tmsC511.Cells(1, 8)) == 1;
    // The panel code is also the base of its breaker codes, so the choice between 37761 and 37751
    // moves both together.
    const int base = outdoorPanel ? 37761 : 37751;
    fm1.SetDListQty(kModule, base, 1, 0, 0, QString());
    const int boards = EmergencyOutletBoards(fm1);
    Serials s;
    // Each heading is set first and its serial read back straight after, because GetDListSerial
    // looks up a line that must already be in the list.
    for (auto [code, serial] :
         {std::pair{30936, &s.branch}, {30937, &s.riser}, {30938, &s.across}, {30935, &s.common}}) {
        fm1.SetDListQty(kModule, code, 1, 0, 0, QString());
        *serial = fm1.GetDListSerial(kModule, code, 0);
    }
    const bool steelBox = MeterInSteelBox(fm1);
    const QStringList breakers = g.ColumnAt(5).comboItems;

    ApartmentTotals t;
    for (int r = 1; r <= D - 1; ++r) {
        const QString name = g.Cells(0, r);
        const int kind = KansenRowKind(name);
        const bool under = name.contains(u'_');
        const bool pRow = name.contains(u'P');
        // A row without a name continues the dwelling feeder only when gJuko2 is set; otherwise it
        // is kind 4 and goes to AddCommonFeeder.
        const bool continued = name.isEmpty() && fm1.gJuko2;
        const int N = Cell(fm1, 2, r), I = Cell(fm1, 3, r), size = Cell(fm1, 6, r);
        const int H = Cell(fm1, 7, r), V = Cell(fm1, 8, r);

        // With a cubicle only the dwelling feeders take their breaker in the intake panel.
        if (!cubicle || (Holds(name, "L") && !Holds(name, "共"))) {
            // The position in the combo list is the offset from the panel code: item 2 on 37751
            // books 37753. The first item (0) and a text not in the list (-1) book nothing.
            const int idx = int(breakers.indexOf(g.Cells(5, r)));
            if (idx > 0) AddKansenQty(fm1, kModule, base + idx, 1);
        }

        if (kind == 0) {
            if (under && hasP && I < 121)
                t.lightBoards += N;
            else if (under && hasP)
                AddKansenQty(fm1, kModule, 37771, N);
            else if (!(under && I >= 121))
                AddKansenQty(fm1, kModule, steelBox ? 35250 : 35252, N);
        } else if (kind == 3 && hasP && pRow) {
            if (I < 121)
                t.powerBoards += N;
            else
                AddKansenQty(fm1, kModule, 37781, N);
        }

        // Checked before the other kinds because a continued row has kind 4 and would otherwise be
        // booked as a common feeder.
        if (kind == 0 || continued)
            AddDwellingFeeder(fm1, r, I, size, H, V, s, t);
        else if (kind == 2)
            AddEmergencyLightingFeeder(fm1, N, size, H, V, s);
        else
            AddCommonFeeder(fm1, kind, size, H, V, s, t);
    }

    if (t.lightBoards > 0) AddMeterBoards(fm1, kModule, false, t.lightBoards);
    if (t.powerBoards > 0) AddMeterBoards(fm1, kModule, true, t.powerBoards);
    if (boards > 0) fm1.SetDListQty(kModule, 37801, boards, 0, 0, QString());
    fm1.SetDListQty(kModule, 30740, 1, 0, 0, QString());
    fm1.SetDListQty(kModule, 31942, t.penetrations, 0, 0, QString());
    AddKansenRiserRacks(fm1, t.riserWidth);
    // The distances 10, 20 and 30 give one, two and two of 35514; a distance of 0 meets neither
    // condition.
    if (t.maxDistance >= 8 && t.maxDistance <= 15) fm1.SetDListQty(kModule, 35514, 1, 0, 0, QString());
    if (t.maxDistance >= 16 && t.maxDistance <= 60) fm1.SetDListQty(kModule, 35514, 2, 0, 0, QString());
    fm1.SetDListQty(kModule, 35592, t.trench, 0, 0, QString());
    fm1.SetDListQty(kModule, 30790, t.trench, 0, 0, QString());

    // Without receiving equipment the application for the supply is part of the trunk lines.
    if (fm1.MOGrid50.Cells(1, 4) != QStringLiteral("Y")) {
        // Reads a quantity that must already be in the list. The lower limit of 0 keeps the square
        // root valid: 50 gives 7.07 and so 8, while 0 gives 0 and books nothing.
        const int dayKw = std::max(fm1.GetDListQty(100, 511, 0), 0);
        AddKansenQty(fm1, kModule, 37741, CeilInt(std::sqrt(static_cast<long double>(dayKw))));
    }
    return true;
}

// Only describes the work item; GenerateModule receives Quantities531 and WriteKansenSummary as
// callbacks.
void MakeUchi531(TFm1& fm1) {
    TradeModule item;
    item.module = kModule;
    item.titleCode = 30220;
    item.quantities = Quantities531;
    item.summary = WriteKansenSummary;
    GenerateModule(fm1, BreakdownGrid(fm1, 508), item);
}
