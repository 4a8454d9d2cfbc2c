// Work item 591, access control (入退出設備工事): an access-management system (controllers, card
// readers, IC cards) or an electric-lock management system (lock panels, ten-key units), with the
// door and reader cabling on every floor, the UTP riser from the controllers and the conduit.
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"
#include "trades/GenerateModule.h"
#include "trades/electrical/modules/Access591.h"
#include "trades/electrical/modules/BreakdownRows.h"
#include "trades/electrical/modules/ElectricalModules.h"

#include <cmath>

namespace {

constexpr int kModule = 591;

// Quantities of 0 or less are dropped here, so callers can pass computed counts straight in, even
// negative ones.
void Add(TFm1& fm1, int code, qint64 qty) {
    if (qty > 0) fm1.AddDListQty(kModule, code, CheckedInt32(qty), 0, 0);
}

// A kind of 1 books controllers, readers and cards; any higher kind books lock panels. The
// remaining members are counts for the whole building, not per floor.
struct AccessInputs {
    int kind = 0;
    int doors = 0;
    int readersPrivate = 0;
    int readersCommon = 0;
    int readersOutdoor = 0;
    int pcs = 0;
    int Readers() const { return readersPrivate + readersCommon + readersOutdoor; }
};

// The braces fill the struct by position, so the order of the cells must follow the order of the
// members: reordering either one alone would silently swap counts.
AccessInputs ReadAccessInputs(const TFm1& fm1) {
    const TDM1& dm = *fm1.DM1;
    const StringGrid& g = fm1.tmsC571;
    return {dm.GetCellInt(g, 1, 2), dm.GetCellNum(g, 2, 1), dm.GetCellNum(g, 3, 1),
            dm.GetCellNum(g, 4, 1), dm.GetCellNum(g, 5, 1), dm.GetCellNum(g, 6, 1)};
}

// The floors the doors, readers and PCs are shared over: a project without floors above ground
// counts one, so that no share is divided by 0.
int AboveGroundFloors(const TFm1& fm1) {
    return std::max(1, fm1.gEt_Ukai);
}

// Books the controllers or lock panels, readers and cards; the controllers per floor (a fraction)
// for the UTP riser.
long double AddAccessEquipment(TFm1& fm1, const AccessInputs& in) {
    const int floors = AboveGroundFloors(fm1);
    const int d = in.doors;
    if (in.kind == 1) {
        long double perFloor = 0;
        if (d <= 32) {
            // The first 8 doors need no sub-unit. 20 doors give Ceil(12 / 8) = 2 sub-units, so 3
            // units are spread over the floors; with 0 doors this is -1, which Add drops and which
            // makes the share per floor 0.
            const qint64 subUnits = Ceil((d - 8) / 8.0L);
            Add(fm1, 41352, 1);
            Add(fm1, 41353, subUnits);
            perFloor = (subUnits + 1) / static_cast<long double>(floors);
        } else {
            // Above 32 doors the units are chosen by the doors on one floor, rounded up, and
            // booked for every floor: 40 doors on 10 floors give 4, so ten of 41354. As there are
            // more than 32 doors, this is at least 1.
            const qint64 m = Ceil(d / static_cast<long double>(floors));
            if (m >= 1 && m <= 4) {
                Add(fm1, 41354, floors);
                perFloor = 1;
            } else if (m >= 5 && m <= 8) {
                Add(fm1, 41355, floors);
                perFloor = 1;
            } else if (m >= 9 && m <= 12) {
                Add(fm1, 41356, floors);
                perFloor = 1;
            } else if (m >= 13 && m <= 16) {
                Add(fm1, 41356, floors);
                Add(fm1, 41354, floors);
                perFloor = 2;
            } else if (m >= 17 && m <= 20) {
                Add(fm1, 41356, 2LL * floors);
                perFloor = 2;
            } else {
                // More than 20 doors a floor take one 41356 for every 12 doors begun: 25 doors a
                // floor give 3 on each floor.
                const qint64 k = Ceil(m / 12.0L);
                Add(fm1, 41356, floors * k);
                perFloor = k;
            }
        }
        Add(fm1, 41357, in.readersPrivate + in.readersCommon);
        Add(fm1, 41358, in.readersOutdoor);
        Add(fm1, 41359, AccessCardCount(fm1.gEt_HoMen));
        return perFloor;
    }
    // The lock system has one set of panels for the whole building, chosen by the total number of
    // doors, unlike the per-floor choice above.
    Add(fm1, 41370, 1);
    Add(fm1, 41381, in.Readers());
    qint64 panels = 0;
    if (d >= 1 && d <= 4) {
        Add(fm1, 41375, 1);
        panels = 1;
    } else if (d >= 5 && d <= 8) {
        Add(fm1, 41376, 1);
        panels = 1;
    } else if (d >= 9 && d <= 16) {
        Add(fm1, 41377, 1);
        panels = 1;
    } else if (d >= 17 && d <= 20) {
        Add(fm1, 41377, 1);
        Add(fm1, 41375, 1);
        panels = 2;
    } else if (d >= 21 && d <= 24) {
        Add(fm1, 41377, 1);
        Add(fm1, 41376, 1);
        panels = 2;
    } else if (d >= 25 && d <= 32) {
        Add(fm1, 41377, 2);
        panels = 2;
    } else {
        // Above 32 doors there is one 41377 per 16 doors begun, so 33 doors take 3. No doors also
        // end up here and give 0 panels, which books nothing.
        panels = Ceil(d / 16.0L);
        Add(fm1, 41377, panels);
    }
    // The division must stay fractional: 2 panels on 5 floors are 0.4 a floor, and the caller
    // multiplies each floor's riser length by that share.
    return panels / static_cast<long double>(floors);
}

// The conduit of a run on a floor: PF in a ceiling or wall (wiring classes 0, 1), exposed E
// conduit (2, 3).
void AddAccessConduit(TFm1& fm1, qint64 length, int wiringClass) {
    // A code of 0 means the class has no conduit here, and nothing is booked.
    if (const int code = FloorConduitCode(wiringClass)) Add(fm1, code, length);
}

} // namespace

QString AccessKindCaption(int index) {
    switch (index) {
    case 1:
        return QStringLiteral("(入退管理)/");
    case 2:
        return QStringLiteral("(電気錠管理)/");
    default:
        return {};
    }
}

// The count grows with the logarithm of the area and never falls below 100. At 1,000 the formula
// gives about 79, so 100 is returned; at 10,000 it gives about 180 before rounding. The test for 0
// also keeps the logarithm from an argument it is not defined for.
int AccessCardCount(int totalArea) {
    // A building without a floor area still gets the least lot.
    if (totalArea <= 0) return 100;
    return std::max(
        100, TDM1::RoundToDigits(-2, 44.103L * std::log(static_cast<long double>(totalArea)) - 225.9L));
}

// Returns false before anything is booked when no system is chosen. Otherwise the equipment comes
// first, because its controllers per floor are needed for the UTP in the floor loop.
bool CalcAccessQuantities(TFm1& fm1) {
    const AccessInputs in = ReadAccessInputs(fm1);
    if (in.kind < 1) return false;
    TDM1& dm = *fm1.DM1;
    Add(fm1, 41351, in.pcs);
    const long double controllers = AddAccessEquipment(fm1, in);
    const long double floors = AboveGroundFloors(fm1);
    const long double doorShare = in.doors / floors, readerShare = in.Readers() / floors,
                      pcShare = in.pcs / floors;
    qint64 doorCable = 0, readerCable = 0, utp = 0;
    // Declared outside the loop because the box code after it goes by the class of the last floor
    // row read.
    int wiringClass = 0;
    const StringGrid& g = fm1.MOGrid1;
    // The first and the last row of the grid are left out.
    for (int r = 1; r <= g.RowCount() - 2; ++r) {
        wiringClass = dm.GetLightWiringClass(r);
        double storey = 0;
        const long double ceiling = dm.GetKaiHeights(r, storey);
        const long double area = std::max(0.0, TDM1::TextToValue(g.Cells(fm1.ggMen, r)));
        // An area of 500 gives √850 ≈ 29.2, rounded up to 30, and then 0.79 × 30 = 23.7, so a run
        // of 24.
        const qint64 run = Ceil(0.79L * Ceil(std::sqrt(1.7L * area)));
        // Doors and readers go through the same steps with their own share and cable total. The
        // cable is summed and booked after the loop; the conduit is booked at once, since its code
        // can change with the floor's wiring class.
        for (auto [share, cable] : {std::pair{doorShare, &doorCable}, {readerShare, &readerCable}}) {
            *cable += Ceil(run * share);
            // Each part is rounded up on its own: a run of 24 with a share of 1.5 gives 36 of
            // cable and 30.6, so 31, of conduit.
            AddAccessConduit(fm1, Ceil(0.85L * run * share), wiringClass);
            *cable += Ceil(2 * ceiling * share);
            AddAccessConduit(fm1, Ceil(0.85L * 2 * ceiling * share), wiringClass);
        }
        int riserFloors = 0;
        utp += Ceil(dm.CalcRiserLength(r, riserFloors, 91) * controllers) + Ceil(0.79L * pcShare);
    }
    Add(fm1, wiringClass == 2 || wiringClass == 3 ? 31691 : 31751, in.Readers());
    Add(fm1, 33545, doorCable);
    Add(fm1, 33933, readerCable);
    Add(fm1, 34431, utp);
    // The UTP's termination has no line in the section (the catalogue reports it).
    Add(fm1, 34440, utp);
    return true;
}

void WriteAccessSummary(TFm1& fm1, int row) {
    const AccessInputs in = ReadAccessInputs(fm1);
    QString lockSpec;
    int locks = 0, tenKeys = 0, controllers = 0, utp = 0, alarm = 0, fcpev = 0, ep = 0, pf = 0;
    // The first matching test takes the line, so the order matters: a line caught by its name is
    // not counted again by its specification.
    for (const BreakdownRow& line : ShownBreakdownRows(fm1.FrameMu514.tmsCGridMu)) {
        if (line.name.contains(QStringLiteral("錠操"))) {
            locks += line.qty;
            lockSpec = line.spec;
        } else if (line.name.contains(QStringLiteral("ﾃﾝｷ"))) {
            tenKeys += line.qty;
        } else if (line.name.contains(QStringLiteral("ﾙ装置"))) {
            controllers += line.qty;
        } else if (line.name.contains(QStringLiteral("UTP"))) {
            utp += line.qty;
        } else if (line.name.contains(QStringLiteral("報用ｹ"))) {
            alarm += line.qty;
        } else if (line.spec.contains(QStringLiteral("CPEV"))) {
            fcpev += line.qty;
        } else if (line.spec.contains(QStringLiteral("EP "))) {
            ep += line.qty;
        } else if (line.spec.contains(QStringLiteral("PF-S"), Qt::CaseInsensitive)) {
            // The master writes "PF-S"; the count is the same whichever way it is written.
            pf += line.qty;
        }
    }
    QString equipment = AccessKindCaption(in.kind);
    auto part = [](QString& text, int n, const QString& piece) {
        if (n > 0) text += piece + QStringLiteral(" /");
    };
    part(equipment, locks, QStringLiteral("操作盤(%1)(%2台)").arg(lockSpec).arg(locks));
    part(equipment, tenKeys, QStringLiteral("ﾃﾝｷｰ(%1ｹ)").arg(tenKeys));
    part(equipment, controllers, QStringLiteral("操作盤(%1台)").arg(controllers));
    // Doors, readers and PCs come from the input grid, not from the breakdown lines, so changing a
    // line's quantity does not alter these figures.
    part(equipment, in.doors, QStringLiteral("制御扉(%1所)").arg(in.doors));
    part(equipment, in.Readers(), QStringLiteral("ﾘｰﾀﾞ(%1ｹ)").arg(in.Readers()));
    part(equipment, in.pcs, QStringLiteral("PC(%1ｹ)").arg(in.pcs));
    QString wiring;
    part(wiring, utp, QStringLiteral("UTP(%1m)").arg(utp));
    part(wiring, alarm, QStringLiteral("AE(%1m)").arg(alarm));
    part(wiring, fcpev, QStringLiteral("FCPEV(%1m)").arg(fcpev));
    part(wiring, ep, QStringLiteral("EP管(%1m)").arg(ep));
    part(wiring, pf, QStringLiteral("PFS管(%1m)").arg(pf));
    fm1.MOGrid50.SetCells(8, row, CutTail(equipment, 1));
    fm1.MOGrid50.SetCells(9, row, CutTail(wiring, 1));
}

void MakeUchi591(TFm1& fm1) {
    TradeModule item;
    item.module = kModule;
    item.titleCode = 30355;
    item.quantities = [](TFm1& f, int) { return CalcAccessQuantities(f); };
    item.summary = WriteAccessSummary;
    // The number must keep matching the frame whose grid WriteAccessSummary reads, FrameMu514.
    GenerateModule(fm1, BreakdownGrid(fm1, 514), item);
}
