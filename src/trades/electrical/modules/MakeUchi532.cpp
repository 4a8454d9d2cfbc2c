// Work item 532, the power wiring (動力設備工事), written into the power frame.
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"
#include "trades/GenerateModule.h"
#include "trades/electrical/modules/Doryoku532.h"
#include "trades/electrical/modules/ElectricalModules.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kModule = 532;
constexpr int kPanel1 = 37900;
constexpr int kPanel2 = 37899;
constexpr int kPanelAc = 37890;

void Add(TFm1& fm1, int code, int qty, int after = 0) {
    fm1.AddDListQty(kModule, code, qty, after, 0);
}

// The first code of the bands of a table whose bands end at the given upper bounds (kW in tenths
// or whole kW); past the last bound the last code is taken as many times as the last bound fits.
struct Banded {
    int code;
    int times;
};

template <size_t N> Banded ByBand(const int (&upper)[N], int firstCode, int value, int lastCode) {
    for (size_t k = 0; k < N; ++k)
        if (value <= upper[k]) return {firstCode + int(k), 1};
    return {lastCode, CeilInt((long double)value / upper[N - 1])};
}

void AddBanded(TFm1& fm1, const Banded& b, int qty, int after) {
    Add(fm1, b.code, qty * b.times, after);
}

// The supply panel of a load in whole kW (the air-conditioning main panel).
Banded SupplyPanelByKw(int kw) {
    constexpr int upper[] = {6, 15, 37, 55};
    return ByBand(upper, 37901, kw, 37904);
}

// The electrodes of a lift or booster pump and their cable to the receiving tank.
void AddElectrodes(TFm1& fm1, const DoryokuCtx& ctx) {
    Add(fm1, 35282, 2);
    const bool outdoorTank = fm1.tmsC346.Cells(1, 8).contains(QStringLiteral("屋外"));
    if (!outdoorTank) {
        Add(fm1, 32363, CeilInt(ctx.run * 1.1L));
        Add(fm1, 31002, ctx.run);
    } else {
        Add(fm1, 32363, CeilInt((ctx.side + ctx.buried) * 1.1L));
        Add(fm1, 31002, ctx.side);
        Add(fm1, 31241, ctx.buried);
    }
}

struct CableRow {
    int upper; // kW in tenths
    int cable;
    int earth;
    int conduit;
    int buried;
    bool conduitShifts;
    bool buriedShifts;
};

// Cable, earth wire, conduit and buried conduit by the kW per unit; outdoor equipment takes the
// next cable (and in some bands the next conduit).
constexpr CableRow kCables[] = {
    {37, 32182, 32003, 31003, 31241, false, false}, {55, 32183, 32006, 31003, 31241, false, false},
    {75, 32184, 32006, 31003, 31241, false, false}, {110, 32185, 32007, 31003, 31241, true, true},
    {150, 32186, 32007, 31004, 31242, true, false}, {185, 32187, 32007, 31005, 31242, false, false},
    {220, 32187, 32007, 31005, 31242, true, true},  {300, 32188, 32008, 31006, 31243, true, true},
};

// The texts of a grid as they stood, put back when the work item is done with the grid.
class GridTexts {
public:
    explicit GridTexts(StringGrid& grid) : m_grid(grid), m_cols(grid.ColCount()), m_rows(grid.RowCount()) {
        for (int r = 0; r < m_rows; ++r)
            for (int c = 0; c < m_cols; ++c)
                m_texts.push_back(grid.Cells(c, r));
    }
    ~GridTexts() {
        for (int r = 0; r < std::min(m_rows, m_grid.RowCount()); ++r)
            for (int c = 0; c < std::min(m_cols, m_grid.ColCount()); ++c) {
                const QString& text = m_texts[size_t(r) * size_t(m_cols) + size_t(c)];
                if (m_grid.Cells(c, r) != text) m_grid.SetCells(c, r, text);
            }
    }
    GridTexts(const GridTexts&) = delete;
    GridTexts& operator=(const GridTexts&) = delete;

private:
    StringGrid& m_grid;
    int m_cols, m_rows;
    std::vector<QString> m_texts;
};

} // namespace

void AddDoryokuWiring(TFm1& fm1, int s, int kind, const DoryokuCtx& ctx) {
    const int U = ctx.u10;
    const int Q = ctx.units;
    switch (kind) {
    case 1: {
        AddElectrodes(fm1, ctx);
        Add(fm1, 35283, 2, s);
        Add(fm1, 32364, CeilInt((ctx.run + fm1.gEt_Noki) * 1.1L), s);
        Add(fm1, 31002, ctx.run + fm1.gEt_Noki, s);
        constexpr int upper[] = {22, 37, 55, 75, 110, 150, 185, 220, 300};
        AddBanded(fm1, ByBand(upper, 37941, U, 37949), Q, s);
        break;
    }
    case 2: {
        constexpr int upper[] = {22, 37, 55, 75, 110, 150, 180, 220, 300, 370};
        AddBanded(fm1, ByBand(upper, 37921, U, 37904), Q, s);
        break;
    }
    default: {
        if (ctx.row == 1 && fm1.DM1->GetCellInt(fm1.tmsC345, 1, 2) > 1) AddElectrodes(fm1, ctx);
        constexpr int upper[] = {55, 150, 370, 550};
        AddBanded(fm1, ByBand(upper, 37901, U, 37904), Q, s);
        break;
    }
    }

    int cable = 32189, earth = 32009, conduit = 31007, buried = 31244;
    for (const CableRow& r : kCables)
        if (U <= r.upper) {
            cable = r.cable + ctx.j;
            earth = r.earth;
            conduit = r.conduit + (r.conduitShifts ? ctx.j : 0);
            buried = r.buried + (r.buriedShifts ? ctx.j : 0);
            break;
        }

    if (ctx.out && (ctx.row == 2 || ctx.row == 6)) {
        const int length = CeilInt((ctx.side + ctx.buried) * 1.1L);
        const int earthwork = CeilInt(ctx.buried * 0.7L);
        Add(fm1, cable, length, s);
        Add(fm1, earth, length, s);
        Add(fm1, conduit, ctx.side, s);
        Add(fm1, buried, ctx.buried, s);
        Add(fm1, 35591, ctx.buried, s);
        Add(fm1, 30790, earthwork, s);
        Add(fm1, 35285, Q, s);
        Add(fm1, 32361, length, s);
        Add(fm1, 31001, ctx.side, s);
        Add(fm1, 31241, ctx.buried, s);
        Add(fm1, 35591, ctx.buried, s);
        Add(fm1, 30790, earthwork, s);
    } else if (ctx.row == 7) {
        const int length = CeilInt(2 * ctx.side * 1.1L);
        Add(fm1, cable, length, s);
        Add(fm1, earth, length, s);
        Add(fm1, conduit, 2 * ctx.side, s);
    } else {
        Add(fm1, 35285, Q, s);
        for (int k = 0; k < (ctx.row == 1 ? 2 : 1); ++k) {
            Add(fm1, 32361, CeilInt(ctx.run * 1.1L), s);
            Add(fm1, 31001, ctx.run, s);
        }
    }
}

void AddAcPanels(TFm1& fm1) {
    TDM1& dm = *fm1.DM1;
    const int floors = fm1.gEt_kaiSo;
    const int location = dm.GetCellInt(fm1.tmsC511, 10, 2);
    const QString outdoorFloor = fm1.MOGrid44.Cells(7, 2);
    // The units stand on the ground floor of a building without basements.
    const bool groundMain = fm1.gEt_Gkai == 0 && outdoorFloor.contains(QStringLiteral("1F")) &&
                            !outdoorFloor.contains(QStringLiteral("当")) && location < 2;
    StringGrid& grid = fm1.MOGrid55;
    for (int r = 1; r < grid.RowCount(); ++r) {
        if (!grid.Cells(0, r).contains(QStringLiteral("空"))) continue;
        for (int c = floors + 8; c >= 8; --c) {
            const int P = dm.GetCellNum(grid, r, c);
            if (P <= 0) continue;
            const bool main = (c == floors + 8 && (c != 8 || location == 2)) || (c == 8 && groundMain);
            if (main) {
                fm1.SetDListQty(kModule, kPanelAc, 1, 0, 0, QString());
                AddBanded(fm1, SupplyPanelByKw(P), 1, fm1.GetDListSerial(kModule, kPanelAc, 0));
            } else {
                constexpr int upper[] = {6, 15, 37, 55};
                AddBanded(fm1, ByBand(upper, 37884, P, 37887), 1, 0);
            }
        }
    }
}

bool AddDoryokuRow(TFm1& fm1, int row, int k10, int kind, int n) {
    if (k10 < 1 || n < 1) return false;
    DoryokuCtx ctx;
    ctx.row = row;
    ctx.units = n;
    ctx.u10 = CeilInt((long double)k10 / n);
    ctx.run = CeilInt(fm1.gEt_ChoHen * 0.65L);
    ctx.side = fm1.gEt_TanHen;
    ctx.buried = CeilInt(std::sqrt(fm1.gEt_SikiMen * 0.5L));
    int serial = 0;
    if (row == 7) {
        fm1.SetDListQty(kModule, kPanel2, 1, 0, 0, QString());
        serial = fm1.GetDListSerial(kModule, kPanel2, 0);
        AddDoryokuWiring(fm1, serial, kind, ctx);
    } else if (kind == 4) {
        AddAcPanels(fm1);
    } else {
        fm1.SetDListQty(kModule, kPanel1, 1, 0, 0, QString());
        serial = fm1.GetDListSerial(kModule, kPanel1, 0);
        if ((row == 1 || row == 2 || row == 6) &&
            fm1.MOGrid54.Cells(0, row).contains(QStringLiteral("out"))) {
            ctx.out = true;
            ctx.j = 1;
            ctx.buried += 10;
        }
        AddDoryokuWiring(fm1, serial, kind, ctx);
    }
    if (row == 1 && TDM1::TextToValue(fm1.MOGrid54.Cells(3, 10)) > 0) {
        const int run = ctx.run + fm1.gEt_Noki;
        Add(fm1, 35281, 1, serial);
        Add(fm1, 32362, CeilInt(run * 1.1L), serial);
        Add(fm1, 31001, run, serial);
    }
    return true;
}

bool CalcDoryokuQuantities(TFm1& fm1) {
    TDM1& dm = *fm1.DM1;
    int circuits = 3;
    for (int row = 1; row <= 7; ++row) {
        const int k10 = CheckedInt32(Round(TDM1::TextToValue(fm1.MOGrid54.Cells(3, row)) * 10.0L));
        if (k10 <= 0) continue;
        const int n = dm.GetCellNum(fm1.MOGrid54, row, 2);
        circuits += row == 1 ? 2 * n : n;
        // A lift pump works with electrodes; air conditioning and fans have their own panels.
        const bool lift = row == 1 && fm1.MOGrid54.Cells(0, row).contains(QStringLiteral("揚"));
        const int kind = lift ? 1 : row == 4 ? 4 : row == 5 ? 2 : 3;
        AddDoryokuRow(fm1, row, k10, kind, n);
    }

    // The alarm panel by its signal lines, with its cable and conduit along the building.
    struct AlarmBand {
        int upper;
        int panel;
        int cable;
        int conduit;
        int runs;
    };
    constexpr AlarmBand kAlarm[] = {
        {5, 37961, 32365, 31002, 1},  {10, 37962, 32369, 31004, 1}, {15, 37963, 32370, 31004, 1},
        {20, 37964, 32370, 31004, 1}, {30, 37965, 32370, 31004, 2}, {40, 37966, 32371, 31005, 2},
        {50, 37967, 32371, 31005, 2}, {60, 37968, 32371, 31005, 2}, {70, 37969, 32371, 31005, 3},
        {80, 37970, 32371, 31005, 3},
    };
    const int C = CheckedInt32(Round(circuits * 1.35L));
    AlarmBand alarm{0, 37971, 32371, 31005, 3};
    for (const AlarmBand& band : kAlarm)
        if (C >= 1 && C <= band.upper) {
            alarm = band;
            break;
        }
    fm1.SetDListQty(kModule, alarm.panel, 1, 0, 0, QString());
    Add(fm1, alarm.cable, alarm.runs * CeilInt(fm1.gEt_ChoHen * 0.9L));
    Add(fm1, alarm.conduit, alarm.runs * CeilInt(fm1.gEt_ChoHen * 0.85L));

    // The outlets of the air-conditioning units, floor by floor. Counting a floor's units lays its
    // air-conditioning trunk line out again; the work item only reads the counts, and the trunk
    // lines stay as the user left them.
    const GridTexts trunkLines(fm1.MOGrid55);
    for (int l = 1; l <= fm1.MOGrid1.RowCount() - 2; ++l) {
        const int H = CeilInt(dm.GetKaiHeight(l));
        int A = 0, B = 0;
        fm1.CountAcUnitsOfFloor(l, A, B);
        const int T = 12 * A + CeilInt(12 * B * 1.25L);
        Add(fm1, 32105, T);
        if (dm.GetLightWiringClassRaw(l) < 2) {
            Add(fm1, 31162, H + 5);
            Add(fm1, 31751, A + B);
        } else {
            Add(fm1, 31002, CeilInt(T * 0.9L));
            Add(fm1, 31002, H + 5);
            Add(fm1, 31712, A + B);
            Add(fm1, 31202, A + B);
        }
    }
    return true;
}

void MakeUchi532(TFm1& fm1) {
    TradeModule item;
    item.module = kModule;
    item.titleCode = 30225;
    item.quantities = [](TFm1& f, int) { return CalcDoryokuQuantities(f); };
    item.summary = WriteDoryokuSummary;
    GenerateModule(fm1, BreakdownGrid(fm1, 504), item);
}
