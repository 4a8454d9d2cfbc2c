// Work item 531 in an office: the feeders of the trunk-line grid on cable racks along the building
// and up the riser, with the buried route to an outdoor cubicle.
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"
#include "platform/StringGrid.h"
#include "trades/GenerateModule.h"
#include "trades/electrical/common/CableSelection.h"
#include "trades/electrical/modules/Kansen531.h"

#include <cmath>
#include <vector>

namespace {

// Books the trunk lines of an office under module 531. CalcKansenOffice walks the feeder rows of
// MOGrid55 once, booking cable, earth wire and buried conduit, and meanwhile sums the cable widths
// for the whole run and for each floor. Those sums choose the racks afterwards: first the
// horizontal run, for a rooftop cubicle or any other, then the riser floor by floor. The feeder
// loop must therefore be complete before a rack is selected.
constexpr int kModule = 531;

// The feeder cables on racks by size: CVT, or the fire-resistant FPT of a fire feeder.
int RackCableCode(int size, bool fire) {
    static constexpr int kSizes[] = {14, 22, 38, 60, 100, 150, 200, 250, 325};
    // The codes run on in the order of kSizes, so the position is the offset: size 38 is at 2 and
    // gives 32343, or 32443 for a fire feeder. An unlisted size gives 0, which books nothing.
    for (int k = 0; k < int(std::size(kSizes)); ++k)
        if (kSizes[k] == size) return (fire ? 32441 : 32341) + k;
    return 0;
}

bool IsFireFeeder(const QString& name) {
    for (const char* word : {"非", "消", "連", "煙"})
        if (name.contains(QString::fromUtf8(word))) return true;
    return false;
}

void SetOne(TFm1& fm1, int code) {
    // Goes through SetDListQty with a fixed 1 where lengths use AddKansenQty; the riser loop calls
    // it with the same code for each floor that has a rack.
    fm1.SetDListQty(kModule, code, 1, 0, 0, QString());
}

} // namespace

bool CalcKansenOffice(TFm1& fm1) {
    TDM1& dm = *fm1.DM1;
    const StringGrid& g = fm1.MOGrid55;
    const StringGrid& floors = fm1.MOGrid1;
    const int cub = dm.GetCellInt(fm1.tmsC511, 9, 2);
    const int loc = dm.GetCellInt(fm1.tmsC511, 10, 2);
    const int buried = dm.GetCellNum(fm1.tmsC511, 11, 1);
    const bool rooftop = cub == 1 && loc == 2;
    const int lastFloor = floors.RowCount() - 2;
    // Indexed by floor number from 1, so place 0 stays unused; the lower bound keeps the size
    // valid for a floor table of fewer than two rows.
    std::vector<int> floorWidth(size_t(std::max(lastFloor, 0) + 1), 0);
    const StringGrid& kaho = fm1.MOGridKaho;
    const int boards = kaho.RowCount() >= 3 ? dm.SumGridColumn(kaho, 3, 1, kaho.RowCount() - 2) : 0;
    if (boards > 0) AddKansenQty(fm1, kModule, 37801, boards);

    // The horizontal run from the cubicle's floor, on a floor of the building's proportions.
    const long double A = TDM1::TextToValue(floors.Cells(1, rooftop ? lastFloor : 1));
    const long double chou = fm1.gEt_ChoHen, tan = fm1.gEt_TanHen;
    // Scales the building's sides to the floor's area: 500 with sides 40 and 20 gives 31.6 and
    // 15.8, rounded up to 32 and 16, and a run of 16 + 4.8, booked as 21. A missing side gives 0
    // instead of a division by zero.
    const int lengthSide = chou > 0 && tan > 0 ? CeilInt(std::sqrt(A * chou / tan)) : 0;
    const int shortSide = chou > 0 && tan > 0 ? CeilInt(std::sqrt(A * tan / chou)) : 0;
    const int run = CeilInt(0.5L * lengthSide + 0.3L * shortSide);
    const int S = fm1.GetDListSerial(kModule, 30935, 0);

    int totalWidth = 0;
    qint64 section = 0;
    for (int r = 1; r < g.RowCount(); ++r) {
        const QString name = g.Cells(0, r);
        const int size = dm.GetCellNum(g, r, 3);
        // A blank row is no feeder: it takes no room on the racks.
        if (name.trimmed().isEmpty() && size == 0) continue;
        const int length = dm.GetCellNum(g, r, 4) + dm.GetCellNum(g, r, 5);
        const int current = dm.GetCellNum(g, r, 1);
        AddKansenQty(fm1, kModule, RackCableCode(size, IsFireFeeder(name)), length, S);
        int wireSize = 0;
        AddKansenQty(fm1, kModule, GetEarthWireCode(current, wireSize), length, S);
        const int width = GetCableOuterDiameter(size, 0, false);
        totalWidth += width;
        // A quarter of the squared width, rounded up per feeder: width 33 adds 273. The sum later
        // sizes the handholes.
        section += Ceil(static_cast<long double>(width) * width * 0.25L);
        // Columns from 8 on stand for floors 1 upward; any entry there makes the feeder take up
        // room in that floor's riser.
        for (int i = 0; i < lastFloor; ++i)
            if (!g.Cells(8 + i, r).trimmed().isEmpty()) floorWidth[size_t(i + 1)] += width;
        if (buried > 0) {
            int pipe = 0;
            AddKansenQty(fm1, kModule, SelectBuriedConduit(size, pipe), buried, S);
        }
    }

    // Set by SelectCableRack as the number of parallel racks, so it must be read after the call it
    // belongs to.
    int count = 1;
    if (rooftop) {
        const int rack = SelectCableRack(totalWidth, count, true);
        if (rack > 0) {
            AddKansenQty(fm1, kModule, rack, run * count, S);
            // One of these serves up to two racks, so a count of 3 takes the run twice.
            AddKansenQty(fm1, kModule, rack + 10, run * CeilInt(count / 2.0L));
            SetOne(fm1, 31611);
        }
    } else {
        const int rack = SelectCableRack(totalWidth, count, false);
        if (rack > 0) {
            AddKansenQty(fm1, kModule, rack, run * count, S);
            SetOne(fm1, 31561);
        }
        if (loc != 1 && buried > 0) {
            const int handholes = CountHandholes(CheckedInt32(section), buried);
            AddKansenQty(fm1, kModule, 35514, handholes, S);
            // A buried length of 80 gives 3 + 1 = 4; with 8 handholes the next quantity is 2 × 2 ×
            // 80 = 320. As buried is above 0 here, rows is at least 2 and the division is defined.
            const int rows = CeilInt(buried / 35.0L) + 1;
            AddKansenQty(fm1, kModule, 35591,
                         CheckedInt32(qint64(RoundInt(handholes / (long double)rows)) * 2 * buried));
            AddKansenQty(fm1, kModule, 30790, CeilInt(buried * (g.RowCount() - 1) * 0.7L), S);
        }
    }

    // The riser racks floor by floor, each with its floor penetration.
    for (int i = 1; i <= lastFloor; ++i) {
        // Sized by the feeders marked for this floor only, so the rack can change from floor to
        // floor; a floor without any has width 0.
        const int rack = SelectCableRack(floorWidth[size_t(i)], count, false);
        if (rack <= 0) continue;
        int passed = 0;
        AddKansenQty(fm1, kModule, rack, dm.CalcRiserLength(i, passed, 51) * count, S);
        SetOne(fm1, 31561);
        // The penetration code is derived from the rack code by a fixed offset, so both code
        // ranges have to keep the same order.
        AddKansenQty(fm1, kModule, rack + 369, count, S);
    }
    return true;
}
