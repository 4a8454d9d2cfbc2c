// Work item 342, the standpipe (連結送水管設備工事), written into the fire-protection frame: the
// quantities, the summary texts and the generate routine.
#include "trades/GenerateModule.h"
#include "trades/sanitary/FireMainRuns.h"
#include "trades/sanitary/FirePumpRegistration.h"
#include "trades/sanitary/Hydrant341.h"
#include "trades/sanitary/SanitaryModules.h"

#include "app/TFm1.h"
#include "app/TFrameMu.h"
#include "datamodule/TDM1.h"
#include "platform/ByteText.h"
#include "platform/Numbers.h"

#include <algorithm>

namespace {

constexpr int kModule = 342;
constexpr int kBoosterFlow = 2400;

// The main-size set of a standpipe choice (1 .. 6: mains 100A, 125A, 150A, own or combined box).
FireMainSet MainSetOfStandpipe(int standpipe) {
    // The six choices repeat the three main sizes: 1 and 4 give 100A, 2 and 5 give 125A, 3 and 6
    // give 150A. The caller must have checked the range, because any other number would still pick
    // a size here, 0 for instance the 100A set.
    switch ((standpipe - 1) % 3) {
    case 1:
        return {125, 12050, 11880, 14330, 14100, 14640, 14686};
    case 2:
        return {150, 12051, 11881, 14331, 14101, 14641, 14687};
    default:
        return {100, 12049, 11879, 14329, 14099, 14639, 14685};
    }
}

void Add(TFm1& fm1, int code, int qty) {
    AddFireQty(fm1, kModule, code, qty);
}

bool Quantities342(TFm1& fm1, int yotoKind) {
    return yotoKind <= 2 && CalcStandpipeQuantities(fm1);
}

} // namespace

bool CalcStandpipeQuantities(TFm1& fm1) {
    TDM1& dm = *fm1.DM1;
    StringGrid& g = fm1.tmsC371;
    const int standpipe = dm.GetCellInt(g, 9, 2);
    // Without a standpipe there is no main size, riser or outlet to price.
    if (standpipe < 1 || standpipe > 6) return false;
    // The cell holds an index that starts at 0, so index 1 means two riser systems; an index of -1
    // gives 0, and the quantities multiplied by M then come to 0.
    const int M = std::max(0, dm.GetCellInt(g, 10, 2) + 1);
    const int L = fm1.gEt_ChoHen, W = fm1.gEt_TanHen;
    const long double k = M == 1 ? 0.65L : (M == 2 ? 0.75L : 0.85L);
    // The short-side part is rounded up on its own before the sum is: sides of 50 and 15 with two
    // systems give 9 + 37.5 = 46.5, so 47.
    const int Lh = CeilInt(Ceil(W * 0.55L) + L * k);

    const bool stainless = dm.GetCellInt(g, 11, 2) == 1;
    // CalcHydrantQuantities books 21551 or 21552 only while row 9 holds 0, so with a standpipe
    // chosen this entry comes from here alone. Keep the two conditions in step, or the entry is
    // booked twice or not at all.
    if (dm.GetCellInt(fm1.tmsC372, 1, 2) > 0)
        Add(fm1, stainless ? 21556 : 21552, 1);
    else
        Add(fm1, stainless ? 21555 : 21551, 1);

    // Choices 1 and 2 both bring a booster, and choice 2 adds a further pipe run below; any other
    // value means no booster.
    const int booster = dm.GetCellInt(g, 12, 2);
    const bool hasBooster = booster == 1 || booster == 2;
    // The registration returns the code of the pump entry, which is then booked once per riser
    // system.
    if (hasBooster)
        Add(fm1,
            RegisterStandpipeBoosterPump(fm1, dm.GetCellNum(g, 13, 1), kBoosterFlow, booster == 1 ? 1 : 0),
            M);

    const FireMainSet main = MainSetOfStandpipe(standpipe);
    for (int r = 1; r <= FireFloorRows(fm1); ++r) {
        const QString outlets = dm.GetCellText(fm1.MOGridBou, r, 2);
        const bool starred = outlets.contains(u'*');
        // The star only marks the floor and must go before the text is read as a number: "2*"
        // counts as two outlets.
        const int o = RoundInt(TDM1::TextToValue(QString(outlets).remove(u'*')));
        if (IsUpperFireBand(fm1, r)) {
            if (starred)
                Add(fm1, stainless ? 21576 : 21573, o);
            else
                Add(fm1, stainless ? 21575 : 21572, o);
        } else if (!starred) {
            // Starred outlets below the eleventh storey sit in the hydrant's combined box (341).
            Add(fm1, stainless ? 21574 : 21571, o);
        }
        // A count past the program's whole numbers stops the work item (RangeError), never wraps.
        const int branches = CheckedInt32(2LL * o * M);
        // The branches are booked on starred floors too, although their box may belong to work
        // item 341. One outlet and two systems add 4 for the floor.
        Add(fm1, 12047, branches);
        AddFirePipeQty(fm1, kModule, 65, branches, 0);
    }

    Add(fm1, 10950, 1);
    Add(fm1, 21624, 1);
    // Rounding comes before the multiplication, so every riser is a whole length: heights
    // totalling 30.5 give 36.6, so 37, and three systems book 111 rather than 110.
    const int R = CheckedInt32(Ceil(SumFireFloorHeights(fm1) * 1.2L) * M);
    Add(fm1, main.riser, R);
    AddFirePipeQty(fm1, kModule, main.size, R, 0);
    // The horizontal main goes onto the same entry as the risers, so that line shows R + Lh.
    Add(fm1, main.riser, Lh);
    AddFirePipeQty(fm1, kModule, main.size, Lh, 0);
    const int buried = CeilInt(L * 0.4L);
    Add(fm1, main.buried, buried);
    Add(fm1, main.buried, buried);
    Add(fm1, 10780, buried);
    // The last argument is 1 for runs booked on main.buried and 0 for the risers, the horizontal
    // main and the branches.
    AddFirePipeQty(fm1, kModule, main.size, buried, 1);
    if (hasBooster) {
        Add(fm1, main.check, M);
        Add(fm1, main.gate, M);
        Add(fm1, main.joint, M);
        if (booster == 2) {
            // Only booster choice 2 needs this extra run of four fifths of the long side: 52 gives
            // 41.6, booked as 42.
            const int toRoof = CeilInt(L * 0.8L);
            Add(fm1, main.buried, toRoof);
            AddFirePipeQty(fm1, kModule, main.size, toRoof, 1);
        }
    }
    Add(fm1, 14327, 1);
    Add(fm1, 14097, 1);
    Add(fm1, 14617, 1);
    // Every riser system has its inlet valve unit and its twin inlet, however many there are.
    Add(fm1, 21617, M);
    Add(fm1, 21601, M);
    if (IsBaseIsolated(fm1)) Add(fm1, main.seismic, 1);
    AddFireApplicationFee(fm1, kModule, 15483);
    return true;
}

void WriteStandpipeSummary(TFm1& fm1, int summaryRow) {
    TDM1& dm = *fm1.DM1;
    const StringGrid& g = fm1.tmsC371;
    QString main;
    // Cuts the main size, such as 主管100A, out of the longer choice text of row 9.
    dm.RegExSubMatches(dm.GetCellText(g, 9, 1), QStringLiteral("(主管\\d{1,3}A)"), main);
    const QString risers = QString::number(dm.GetCellNum(g, 10, 1)) + QStringLiteral("系統");
    const QString material = dm.GetCellText(g, 11, 1).remove(QStringLiteral("製"));
    const QString place =
        dm.GetCellText(g, 12, 1).replace(QStringLiteral("屋上階"), QStringLiteral("RF")).remove(u' ');
    const QString booster = dm.GetCellText(g, 14, 1);

    StringGrid& grid = fm1.FrameMu307.tmsCGridMu;
    grid.SetFilterCondition(TFrameMu::ColKno, TDM1::KnoFilterText(kModule, false));
    // The filter must be on before the loop, so that the rows counted and read are those of this
    // work item; it stays on when the routine returns.
    grid.SetFilterActive(true);
    int boxes = 0, high = 0, seismicCount = 0;
    for (int r = 1; r <= grid.RowCount() - 1; ++r) {
        const QString name = grid.Cells(2, r);
        bool ok = false;
        int qty = TrimText(grid.Cells(5, r)).toInt(&ok);
        // A cell that is blank or not a plain whole number counts as 0, and its piece then drops
        // out of the text.
        if (!ok) qty = 0;
        if (name.contains(QStringLiteral("格納箱"))) {
            if (grid.Cells(3, r).contains(QStringLiteral("高層")))
                high = qty;
            else
                boxes = qty;
        } else if (name.contains(QStringLiteral("免震装置"))) {
            seismicCount = qty;
        }
    }
    const QString seismic =
        seismicCount > 0 ? QStringLiteral("､免震装置×") + QString::number(seismicCount) : QString();
    const QString boxText = QStringLiteral("収納箱(") + material + QStringLiteral(")");
    // The box part has four forms. With 8 ordinary and 3 high-storey boxes it ends in ×8/高層用×3;
    // with neither, the text says that the outlets share the hydrant boxes.
    QString text = main + QStringLiteral("×") + risers + QStringLiteral("/");
    if (boxes > 0 && high > 0)
        text += boxText + QStringLiteral("×") + QString::number(boxes) + QStringLiteral("/高層用×") +
                QString::number(high) + seismic;
    else if (boxes > 0)
        text += boxText + QStringLiteral("×") + QString::number(boxes) + seismic;
    else if (high > 0)
        text += boxText + QStringLiteral("高層用×") + QString::number(high) + seismic;
    else
        text += QStringLiteral("(放水口は屋内消火栓併設)") + seismic;
    fm1.MOGrid30.SetCells(8, summaryRow, text);
    // Without a booster an empty text is written, so that no pump text of an earlier run stays in
    // the cell.
    fm1.MOGrid30.SetCells(9, summaryRow,
                          booster.isEmpty() ? QString() : place + QStringLiteral("BP:") + booster);
}

void MakeUchi342(TFm1& fm1) {
    TradeModule item;
    item.module = kModule;
    item.titleCode = 10145;
    item.quantities = Quantities342;
    item.summary = WriteStandpipeSummary;
    // WriteStandpipeSummary reads the lines back from FrameMu307, so the frame number here has to
    // match it.
    GenerateModule(fm1, BreakdownGrid(fm1, 307), item);
}
