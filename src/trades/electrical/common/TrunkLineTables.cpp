/*
 * Turns the length, load and kind of a feeder into its current, breaker frame, cable size and
 * voltage drop, using lookup tables and two drop formulas. A row's name gives its kind; the kind
 * and the building use then give a phase system and an allowed drop in volts. From these follows a
 * required resistance or a required section, which a table turns into a listed size. Cable
 * selection and drop calculation share the phase system and its coefficient and both read
 * RadioHoho on each call, so a size must be chosen again after the method is switched.
 */
#include "trades/electrical/common/TrunkLineTables.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/ByteText.h"
#include "platform/Colors.h"
#include "platform/Convert.h"
#include "platform/Numbers.h"
#include "platform/StringGrid.h"

#include <cmath>

int GetAllowedVoltageDrop(int length, int kind) {
    // These kinds never give -1: a length of 0 yields 200, and a negative one yields 300 like a
    // long feeder.
    if (kind == 21 || kind == 51 || kind == 52) return length >= 0 && length <= 60 ? 200 : 300;
    if (length >= 1 && length <= 60) return 300;
    if (length >= 61 && length <= 120) return 500;
    if (length >= 121 && length <= 200) return 600;
    if (length >= 201 && length <= 9999) return 700;
    return -1;
}

namespace {

int YotoKindOf(const TFm1& fm1) {
    return fm1.DM1->GetYotoKind();
}

bool Holds(const QString& name, const char* word) {
    return name.contains(QString::fromUtf8(word));
}

// The phase system of a row kind: 1 single-phase three-wire, 2 single-phase two-wire, 3
// three-phase three-wire, with the allowed drop in volts for an allowed drop in hundredths of a
// percent. False for a kind the building use has no system for.
bool TrunkSystem(int yotoKind, int kind, int allowed, int& system, long double& volts) {
    // An allowed value of 300 is 3 %: 3 V on a 100 V base with the factor 0.01, and 6 V on a 200 V
    // base with 0.02. An allowed value of -1 makes a scaled result negative, which
    // SelectCableByVoltageDrop rejects.
    const long double d = allowed;
    if (yotoKind == 0) {
        switch (kind) {
        case 0:
        case 1:
        case 20:
        case 22:
        case 23:
            system = 1;
            volts = d * 0.01L;
            return true;
        case 2:
            system = 2;
            volts = d * 0.01L;
            return true;
        case 3:
        case 5:
        case 15:
            system = 3;
            volts = d * 0.02L;
            return true;
        case 4:
            system = 1;
            volts = d * 0.04L;
            return true;
        case 10:
        case 11:
            system = 1;
            // Fixed volts, here and for kinds 13, 14 and 21, ignore the allowed value, so they
            // stay positive even when it is -1.
            volts = 1.75L;
            return true;
        case 13:
            system = 3;
            volts = 2.4L;
            return true;
        case 14:
            system = 1;
            volts = 1.5L;
            return true;
        case 21:
            system = 1;
            volts = 3.0L;
            return true;
        case 31:
        case 32:
        case 33:
        case 51:
        case 52:
            system = 3;
            volts = d * 0.02L;
            return true;
        default:
            if (kind >= 41 && kind <= 46) {
                system = 3;
                volts = d * 0.02L;
                return true;
            }
            return false;
        }
    }
    if (kind >= 10 && kind <= 19) {
        system = 2;
        volts = d * 0.01L;
        return true;
    }
    if (kind >= 20 && kind <= 25) {
        system = 1;
        volts = d * 0.01L;
        return true;
    }
    if (kind >= 30 && kind <= 60) {
        system = 3;
        volts = d * 0.02L;
        return true;
    }
    return false;
}

// The coefficient of a phase system by the calculation method of RadioHoho (item 1 the simple
// method, anything else the basic one).
long double SystemCoefficient(const TFm1& fm1, int system) {
    // The simple coefficients are about 17.8 times the basic ones 1, 2 and 1.732, because they
    // also carry the resistivity of the conductor. They belong with a section in mm², the basic
    // ones with a resistance in ohm per km; mixing the two sets gives wrong sizes.
    const bool simple = fm1.RadioHoho.ItemIndex() == 1;
    switch (system) {
    case 1:
        return simple ? 17.8L : 1.0L;
    case 2:
        return simple ? 35.6L : 2.0L;
    default:
        return simple ? 30.8L : 1.732050808L;
    }
}

// The largest section the simple method's table gives a size for [mm²].
constexpr long double kLargestSection = 323.87L;

struct SizeBand {
    int upper;
    int size;
};

// The size of the first band whose upper bound the value does not pass; past the last band the
// given size.
template <size_t N> int ByBand(const SizeBand (&bands)[N], long long value, int beyond) {
    // The bands must be in ascending order and their bounds are inclusive, since the first match
    // wins.
    for (const SizeBand& b : bands)
        if (value <= b.upper) return b.size;
    return beyond;
}

} // namespace

int GetTrunkRowKind(const TFm1& fm1, const QString& name) {
    // The first word found decides, so longer words must stand before the words they contain. "L非"
    // has to be tested before "L", or an apartment row named "L非1" would become kind 0 instead of
    // 21; likewise "FPQ" must precede "P".
    struct Test {
        const char* word;
        int kind;
    };
    static constexpr Test kApartment[] = {{"共", 20}, {"L非", 21}, {"CVQ", 14}, {"FPQ", 14},
                                          {"次", 10}, {"L", 0},    {"動", 3},   {"空", 3},
                                          {"其", 3},  {"常E", 5},  {"EV", 5},   {"P", 15}};
    static constexpr Test kOffice[] = {
        {"L非", 21},  {"L", 22},  {"J", 23},  {"動", 31}, {"空", 32}, {"他", 33}, {"消火", 41}, {"SPBP", 42},
        {"ＳＰ", 43}, {"連", 44}, {"泡", 45}, {"排", 46}, {"常", 51}, {"非", 52}, {"次", 10},   {"CVQ", 14}};
    if (YotoKindOf(fm1) == 0) {
        for (const Test& t : kApartment)
            if (Holds(name, t.word)) return t.kind;
        return 4;
    }
    for (const Test& t : kOffice)
        if (Holds(name, t.word)) return t.kind;
    return 1;
}

void GetBreakerFrame(int current, QString& text) {
    if (current <= 1) {
        text.clear();
        return;
    }
    static constexpr SizeBand kFrames[] = {{100, 100}, {225, 225}, {400, 400}, {600, 600}, {800, 800}};
    // A current equal to a frame still fits it: 100 A gives 100AF, 101 A gives 225AF, and above
    // 800 A the answer stays 1000AF.
    text = QString::number(ByBand(kFrames, current, 1000)) + QStringLiteral("AF");
}

int GetCableSizeByCurrent(int current) {
    // Negative currents fall through to the largest size, as the table has always read them.
    if (current == 0 || current == 1) return 0;
    if (current < 0) return 325;
    // Each bound is the highest current of its size: 76 A still takes 14, 77 A takes 22. Past 470
    // A the result stays 325, so a large result doesn't prove that the cable carries the current.
    static constexpr SizeBand kBands[] = {{76, 14},   {100, 22},  {140, 38},  {190, 60},
                                          {260, 100}, {340, 150}, {410, 200}, {470, 250}};
    return ByBand(kBands, current, 325);
}

int GetCableSizeByAmpacity(int current) {
    if (current <= 1) return 0;
    // The sizes are those of GetCableSizeByCurrent with higher limits: 80 A takes 14 here but 22
    // there. Negative currents give 0 here.
    static constexpr SizeBand kBands[] = {{86, 14},   {110, 22},  {155, 38},  {210, 60},
                                          {290, 100}, {380, 150}, {465, 200}, {535, 250}};
    return ByBand(kBands, current, 325);
}

bool IsOverAmpacity(int size, int current) {
    if (size <= 0 || current <= 0) return false;
    // The allowed current of the band a size falls in.
    static constexpr SizeBand kAllowed[] = {{8, 62},    {14, 86},   {22, 110},  {38, 155}, {60, 210},
                                            {100, 290}, {150, 380}, {200, 465}, {250, 535}};
    // An unlisted size takes the limit of the next larger listed one, so 30 is judged by the 155 A
    // of 38. Sizes above 250 are allowed 635 A, and a current exactly at the limit is not over.
    return current > ByBand(kAllowed, size, 635);
}

double GetConductorResistance(int size) {
    switch (size) {
    case 14:
        return 1.7133;
    case 22:
        return 1.0849;
    case 38:
        return 0.6332;
    case 60:
        return 0.4074;
    case 100:
        return 0.2547;
    case 150:
        return 0.1801;
    case 200:
        return 0.1484;
    case 250:
        return 0.1289;
    case 325:
        return 0.1118;
    default:
        return -1.0;
    }
}

int GetCableSizeByResistance(double ohmPerKm) {
    // Far beyond either end of the table the answer is plain; the bounds keep the rounding in range.
    if (!(ohmPerKm < 1e6)) return 14;
    if (ohmPerKm <= 0) return 325;
    // Scaling by 10000 lets the bands compare whole numbers. Each bound is one below the listed
    // resistance of the next smaller size: 0.6332 gives 6332 and takes 38, while 0.6331 needs 60.
    // If the sizes in GetConductorResistance change, these bounds must change with them.
    const qint64 v = Round(static_cast<long double>(ohmPerKm) * 10000);
    static constexpr SizeBand kBands[] = {{1288, 325}, {1483, 250}, {1800, 200}, {2546, 150},
                                          {4073, 100}, {6331, 60},  {10848, 38}, {17132, 22}};
    return ByBand(kBands, v, 14);
}

int GetCableSizeBySection(double squareMm) {
    // A section far past the largest size (or not a number) fits no size either.
    if (!(squareMm < 1e6)) return 0;
    // Compared in hundredths of a mm², rounded down. The bounds let a size serve slightly more or
    // less than its nominal section: 14.07 still takes 14, while 22 ends at 21.99. Below 5.51 the
    // result is 0, so 0 means a very small section as well as one too large for the table.
    const qint64 c = Floor(static_cast<long double>(squareMm) * 100);
    if (c < 551) return 0;
    static constexpr SizeBand kBands[] = {{792, 8},     {1407, 14},   {2199, 22},   {3717, 38},
                                          {5969, 60},   {10088, 100}, {15373, 150}, {19644, 200},
                                          {25344, 250}, {32387, 325}};
    return ByBand(kBands, c, 0);
}

int SelectCableByVoltageDrop(const TFm1& fm1, int allowedDrop, int current, int horizontal, int vertical,
                             int kind) {
    const long double L = static_cast<long double>(horizontal) + vertical;
    // Length and current are divisors in the basic method, so neither may be 0.
    if (L <= 0 || current <= 0) return 0;
    int system = 0;
    long double e = 0;
    // A kind without a phase system has no allowed drop: no size can be shown to keep within it.
    if (!TrunkSystem(YotoKindOf(fm1), kind, allowedDrop, system, e)) return 0;
    if (e <= 0) return 0;
    const long double K = SystemCoefficient(fm1, system);
    if (fm1.RadioHoho.ItemIndex() == 1) {
        // Dividing by 0.97 keeps 3 % of the allowed drop in reserve. For 100 A over 50 m,
        // three-phase with 6 V allowed: 100 * 30.8 * 50 / 6 * 0.001 / 0.97 = 26.46 mm², which
        // takes 38.
        const long double A = current * K * L / e * 0.001L / 0.97L;
        // A section past the largest size takes the largest, as the basic method does: the feeder
        // keeps a cable, its drop shows over the limit, and the office feeders split it.
        if (A > kLargestSection) return 325;
        return GetCableSizeBySection(static_cast<double>(A));
    }
    // The highest resistance that keeps the drop within the limit, with the same 3 % reserve. The
    // same feeder gives 6000 / 1.732 / 50 / 100 * 0.97 = 0.672 ohm per km, which also takes 38.
    const long double R = e * 1000 / K / L / current * 0.97L;
    return GetCableSizeByResistance(static_cast<double>(R));
}

double CalcVoltageDrop(const TFm1& fm1, int size, int current, int horizontal, int vertical, int kind) {
    if (size < 1) return 0;
    int system = 0;
    long double e = 0;
    // Only the phase system is needed here, so the allowed drop is passed as 0 and the volts are
    // ignored.
    if (!TrunkSystem(YotoKindOf(fm1), kind, 0, system, e)) return 0;
    const long double K = SystemCoefficient(fm1, system);
    const long double L = static_cast<long double>(horizontal) + vertical;
    if (fm1.RadioHoho.ItemIndex() == 1) return static_cast<double>(current * K * L / size * 0.001L);
    const double resistance = GetConductorResistance(size);
    // A size the resistance table does not list gives no drop rather than a negative one.
    if (resistance < 0) return 0;
    // Size 38 at 100 A over 50 m, three-phase: 0.6332 * 1.732 * 50 * 100 * 0.001 = 5.48 V.
    return static_cast<double>(resistance * K * L * current * 0.001L);
}

bool CheckTrunkDropCell(TFm1& fm1, int row, int length, int kind, double drop) {
    const int yotoKind = YotoKindOf(fm1);
    const int allowed = GetAllowedVoltageDrop(length, kind);
    int base = 200;
    if (kind == 21)
        base = 100;
    else if (kind == 51 || kind == 52)
        base = 200;
    else if (yotoKind == 0)
        base = kind == 0 || kind == 10 || kind == 14 || kind == 20 ? 100 : 200;
    else
        base = kind == 22 || kind == 23 ? 100 : 200;
    // The limit is in volts, so the drop must be passed in volts and not in the percent shown in
    // the grid: 300 on a base of 200 gives 6. A length without an allowed drop gives -1, which
    // rounds to 0, and then a positive drop counts as over.
    const qint64 limit = Round(allowed * 0.0001L * base);
    int system = 0;
    long double e = 0;
    // A row kind without a phase system has no allowed drop: it counts as over the limit.
    const bool ok = TrunkSystem(yotoKind, kind, allowed, system, e) && drop <= limit;
    // The drop stands in column 9 of the apartment layout and in column 6 of the other layouts.
    // The colour is set in both cases, so a row that is within its limit again loses its red.
    fm1.MOGrid55.SetCellFontColor(yotoKind == 0 ? 9 : 6, row, ColorFromBgr(ok ? clWindowText : 255));
    return ok;
}

double CalcFeederCurrent(int kind, int demand, double load, int extra, int scale) {
    const long double P = load;
    if (kind >= 21) {
        // From kind 21 on the current follows from the load alone, without demand, extra or scale.
        // One kW is 10 A at 100 V and 5 A at 200 V; the three-phase kinds also divide by the root
        // of 3 and a power factor of 0.8, so 10 kW gives about 36 A.
        if (kind == 21) return static_cast<double>(P * 10);
        if (kind == 22 || kind == 23) return static_cast<double>(P * 5);
        if ((kind >= 31 && kind <= 33) || (kind >= 41 && kind <= 46) || kind == 51 || kind == 52)
            return static_cast<double>(P * 5 / 1.73205L / 0.8L);
        return 0;
    }
    const long double V = kind == 2 ? 100 : 200;
    const long double F = extra > 0 ? 0.7L : 1.0L;
    // The load includes the extra part, which is taken out here and, for the single-phase kinds,
    // added back as its own current Z, free of the demand factor.
    const long double Y = P - extra;
    const long double Z = extra * 1000.0L / V;
    const bool singlePhase = kind == 0 || kind == 1 || kind == 2 || kind == 10 || kind == 20;
    if (scale >= 0 && demand > 0) {
        // Dividing by the demand factor and F recovers the load before both, and the scale then
        // applies a new factor. Kind 0 with load 50, extra 10, demand 50 and scale 50: 40 / 50 *
        // 100 / 0.7 = 114.3, then 200 A, plus 50 A for the extra part. A negative scale or a
        // demand of 0 skips this.
        const long double Y1 = Y / demand * 100 / F;
        if (singlePhase) return static_cast<double>(Y1 * 10 * scale * F / V + Z);
        return static_cast<double>(Y1 * 10 * scale / V / 1.73205081L / 0.8L);
    }
    if (singlePhase) return static_cast<double>(Y * 1000 / V + Z);
    return static_cast<double>(Y * 1000 / V / 1.73205081L / 0.8L);
}

int CalcCurrentByPhase(int code, double load) {
    const long double P = load;
    switch (code) {
    case 33:
        // The divisor is the kW per ampere at 200 V three-phase with a power factor of 0.8. Adding
        // 0.5 before truncating rounds to the nearest ampere for loads that aren't negative: 10 kW
        // gives 36 A.
        return TruncInt(P / 0.277128L + 0.5L);
    case 13:
        return TruncInt(P / 0.2L + 0.5L);
    case 12:
        return TruncInt(P / 0.1L + 0.5L);
    default:
        return 0;
    }
}

int GetDwellingDemandFactor(int count, int night) {
    if (count <= 0) return 0;
    const long double n = count;
    if (night != 0) {
        static constexpr SizeBand kNight[] = {{1, 100}, {2, 90},  {3, 80}, {4, 70},
                                              {5, 60},  {10, 50}, {20, 48}};
        return ByBand(kNight, count, 46);
    }
    if (count <= 5) return 100;
    if (count == 6) return 91;
    // The curves give whole percents after rounding: 7 dwellings give 83.1, so 83, and 10 give
    // 69.9, so 70. The branches must be tried in ascending order, as each relies on the lower
    // counts being gone.
    if (count <= 10) return RoundInt(0.5L * n * n - 12.9L * n + 148.9L);
    if (count <= 14) return RoundInt(0.5L * n * n - 14.5L * n + 166);
    if (count <= 21) return 74 - count;
    if (count <= 24) return 75 - count;
    static constexpr SizeBand kMany[] = {{25, 51}, {28, 50}, {31, 49}, {34, 48}, {39, 47}};
    return ByBand(kMany, count, 46);
}

int GetDwellingCapacityKva(int value) {
    switch (value) {
    case 20:
    case 30:
    case 40:
    case 50:
    case 60:
        // The round tens are divided by ten, so 30 gives 3 while 19 stays 19; a value of 20 never
        // means 20 kVA.
        return value / 10;
    case 25:
    case 28:
    case 32:
    case 35:
    case 38:
    case 42:
        return value;
    default:
        return value >= 7 && value <= 19 ? value : 0;
    }
}

int GetContractKvaByIndex(int index, bool large) {
    // The contracts above 19 kVA follow in the same order in both lists.
    static constexpr int kUpper[] = {25, 28, 32, 35, 38, 42};
    const int listed = large ? 10 : 18;
    // The large list starts at 10 kVA and the other at 2, and both reach 19 at the end of this
    // range: index 10 or 18. The next index gives 25 in both lists.
    if (index >= 1 && index <= listed) return index + (large ? 9 : 1);
    if (index > listed && index <= listed + 6) return kUpper[index - listed - 1];
    return -1;
}

double GetNightPowerKva(int index) {
    return index >= 1 && index <= 3 ? index + 1.0 : 0;
}

int GetDwellingTypeColumn(const TFm1& fm1, int typeIndex) {
    switch (YotoKindOf(fm1)) {
    case 0:
        if (typeIndex >= 1 && typeIndex <= 6) return 2 * typeIndex;
        // Indexes 7 and 8 have no column in this layout and give -1.
        if (typeIndex == 9 || typeIndex == 10) return 2 * typeIndex;
        return -1;
    case 2:
        return typeIndex >= 1 && typeIndex <= 14 ? 2 * typeIndex : -1;
    default:
        return -1;
    }
}

int SplitPlusValue(const QString& text, int& plus) {
    plus = 0;
    if (text.isEmpty()) return 0;
    const int at = bytetext::Pos(QStringLiteral("+"), text);
    if (at <= 0) return StrToIntDef(text.trimmed(), 0);
    // Positions count from 1. At most two characters after the sign are read, and a part that is
    // not a number counts as 0, so "+3" gives 0 with plus 3.
    plus = StrToIntDef(bytetext::Mid(text, at + 1, 2).trimmed(), 0);
    return StrToIntDef(bytetext::Left(text, at - 1).trimmed(), 0);
}
