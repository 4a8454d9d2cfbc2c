// The fire-alarm quantities of the tab "／防災". Every figure is worked out first from the outline,
// the floor table and the dwelling and room data, and only then written into the grids: a figure
// that cannot be worked out (a number past the program's whole numbers) is reported and leaves
// the tab as it was, never half rewritten.
#include "trades/electrical/common/KahoQuantities.h"

#include "app/TFm1.h"
#include "building/BuildingQuantities.h"
#include "datamodule/TDM1.h"
#include "platform/Colors.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/Numbers.h"
#include "trades/LoadLists.h"
#include "trades/electrical/common/ElectricalDefaults.h"
#include "trades/electrical/common/KahoDetectors.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The hidden colour of a 0 in the apartment house's floor list: the colour of the cell.
constexpr quint32 kHiddenZero = 0xE1FFFF;
// The Scott-transformer row of the transformer grid, and its count column.
constexpr int kScottRow = 16;
constexpr int kScottCountCol = 5;
// The office's R-type (addressable) fire-alarm system in tmsC561 row 1.
constexpr int kRTypeSystem = 2;
// The emergency-outlet row of the generator load list.
constexpr int kOutletLoadRow = 10;

struct CellValue {
    int col, row, value;
};

// The emergency outlets' supply as worked out: none below 11 floors above ground.
struct OutletSupply {
    double cap = 0;
    int panels = 0, perPanel = 0;
    // The Scott-transformer choice, -1 when the row is left as it is.
    int scott = -1;
};

// Everything the run writes, worked out before the first write.
struct KahoPlan {
    std::vector<CellValue> floorCells;       // MOGridKaho
    std::vector<CellValue> colours;          // ColourKahoCell (apartment houses)
    std::vector<std::pair<int, int>> counts; // tmsC561 column 1, by row
    int receiver = -1;                       // tmsC561 row 2 when >= 0
    bool resetDetector = false;              // tmsC561 row 3 := choice 0
    int outletTotal = 0;                     // tmsC562 row 1
    OutletSupply supply;
    int result = 0;
};

int FloorRows(const TFm1& f) {
    return std::max(0, f.MOGrid1.RowCount() - 2);
}

// Floor rows that MOGridKaho has (its last row holds the totals).
bool HasKahoRow(const TFm1& f, int row) {
    return row >= 1 && row <= f.MOGridKaho.RowCount() - 2;
}

OutletSupply PlanOutletSupply(TFm1& f) {
    OutletSupply s;
    const int floors = f.gEt_Ukai;
    if (floors < 11) return s;
    // Outlet panels by every five floors past the tenth; sixteen floors make do with one.
    s.panels = floors == 16 ? 1 : CeilInt((floors - 10) / 5.0L);
    s.cap = floors == 11 ? 1.5 : floors == 12 ? 3.0 : floors == 13 ? 4.5 : 5.0;
    s.perPanel = std::max(1, CountEmergencyOutletsOnKai(f, f.DM1->FindKaiWithMostRooms(11, 0)));
    const qint64 k = CeilAmount(s.cap) * s.panels * qint64(s.perPanel);
    static constexpr std::pair<int, int> bands[] = {{10, 1}, {20, 2},  {30, 3}, {50, 4},
                                                    {75, 5}, {100, 6}, {150, 7}};
    s.scott = 0;
    if (k >= 1)
        for (const auto& [upTo, index] : bands)
            if (k <= upTo) {
                s.scott = index;
                break;
            }
    return s;
}

void WriteScottRow(TFm1& f, const OutletSupply& s) {
    if (s.scott < 0) return;
    TDM1& dm = *f.DM1;
    dm.SetCellCode(f.tmsC512, kScottRow, s.scott, 2);
    dm.SetCellInt(f.tmsC512, kScottRow, 1, kScottCountCol);
}

// The total of a MOGridKaho column over the floor rows once the planned cells are written: planned
// cells count their value, the others what the grid reads in them.
int PlannedColumnTotal(const TFm1& f, const std::vector<CellValue>& cells, int col) {
    long double sum = 0;
    for (int row = 1; row <= f.MOGridKaho.RowCount() - 2; ++row) {
        const auto it = std::find_if(cells.begin(), cells.end(),
                                     [&](const CellValue& c) { return c.col == col && c.row == row; });
        sum += it != cells.end() ? it->value : f.MOGridKaho.ColumnSum(col, row, row);
    }
    return CheckedInt32(Trunc(sum));
}

void AddFloorCell(const TFm1& f, KahoPlan& plan, int col, int row, qint64 value) {
    if (HasKahoRow(f, row)) plan.floorCells.push_back({col, row, CheckedInt32(value)});
}

// Apartment house: dwelling detectors from the dwelling types, speakers, panels and outlets per
// floor, the receiver by the panels.
KahoPlan PlanApartment(TFm1& f) {
    TDM1& dm = *f.DM1;
    KahoPlan plan;
    dm.BuildJuukoTable(0, 0);
    qint64 differential = 0, fixedTemp = 0;
    for (const TJuukoRec& rec : f.JuA) {
        const qint64 b = rec.SUU;
        if (b <= 0) continue;
        if (rec.MBR.area > 0) differential += 2 * b;
        for (const TJuukoRoom* room : {&rec.BR2, &rec.BR3, &rec.BR4, &rec.BR5, &rec.BR6, &rec.waR, &rec.LD})
            if (room->area > 0) differential += b;
        for (const TJuukoRoom* room : {&rec.KT, &rec.UT})
            if (room->area > 0) fixedTemp += b;
    }

    qint64 commonDiff = 0, panelTotal = 0, speakerTotal = 0;
    for (int row = 1; row <= FloorRows(f); ++row) {
        const int area = GetKaiMenseki(f, row);
        int unitArea = 0;
        TMyIntIntAry table{};
        SumKaiYotoUnits(f, row, unitArea, table);
        // Dwellings entered beyond the floor area leave no common area, not a negative one.
        const qint64 common = std::max<qint64>(0, qint64(area) - unitArea);
        qint64 speakers;
        if (row <= f.gEt_Gkai + 1) {
            speakers = CeilAmount(common * 0.023L);
            commonDiff += CeilAmount(common * 0.037L * 1.1L);
        } else {
            speakers = CeilAmount(common * 0.017L) - 1;
            commonDiff += CeilAmount(common * 0.02L * 1.1L);
        }
        speakers = std::max<qint64>(1, speakers);
        const int panels = CountFireBoxesOnKai(f, row, 25);
        int outlets = 0;
        if (!HasKahoRow(f, row)) continue;
        AddFloorCell(f, plan, 2, row, speakers);
        AddFloorCell(f, plan, 1, row, panels);
        if (row >= f.gEt_Gkai + 11) {
            outlets = CountEmergencyOutletsOnKai(f, row);
            AddFloorCell(f, plan, 3, row, outlets);
        }
        plan.colours.push_back({1, row, panels});
        plan.colours.push_back({2, row, int(speakers)});
        plan.colours.push_back({3, row, outlets});
        panelTotal += panels;
        speakerTotal += speakers;
    }
    plan.receiver = SelectKahoReceiver(CheckedInt32(panelTotal), 0);
    plan.resetDetector = true;
    const int speakerCount = CheckedInt32(speakerTotal);
    plan.counts = {{5, CheckedInt32(commonDiff)},
                   {6, 0},
                   {7, 0},
                   {8, 2},
                   {9, 1},
                   {10, speakerCount},
                   {12, CheckedInt32(differential)},
                   {13, CheckedInt32(fixedTemp)},
                   {14, 0}};
    plan.outletTotal = PlannedColumnTotal(f, plan.floorCells, 3);
    plan.supply = PlanOutletSupply(f);
    plan.result = 0;
    return plan;
}

// Detector counts of one area in the office's common spaces, smoke or heat by the floor's choice.
struct Tally {
    qint64 smoke = 0, heat = 0;
    void Add(int area, double height, bool heatOk) {
        int h = 0;
        const int s = CountDetectorsByArea(area, h, height, 1, 2);
        (heatOk ? heat : smoke) += heatOk ? h : s;
    }
};

// Office: zones, room and common detectors per floor, air tubes of storage rooms, panels and
// outlets, the building's staircase and elevator devices, and the receiver by zones or addresses.
KahoPlan PlanOffice(TFm1& f, int mode) {
    TDM1& dm = *f.DM1;
    KahoPlan plan;
    const bool fireResistant = f.gCmB_SRC.contains(QStringLiteral("耐火"));
    // Page initialisation sets the main detector back to its first choice: count by that choice.
    const int detector = mode == 0 ? 0 : dm.GetCellInt(f.tmsC561, 3, 2);
    double storey = 0;
    const double h0 = f.gEt_Gkai > 0 ? dm.GetKaiHeights(1, storey) : 0;

    qint64 zones = 0, roomSmoke = 0, roomHeat = 0, commonSmoke = 0, commonHeat = 0, fixedWp = 0;
    qint64 airTube = 0, airUnits = 0;
    const auto cell = [&](int col, int row) { return col > 0 ? dm.GetCellNum(f.MOGrid1, row, col) : 0; };
    for (int row = 1; row <= FloorRows(f); ++row) {
        const int area = GetKaiMenseki(f, row);
        double hs = 0;
        const double hc = dm.GetKaiHeights(row, hs);
        // A ceiling void over 1.5 m in a building that is not fire-resistant is watched apart.
        const int g = !fireResistant && (long double)hs - hc > 1.5L ? 2 : 1;
        zones +=
            std::max(CeilAmount(area / 500.0L) * g, CeilAmount(CeilAmount(std::sqrt(2.0L * area)) / 50.0L));
        const bool heatOk = !dm.IsKaiWindowlessOrHigh(row) && (detector == 2 || detector == 3);

        TRoomTotals totals;
        dm.CollectRoomTypeTotals(totals, row);
        qint64 floorDevices = 0;
        // Storage rooms named in the air-tube column are watched by air tubes instead of spot
        // detectors: taken out of their room type's tally, so that each room is counted once.
        if (f.MOGridKaho.Cells(2, row).contains(QStringLiteral("倉庫"))) {
            TMyRecord rec;
            if (dm.FindRoomGroup(QStringLiteral("倉庫"), row, rec, 0) && rec.I2 > 0 && rec.I3 > 0) {
                int tube = 0;
                const int units =
                    CalcAirTubeUnits(CeilInt(rec.I3 / (long double)rec.I2), tube, rec.D, hc, fireResistant);
                airTube += qint64(tube) * rec.I2;
                airUnits += qint64(units) * rec.I2;
                floorDevices += qint64(units) * rec.I2;
                if (rec.I1 > 0 && rec.I1 < int(totals.size())) {
                    totals[size_t(rec.I1)][0] = std::max(0, totals[size_t(rec.I1)][0] - rec.I2);
                    totals[size_t(rec.I1)][1] = std::max(0, totals[size_t(rec.I1)][1] - rec.I3);
                }
            }
        }
        qint64 floorSmoke = 0, floorHeat = 0, smokeWire = 0, heatWire = 0;
        for (size_t j = 1; j < totals.size(); ++j) {
            const int n = totals[j][0], a = totals[j][1];
            if (n <= 0) continue;
            const int perRoom = CeilInt(a / (long double)n);
            int h = 0;
            const int s = CountDetectorsByArea(perRoom, h, hc, 1, 2);
            const qint64 times = qint64(n) * g;
            if (heatOk) {
                floorHeat += h * times;
                heatWire += CalcDetectorWireLength(perRoom, h) * times;
            } else {
                floorSmoke += s * times;
                smokeWire += CalcDetectorWireLength(perRoom, s) * times;
            }
        }
        roomSmoke += floorSmoke;
        roomHeat += floorHeat;
        AddFloorCell(f, plan, 4, row, floorSmoke);
        AddFloorCell(f, plan, 6, row, smokeWire);
        AddFloorCell(f, plan, 5, row, floorHeat);
        AddFloorCell(f, plan, 7, row, heatWire);

        Tally common;
        for (int col : {f.ggPro, f.ggEnt, f.ggEtc})
            common.Add(cell(col, row), hc, heatOk);
        common.Add(cell(f.ggJtn, row), hc, true);
        {
            const int a = cell(f.ggRok, row);
            int h1 = 0, h10 = 0;
            const int s1 = CountDetectorsByArea(a, h1, hc, 1, 2);
            const int s10 = CountDetectorsByArea(a, h10, hc, 10, 2);
            (heatOk ? common.heat : common.smoke) += heatOk ? std::max(h1, h10) : std::max(s1, s10);
        }
        const int toilets = cell(f.ggWCn, row);
        fixedWp += toilets;
        const qint64 e = CeilAmount(std::pow((long double)area, 0.7857L) * 0.0343L);
        commonSmoke += common.smoke + (heatOk ? 0 : e);
        commonHeat += common.heat + (heatOk ? e : 0);

        const int panels = std::max(CountFireBoxesOnKai(f, row, 25), dm.GetCellNum(f.MOGridBou, row, 1));
        AddFloorCell(f, plan, 1, row, panels);
        if (row >= f.gEt_Gkai + 11) AddFloorCell(f, plan, 3, row, CountEmergencyOutletsOnKai(f, row));
        floorDevices += floorSmoke + floorHeat + common.smoke + common.heat + toilets + e + panels;
        AddFloorCell(f, plan, 8, row, floorDevices);
    }

    // The inner staircases of the ground floor run the building's height: smoke detectors every
    // 15 m (and one per basement), class-3 smoke detectors and closers on every floor.
    const int ground = f.gEt_Gkai + 1;
    const qint64 stairs = cell(f.ggKdm, ground);
    const qint64 height = std::max<qint64>(0, CeilAmount((f.gEt_Noki - (long double)h0) / 15.0L));
    const qint64 heightZones = std::max<qint64>(0, CeilAmount((f.gEt_Noki - (long double)h0) / 45.0L));
    commonSmoke += stairs * f.gEt_Gkai + height * stairs;
    const qint64 smoke3 = stairs * f.gEt_kaiSo;
    const qint64 closers = stairs * f.gEt_kaiSo;
    const qint64 boxes = f.gEt_EVsu;
    zones +=
        stairs * f.gEt_Gkai + heightZones * stairs + CeilAmount(stairs * f.gEt_kaiSo * 2.2L) + f.gEt_EVsu;
    const qint64 buildingDevices =
        stairs * f.gEt_Gkai + height * stairs + 2 * stairs * f.gEt_kaiSo + f.gEt_EVsu;
    for (CellValue& c : plan.floorCells)
        if (c.col == 8 && c.row == ground) c.value = CheckedInt32(c.value + buildingDevices);

    plan.counts = {
        {5, CheckedInt32(roomSmoke)},  {6, CheckedInt32(roomHeat)},     {7, CheckedInt32(commonSmoke)},
        {8, CheckedInt32(commonHeat)}, {9, CheckedInt32(fixedWp)},      {10, CheckedInt32(smoke3)},
        {11, CheckedInt32(closers)},   {12, CheckedInt32(boxes)},       {13, CheckedInt32(airTube)},
        {14, CheckedInt32(airUnits)},  {15, CountExtraKahoPanels(f, 0)}};

    const int circuits = CheckedInt32(CeilAmount(zones * 1.15L));
    // The receiver is chosen from the list the row shows: the addressable receivers once the R-type
    // system is chosen, also when the areas are committed again with it.
    const bool addressable = mode >= 11 || (mode == 0 && dm.GetCellInt(f.tmsC561, 1, 2) == kRTypeSystem);
    if (addressable) {
        // The R-type receiver is sized by its addresses: every counted device but the tube metres.
        qint64 addresses = 0;
        for (const auto& [row, value] : plan.counts)
            if (row != 13) addresses += value;
        plan.result = SelectAddressReceiver(CheckedInt32(addresses));
    } else {
        plan.result = SelectKahoReceiver(circuits, 10);
    }
    if (mode == 0) {
        plan.receiver = plan.result;
        plan.resetDetector = true;
    }
    plan.outletTotal = PlannedColumnTotal(f, plan.floorCells, 3);
    plan.supply = PlanOutletSupply(f);
    return plan;
}

void WritePlan(TFm1& f, const KahoPlan& plan) {
    TDM1& dm = *f.DM1;
    ResetKahoSpecRows(f);
    for (const CellValue& c : plan.floorCells)
        dm.SetCellText(f.MOGridKaho, c.row, QString::number(c.value), c.col);
    for (const CellValue& c : plan.colours)
        ColourKahoCell(f, c.col, c.row, c.value);
    for (const auto& [row, value] : plan.counts)
        dm.SetCellInt(f.tmsC561, row, value, 1);
    dm.WriteTotalRow(f.MOGridKaho, 0);
    if (plan.receiver >= 0) dm.SetCellCode(f.tmsC561, 2, plan.receiver, 2);
    if (plan.resetDetector) dm.SetCellCode(f.tmsC561, 3, 0, 2);
    dm.SetCellInt(f.tmsC562, 1, plan.outletTotal, 1);
    WriteScottRow(f, plan.supply);
    dm.SetCellText(f.MOGridGE, kOutletLoadRow, FormatFloat(QStringLiteral("0.0"), plan.supply.cap), 1);
    dm.SetCellText(f.MOGridGE, kOutletLoadRow,
                   QString::number(qint64(plan.supply.panels) * plan.supply.perPanel), 2);
}

} // namespace

int CalcKahoQuantities(TFm1& fm1, int mode) {
    if (!fm1.DM1) return 0;
    const int kind = fm1.DM1->GetYotoKind();
    if (kind != 0 && kind != 1) return 0;
    KahoPlan plan;
    try {
        plan = kind == 0 ? PlanApartment(fm1) : PlanOffice(fm1, mode);
    } catch (const VamError& e) {
        fm1.ShowMessage(QStringLiteral("エラー!!\r\n\r\n自動火災報知設備の数量が計算できません｡\r\n( ") +
                            e.Message() + QStringLiteral(" )\r\n\r\n面積等の入力を見直して下さい｡"),
                        MsgIcon::Confirmation, {MsgButton::OK});
        return 0;
    }
    WritePlan(fm1, plan);
    return plan.result;
}

double SizeEmergencyOutletSupply(TFm1& fm1, int& panels, int& perPanel) {
    const OutletSupply s = PlanOutletSupply(fm1);
    panels = s.panels;
    perPanel = s.perPanel;
    WriteScottRow(fm1, s);
    return s.cap;
}

int CountEmergencyOutletsOnKai(TFm1& fm1, int row) {
    TDM1& dm = *fm1.DM1;
    qint64 n = 1;
    switch (dm.GetYotoKind()) {
    case 0: {
        const int most = dm.MaxKaiRooms(9);
        const qint64 base =
            most > 0
                ? CeilAmount(dm.CountKaiRooms(row, 9) * (long double)(fm1.gEt_ChoHen + fm1.gEt_TanHen) / most)
                : 0;
        n = fm1.RBtn_2.Checked() ? CeilAmount(dm.CountKaiRooms(row, 0) / 2.0L)
                                 : CeilAmount((base - 26) / 50.0L);
        break;
    }
    case 1:
        n = row - fm1.gEt_Gkai < 11 ? 1 : CountFireBoxesOnKai(fm1, row, 50);
        break;
    case 2:
        n = CeilAmount((CeilAmount(fm1.gEt_ChoHen * 0.8L + fm1.gEt_TanHen * 0.5L) - 26) / 50.0L);
        break;
    default:
        break;
    }
    return CheckedInt32(std::max<qint64>(1, n));
}

void ResetKahoSpecRows(TFm1& fm1) {
    TDM1& dm = *fm1.DM1;
    const bool apartment = dm.GetYotoKind() == 0;
    StringGrid& g = fm1.tmsC561;
    for (int row = 5; row <= g.RowCount() - 1; ++row) {
        if (apartment && row == 10) continue;
        if (apartment && row == 11)
            dm.SetCellText(g, row, QString(), 1);
        else
            dm.SetCellText(g, row, QStringLiteral("0"), 1);
    }
}

void ColourKahoCell(TFm1& fm1, int col, int row, int value) {
    if (!fm1.DM1 || fm1.DM1->GetYotoKind() != 0) return;
    StringGrid& g = fm1.MOGridKaho;
    if (row < 0 || row >= g.RowCount() || col < 0 || col >= g.ColCount()) return;
    g.SetCellFontColor(col, row, ColorFromBgr(value != 0 ? clWindowText : kHiddenZero));
}
