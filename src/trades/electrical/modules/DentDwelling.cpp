// The dwelling part of work item 541 for apartment houses: the dwelling panels, the boxes and
// devices of every room of each dwelling type and common room type of MOGrid51, and the call of
// their wiring (DentDwellingWiring.cpp).
#include "trades/electrical/modules/DentDwelling.h"

#include "app/TFm1.h"
#include "datamodule/DeviceChoices.h"
#include "datamodule/TDM1.h"
#include "platform/ByteText.h"
#include "platform/Numbers.h"
#include "vocabulary/DeviceLists.h"

#include <algorithm>

using namespace dent;

namespace {

// The capacity rows 1 .. 18 of the choice list ("20A" .. "19kvA") and the dwelling panel each
// takes, ordinary and all-electric. The capacities from "25kvA" on have no panel in the master:
// none is booked for them.
struct PanelBand {
    int lastCapacity;
    int ordinary;
    int allElectric;
};
constexpr PanelBand kPanels[] = {
    {1, 38051, 38057}, {2, 38052, 38057},  {4, 38053, 38058},
    {9, 38054, 38059}, {13, 38055, 38060}, {18, 38056, 38061},
};

int PanelCode(int capacity, bool allElectric) {
    if (capacity < 1) return 0;
    for (const PanelBand& band : kPanels)
        if (capacity <= band.lastCapacity) return allElectric ? band.allElectric : band.ordinary;
    return 0;
}

constexpr int kCapacityRow = 1;
constexpr int kWiringRow = 2;
constexpr int kAllElectricRow = 3;
constexpr int kLastDwellingCol = 12;
// Common room types light, switch and plug in their first eleven rooms only.
constexpr int kLastCommonRoomRow = 14;

QString Cell(const DwellingRun& run, int col, int row) {
    return TrimText(run.grid.Cells(col, row));
}

int Count(const DwellingRun& run, int col, int row) {
    return LeadingInt(run.grid.Cells(col + 1, row));
}

// Shows a sub-heading, with the blank line just before it when withBlank.
void OpenHeading(DwellingRun& run, int code, int serial, bool withBlank) {
    if (withBlank) run.fm1.SetDListQty(kModule, kBlank, 1, serial - 2, 0, QString());
    run.fm1.SetDListQty(kModule, code, 1, 0, 0, QString());
}

// The dwelling panels of the column pair.
void AddPanels(DwellingRun& run) {
    const int code = PanelCode(run.capacity, run.allElectric > 0);
    const qint64 panels = qint64(Count(run, run.col, kCapacityRow)) * run.dwellings;
    if (code == 0 || panels <= 0) return;
    AddQty(run, code, panels, run.panelSerial);
    OpenHeading(run, kPanelHeading, run.panelSerial, true);
}

// The index of a row's choice text in its list (the common-room lists for common room types).
int ChoiceIndex(DwellingRun& run, int row, int col) {
    return run.dm1.SpecTextToIndex(run.grid, row, Cell(run, col, row), col > kLastDwellingCol ? 1 : 0);
}

void AddDwellingType(DwellingRun& run) {
    const int k = run.col, N = run.dwellings;
    SetRoomLengths(run, k);
    // Outlet boxes of the dwelling: 12 in a 5LDK down to 7 in a 1K･1R.
    AddQty(run, 31753, qint64(13 - k / 2) * N, run.dwellingSerial);
    OpenHeading(run, kDwellingHeading, run.dwellingSerial, true);
    for (int r = kFirstRoomRow; r <= kLastRoomRow; ++r)
        if (!Cell(run, k, r).isEmpty() && Count(run, k, r) > 0) AddDwellingDevice(run, k, r, N);
}

void AddCommonRoomType(DwellingRun& run) {
    const int k = run.col, N = run.dwellings;
    SetRoomLengths(run, k);
    for (int r = kFirstRoomRow; r <= kLastCommonRoomRow; ++r) {
        const int n = Count(run, k, r);
        if (Cell(run, k, r).isEmpty() || n <= 0) continue;
        CalcRoomWiring(run, k, r, N, 1);
        AddQty(run, 31751, qint64(n) * N, run.dwellingSerial);
        OpenHeading(run, kCommonHeading, run.commonSerial, true);
    }
    for (int r = kFirstRoomRow + kSwitchOffset; r <= kLastCommonRoomRow + kSwitchOffset; ++r) {
        if (Cell(run, k, r).isEmpty() || Count(run, k, r) <= 0) continue;
        CalcDwellingSwitchRow(run, k, r, N);
        OpenHeading(run, kCommonHeading, run.commonSerial, false);
    }
    for (int r = kFirstRoomRow + kOutletOffset; r <= kLastCommonRoomRow + kOutletOffset; ++r) {
        if (Cell(run, k, r).isEmpty()) continue;
        CalcDwellingOutletRow(run, k, r, N);
        OpenHeading(run, kCommonHeading, run.commonSerial, true);
    }
}

} // namespace

namespace dent {

int LeadingInt(const QString& text) {
    const QString t = TrimText(text);
    qint64 value = 0;
    for (const QChar c : t) {
        if (c < u'0' || c > u'9') break;
        value = value * 10 + (c.unicode() - u'0');
        // A number beyond the program's Integers reads as none.
        if (value > 0x7fffffff) return 0;
    }
    return int(value);
}

void AddQty(DwellingRun& run, int code, qint64 qty, int afterSerial) {
    if (qty <= 0 || code == kBlank) return;
    run.fm1.AddDListQty(kModule, code, CheckedInt32(qty), afterSerial, 0);
}

qint64 CeilMetres(long double metres) {
    return metres > 0 ? CeilAmount(metres) : 0;
}

} // namespace dent

bool CalcDentDwelling(TFm1& fm1) {
    if (!fm1.DM1) return true;
    TDM1& dm1 = *fm1.DM1;
    dm1.BuildJuukoTable(0, 0);
    DwellingRun run{fm1, dm1, fm1.MOGrid51};
    run.panelSerial = fm1.GetDListSerial(kModule, kPanelHeading, 0);
    run.dwellingSerial = fm1.GetDListSerial(kModule, kDwellingHeading, 0);
    run.commonSerial = fm1.GetDListSerial(kModule, kCommonHeading, 0);
    // Without its sub-headings the section has no place for the dwelling part.
    if (run.panelSerial < 1 || run.dwellingSerial < 1 || run.commonSerial < 1) return true;
    StringGrid& g = run.grid;
    for (int k = 2; k <= g.ColCount() - 2; k += 2) {
        const int N = LeadingInt(g.Cells(k + 1, 0));
        if (g.ColWidth(k) <= 0 || N <= 0) continue;
        run.col = k;
        run.dwellings = N;
        run.capacity = ChoiceIndex(run, kCapacityRow, k);
        run.allElectric = run.dm1.SpecTextToIndex(g, kAllElectricRow, Cell(run, k, kAllElectricRow), k);
        run.method = std::max(0, ChoiceIndex(run, kWiringRow, k));
        // A type without area in the floor table has neither dwellings nor rooms to equip.
        run.area = dm1.GetRoomTypeAvgArea(k);
        if (run.area <= 0) continue;
        AddPanels(run);
        if (k <= kLastDwellingCol)
            AddDwellingType(run);
        else
            AddCommonRoomType(run);
    }
    return true;
}

void AddDwellingDevice(DwellingRun& run, int k, int r, int N) {
    run.wiringSerial = run.dwellingSerial;
    CalcRoomWiring(run, k, r, N, 0);
    // Ceiling hook outlets are the lighting devices of this work item; other fixtures are 547's.
    const int n = Count(run, k, r);
    const int lamp = TDM1::GetCodeOfText(Cell(run, k, r));
    if (n > 0 && (lamp == 36109 || lamp == 36110)) AddQty(run, lamp, qint64(n) * N, run.dwellingSerial);
    for (const int row : {r + kSwitchOffset, r + kOutletOffset}) {
        const int count = Count(run, k, row);
        if (count <= 0 || Cell(run, k, row).isEmpty()) continue;
        int box = 0;
        const int code = DeviceMaterialCode(run.dm1, run.grid, row, ChoiceIndex(run, row, k), 0, box);
        // A text that is none of the row's choices books nothing.
        if (code == BlankCode) continue;
        AddQty(run, code, qint64(count) * N, run.dwellingSerial);
        AddSwitchBoxes(run, box, N, false);
    }
}

void CalcDwellingSwitchRow(DwellingRun& run, int k, int r, int N) {
    CalcRoomWiring(run, k, r, N, 0);
    const int n = Count(run, k, r);
    if (n > 0 && !Cell(run, k, r).isEmpty()) AddDwellingDeviceCode(run, r, n, N);
}

void CalcDwellingOutletRow(DwellingRun& run, int k, int r, int N) {
    CalcRoomWiring(run, k, r, N, 0);
    const int n = Count(run, k, r);
    if (n > 0 && !Cell(run, k, r).isEmpty()) AddDwellingDeviceCode(run, r, n, N);
}

void AddDwellingDeviceCode(DwellingRun& run, int r, int n, int N) {
    int box = 0;
    const int code = DeviceMaterialCode(run.dm1, run.grid, r, ChoiceIndex(run, r, run.col), 1, box);
    if (code == BlankCode) return;
    AddQty(run, code, qint64(n) * N, run.commonSerial);
}

void AddSwitchBoxes(DwellingRun& run, int classCode, int N, bool flush) {
    if (classCode < 90001 || classCode > 99999) return;
    const int base = flush ? 31730 : 31780;
    // The digits 9ABCD: A one-gang, B two-gang, C three-gang, D four-gang boxes.
    for (int gang = 4, digits = classCode; gang >= 1; --gang, digits /= 10)
        AddQty(run, base + gang, qint64(digits % 10) * N, run.dwellingSerial);
}
