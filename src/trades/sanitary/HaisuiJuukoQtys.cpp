// The quantities of the indoor drainage and vent (332) of an apartment house.
#include "trades/sanitary/Haisui332.h"

#include "app/TFm1.h"
#include "catalogue/TDataRecList.h"
#include "datamodule/TDM1.h"
#include "platform/ByteText.h"
#include "platform/Numbers.h"
#include "trades/sanitary/HotWaterGasCalcs.h"

#include <cmath>

using namespace haisui;

namespace {

constexpr int kIndoorHeater = 2;

// What the dwelling columns of the floor table add up to.
struct StackRun {
    long double sewage = 0; // the sewage stacks, or the combined stacks
    long double misc = 0;
    long double fittings = 0;
    long double vent = 0;
    long double slop = 0;
    long double heaterDrain = 0;
    int slopCount = 0;
    int columns = 0;
};

// The stack shares of one dwelling: the stacks over the dwellings of its floor. A floor whose room
// slots count no dwellings has no share.
struct Shares {
    long double sewage = 0, misc = 0;
};

Shares SharesOf(const HaisuiChoices& c, int dwellings) {
    if (dwellings <= 0) return {};
    const long double d = dwellings;
    return c.separate ? Shares{c.nS / d, c.nM / d} : Shares{c.nC / d, 0};
}

long double StoreyHeight(const TFm1& fm1, int row) {
    return TDM1::TextToValue(fm1.MOGrid1.Cells(fm1.ggKai, row));
}

// The dwelling type (1..6) of a dwelling cell of the floor table, 0 for no dwelling.
int DwellingType(const QString& cell) {
    const int p =
        TFm1::CommaListIndexByPos(TrimText(cell).left(2), QStringLiteral("5L,4L,3L,2L,1L,1R,管,集,事,店"));
    return p >= 1 && p <= 6 ? p : 0;
}

bool HasSlopSink(const TFm1& fm1, int type) {
    const StringGrid& g = fm1.MOGrid31;
    return !TrimText(g.Cells(2 * type, 12)).isEmpty() && TDM1::TextToValue(g.Cells(2 * type + 1, 12)) > 0;
}

StackRun WalkDwellingColumns(TFm1& fm1, const HaisuiChoices& c, bool indoorHeater) {
    const TDM1& dm = *fm1.DM1;
    const StringGrid& g = fm1.MOGrid1;
    StackRun run;
    const long double top = StoreyHeight(fm1, fm1.gEt_kaiSo);
    for (int col = fm1.ggNo1; fm1.ggNo1 > 0 && col < g.ColCount(); ++col) {
        long double heightSum = 0;
        bool any = false;
        Shares last;
        for (int w = fm1.gEt_kaiSo; w >= 1; --w) {
            const int type = DwellingType(g.Cells(col, w));
            if (type == 0) continue;
            any = true;
            const long double h = (w == 1 ? 2.0L : StoreyHeight(fm1, w - 1)) * 1.1L;
            heightSum += h;
            last = SharesOf(c, dm.CountKaiRooms(w, 0));
            run.sewage += last.sewage * h;
            run.misc += last.misc * h;
            if (w > 1) run.fittings += last.sewage + last.misc;
            // The drains inside one dwelling: Ceil(13 × 0.12), Ceil(13 × 0.58), Ceil(13 × 0.19), Ceil(13 ×
            // 0.11).
            Add332(fm1, 12225, 2, kDwellings);
            Add332(fm1, 12226, 8, kDwellings);
            Add332(fm1, 12357, 3, kDwellings);
            Add332(fm1, 12358, 2, kDwellings);
            if (HasSlopSink(fm1, type)) {
                run.slop += h;
                ++run.slopCount;
            }
        }
        if (!any) continue;
        // The stacks run on three metres below the lowest dwelling and vent above the top storey.
        run.sewage += 3 * last.sewage;
        run.misc += 3 * last.misc;
        run.fittings += last.sewage + last.misc;
        run.vent += (last.sewage + last.misc) * top;
        ++run.columns;
        if (indoorHeater) run.heaterDrain += heightSum;
    }
    return run;
}

int Ceil32(long double x) {
    return CheckedInt32(Ceil(x));
}

// Stack pipe of size 100 by the stack material; the fire-resistant two-layer pipe for any other.
int Stack100(int material) {
    switch (material) {
    case 0:
        return 11689;
    case 2:
        return 11719;
    case 3:
        return 12629;
    default:
        return 12359;
    }
}

void AddBuildingMains(TFm1& fm1, const HaisuiChoices& c, bool isolated, int stackTotal) {
    const TDM1& dm = *fm1.DM1;
    const int k = std::max(1, dm.GetCellInt(fm1.tmsC345, 7, 2) + 1);
    const int L = Ceil32(static_cast<long double>(fm1.gEt_ChoHen) / k * 1.3L);
    if (fm1.gEt_Ukai > 1) {
        for (int i = 1; i <= k; ++i) {
            const long double D = std::sqrt((fm1.gEt_Ukai - 1) * 5.5L * i) * 0.6L;
            const qint64 cc = Ceil(D * 10);
            int base = 12230;
            switch (c.material) {
            case 0:
                base = cc < 146 ? 11690 : 11720;
                break;
            case 2:
                base = 11720;
                break;
            case 3:
                base = cc < 264 ? 12630 : 11720;
                break;
            default:
                break;
            }
            int step = 4, joint = 14665;
            if (cc < 43)
                step = 0, joint = 14663;
            else if (cc <= 68)
                step = 1, joint = 14663;
            else if (cc <= 145)
                step = 2, joint = 14664;
            else if (cc <= 263)
                step = 3, joint = 14665;
            Add332(fm1, base + step, L, kIndoor);
            if (isolated) Add332(fm1, joint, 1);
        }
    }
    const int B = Ceil32(fm1.gEt_TanHen * 0.7L * stackTotal);
    Add332(fm1, 12229, B, kIndoor);
    if (fm1.gEt_Ukai > 3)
        Add332(fm1, 12231, B, kIndoor);
    else if (fm1.gEt_Ukai != 1)
        Add332(fm1, 12230, B, kIndoor);
}

void AddIsolationJoints(TFm1& fm1) {
    Show332(fm1, kRainIsolation);
    const qint64 A = qint64(fm1.gEt_ChoHen) * fm1.gEt_TanHen;
    if (A < 638)
        Add332(fm1, 14663, 1, kRainIsolation);
    else if (A <= 1380)
        Add332(fm1, 14664, 1, kRainIsolation);
    else if (A <= 2490)
        Add332(fm1, 14665, 1, kRainIsolation);
    else if (A <= 2760)
        Add332(fm1, 14664, 2, kRainIsolation);
    else if (A <= 2980)
        Add332(fm1, 14665, 2, kRainIsolation);
    else
        Add332(fm1, 14665, Ceil32(A / 2490.0L), kRainIsolation);
}

// The booked quantity of a pipe in one section of the block: the stacks (before the sub-heading of the
// indoor drains) or the indoor drains (after it). A size the stack section does not carry counts 0 there,
// so that the mains of the indoor section are not insulated twice.
int PipeQty(const TFm1& fm1, int code, bool indoorSection) {
    const int indoor = Serial332(fm1, kIndoor);
    if (indoor < 0) return 0;
    const int i = fm1.GetDListIndex(332, code, indoorSection ? indoor : 0);
    if (i < 0) return 0;
    const TDataRec& rec = fm1.DList.GetItem(i);
    if (!indoorSection && rec.Serial > indoor) return 0;
    return std::max(0, rec.Qty);
}

// Insulation and sound sheet over the stack-material pipes and the PVC pipes of a section.
void AddStackInsulation(TFm1& fm1, const HaisuiChoices& c, bool indoorSection) {
    int offset = 2360;
    switch (c.material) {
    case 0:
        offset = 3030;
        break;
    case 2:
        offset = 3000;
        break;
    case 3:
        offset = 2090;
        break;
    default:
        break;
    }
    const bool insulate = c.insulation == 0 || c.insulation == 1;
    const bool sheet = !indoorSection && (c.insulation == 0 || c.insulation == 2);
    for (int s = 14715; s <= 14722; ++s) {
        const int stack = PipeQty(fm1, s - offset, indoorSection);
        if (insulate) {
            Add332(fm1, s, Ceil32(0.9L * stack));
            Add332(fm1, s, Ceil32(0.9L * PipeQty(fm1, s - 2490, indoorSection)));
        }
        if (sheet) Add332(fm1, s <= 14718 ? 14691 : s == 14719 ? 14692 : 14693, Ceil32(0.9L * stack));
    }
}

} // namespace

bool CalcHaisuiJuukoQtys(TFm1& fm1) {
    const TDM1& dm = *fm1.DM1;
    const HaisuiChoices c = ReadHaisuiChoices(fm1);
    AddDrainPumps(fm1, c, 0);
    Show332(fm1, kDwellings);

    const bool indoorHeater = GetHeaterPlaceIndex(fm1, 1) == kIndoorHeater;
    const StackRun run = WalkDwellingColumns(fm1, c, indoorHeater);
    if (run.sewage + run.misc > 0) {
        Show332(fm1, kStacks);
        Show332(fm1, kIndoor);
        Show332(fm1, kVents);
    }
    const int region = dm.GetCellInt(fm1.tmsCGrid0, 4, 2);
    const bool isolated = dm.GetCellInt(fm1.tmsCGrid0, 19, 2) > 0;
    const int stackTotal = c.separate ? c.nS + c.nM : c.nC;

    Add332(fm1, 12661, CheckedInt32(Round(run.fittings)));
    Add332(fm1, 12671, stackTotal);
    Add332(fm1, region == 2 ? 12745 : 12746, stackTotal);
    Add332(fm1, region == 2 ? 12742 : 12743, run.columns);
    Add332(fm1, Stack100(c.material), Ceil32(run.sewage + run.misc), kStacks);
    if (indoorHeater) {
        const int dwellings = TFm1::NumTextToInt(fm1.Label_ko.Caption());
        // Two dwellings that share one system share its heater drain.
        Add332(fm1, 12356, fm1.gJuko2 ? Ceil32(Ceil(run.heaterDrain) / 2.0L) : Ceil32(run.heaterDrain));
        Add332(fm1, 12738, fm1.gJuko2 ? Ceil32(dwellings / 2.0L) : dwellings);
    }
    Add332(fm1, 12359, Ceil32(run.vent), kVents);
    if (run.slop > 0) {
        Add332(fm1, 12228, Ceil32(run.slop), kStacks);
        Add332(fm1, 12225, run.slopCount, kDwellings);
    }
    AddBuildingMains(fm1, c, isolated, stackTotal);
    if (indoorHeater) Add332(fm1, 12228, CheckedInt32(3 * qint64(run.columns)));
    if (c.disposer > 0) {
        const int E = Ceil32(static_cast<long double>(c.disposer) * fm1.gEt_TanHen * 1.15L);
        if (fm1.gEt_Ukai == 1) {
            Add332(fm1, 12229, E, kIndoor);
        } else if (fm1.gEt_Ukai >= 2 && fm1.gEt_Ukai <= 5) {
            Add332(fm1, 12229, CheckedInt32(2 * qint64(E)), kIndoor);
        } else {
            Add332(fm1, 12229, E, kIndoor);
            Add332(fm1, 12230, E, kIndoor);
        }
    }
    if (isolated) AddIsolationJoints(fm1);
    // Once over the stacks, with their sound sheet, and once over the indoor drains.
    AddStackInsulation(fm1, c, false);
    AddStackInsulation(fm1, c, true);
    return true;
}
