// The quantities of work item 463 for an office: refrigerant, drain and humidifier pipes, covers,
// risers and ducts of the indoor units of MOGrid44 (private areas) and MOGrid45 (common areas),
// floor by floor.
#include "trades/hvac/Uchi463Office.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/ByteText.h"
#include "platform/Convert.h"
#include "platform/Numbers.h"
#include "platform/StringGrid.h"
#include "trades/hvac/Uchi463Ducts.h"
#include "trades/hvac/Uchi463OfficePipes.h"

namespace {

constexpr int kItem = 463;

// The number a cell means, as a whole number.
int Number(const StringGrid& grid, int col, int row) {
    return RoundInt(TDM1::TextToValue(grid.Cells(col, row)));
}

// The leading digits of the first five characters of an equipment text (0 when there are none).
int CodeOfModel(const QString& name) {
    const QString head = bytetext::Left(name, 5);
    int code = 0;
    for (const QChar c : head) {
        if (c < u'0' || c > u'9') break;
        code = code * 10 + (c.unicode() - u'0');
    }
    return code;
}

// The kW rating of a model text on the capacity basis: the cooling rating before "/", the
// heating rating in the ten characters after it, read the way the floor's outdoor kW is summed.
long double ModelKw(TDM1& dm, const QString& name, int ch) {
    const int slash = bytetext::Pos(QStringLiteral("/"), name);
    const QString rating = ch == 0     ? (slash > 0 ? bytetext::Left(name, slash - 1) : name)
                           : slash > 0 ? bytetext::Mid(name, slash + 1, 10)
                                       : QString();
    QString first;
    dm.RegExSubMatches(rating, TDM1::KwRatingPattern, first);
    return first.isEmpty() ? 0 : StrToFloatDef(first, 0);
}

bool IsOutsideAirText(const QString& text) {
    return text.contains(QStringLiteral("直膨")) || text.contains(QStringLiteral("外調"));
}

// Whether one of the floor's counted indoor units is an outside-air unit (the common areas'
// outside-air column included).
bool FloorHasOutsideAirUnit(const TFm1& f, int J) {
    for (int g = 0; g < 6; ++g)
        for (int c : {12 + 8 * g, 14 + 8 * g})
            if (Number(f.MOGrid44, c + 1, J) > 0 && IsOutsideAirText(f.MOGrid44.Cells(c, J).trimmed()))
                return true;
    for (int c : {5, 9, 13, 16})
        if (Number(f.MOGrid45, c + 1, J) > 0 && IsOutsideAirText(f.MOGrid45.Cells(c, J).trimmed()))
            return true;
    return false;
}

struct Item {
    QString name;
    int n = 0;
    long double S = 0;
    long double Lg = 0;
    int R = 0;
    int perRoom = 0;
    int Ar = 0;
    bool roomGroup = true;
};

struct Floor {
    int J = 0;
    bool K = false;
    long double M = 0;
};

// One indoor unit model with its count: its branch, drain, humidifier and duct lengths, and the
// runs of its system (a package unit's own system is written at once).
void AddItem(OfficePipeRun& run, TDM1& dm, Floor& floor, const Item& item) {
    const int code = CodeOfModel(item.name);
    const long double kw = ModelKw(dm, item.name, run.ch);
    const bool wall = code >= 24281 && code <= 24308;
    const int n = item.n;
    RefPipeSizes sz;
    if (kw > 0 && (sz = SelectRefPipeSizes(run.ch, 0, kw)).ok) {
        int u = 1;
        run.multi = PackageUnitsPerSystem(code, u);
        if (!run.multi) sz = SelectRefPipeSizes(run.ch, 0, kw / u);
        if (wall) {
            AddPairPipeQty(run.fm1, code, n, run.storey);
        } else {
            const qint64 L1 = item.roomGroup ? Ceil(n * 2.5L * u) : Ceil(n * 2.5L);
            TPipsRec& gasRec = run.PipsTable[sz.gasRow];
            gasRec.gasLength = CheckedInt32(gasRec.gasLength + L1);
            TPipsRec& liquidRec = run.PipsTable[sz.liquidRow];
            liquidRec.liquidLength = CheckedInt32(liquidRec.liquidLength + L1);
            run.unflushed = true;
            AddBranchPipe(run, Ceil(n * 1.0L * u), 99, 99, 1, 0);
            if (HasHumidifier(code)) {
                run.humidifierUnits = CheckedInt32(qint64(run.humidifierUnits) + n);
                run.humidifierLength = CheckedInt32(run.humidifierLength + Ceil(2.0L * n));
                run.humidifier = true;
            }
            if (code >= 22931 && code <= 23219)
                AddUnitDuctQty(run, code, n, item.perRoom, item.Ar, item.S, floor.K);
        }
    }
    if (run.multi) floor.M = n * kw;
    if (!wall) {
        if (!run.multi) {
            // A package system: its indoor and outdoor runs sized for the whole unit, written now.
            const bool third = run.thirdPipes;
            run.thirdPipes = false;
            const RefPipeSizes whole = SelectRefPipeSizes(run.ch, 1, kw);
            AddBranchPipe(run, Ceil(0.4L * item.Lg), whole.sizeClass, whole.drainRow, n, 1);
            PackageOutdoorRuns(run, floor.J, n, whole.sizeClass, whole.drainRow, kw);
            FlushPips(run, 0, 0);
            run.thirdPipes = third;
        } else if (SelectRefPipeSizes(run.ch, 1, floor.M).ok) {
            MultiBranchRuns(run, floor.J, n, item.Lg, item.S, floor.M, 0);
            if (HasHumidifier(code))
                run.humidifierLength = CheckedInt32(run.humidifierLength + Ceil(0.4L * item.Lg * item.R));
        }
    }
    if (run.multi) run.kwList << FloatToStr(floor.M);
}

void WalkFloor(OfficePipeRun& run, TDM1& dm, int J) {
    TFm1& f = run.fm1;
    const StringGrid& g44 = f.MOGrid44;
    const StringGrid& g45 = f.MOGrid45;
    run.floorArea = Number(f.MOGrid1, 1, J);
    run.storey = Number(f.MOGrid1, 2, J);
    const int outdoorKw = Number(g44, 3, J);
    const int units = Number(g44, 4, J);
    const QString placeText = g44.Cells(7, J);
    run.place = placeText.contains(QStringLiteral("屋"))   ? 0
                : placeText.contains(QStringLiteral("当")) ? 1
                                                           : 2;
    const bool hr = g44.Cells(5, J).contains(QStringLiteral("ﾌﾘ"));
    run.thirdPipes = hr;
    Floor floor;
    floor.J = J;
    floor.K = FloorHasOutsideAirUnit(f, J);
    run.kwSum += outdoorKw;
    run.kwList.clear();

    for (int g = 1; g <= 6; ++g) {
        const int c = 12 + 8 * (g - 1);
        if (g44.Cells(c, J).trimmed().isEmpty()) continue;
        double ceiling = 0, Lg = 0;
        int A = 0, R = 0;
        const double S = dm.GetAreaDimensions(g, J, QString(), ceiling, Lg, A, R);
        if (R <= 0 || S <= 0) continue;
        for (int model = 0; model < 2; ++model) {
            const int col = c + 2 * model;
            Item item;
            item.name = g44.Cells(col, J).trimmed();
            item.n = Number(g44, col + 1, J);
            if (item.n <= 0 || item.name.isEmpty()) continue;
            item.S = S;
            item.Lg = Lg;
            item.R = R;
            item.perRoom = CeilInt((long double)item.n / R);
            item.Ar = model == 0 ? A : CeilInt((long double)A / R);
            AddItem(run, dm, floor, item);
        }
    }

    WalkwayCover cover;
    if (run.multi) {
        int unitCount = 0;
        const double kwAll = dm.SumAirconKw(J, unitCount, 2);
        cover = SelectWalkwayCover(SelectRefPipeSizes(run.ch, 1, kwAll).sizeClass, unitCount, hr);
        run.coverCode = cover.code;
        run.coverCount = cover.count;
    }

    for (int i : {5, 9, 13, 16}) {
        Item item;
        item.name = g45.Cells(i, J).trimmed();
        if (item.name.isEmpty()) continue;
        const QString area = TDM1::CleanText(g45.Cells(i - 2, 0), 0);
        double ceiling = 0, Lg = 0;
        int A = 0, R = 0;
        const double S = dm.GetAreaDimensions(0, J, area, ceiling, Lg, A, R);
        item.n = Number(g45, i + 1, J);
        if (R <= 0 || S <= 0 || item.n <= 0) continue;
        item.S = S;
        item.Lg = Lg;
        item.R = R;
        item.perRoom = CeilInt((long double)item.n / R);
        item.Ar = A;
        item.roomGroup = false;
        AddItem(run, dm, floor, item);
    }

    if (outdoorKw <= 0) return;
    if (!run.kwList.isEmpty())
        MultiBranchRuns(run, J, int(run.kwList.size()), run.longSide, run.shortSide, floor.M, 1);
    const RefPipeSizes sz = SelectRefPipeSizes(run.ch, 1, outdoorKw);
    if (sz.ok) {
        AddBranchPipe(run, CalcRiser(f, J, run.place, false), sz.sizeClass, 95, units, 1);
        qint64 H = 15;
        if (run.place == 0) H = Ceil(0.4L * run.longSide + 0.35L * run.shortSide);
        if (run.place == 1) H = Ceil(0.4L * run.longSide);
        AddBranchPipe(run, H, sz.sizeClass, 95, units, 1);
        f.SetDListQty(kItem, run.coverCode, CheckedInt32(H * run.coverCount), 0, 0, QString());
        // The blank line before the pipe covers closes the duct lists in the breakdown.
        const int s = f.GetDListSerial(kItem, 13401, 0);
        if (s > 0) f.SetDListQty(kItem, 10989, 1, s - 2, 0, QString());
    }
    FlushPips(run, 0, 0);
}

// The humidifier supply pipe: along the units and down to the lowest floor, with its valves.
void AddHumidifierPipes(OfficePipeRun& run) {
    TFm1& f = run.fm1;
    f.SetDListQty(kItem, 10955, 1, 0, 0, QString());
    const int s = f.GetDListSerial(kItem, 10955, 0);
    const int E = CheckedInt32(qint64(run.humidifierLength) + CalcRiser(f, run.lastRow, 2, false));
    const int D = run.humidifierUnits;
    f.SetDListQty(kItem, 11502, E, s, 0, QString());
    f.SetDListQty(kItem, 14152, CheckedInt32(qint64(D) + run.lastRow), s, 0, QString());
    f.SetDListQty(kItem, 14542, D, s, 0, QString());
    f.SetDListQty(kItem, 14494, 1, s, 0, QString());
    const int w = CheckedInt32(Ceil(0.9L * f.GetDListQty(kItem, 11502, s)));
    f.AddDListQty(kItem, 14712, w, s, 0);
    f.AddDListQty(kItem, 11502, 0, s, w);
}

// A quantity of another work item's block, 0 when the block lacks the code.
int QtyOrZero(const TFm1& f, int item, int code) {
    return f.GetDListIndex(item, code, 0) < 0 ? 0 : f.GetDListQty(item, code, 0);
}

} // namespace

bool CalcFloorPipeQty(TFm1& fm1) {
    if (!fm1.DM1) return true;
    TDM1& dm = *fm1.DM1;
    OfficePipeRun run(fm1);
    run.shortSide = fm1.gEt_TanHen;
    run.longSide = fm1.gEt_ChoHen;
    run.ch = fm1.RBtn_CH.ItemIndex() == 1 ? 1 : 0;
    const int drn = fm1.RBtn_drn.ItemIndex() == 1 ? 1 : 0;
    InitPipsTable(run, drn == 1);

    for (int J = 1; J <= fm1.MOGrid44.RowCount() - 1; ++J) {
        WalkFloor(run, dm, J);
        run.lastRow = J;
    }
    // Floors after the last one with outdoor units have runs of their own: write them too.
    if (run.unflushed) FlushPips(run, 0, 0);
    FlushDucts(run);
    if (run.humidifier) AddHumidifierPipes(run);
    if (run.kwSum > 0) {
        const DrainMain main = GetDrainMainCodes(run.maxDrain, drn);
        FlushPips(run, main.mainCode, main.ventCode);
        const int L = SumPipsLen(run, true);
        fm1.SetDListQty(kItem, 13440, L, 0, 0, QString());
        if (L > 70) fm1.SetDListQty(kItem, 13435, L, 0, 0, QString());
    }
    const qint64 controllers =
        qint64(QtyOrZero(fm1, 462, 24211)) + QtyOrZero(fm1, 462, 24212) + QtyOrZero(fm1, 462, 24215);
    // Stored negated: the automatic-control work item prints it.
    if (controllers > 0) fm1.AddDListQty(kItem, 13441, -SumPipsLen(run, true), 0, 0);
    return true;
}
