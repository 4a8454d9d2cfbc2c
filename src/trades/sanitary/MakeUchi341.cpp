// Work item 341, the indoor fire hydrants (屋内消火設備工事), written into the fire-protection
// frame: the quantities, the summary texts and the generate routine.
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

constexpr int kModule = 341;

// The main-size set of a hydrant class (1 .. 10).
FireMainSet MainSetOfClass(int hydrantClass) {
    switch (hydrantClass) {
    case 2:
    case 7:
        return {65, 11957, 11877, 14297, 14067, 14617, 14682};
    case 3:
    case 8:
        return {80, 11958, 11878, 14298, 14068, 14618, 14682};
    case 4:
    case 9:
        return {40, 11955, 11875, 14295, 14065, 14615, 14681};
    default:
        return {50, 11956, 11876, 14296, 14066, 14616, 14681};
    }
}

// The hydrant boxes of a class: single, combined with the outlet (3rd to 10th storey) and combined
// (11th storey and up), steel and stainless.
struct BoxCodes {
    int single, combined, combinedHigh;
};

BoxCodes BoxCodesOf(int hydrantClass, bool stainless) {
    if (hydrantClass <= 3) return stainless ? BoxCodes{21514, 21515, 21515} : BoxCodes{21506, 21507, 21508};
    if (hydrantClass <= 5) return stainless ? BoxCodes{21517, 21518, 21519} : BoxCodes{21509, 21510, 21511};
    if (hydrantClass <= 8) return stainless ? BoxCodes{21503, 21504, 21576} : BoxCodes{21501, 21502, 21573};
    return stainless ? BoxCodes{21525, 21526, 21527} : BoxCodes{21522, 21523, 21524};
}

void Add(TFm1& fm1, int code, int qty) {
    AddFireQty(fm1, kModule, code, qty);
}

bool Quantities341(TFm1& fm1, int yotoKind) {
    // The apartment house and the office; the other uses have no hydrant work item here.
    return yotoKind <= 1 && CalcHydrantQuantities(fm1);
}

} // namespace

bool CalcHydrantQuantities(TFm1& fm1) {
    TDM1& dm = *fm1.DM1;
    StringGrid& g = fm1.tmsC371;
    const int hydrantClass = dm.GetCellInt(g, 1, 2);
    // Without a class there is no box and no main size to price.
    if (hydrantClass < 1 || hydrantClass > 10) return false;
    // No boxes on any floor leaves the riser index at -1: no risers.
    const int N = std::max(0, dm.GetCellInt(g, 2, 2) + 1);
    const int L = fm1.gEt_ChoHen, W = fm1.gEt_TanHen;

    const long double k = N >= 3 ? 0.85L : (N == 2 ? 0.75L : 0.65L);
    const int Lh = CeilInt(L * k + Ceil(W * 0.55L));

    if (dm.GetCellInt(g, 9, 2) == 0) Add(fm1, dm.GetCellInt(fm1.tmsC372, 1, 2) > 0 ? 21552 : 21551, 1);

    Add(fm1, RegisterHydrantPump(fm1, dm.GetCellNum(g, 6, 1), dm.GetCellNum(g, 5, 1)), 1);

    const FireMainSet main = MainSetOfClass(hydrantClass);
    const int material = dm.GetCellInt(g, 4, 2);
    for (int r = 1; r <= FireFloorRows(fm1); ++r) {
        const QString outlets = dm.GetCellText(fm1.MOGridBou, r, 2);
        const int h = dm.GetCellNum(fm1.MOGridBou, r, 1);
        const int o = RoundInt(TDM1::TextToValue(QString(outlets).remove(u'*')));
        if (IsLowerFireBand(fm1, r)) {
            Add(fm1, BoxCodesOf(hydrantClass, material != 0).single, h);
        } else if (material == 0 || material == 1) {
            const BoxCodes boxes = BoxCodesOf(hydrantClass, material == 1);
            if (!outlets.contains(u'*')) {
                Add(fm1, boxes.single, h);
            } else {
                // A box that shares its place with a standpipe outlet is a combined box.
                Add(fm1, IsUpperFireBand(fm1, r) ? boxes.combinedHigh : boxes.combined, o);
                if (h > o) Add(fm1, boxes.single, h - o);
            }
        }
        // A count past the program's whole numbers stops the work item (RangeError), never wraps.
        const int branches = CheckedInt32(2LL * h * N);
        Add(fm1, 11955, branches);
        AddFirePipeQty(fm1, kModule, 65, branches, 0);
    }

    Add(fm1, 10950, 1);
    const int R = CheckedInt32(Ceil(SumFireFloorHeights(fm1) * 1.2L) * N);
    Add(fm1, main.riser, R);
    AddFirePipeQty(fm1, kModule, main.size, R, 0);
    Add(fm1, 21622, 1);
    Add(fm1, main.riser, Lh);
    const int buried = CeilInt(L * 0.6L);
    Add(fm1, main.buried, buried);
    AddFirePipeQty(fm1, kModule, main.size, buried, 1);
    Add(fm1, main.check, 2);
    Add(fm1, main.gate, 2);
    Add(fm1, main.joint, 2);
    if (IsBaseIsolated(fm1)) Add(fm1, main.seismic, 1);
    AddFireApplicationFee(fm1, kModule, 15482);
    return true;
}

void WriteHydrantSummary(TFm1& fm1, int summaryRow) {
    TDM1& dm = *fm1.DM1;
    StringGrid& grid = fm1.FrameMu307.tmsCGridMu;
    grid.SetFilterCondition(TFrameMu::ColKno, TDM1::KnoFilterText(kModule, false));
    grid.SetFilterActive(true);
    int singles = 0, combined = 0, seismic = 0;
    for (int r = 1; r <= grid.RowCount() - 1; ++r) {
        bool ok = false;
        int qty = TrimText(grid.Cells(5, r)).toInt(&ok);
        if (!ok) qty = 0;
        if (grid.Cells(3, r).contains(QStringLiteral("単独"))) singles = qty;
        if (grid.Cells(3, r).contains(QStringLiteral("併設"))) combined = qty;
        if (grid.Cells(2, r).contains(QStringLiteral("免震装置"))) seismic = qty;
    }
    const StringGrid& g = fm1.tmsC371;
    QString text = dm.GetCellText(g, 1, 1).remove(u' ') + QStringLiteral("(") + dm.GetCellText(g, 4, 1) +
                   QStringLiteral(")単独×") + QString::number(singles);
    if (combined > 0) text += QStringLiteral("､併設×") + QString::number(combined);
    text += QStringLiteral("､立管×") + QString::number(dm.GetCellNum(g, 2, 1)) + QStringLiteral("系統");
    fm1.MOGrid30.SetCells(8, summaryRow, text);
    QString pump;
    if (seismic > 0) pump = QStringLiteral("免震装置×") + QString::number(seismic) + QStringLiteral(" /");
    fm1.MOGrid30.SetCells(9, summaryRow, pump + QStringLiteral("消火栓ﾎﾟﾝﾌﾟ:") + dm.GetCellText(g, 7, 1));
}

void MakeUchi341(TFm1& fm1) {
    TradeModule item;
    item.module = kModule;
    item.titleCode = 10140;
    item.quantities = Quantities341;
    item.summary = WriteHydrantSummary;
    GenerateModule(fm1, BreakdownGrid(fm1, 307), item);
}
