/*
 * Adds up the lighting and outlet loads of one MOGrid1 row, first for its six use slots and then
 * for the area they leave over, and turns each sum into branch circuits. Extra outlet circuits for
 * large slots and kitchenettes come on top, and more than 90 circuits are spread over several
 * panels. Relays and transformers follow from the lighting circuits after that division, so the
 * steps have to stay in this order.
 */
#include "trades/electrical/common/FloorLoads.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"

#include <algorithm>

namespace {

// The 1.1 cancels against the 1100, which leaves load / 800: 8000 gives 10 circuits and 8001 gives
// 11.
int LightingCircuits(qint64 load) {
    return CheckedInt32(CeilAmount(load / 1100.0L / 0.8L * 1.1L));
}
// One circuit carries about 949 of load (1200 × 0.87 / 1.1), so 9000 gives 9.48 and is rounded up
// to 10.
int OutletCircuits(qint64 load) {
    return CheckedInt32(CeilAmount(load / 1200.0L / 0.87L * 1.1L));
}

} // namespace

// The state word of the callers does not change the loads.
int CalcFloorLoads(TFm1& fm1, int /*state*/, int row, int& totalLoad, int& transformers, int& relays,
                   int& circuits, int& outletRest, int& outletSlots, int& lightingRest, int& lightingSlots) {
    // Zeroed first because the return for a floor without load relies on it.
    totalLoad = transformers = relays = circuits = outletRest = outletSlots = lightingRest = lightingSlots =
        0;
    TDM1& dm1 = *fm1.DM1;
    const StringGrid& g = fm1.MOGrid1;
    const qint64 floorArea = dm1.GetCellNum(g, row, fm1.ggMen);
    double height = 0, length = 0;
    int unitArea = 0, kitchenettes = 0;
    dm1.GetAreaDimensions(0, row, QStringLiteral("湯沸"), height, length, unitArea, kitchenettes);

    qint64 wl = 0, wo = 0, covered = 0;
    int extra = 0;
    int a = 0, mid = 0, c = 0;
    for (int k = 1; k <= 6; ++k) {
        const int s = dm1.GetCellNum(g, row, 17 + 4 * (k - 1));
        if (s <= 0) continue;
        dm1.GetOfficeRoomLoads(g.Cells(15 + 4 * (k - 1), row), a, mid, c);
        wl += qint64(s) * a;
        wo += qint64(s) * c;
        extra += CeilInt(s / 300.0L); // a further outlet circuit per started 300 m² of the slots
        covered += s;
    }
    // Slots larger than the floor leave no rest, not a negative one that would cancel their load.
    const qint64 rest = std::max<qint64>(floorArea - covered, 0);
    dm1.GetOfficeRoomLoads(QStringLiteral("その他"), a, mid, c);
    const qint64 rl = rest * a, ro = rest * c;
    const qint64 total = wl + wo + rl + ro;
    totalLoad = CheckedInt32(total);
    if (total <= 0) return 0;

    int l1 = LightingCircuits(wl);
    int o1 = OutletCircuits(wo) + extra;
    int l2 = LightingCircuits(rl);
    int o2 = OutletCircuits(ro) + extra;
    // Kitchenettes add circuits only to a floor that has load, since the return above comes first.
    if (kitchenettes > 0) o2 += 7 * kitchenettes;
    const int all = l1 + o1 + l2 + o2;
    int panels = 1;
    if (all > 90) {
        panels = CeilInt(all / 90.0L);
        for (int* v : {&l1, &o1, &l2, &o2})
            *v = CeilInt((long double)*v / panels);
    }
    lightingSlots = l1;
    outletSlots = o1;
    lightingRest = l2;
    outletRest = o2;
    // The count of the whole floor, taken before the division, unlike the four counts above it.
    circuits = all;
    // Relays and transformers are per panel: with 34 and 10 lighting circuits, 44 × 1.5 gives 66
    // relays and 66 × 0.15 = 9.9 gives 10 transformers.
    relays = CheckedInt32(CeilAmount((l1 + l2) * 1.5L));
    transformers = CheckedInt32(CeilAmount(relays * 0.15L));
    return panels;
}
