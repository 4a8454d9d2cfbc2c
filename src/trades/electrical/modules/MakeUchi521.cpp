// Work item 521, the power service entrance (電力引込設備工事), written into the service-entrance
// frame beside 522: the entry, the feeder cables and the apartment house's intake types.
#include "app/TFm1.h"
#include "catalogue/CableCodes.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"
#include "trades/GenerateModule.h"
#include "trades/electrical/modules/ElectricalModules.h"
#include "trades/electrical/modules/Hiki521.h"
#include "trades/electrical/modules/HikiCommon.h"

#include <cmath>

using namespace hiki;

namespace hiki {

void Add(TFm1& fm1, int code, int qty, int afterSerial) {
    fm1.AddDListQty(kModule, code, qty, afterSerial, 0);
}

void Set(TFm1& fm1, int code, int qty, int afterSerial) {
    fm1.SetDListQty(kModule, code, qty, afterSerial, 0, QString());
}

// The choice index of an input row stands in column 2; the number entered stands in column 1, read
// by Number.
int Index(TFm1& fm1, int row) {
    return fm1.DM1->GetCellInt(fm1.tmsC511, row, 2);
}

int Number(TFm1& fm1, int row) {
    return fm1.DM1->GetCellNum(fm1.tmsC511, row, 1);
}

// The serial is the anchor passed to Add, so that a line is booked after the low-voltage
// sub-heading.
int LowVoltageSerial(TFm1& fm1) {
    return fm1.GetDListSerial(kModule, kLowVoltageHeading, 0);
}

void OpenLowVoltage(TFm1& fm1, int intakeType) {
    // Intake types above 1 get a blank line, anchored two serials before the sub-heading.
    if (intakeType > 1) Set(fm1, kBlank, 1, LowVoltageSerial(fm1) - 2);
    Set(fm1, kLowVoltageHeading, 1);
}

} // namespace hiki

namespace {

struct HikiCableRow {
    int size;
    int cables[5];
    int conduit;
    int buried;
};

// The cable column is chosen by the cable kind 0..4. Size 38 with kind 0 gives cable 32323,
// conduit 31005 and buried conduit 31243. Kinds 2 and 3 have the same code for 200, 250 and 325.
constexpr HikiCableRow kHikiCables[] = {
    {14, {32321, 32471, 32508, 32558, 32481}, 31004, 31243},
    {22, {32322, 32472, 32509, 32559, 32482}, 31004, 31243},
    {38, {32323, 32473, 32510, 32560, 32483}, 31005, 31243},
    {60, {32324, 32474, 32511, 32561, 32484}, 31006, 31244},
    {100, {32325, 32475, 32512, 32562, 32485}, 31007, 31244},
    {150, {32326, 32476, 32513, 32563, 32486}, 31008, 31245},
    {200, {32327, 32477, 32514, 32564, 32487}, 31009, 31246},
    {250, {32328, 32478, 32514, 32564, 32488}, 31010, 31246},
    {325, {32329, 32479, 32514, 32564, 32489}, 31010, 31247},
};

// The feeders from the intake to the building, booked after the low-voltage sub-heading: the
// ordinary rows of MOGrid55 from the first one after the dwelling feeders, then the fire-pump row
// (the last row when it is named with "Q"). Each row's buried conduit takes buriedLength metres
// (none when negative). The number of feeders.
int AddFeederRows(TFm1& fm1, int intakeType, int buriedLength) {
    StringGrid& grid = fm1.MOGrid55;
    const int first = grid.ColumnTag(0);
    int last = grid.RowCount() - 1;
    // Returns before the sub-heading is opened, so callers with lines of their own must open it
    // themselves. At least two rows from the first one on are needed: a lone last row gives 0.
    if (first < 1 || first >= last) return 0;
    const bool firePump = grid.Cells(0, last).contains(u'Q');
    OpenLowVoltage(fm1, intakeType);
    const int s = LowVoltageSerial(fm1);
    const bool emergencyLoads = fm1.DM1->SumGridColumnF(fm1.MOGridGE, 3, 0, 0) > 0;
    int n = 0;
    for (int r = first; r <= last; ++r) {
        // Only the fire-pump row departs from kind 0: it takes kind 4 when the emergency load
        // table has a positive sum, otherwise kind 1.
        const int kind = firePump && r == last ? (emergencyLoads ? 4 : 1) : 0;
        int conduit = 0, buried = 0;
        const int cable = HikiCableCode(grid.Cells(6, r), conduit, buried, kind);
        ++n;
        Add(fm1, cable, TFm1::NumTextToInt(grid.Cells(7, r)), s);
        // A length of 0 is still passed on as a quantity; only a negative one leaves the buried
        // conduit out.
        if (buriedLength >= 0) Add(fm1, buried, buriedLength, s);
    }
    return n;
}

// The high-voltage cable from the intake to the cubicle with its switch; withIntakeBlock adds the
// intake's duct, earthwork and handhole, pole the pole and its fittings.
void AddHvCable(TFm1& fm1, long double load, bool pole, bool poleSwitch, bool withIntakeBlock) {
    const int O = Number(fm1, 11);
    const int location = Index(fm1, 10);
    // The run is the entered length O plus an allowance that depends on the location. With O = 20
    // and a location other than 1 or 2, R is 25: 35 m of cable, 50 of gp and 40 of fep.
    int R = O + 5;
    if (location == 1) R = 2 * fm1.gEt_TanHen + O;
    if (location == 2) R = 2 * fm1.gEt_TanHen + O + fm1.gEt_Noki;
    // The starting values serve loads under 10 as well as those over 800. The limits belong to the
    // smaller size: 350 takes 38 and 800 takes 60.
    int size = 100, sw = 37407;
    if (load >= 10 && load <= 350) {
        size = 38;
        sw = 37405;
    } else if (load > 350 && load <= 800) {
        size = 60;
        sw = 37406;
    }
    // Without a pole switch one code serves all loads, so this must follow the choice by load; the
    // cable size is unaffected.
    if (!poleSwitch) sw = 37411;
    int e = 0, gp = 0, pe = 0, gpZn = 0, fep = 0;
    const int cable = HvCableCode(size, e, gp, pe, gpZn, fep, 0);
    Add(fm1, sw, 1);
    if (withIntakeBlock) {
        Add(fm1, 31290, 10);
        Add(fm1, 30790, 5);
        Add(fm1, 35592, 5);
        Add(fm1, 35516, 1);
    }
    Add(fm1, cable, R + 10);
    Add(fm1, gp, 2 * R);
    Add(fm1, fep, 2 * O);
    Add(fm1, 30790, O);
    Add(fm1, 35592, O);
    // Counted by stretches of 26 m: O = 20 gives 0.77, so 1, and O = 40 gives 1.54, so 2.
    if (O > 18) Add(fm1, 35514, RoundInt(O / 26.0L));
    if (pole) {
        Add(fm1, 35432, 1);
        Add(fm1, 35437, 1);
    }
}

bool Quantities521(TFm1& fm1, int yotoKind) {
    switch (yotoKind) {
    case 0:
        return CalcHikiApartment(fm1);
    case 1:
        return CalcHikiOffice(fm1);
    case 2:
        return FixedLinesOnly(fm1, yotoKind);
    default:
        return false;
    }
}

} // namespace

int HikiCableCode(const QString& sizeText, int& conduitCode, int& buriedCode, int cableKind) {
    // Both outputs are cleared first, so a failed lookup leaves all three codes at 0 instead of
    // values from an earlier row.
    conduitCode = 0;
    buriedCode = 0;
    bool ok = false;
    const int size = sizeText.trimmed().toInt(&ok);
    if (!ok || cableKind < 0 || cableKind > 4) return 0;
    // Only an exact size matches; there is no step up to the next one, so "50" gives 0, as does a
    // text that is not a plain whole number.
    for (const HikiCableRow& row : kHikiCables)
        if (row.size == size) {
            conduitCode = row.conduit;
            buriedCode = row.buried;
            return row.cables[cableKind];
        }
    return 0;
}

bool CalcHikiLowVoltage(TFm1& fm1) {
    const int T = Index(fm1, 5);
    const int A = Number(fm1, 6);
    AddFeederRows(fm1, T, A);
    // The intake's own lines stand under the low-voltage sub-heading, with or without feeders.
    OpenLowVoltage(fm1, T);
    const int s = LowVoltageSerial(fm1);
    if (T == 1) {
        Add(fm1, 35431, 1, s);
        Add(fm1, 35460, 1, s);
        Add(fm1, 35461, 1, s);
        // At 13 m the quotient by 26 is exactly one half; beyond it the rounded number is at least
        // 1.
        if (A > 13) {
            Add(fm1, 35514, RoundInt(A / 26.0L), s);
            Add(fm1, 30790, A, s);
            Add(fm1, 35592, A, s);
        }
    } else if (T == 0) {
        Add(fm1, 35460, 1, s);
        Add(fm1, 35461, 1, s);
    }
    return true;
}

bool CalcHikiFeeders(TFm1& fm1) {
    const int T = Index(fm1, 5);
    const int A = Number(fm1, 6);
    const int choice = fm1.DM1->GetOutlineChoice(18);
    // Choices 3, 4 and 5 give 10, 20 and 30 m; any other gives 0. Types 6 and 7 use this as their
    // feeder trench length in place of the entered one.
    const int D = choice >= 3 && choice <= 5 ? choice * 10 - 20 : 0;
    int L = A, B = A;
    if (T == 4 || T == 5) L = 0;
    if (T == 6 || T == 7) L = D;
    if (T == 8 || T == 9) B = 15;
    const int N = AddFeederRows(fm1, T, L);
    if (L > 0) {
        OpenLowVoltage(fm1, T);
        const int s = LowVoltageSerial(fm1);
        // The earthwork grows with the square root of the number of feeders, not with the number
        // itself. For N = 10 and L = 20, R is 3 and the earthwork 60; the 35514 line gets 1 × 2 =
        // 2, one set for every eight feeders begun.
        const int R = RoundInt(std::sqrt((long double)N));
        Add(fm1, 30790, L * R, s);
        Add(fm1, 35592, L * R, s);
        if (L > 10) Add(fm1, 35514, RoundInt(L / 26.0L) * CeilInt(N / 8.0L), s);
    }
    // The high-voltage duct lines follow the entered length, apart from the feeder trench above: B
    // = 30 gives 60 m of duct, 30 of each earthwork line and 37 / 26 rounded, 1.
    if (T >= 4 && T <= 7) {
        Set(fm1, kHvDuctHeading, 1);
        Add(fm1, 31290, 2 * B);
        Add(fm1, 30790, B);
        Add(fm1, 35592, B);
        if (B > 8) Add(fm1, 35514, RoundInt((B + 7) / 26.0L));
    } else if (T == 2 || T == 3) {
        // Types 2 and 3 take fixed quantities that do not depend on the entered length.
        Set(fm1, kHvDuctHeading, 1);
        Add(fm1, 31290, 10);
        Add(fm1, 30790, 5);
        Add(fm1, 35592, 5);
        Add(fm1, 35515, 1);
    }
    return true;
}

bool CalcHikiRentedRoom(TFm1& fm1) {
    const int B = Number(fm1, 6);
    // The length -1 books the feeder cables without any buried conduit.
    AddFeederRows(fm1, Index(fm1, 5), -1);
    Set(fm1, kHvDuctHeading, 1);
    Add(fm1, 31290, 2 * B);
    Add(fm1, 30790, B);
    Add(fm1, 35592, B);
    if (B > 9) Add(fm1, 35514, RoundInt((B + 5) / 26.0L));
    return true;
}

bool CalcHikiHvCable(TFm1& fm1, int loadMode) {
    const int T = Index(fm1, 5);
    long double P = Number(fm1, 4);
    // Mode 2 alone adds the dwellings' power to the entered load, which can lead to a larger cable
    // and switch.
    if (loadMode == 2) {
        // The dwellings' day and night power of the bulk receiving (no entry counts 0).
        P += std::max(fm1.GetDListQty(100, 511, 0), 0);
        P += std::max(fm1.GetDListQty(100, 512, 0), 0);
    }
    // The odd types 5 and 7 have the pole, with its fittings and the pole switch; the same flag
    // serves both arguments.
    const bool pole = T == 5 || T == 7;
    AddHvCable(fm1, P, pole, pole, true);
    return true;
}

bool CalcHikiPoleTransformerHv(TFm1& fm1) {
    // The switch is still chosen by load as for a pole, but the pole's own lines and the intake
    // block are not booked.
    AddHvCable(fm1, Number(fm1, 4), false, true, false);
    return true;
}

bool CalcHikiApartment(TFm1& fm1) {
    const int T = Index(fm1, 5);
    const int C = Index(fm1, 9);
    if (T < 0 || T > 9) return false;
    // The receiving choice 2 becomes load mode 2 of CalcHikiHvCable, where the dwellings' power is
    // added.
    const int E = C == 2 ? 2 : 0;
    switch (T) {
    case 0:
    case 1:
        return CalcHikiLowVoltage(fm1);
    case 2:
    case 3:
        if (C == 1) CalcHikiHvCable(fm1, 0);
        return CalcHikiFeeders(fm1);
    case 4:
    case 5:
        if (C == 1 || C == 2) CalcHikiHvCable(fm1, E);
        return CalcHikiRentedRoom(fm1);
    case 6:
    case 7:
        if (C == 1 || C == 2) CalcHikiHvCable(fm1, E);
        return CalcHikiFeeders(fm1);
    // The range test at the top leaves only types 8 and 9 for this branch.
    default:
        if (C == 1) CalcHikiPoleTransformerHv(fm1);
        return CalcHikiFeeders(fm1);
    }
}

void MakeUchi521(TFm1& fm1) {
    TradeModule item;
    item.module = kModule;
    item.titleCode = 30205;
    item.quantities = Quantities521;
    item.summary = WriteHikiSummary;
    GenerateModule(fm1, BreakdownGrid(fm1, 506), item);
}
