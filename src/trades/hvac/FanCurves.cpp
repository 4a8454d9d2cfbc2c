// The capacity curves of the ventilation fans of the mechanical master: the air volume a fan
// delivers against the pressure loss of the duct class it connects to.
#include "trades/hvac/VentFans.h"

#include "platform/Numbers.h"

#include <limits>

namespace {

// The duct classes in the order of CalcDuctPressureLosses: 100, 150, 200, 250 and 300 mm.
constexpr int kDuctSizes[] = {100, 150, 200, 250, 300};

int ClassOfSize(int size) {
    for (int i = 0; i < 5; ++i)
        if (kDuctSizes[i] == size) return i;
    return -1;
}

// Heat-recovery units and straight sirocco fans: Q = A·P² + B·P + C below 40000 Pa.
struct Quadratic {
    int code, duct;
    long double a, b, c;
};
constexpr Quadratic kQuadratic[] = {
    {25401, 100, -0.001L, -0.3723L, 110.84L},  {25402, 100, -0.0042L, -0.4637L, 147.3L},
    {25403, 100, -0.0044L, -0.4933L, 246.55L}, {25411, 100, -0.0042L, -0.364L, 201.55L},
    {25412, 150, -0.0071L, -0.0653L, 277.3L},  {25413, 150, -0.004L, -0.3539L, 427.78L},
    {25414, 200, -0.0067L, 0.0167L, 563.29L},  {25421, 150, -0.003L, -1.6099L, 248.74L},
    {25422, 150, -0.0042L, -1.6288L, 346.19L}, {25423, 200, -0.0056L, -1.5113L, 495.2L},
    {25424, 200, -0.0065L, -1.6968L, 644.42L}, {25431, 100, -0.0055L, -0.2877L, 255.6L},
    {25432, 150, -0.0086L, 0.039L, 324.37L},   {25433, 150, -0.0032L, -0.703L, 551.17L},
    {25434, 200, -0.0071L, 0.3099L, 626.11L},  {25435, 200, -0.0052L, -0.4457L, 892.22L},
    {25436, 250, -0.0041L, -0.8676L, 1073.5L}, {25437, 250, -0.0055L, -0.4924L, 1237.4L},
    {25441, 100, -0.0011L, -0.6043L, 218.01L}, {25442, 150, -0.0043L, -0.3694L, 298.72L},
    {25443, 150, -0.0026L, -0.9103L, 468.01L}, {25444, 200, -0.0056L, -0.5419L, 610.58L},
    {25445, 200, -0.004L, -0.3539L, 427.78L},  {25446, 250, -0.0036L, -1.286L, 1023.8L},
    {25447, 250, -0.0044L, -0.9966L, 1161.1L}, {25461, 100, -0.0064L, -0.6673L, 135.63L},
    {25462, 100, -0.0105L, -0.3834L, 98.08L},  {25463, 100, -0.0064L, -0.6673L, 135.63L},
    {25464, 150, -0.0101L, -1.6933L, 248.53L}, {25551, 100, -0.009L, -0.4018L, 182.12L},
    {25552, 150, -0.0171L, 0.0471L, 336.23L},  {25553, 150, -0.0172L, 0.5468L, 455.16L},
    {25554, 200, -0.0154L, 0.1392L, 678.82L},  {25555, 200, -0.0139L, 0.1568L, 849.98L},
    {25556, 200, -0.0145L, 0.1239L, 992.68L},  {25557, 200, -0.0128L, 0.2512L, 1131.2L},
    {25558, 200, -0.0127L, 0.297L, 1296.7L},   {25559, 250, -0.0122L, 1.0334L, 1560.0L},
    {25560, 250, -0.0134L, 1.3217L, 1817.2L},  {25561, 250, -0.0122L, 0.599L, 2220.5L},
    {25562, 300, -0.0145L, 1.8241L, 2453.5L},
};

// Wall and pressure fans move a fixed volume whatever the pressure.
struct Fixed {
    int code, volume;
};
constexpr Fixed kFixed[] = {{25491, 375},  {25492, 552},  {25493, 840},  {25501, 528},  {25511, 528},
                            {25502, 912},  {25512, 912},  {25503, 1344}, {25513, 1344}, {25504, 2544},
                            {25514, 2544}, {25505, 4448}, {25515, 4448}};

// Ceiling fans with speed notches: notch i holds when lo < P < hi and gives Q = a·P + b.
struct Notch {
    int lo, hi;
    long double a, b;
};
struct Notched {
    int code, duct, count;
    Notch notches[3];
};
constexpr Notched kNotched[] = {
    {25524, 100, 2, {{155, 240, -2.3864L, 548.8L}, {0, 156, -0.6513L, 280.69L}, {}}},
    {25525, 150, 2, {{70, 110, -8.0L, 880.0L}, {0, 71, -1.5581L, 428.8L}, {}}},
    {25526, 150, 2, {{115, 190, -5.333L, 1013.27L}, {0, 116, -1.3045L, 549.76L}, {}}},
    {25531, 100, 2, {{170, 205, -4.4878L, 962.35L}, {0, 172, -0.5461L, 280.33L}, {}}},
    {25532, 150, 3, {{140, 150, -25.0L, 3741.3L}, {65, 141, -1.7337L, 482.93L}, {0, 66, -0.9248L, 430.2L}}},
    {25533, 150, 2, {{130, 240, -3.84L, 934.2L}, {0, 131, -0.8918L, 549.93L}, {}}},
    {25534,
     150,
     3,
     {{300, 400, -2.7804L, 1109.9L}, {184, 301, -2.1045L, 907.69L}, {0, 185, -1.5275L, 801.05L}}},
    {25535,
     200,
     3,
     {{220, 325, -2.7804L, 1109.9L}, {85, 221, -2.1045L, 907.69L}, {0, 86, -1.5275L, 801.05L}}},
};

const Quadratic* FindQuadratic(int code) {
    for (const Quadratic& q : kQuadratic)
        if (q.code == code) return &q;
    return nullptr;
}

const Notched* FindNotched(int code) {
    for (const Notched& n : kNotched)
        if (n.code == code) return &n;
    return nullptr;
}

int PressureOf(int duct, const std::array<int, 5>& losses) {
    const int cls = ClassOfSize(duct);
    return cls < 0 ? 0 : losses[cls];
}

// A curve's volume taken to the nearest whole number; 1 at least, however far below the curve
// runs, and held within the Integer range where a pressure far outside the curve's range lifts it.
int CurveVolume(long double q) {
    if (!(q >= 1.5L)) return 1;
    if (q >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return RoundInt(q);
}

} // namespace

bool InFanNotch(int code, int notch, const std::array<int, 5>& losses) {
    const Notched* n = FindNotched(code);
    if (!n || notch < 0 || notch >= n->count) return false;
    const int p = PressureOf(n->duct, losses);
    return n->notches[notch].lo < p && p < n->notches[notch].hi;
}

int GetFanMaxVolume(int code, const std::array<int, 5>& losses) {
    if (const Quadratic* q = FindQuadratic(code)) {
        const long double p = PressureOf(q->duct, losses);
        if (p >= 40000) return 1;
        return CurveVolume(q->a * p * p + q->b * p + q->c);
    }
    for (const Fixed& f : kFixed)
        if (f.code == code) return f.volume;
    const long double p100 = losses[0];
    switch (code) {
    case 25521:
        return CurveVolume(650 - 10 * p100);
    case 25522:
        return CurveVolume(-0.0057L * p100 * p100 * p100 + 1.6348L * p100 * p100 - 156.42L * p100 + 5102.2L);
    case 25523:
        return CurveVolume(295.28L - 2.2717L * p100);
    default:
        break;
    }
    if (const Notched* n = FindNotched(code)) {
        const long double p = PressureOf(n->duct, losses);
        for (int i = 0; i < n->count; ++i)
            if (InFanNotch(code, i, losses)) return CurveVolume(n->notches[i].a * p + n->notches[i].b);
    }
    return 1;
}

int FanDuctSize(int code) {
    if (const Quadratic* q = FindQuadratic(code)) return q->duct;
    if (code >= 25521 && code <= 25523) return 100;
    if (const Notched* n = FindNotched(code)) return n->duct;
    return 0;
}
