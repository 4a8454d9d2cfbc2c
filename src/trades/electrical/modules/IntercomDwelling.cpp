// The intercom of an apartment house (561): every dwelling's master unit and door station with
// their cables and conduit and the chosen sensors, up every stack of the floor table, then the
// common equipment of the chosen specification.
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"
#include "trades/electrical/modules/Intercom561.h"

#include <cmath>

namespace {

// Books the intercom material of an apartment house under module 561. CalcIntercomDwelling reads
// the choices of tmsC551, fixes the device codes once through DevicesOf, then walks the floor
// table column by column, a column being one stack. Cable and conduit lengths inside a dwelling
// come from the two sides DwellingGeometry derives from its type; riser and trunk are booked after
// a stack's last floor. The common equipment follows once for the building. Several steps book the
// same code, such as 31162, so a code's total is spread over many calls.
constexpr int kModule = 561;

// Zero and negative quantities are dropped, which lets callers pass a condition as 1 or 0 and an
// empty count without testing it first.
void Add(TFm1& fm1, int code, qint64 qty) {
    if (qty > 0 && code > 0) fm1.AddDListQty(kModule, code, CheckedInt32(qty), 0, 0);
}

// The devices of the three specifications (Sp 1, 2, 3).
struct IntercomDevices {
    // DevicesOf fills these by position, so a new or moved field must be matched in its three
    // lists. Specifications 2 and 3 use one code for both the emergency and the call button, and 3
    // also one for both sensors.
    int master, doorStation, gasSensor, emergencyButton, callButton, doorSensor, windowSensor;
};

// Recording changes the code only in specification 1, the camera in 1 and 3. The default branch
// takes every value but 1 and 2; the caller has already turned away values below 1.
IntercomDevices DevicesOf(int spec, bool recording, bool camera) {
    switch (spec) {
    case 1:
        return {recording ? 38624 : 38623, camera ? 38631 : 38636, 38654, 38653, 38652, 38657, 38656};
    case 2:
        return {38511, 38512, 38517, 38518, 38518, 38516, 38515};
    default:
        return {38541, camera ? 38542 : 38543, 38548, 38549, 38549, 38545, 38545};
    }
}

void AddDoorSensor(TFm1& fm1, const IntercomDevices& d, bool ep, double length) {
    Add(fm1, d.doorSensor, 1);
    Add(fm1, 31751, 1);
    // A length of 14.1 gives 9.17, rounded up to 10: 12 of wire, and 12 of conduit with ep or 2
    // without.
    const qint64 b = Ceil(0.65L * length);
    Add(fm1, 33541, b + 2);
    Add(fm1, 31161, 2 + (ep ? b : 0));
}

void AddWindowSensors(TFm1& fm1, const IntercomDevices& d, int n, bool ep) {
    // Without this return the fixed 2 of conduit below would be booked for a dwelling that has no
    // window sensors.
    if (n < 1) return;
    Add(fm1, d.windowSensor, n);
    Add(fm1, 31751, n);
    // The run is 1.25 per sensor, with a surcharge from 6 sensors on: 4 sensors give 5, 6 give 7.5
    // + 3 = 10.5, booked as 11, and 8 give 10 + 3 × 2 = 16.
    long double f = n / 2.0L * 2.5L;
    if (n == 6) f += 3;
    if (n > 6) f += 3 * Ceil(n / 4.0L);
    Add(fm1, 33541, Ceil(f));
    Add(fm1, 31161, 2 + (ep ? Ceil(f) : 0));
}

// The window sensors of a dwelling by the security choice: choices 2-7 on the lowest floors and the
// top floor of a stack, 8-13 on every dwelling; 2, 4 .. 12 sensors each.
int WindowSensorsOf(int security, int row, int groundRow, int topRow) {
    // Choice 4 gives 6 sensors to the dwellings up to the 1F row and to the top one. When the
    // stack has no dwelling on 1F, groundRow is 0 and only the top row qualifies.
    if (security >= 2 && security <= 7) return row <= groundRow || row == topRow ? 2 * (security - 1) : 0;
    if (security >= 8 && security <= 13) return 2 * (security - 7);
    return 0;
}

void AddCommonIntercomEquipment(TFm1& fm1, int spec, int dwellings, int amplifiers, int entrances,
                                int other) {
    // Choice 4 combines both options; 2 and 3 set one each.
    const bool itSolution = other == 3 || other == 4, earthquake = other == 2 || other == 4;
    if (spec == 1) {
        Add(fm1, 38590, itSolution ? 1 : 0);
        Add(fm1, 38615, earthquake ? 1 : 0);
        // Exactly 250 dwellings still take the first code.
        Add(fm1, dwellings <= 250 ? 38585 : 38586, 1);
        Add(fm1, 38598, amplifiers);
        Add(fm1, 38581, entrances);
        for (int code : {38607, 38608, 38602, 38632, 38657})
            Add(fm1, code, 1);
    } else if (spec == 2) {
        Add(fm1, 38526, 1);
        Add(fm1, 38527, itSolution ? 1 : 0);
        Add(fm1, 38528, earthquake ? 1 : 0);
        Add(fm1, dwellings <= 250 ? 38504 : 38505, 1);
        Add(fm1, 38506, amplifiers);
        Add(fm1, 38501, entrances);
        Add(fm1, 38502, entrances > 1 ? 1 : 0);
        // 38512 and 38516 are also dwelling devices of this specification, so their totals are one
        // above what the dwellings need.
        for (int code : {38520, 38522, 38509, 38512, 38519, 38516})
            Add(fm1, code, 1);
    } else {
        Add(fm1, 38590, itSolution ? 1 : 0);
        Add(fm1, 38615, earthquake ? 1 : 0);
        for (int code : {38533, 38534, 38535, 38536, 38551, 38550, 38552})
            Add(fm1, code, 1);
        Add(fm1, 38555, other > 0 ? 1 : 0);
        Add(fm1, 38554, 1);
        Add(fm1, 38531, entrances);
        for (int code : {38537, 38542, 38546})
            Add(fm1, code, 1);
    }
}

} // namespace

double DwellingGeometry(TFm1& fm1, const QString& typeText, double& s, bool& ep) {
    TDM1& dm = *fm1.DM1;
    // The result is used as a column of MOGrid51. An unknown type gives no positive column; area
    // and both sides are then 0 and ep is false, and the grid is not read.
    const int col = TDM1::GetJuukoTypeRow(typeText);
    const double area = col > 0 ? std::max(0.0, dm.GetRoomTypeAvgArea(col)) : 0.0;
    // The dwelling is taken as twice as long as it is wide: an area of 72 gives s = 6 and a
    // returned length of 12.
    s = std::sqrt(area / 2);
    ep = col > 0 && dm.SpecTextToIndex(fm1.MOGrid51, 2, fm1.MOGrid51.Cells(col, 2)) >= 2;
    return std::sqrt(2 * area);
}

int IntercomAmplifierCount(const TFm1& fm1) {
    const StringGrid& g = fm1.MOGrid1;
    int amplifiers = 0;
    for (int c = fm1.ggNo1; c < g.ColCount(); ++c) {
        int top = 0;
        for (int h = 1; h <= g.RowCount() - 2; ++h)
            if (!g.Cells(c, h).trimmed().isEmpty()) top = h;
        // Only the stacks that hold dwellings: an empty column of the floor table needs no
        // amplifier, however long the building.
        if (top == 0) continue;
        // The top occupied row counts, even with gaps below it: rows 15 to 29 add 1, row 30 adds
        // 2. A long side of 120 adds 1 more per occupied stack, so three stacks of 20 rows give 6,
        // halved to 3.
        if (top > 14) amplifiers += top / 15;
        if (fm1.gEt_ChoHen > 100) amplifiers += fm1.gEt_ChoHen / 101;
    }
    return amplifiers > 1 ? CeilInt(amplifiers / 2.0L) : amplifiers;
}

bool CalcIntercomDwelling(TFm1& fm1) {
    const TDM1& dm = *fm1.DM1;
    const StringGrid& spec = fm1.tmsC551;
    auto choice = [&](int row) { return dm.GetCellInt(spec, row, 2); };
    const int sp = choice(1);
    // Leaves before the first booking, so a false result means nothing was added.
    if (sp < 1) return false;
    const int system = choice(2), video = choice(4), camera = choice(5), security = choice(6);
    const int sensors = choice(7), alarms = choice(8), other = choice(9);
    const IntercomDevices devices = DevicesOf(sp, video > 0, camera > 0);
    const int dwellings = TFm1::NumTextToInt(fm1.Label_ko.Caption());
    const qint64 trunk = Ceil(0.65L * (fm1.gEt_ChoHen + fm1.gEt_TanHen));
    if (sp == 2 && camera == 1) Add(fm1, 38513, 1);
    if (other > 0) {
        Add(fm1, 34490, 25);
        Add(fm1, 31162, 20);
    }
    const StringGrid& g = fm1.MOGrid1;
    const int floors = g.RowCount() - 2;
    for (int c = fm1.ggNo1; c < g.ColCount(); ++c) {
        int groundRow = 0, topRow = 0;
        // This pass must finish before the dwellings are booked, because the window sensors of the
        // lower floors already depend on where the top dwelling is.
        for (int h = 1; h <= floors; ++h) {
            if (g.Cells(c, h).trimmed().isEmpty()) continue;
            topRow = h;
            if (g.Cells(0, h).trimmed() == QStringLiteral("1F")) groundRow = h;
        }
        long double height = 0, last = 0;
        int stack = 0;
        for (int i = 1; i <= floors; ++i) {
            // Added before the blank test, so a floor without a dwelling still lengthens the riser
            // to those above it.
            height += std::max(0.0, TDM1::TextToValue(g.Cells(fm1.ggKai, i)));
            const QString type = g.Cells(c, i);
            if (type.trimmed().isEmpty()) continue;
            double s = 0;
            bool ep = false;
            const double l = DwellingGeometry(fm1, type, s, ep);
            Add(fm1, devices.master, 1);
            // With l = 12 and s = 6 this is 7.8 + 2.7 + 2 = 12.5, booked as 13; the conduit is
            // 0.93 of the rounded figure, 12.09, and again 13.
            const qint64 x = Ceil(0.65L * l + 0.45L * s + 2);
            Add(fm1, 33823, x);
            Add(fm1, 31162, Ceil(0.93L * x));
            Add(fm1, devices.doorStation, 1);
            Add(fm1, 31733, 1);
            Add(fm1, 33542, Ceil(0.65L * l + 4));
            Add(fm1, 31162, 4);
            Add(fm1, 33543, Ceil(0.65L * l + 4));
            if (ep) Add(fm1, 31161, Ceil(0.93L * 0.65L * l));
            // Choice 5 meets this test and the next, so it books both sensors.
            if (sensors == 1 || sensors == 3 || sensors == 5) {
                Add(fm1, devices.gasSensor, 1);
                Add(fm1, 31751, 1);
                Add(fm1, 33541, 4);
                Add(fm1, 31161, ep ? 4 : 2);
            }
            if (sensors == 4 || sensors == 5) {
                Add(fm1, 38655, 1);
                Add(fm1, 33541, 5);
                Add(fm1, 31161, ep ? 4 : 2);
            }
            if (alarms > 0) {
                // The buttons' box (31781) is a code the section does not carry.
                const qint64 run = Ceil(0.4L * l);
                Add(fm1, devices.emergencyButton, 1);
                Add(fm1, 31781, 1);
                Add(fm1, 33541, run + 2);
                Add(fm1, 31161, 2 + (ep ? run : 0));
            }
            // A choice of 1 stops at the emergency button above; 3 adds two call buttons, 18 of
            // wire, and 6 of conduit or 18 with ep.
            if (alarms > 1) {
                Add(fm1, devices.callButton, alarms - 1);
                Add(fm1, 31781, alarms - 1);
                Add(fm1, 33541, 6 * alarms);
                Add(fm1, 31161, 2 * alarms + (ep ? 4 * alarms : 0));
            }
            if (security > 0) {
                AddDoorSensor(fm1, devices, ep, l);
                AddWindowSensors(fm1, devices, WindowSensorsOf(security, i, groundRow, topRow), ep);
            }
            // Keeps the height at the last dwelling met, so empty floors above it do not lengthen
            // the riser.
            last = height;
            ++stack;
        }
        // An empty column gets neither riser nor trunk; an occupied one gets both once. A height
        // of 28 gives 30.8 and 29.4, booked as 31 of cable and 30 of conduit.
        if (stack > 0) {
            Add(fm1, 33823, Ceil(1.1L * last));
            Add(fm1, 31162, Ceil(1.05L * last));
            Add(fm1, 33823, Ceil(1.1L * trunk));
            Add(fm1, 31162, Ceil(1.05L * trunk));
        }
    }
    // Choices 0, 1 and 2 mean 1, 2 and 3 entrances; a higher choice counts as one.
    const int entrances = system > 2 ? 1 : system + 1;
    AddCommonIntercomEquipment(fm1, sp, dwellings, IntercomAmplifierCount(fm1), entrances, other);
    Add(fm1, 30800, 1);
    // 30800 must be booked first, since its serial is looked up here to place 30989.
    fm1.AddDListQty(kModule, 30989, 1, fm1.GetDListSerial(kModule, 30800, 0), 0);
    return true;
}
