// Work item 332, the indoor drainage and vent (屋内排水通気設備工事), written into the drainage frame.
#include "trades/GenerateModule.h"
#include "trades/sanitary/Haisui332.h"
#include "trades/sanitary/SanitaryModules.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"

namespace {

bool Quantities332(TFm1& fm1, int yotoKind) {
    switch (yotoKind) {
    case 0:
        return CalcHaisuiJuukoQtys(fm1);
    case 1:
        return CalcHaisuiOfficeQtys(fm1);
    case 2:
        return FixedLinesOnly(fm1, yotoKind);
    default:
        return false;
    }
}

} // namespace

int Serial332(const TFm1& fm1, int code) {
    return fm1.GetDListSerial(332, code, 0);
}

// The serial number found for afterCode ties the entry to that sub-heading; an afterCode of 0
// skips the lookup and passes 0 on.
void Add332(TFm1& fm1, int code, int qty, int afterCode) {
    // A sub-heading missing from the block leaves the entry unbooked rather than booked elsewhere.
    const int after = afterCode ? Serial332(fm1, afterCode) : 0;
    if (after < 0) return;
    fm1.AddDListQty(332, code, qty, after, 0);
}

void Show332(TFm1& fm1, int subHeading) {
    fm1.SetDListQty(332, subHeading, 1, 0, 0, QString());
}

HaisuiChoices ReadHaisuiChoices(TFm1& fm1) {
    const TDM1& dm = *fm1.DM1;
    const StringGrid& g = fm1.tmsC351;
    // A negative cell counts as 0, so the three values raised by 1 below are at least 1 and those
    // of rows 8 to 11 at least 0: a cell of -1 gives nC = 1 but pR = 0.
    auto index = [&](int row) { return std::max(0, dm.GetCellInt(g, row, 2)); };
    HaisuiChoices c;
    c.separate = dm.GetCellInt(g, 1, 2) != 0;
    c.nC = index(2) + 1;
    c.nS = index(3) + 1;
    c.nM = index(4) + 1;
    // Material and insulation are read without the clamp, so a negative cell reaches the caller
    // unchanged.
    c.material = dm.GetCellInt(g, 5, 2);
    c.insulation = dm.GetCellInt(g, 6, 2);
    c.disposer = index(8);
    c.pR = index(9);
    c.pM = index(10);
    c.pS = index(11);
    return c;
}

void AddDrainPumps(TFm1& fm1, const HaisuiChoices& c, int yotoKind) {
    using namespace haisui;
    Add332(fm1, 17954, c.pR);
    Add332(fm1, 17952, c.pM);
    Add332(fm1, 17957, c.pS);
    if (c.pR > 0 || c.pM > 0 || c.pS > 0) Show332(fm1, kPumpDelivery);
    if (yotoKind == 0) {
        // Each pump kind delivers over three quarters of the long side and the short side.
        const int m = CeilInt(fm1.gEt_ChoHen * 0.75L + fm1.gEt_TanHen);
        // The run is rounded up once and then multiplied in 64 bits: sides of 41 and 15 give 30.75
        // + 15 = 45.75, so 46, and two pumps of one kind book 92.
        for (const int n : {c.pR, c.pM, c.pS})
            if (n > 0) Add332(fm1, 12496, CheckedInt32(qint64(m) * n), kPumpDelivery);
    } else if (yotoKind == 1) {
        const qint64 pumps = qint64(c.pR) + c.pM + c.pS;
        // With a short side of 16, pS = 2 books 64 here, and pR + pM = 3 gives 76.8 on the next
        // line, booked as 77. Without pumps all four quantities are 0.
        Add332(fm1, 11958, CeilInt(fm1.gEt_TanHen * 2.0L * c.pS));
        Add332(fm1, 12498, CeilInt(fm1.gEt_TanHen * 1.6L * (c.pR + c.pM)));
        Add332(fm1, 14038, CheckedInt32(2 * pumps));
        Add332(fm1, 14298, CheckedInt32(2 * pumps));
    }
}

void MakeUchi332(TFm1& fm1) {
    TradeModule item;
    item.module = 332;
    item.titleCode = 10130;
    item.quantities = Quantities332;
    item.summary = WriteHaisuiSummary;
    GenerateModule(fm1, BreakdownGrid(fm1, 305), item);
}
