#include "trades/sanitary/CalcDrainRiserCounts.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/StringGrid.h"

#include <algorithm>
#include <climits>

namespace {

// Stacks per unit in tenths, so that a whole number of units needs no rounding artefacts: 1.8 ×
// 5 units are 9 stacks, not 10.
qint64 CeilTenths(qint64 tenthsPerUnit, qint64 units) {
    return (tenthsPerUnit * units + 9) / 10;
}

struct FloorNeed {
    qint64 combined = 0, sewage = 0, misc = 0;
};

// The stacks of n units of the room type at a 1-based position of the building use's list.
void AddUnits(FloorNeed& need, int position, qint64 n, bool disposer) {
    const qint64 d = disposer ? 10 : 0;
    if (position >= 1 && position <= 4) { // family dwellings
        need.combined += CeilTenths(28 + d, n);
        need.sewage += n;
        need.misc += CeilTenths(20 + d, n);
    } else if (position <= 6) { // one-room dwellings
        need.combined += CeilTenths(20 + d, n);
        need.sewage += n;
        need.misc += CeilTenths(18 + d, n);
    } else if (position <= 10) { // management, meeting rooms, offices, shops
        const qint64 f = disposer ? 2 : 1;
        need.combined += f * n;
        need.sewage += n;
        need.misc += f * n;
    }
    // Plant and storage rooms need no stack.
}

int Clamped(qint64 value) {
    return int(std::min<qint64>(value, INT_MAX));
}

} // namespace

int CalcDrainRiserCounts(TFm1& fm1, int& sewage, int& misc, int floorRow, int disposer) {
    sewage = misc = 0;
    if (!fm1.DM1) return 0;
    const int first = fm1.gEt_Gkai + 2, last = fm1.MOGrid1.RowCount() - 2;
    if (first > last) return 0;
    int from = first, to = last;
    if (floorRow != 0) {
        if (floorRow < first || floorRow > last) return 0;
        from = to = floorRow;
    }

    FloorNeed most;
    TRoomTotals totals;
    for (int row = from; row <= to; ++row) {
        fm1.DM1->CollectRoomTypeTotals(totals, row);
        FloorNeed floor;
        for (int position = 1; position < int(totals.size()); ++position)
            if (totals[position][0] >= 1) AddUnits(floor, position, totals[position][0], disposer != 0);
        most.combined = std::max(most.combined, floor.combined);
        most.sewage = std::max(most.sewage, floor.sewage);
        most.misc = std::max(most.misc, floor.misc);
    }
    sewage = Clamped(most.sewage);
    misc = Clamped(most.misc);
    return Clamped(most.combined);
}
