// Work item 522, the receiving and transforming equipment (受変電設備工事), written into the
// service-entrance frame beside 521.
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"
#include "trades/GenerateModule.h"
#include "trades/electrical/modules/ElectricalModules.h"
#include "trades/electrical/modules/Henden522.h"

#include <cmath>
#include <iterator>

namespace {

constexpr int kModule = 522;

void Add(TFm1& fm1, int code, int qty) {
    fm1.AddDListQty(kModule, code, qty, 0, 0);
}

// The units of one kind of tmsC512 row: its rows, the code before capacity 1 (oil), the offset of
// the moulded or gas-filled units, the capacities in kVA (0 for capacitors).
struct UnitKind {
    int firstRow;
    int lastRow;
    int base;
    int mouldedOffset;
    // Indexed by the choice less 1; unfilled places are 0, so capacitors add nothing to the kVA
    // total.
    int capacities[12];
};

// Row 5 with choice 3 gives 37121 + 3 = 37124 at 100 kVA, or 37144 when moulded.
constexpr UnitKind kUnitKinds[] = {
    {5, 8, 37121, 20, {50, 75, 100, 150, 200, 300, 500}},
    {9, 12, 37161, 20, {50, 75, 100, 150, 200, 300, 500, 750, 1000}},
    {13, 15, 37200, 20, {}},
    {16, 16, 37100, 10, {10, 20, 30, 50, 75, 100, 150}},
};
// The highest valid choice of each entry above, in the same order. A new kind needs its number
// here too, as both arrays are read with one index.
constexpr int kChoices[] = {7, 9, 12, 7};

// The panel of a range of transformer codes (indoor; outdoor is 30 above).
struct PanelBand {
    int from;
    int to;
    int panel;
};

// Both bounds are included and the bands do not overlap, so their order has no effect on the
// result.
constexpr PanelBand kPanelBands[] = {
    {37101, 37106, 37028}, {37111, 37116, 37028}, {37107, 37107, 37029}, {37117, 37117, 37029},
    {37121, 37124, 37011}, {37141, 37144, 37011}, {37125, 37126, 37012}, {37145, 37146, 37012},
    {37127, 37128, 37013}, {37147, 37148, 37013}, {37161, 37164, 37021}, {37181, 37184, 37021},
    {37165, 37166, 37022}, {37185, 37186, 37022}, {37167, 37167, 37023}, {37187, 37187, 37023},
    {37168, 37168, 37024}, {37188, 37188, 37024}, {37169, 37170, 37025}, {37189, 37190, 37025},
};

} // namespace

int HendenTransformerCode(TFm1& fm1, int row, int& secondCode, int& capacityKva, bool moulded) {
    // The outputs get their "none" values first, so a row with no valid choice returns -1 with
    // capacity 0 and no second code.
    secondCode = -2;
    capacityKva = 0;
    const int c = fm1.DM1->GetCellInt(fm1.tmsC512, row, 2);
    for (size_t k = 0; k < std::size(kUnitKinds); ++k) {
        const UnitKind& kind = kUnitKinds[k];
        if (row < kind.firstRow || row > kind.lastRow) continue;
        if (c < 1 || c > kChoices[k]) return -1;
        capacityKva = kind.capacities[c - 1];
        // Row 13 with choice 4, moulded, gives capacitor 37224 and reactor 37240 + 4 + 20 = 37264.
        if (kind.firstRow == 13) // capacitors come with their series reactor
            secondCode = 37240 + c + (moulded ? 20 : 0);
        return kind.base + c + (moulded ? kind.mouldedOffset : 0);
    }
    return -1;
}

int HendenCubicleCode(int transformerCode, bool outdoor) {
    for (const PanelBand& band : kPanelBands)
        if (transformerCode >= band.from && transformerCode <= band.to)
            return band.panel + (outdoor ? 30 : 0);
    // A negative result means that no band holds the code. Transformer 37124 finds panel 37011
    // indoors and 37041 outdoors.
    return -3;
}

int HendenRowCount(TFm1& fm1, int row) {
    return fm1.DM1->GetCellNum(fm1.tmsC512, row, 5);
}

bool CalcHendenQuantities(TFm1& fm1) {
    TDM1& dm = *fm1.DM1;
    // Nothing is booked unless choice 1 stands in row 9 of the service-entrance inputs, so this
    // item depends on the table of 521.
    if (dm.GetCellInt(fm1.tmsC511, 9, 2) != 1) return false;
    const bool outdoor = dm.GetCellInt(fm1.tmsC511, 10, 2) != 1;
    const bool moulded = dm.GetCellInt(fm1.tmsC511, 12, 2) != 0;
    Add(fm1, outdoor ? 37031 : 37001, 1);

    // Starts at 1 for the panel just booked; the total is needed for the per-panel line at the
    // end.
    int panels = 1;
    int capacitors = 0;
    long double kva = 0;
    for (int row = 5; row <= 16; ++row) {
        int second = 0, capacity = 0;
        const int code = HendenTransformerCode(fm1, row, second, capacity, moulded);
        const int n = HendenRowCount(fm1, row);
        kva += (long double)n * capacity;
        // Rows without a valid choice or a count are skipped; their missing capacity has already
        // counted as 0 above.
        if (code <= 0 || n <= 0) continue;
        Add(fm1, code, n);
        if (second > 0) Add(fm1, second, n);
        // Capacitors are only gathered here because they share panels across rows, while each
        // transformer takes a panel of its own.
        if (row >= 13 && row <= 15) {
            capacitors += n;
        } else {
            Add(fm1, HendenCubicleCode(code, outdoor), n);
            panels += n;
        }
    }
    // One capacitor panel holds two capacitors.
    capacitors = CeilInt(capacitors / 2.0L);
    if (capacitors > 0) panels += capacitors;
    const bool automatic = dm.GetCellInt(fm1.tmsC511, 13, 2) == 1;
    Add(fm1, automatic ? (outdoor ? 37033 : 37003) : (outdoor ? 37032 : 37002), capacitors);
    // A blank line closes the cubicle block.
    fm1.AddDListQty(kModule, 30989, 1, fm1.GetDListSerial(kModule, 37054, 0), 0);
    for (int code : {30711, 30712, 30713, 30714})
        Add(fm1, code, 1);
    Add(fm1, 30715, 2);
    // These three lines grow with the square root of the total capacity, rounded up: 450 kVA gives
    // 21.2, so 22.
    const int rootKva = CeilInt(std::sqrt(kva));
    for (int code : {37071, 37072, 37073})
        Add(fm1, code, rootKva);
    // With two transformers and three capacitors this is 1 + 2 + 2 = 5 panels.
    if (dm.GetCellInt(fm1.tmsC511, 14, 2) == 1) Add(fm1, 37074, panels);
    return true;
}

void MakeUchi522(TFm1& fm1) {
    TradeModule item;
    item.module = kModule;
    item.titleCode = 30210;
    // The quantities do not depend on the kind of use, so the second argument is dropped.
    item.quantities = [](TFm1& f, int) { return CalcHendenQuantities(f); };
    item.summary = WriteHendenSummary;
    GenerateModule(fm1, BreakdownGrid(fm1, 506), item);
}
