// Work item 558, the emergency and business broadcast system of an office (放送設備工事): the
// amplifier and remote microphone, the speakers and attenuators, the heat-resistant cable on the
// floors and in the riser, and its boxes and conduit by the building's wiring class.
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"
#include "trades/GenerateModule.h"
#include "trades/electrical/common/HosoSpeakers.h"
#include "trades/electrical/modules/BreakdownRows.h"
#include "trades/electrical/modules/ElectricalModules.h"
#include "trades/electrical/modules/Hoso558.h"

namespace {

constexpr int kModule = 558;
constexpr int kOffice = 1;
// CalcHosoOfficeQty compares the amplifier code with this one to decide whether the quantity
// booked is watts or a single piece.
constexpr int kRackToOrder = 38405;

// A code or quantity of 0 or less books nothing, so callers pass empty input rows without testing
// them first.
void Add(TFm1& fm1, int code, qint64 qty) {
    if (code > 0 && qty > 0) fm1.AddDListQty(kModule, code, CheckedInt32(qty), 0, 0);
}

// Row 1 of the grid is a choice and is read from column 2 into amp; the other rows are numbers
// from column 1. r[0] and r[1] stay 0, which lets the row number serve as the index everywhere
// below.
struct HosoInputs {
    int amp = 0;
    // Rows 2 .. 9 of tmsC555 at their own index.
    int r[10] = {};
};

HosoInputs ReadHosoInputs(const TFm1& fm1) {
    const TDM1& dm = *fm1.DM1;
    HosoInputs in;
    in.amp = dm.GetCellInt(fm1.tmsC555, 1, 2);
    for (int row = 2; row <= 9; ++row)
        in.r[row] = dm.GetCellNum(fm1.tmsC555, row, 1);
    return in;
}

// The floors' cable: the horizontal run H and the vertical V of every floor with speakers, and the
// staircases' wall speakers up the eave height.
void AddFloorCable(TFm1& fm1, const HosoInputs& in, qint64 l1, qint64& vertical, qint64& horizontal) {
    const int* r = in.r;
    // Each speaker row has its own metres per piece, and the sum is rounded up once: r[3] = 10 and
    // r[5] = 2 give 118 + 27.2 = 145.2, so 146.
    horizontal =
        Ceil(11.8L * (r[3] + r[4]) + 13.6L * (qint64(r[5]) + r[6] + r[7]) + 17.0L * r[8] + 6.0L * r[9]);
    vertical = 0;
    int stairs = 0;
    for (int row = 1; row <= fm1.MOGrid1.RowCount() - 2; ++row) {
        int st = 0;
        HosoCounts counts{};
        // Only the cable depends on this result. The staircase count st is taken into the maximum
        // below even for a floor that returns 0.
        if (CalcFloorHosoSpeakers(fm1, row, st, counts) > 0) {
            const qint64 h = Ceil(static_cast<long double>(fm1.DM1->GetKaiHeight(row)));
            const qint64 f = CalcHosoFloorFactor(fm1, row, true);
            // With h = 4, f = 2 and counts[6] = 3 the floor adds 8 + 9 = 17 here; with l1 = 20 it
            // adds 32 + 15 = 47 to the horizontal run.
            vertical += h * f + counts[6] * (h - 1);
            horizontal += (l1 - 4) * f + 5LL * counts[6];
        }
        stairs = std::max(stairs, st);
    }
    // The largest staircase count of a single floor is used, not the sum over the floors, because
    // each staircase is already taken at the full eave height.
    vertical += qint64(fm1.gEt_Noki) * stairs;
    // Both lengths go on one cable line, yet they are handed back apart because AddBoxesAndConduit
    // treats them differently.
    Add(fm1, 32802, vertical + horizontal);
}

// The riser cable, its piece in conduit up to the amplifier and that conduit.
void AddRiser(TFm1& fm1, qint64 l2) {
    int length = 0;
    const int cable = CalcHosoRiserCable(fm1, length);
    if (cable <= 0) return;
    Add(fm1, cable, length);
    // The offset turns 32958 .. 32962 into 32808 .. 32812, so the two code ranges must keep the
    // same order of sizes.
    Add(fm1, cable - 150, l2);
    // 32958 and 32959 share the first conduit, 32960 has the second, and 32961 and 32962 take the
    // third. Only the l2 piece gets conduit, not the whole riser length.
    const int conduit = cable <= 32959 ? 31084 : (cable == 32960 ? 31085 : 31086);
    Add(fm1, conduit, Ceil(0.85L * l2));
}

void AddBoxesAndConduit(TFm1& fm1, int boxes, qint64 vertical, qint64 horizontal) {
    const int wiringClass = fm1.DM1->GetLightWiringClass(0);
    // A wiring class outside 0 .. 3 books neither boxes nor conduit.
    if (wiringClass < 0 || wiringClass > 3) return;
    const bool exposed = wiringClass >= 2;
    Add(fm1, exposed ? 31701 : 31751, boxes);
    // The boxes are already booked at this point; without vertical cable no conduit follows, the
    // horizontal one included.
    if (vertical < 1) return;
    const int conduit = exposed ? 31041 : 31161;
    // Conduit is 85 % of the cable, rounded up: 17 m of cable give 14.45, so 15 m.
    Add(fm1, conduit, Ceil(0.85L * vertical));
    // Class 0 lays the horizontal cable without conduit.
    if (wiringClass != 0) Add(fm1, conduit, Ceil(0.85L * horizontal));
}

} // namespace

// Returns the amplifier's code and sets micCode to the remote microphone that goes with it.
// Choices 1 .. 15 form five groups of three: choice 8 is group 2, second size, so 38366 with
// microphone 38413. Another choice than 1 .. 16 gives 0 for both, and the caller then books
// neither.
int HosoAmpCode(int choice, int& micCode) {
    micCode = 0;
    if (choice == 16) {
        micCode = 38414;
        return kRackToOrder;
    }
    if (choice < 1 || choice > 15) return 0;
    // Wall-mounted 10, 20 and 30 stations, then racks of 10 and 20 stations, three sizes each.
    constexpr int kFirstOfGroup[] = {38351, 38361, 38365, 38391, 38401};
    constexpr int kMicOfGroup[] = {38411, 38412, 38413, 38411, 38412};
    const int group = (choice - 1) / 3;
    micCode = kMicOfGroup[group];
    return kFirstOfGroup[group] + (choice - 1) % 3;
}

// Picks the riser cable and the number of parallel runs by the storeys, and returns the code with
// the total length of all runs in length. No storeys give code 0 and length 0, on which AddRiser
// stops.
int CalcHosoRiserCable(TFm1& fm1, int& length) {
    length = 0;
    const int n = fm1.gEt_kaiSo;
    if (n < 1) return 0;
    struct Band {
        int upTo, cable, runs;
    };
    // The first band that reaches n wins, so the upper limits must stay in ascending order.
    constexpr Band kBands[] = {{4, 32958, 1},  {8, 32959, 1},  {10, 32960, 1}, {14, 32961, 1},
                               {18, 32962, 1}, {26, 32960, 2}, {32, 32961, 2}, {36, 32960, 3},
                               {40, 32962, 2}, {50, 32961, 3}, {60, 32962, 3}};
    // These values hold above 60 storeys, where no band matches: 61 storeys give Ceil(3.05) = 4
    // runs.
    int cable = 32962;
    qint64 runs = Ceil(n / 20.0L);
    for (const Band& b : kBands)
        if (n <= b.upTo) {
            cable = b.cable;
            runs = b.runs;
            break;
        }
    const TDM1& dm = *fm1.DM1;
    // Each run reaches its share of the floors; the last one the top floor.
    const qint64 share = n / runs;
    // The run to the top also gets 2 m a storey. The others stop at multiples of the share, which
    // is cut to a whole number: 50 storeys in 3 runs make a share of 16, so the runs end at 16, 32
    // and 50.
    qint64 total = dm.SumKaiHeights(n, 0) + 2LL * n;
    for (qint64 j = 1; j < runs; ++j)
        total += dm.SumKaiHeights(CheckedInt32(share * j), 0);
    length = CheckedInt32(total);
    return cable;
}

bool CalcHosoOfficeQty(TFm1& fm1) {
    const HosoInputs in = ReadHosoInputs(fm1);
    // This test stands before the first booking, so a refused calculation adds no lines.
    if (in.amp < 1 || fm1.gEt_kaiSo < 1) return false;
    const int* r = in.r;
    // Lengths are rounded up to whole metres: sides of 42 and 21 give l1 = 14.7, so 15, and l2 =
    // 23.1, so 24.
    const qint64 l1 = Ceil(0.3L * fm1.gEt_ChoHen + 0.1L * fm1.gEt_TanHen);
    const qint64 l2 = Ceil(0.4L * fm1.gEt_ChoHen + 0.3L * fm1.gEt_TanHen);
    const int boxes = fm1.DM1->SumGridColumn(fm1.tmsC555, 1, 3, 9);

    // The watt selection concerns rows 3 and 4 only: it shifts their codes from 38303 and 38304 to
    // 38308 and 38309 and sets their share in the rack's watts. The other rows have fixed codes.
    const bool threeWatt = fm1.RdGrop_watt.ItemIndex() == 1;
    const int recessed = threeWatt ? 38308 : 38303;
    const int watt = threeWatt ? 3 : 1;
    Add(fm1, recessed, r[3]);
    Add(fm1, recessed + 1, r[4]);
    Add(fm1, 38306, r[5]);
    Add(fm1, 38307, r[6]);
    Add(fm1, 38302, r[7]);
    Add(fm1, 38305, r[8]);
    Add(fm1, 38321, r[9]);

    int mic = 0;
    const int amp = HosoAmpCode(in.amp, mic);
    if (amp == kRackToOrder) {
        // The rack sized to order is booked by the watts it must deliver, with a margin of 45 %.
        const long double watts =
            (qint64(r[3]) + r[4]) * watt + (qint64(r[5]) + r[6] + r[7]) * 3.0L + r[8] * 6.0L;
        // With r[3] = 100 at 1 W, r[5] = 10 and r[8] = 5 the load is 100 + 30 + 30 = 160 W, and
        // the margin makes it 232 before rounding.
        fm1.SetDListQty(kModule, amp, TDM1::RoundToDigits(-1, watts * 1.45L), 0, 0, QString());
    } else if (amp > 0) {
        fm1.SetDListQty(kModule, amp, 1, 0, 0, QString());
    }
    if (r[2] > 0 && mic > 0) fm1.SetDListQty(kModule, mic, r[2], 0, 0, QString());
    Add(fm1, 30800, 1);
    // This line is placed by the serial of 30800, so 30800 has to be booked first.
    fm1.AddDListQty(kModule, 30989, 1, fm1.GetDListSerial(kModule, 30800, 0), 0);

    qint64 vertical = 0, horizontal = 0;
    // Must run before AddBoxesAndConduit, which works from the two lengths filled in here.
    AddFloorCable(fm1, in, l1, vertical, horizontal);
    AddRiser(fm1, l2);
    AddBoxesAndConduit(fm1, boxes, vertical, horizontal);
    return true;
}

// Speaker counts come from the input grid, while cable, conduit and the specifications come from
// the breakdown's shown rows.
void WriteHosoSummary(TFm1& fm1, int row) {
    const HosoInputs in = ReadHosoInputs(fm1);
    const qint64 ceiling = qint64(in.r[3]) + in.r[4] + in.r[5] + in.r[6];
    const qint64 wall = qint64(in.r[7]) + in.r[8];
    QString ampSpec, micSpec;
    qint64 amps = 0, mics = 0, cable = 0, ep = 0, pf = 0;
    for (const BreakdownRow& line : ShownBreakdownRows(fm1.FrameMu511.tmsCGridMu)) {
        // The first matching test takes the row, and names are tested before specifications, so a
        // heat-resistant cable is never counted as conduit. If several amplifier rows match, the
        // last one's specification is shown.
        if (line.name.contains(QStringLiteral("ｱﾝﾌ"))) {
            amps += line.qty;
            ampSpec = line.spec;
        } else if (line.name.contains(QStringLiteral("ﾄﾏｲｸ"))) {
            mics += line.qty;
            micSpec = line.spec;
        } else if (line.name.contains(QStringLiteral("熱ｹ"))) {
            cable += line.qty;
        } else if (line.spec.contains(QStringLiteral("EP "))) {
            ep += line.qty;
        } else if (line.spec.contains(QStringLiteral("PF-S"), Qt::CaseInsensitive)) {
            // The master writes "PF-S"; the conduit is counted however its case is written.
            pf += line.qty;
        }
    }
    const auto shortened = [](QString spec) { return spec.remove(u' ').remove(u'型'); };
    QString equipment = QStringLiteral("非常兼AMP(") + shortened(ampSpec) + QStringLiteral(")/");
    if (mics > 0)
        equipment += QStringLiteral("RM(") +
                     shortened(micSpec).replace(QStringLiteral("回路"), QStringLiteral("L")) +
                     QStringLiteral(")/");
    if (ceiling > 0) equipment += QStringLiteral("天SP(%1ｹ)/").arg(ceiling);
    if (wall > 0) equipment += QStringLiteral("壁SP(%1ｹ)/").arg(wall);
    QString wiring;
    if (cable > 0) wiring += QStringLiteral("ｹｰﾌﾞﾙ(%1m)/").arg(cable);
    if (ep > 0) wiring += QStringLiteral("EP管(%1m)/").arg(ep);
    if (pf > 0) wiring += QStringLiteral("PFS管(%1m)/").arg(pf);
    // Each part ends in a slash, and CutTail is given 1 for the closing one.
    fm1.MOGrid50.SetCells(8, row, CutTail(equipment, 1));
    fm1.MOGrid50.SetCells(9, row, CutTail(wiring, 1));
}

void MakeUchi558(TFm1& fm1) {
    TradeModule item;
    item.module = kModule;
    item.titleCode = 30275;
    // For another kind than the office the && stops before any quantity is calculated.
    item.quantities = [](TFm1& f, int kind) { return kind == kOffice && CalcHosoOfficeQty(f); };
    item.summary = WriteHosoSummary;
    GenerateModule(fm1, BreakdownGrid(fm1, 511), item);
}
