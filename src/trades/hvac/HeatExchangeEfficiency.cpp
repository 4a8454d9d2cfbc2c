// The heat-exchange efficiency of the heat-recovery ventilation units, which lowers the load of
// the outside air that the air conditioners of a room group must treat.
#include "platform/Numbers.h"
#include "trades/hvac/VentFans.h"

#include <algorithm>
#include <cmath>

namespace {

// η [%] as a function of the air volume Q per unit: a·ln Q + b, a·Q + b, a·Q² + b·Q + c, or the
// constant c; never above the cap.
enum Shape { Log, Linear, Quadratic, Constant };

struct Curve {
    Shape shape;
    long double a, b, c;
    long double cap;
};

struct Unit {
    int code;
    Curve heating;
    Curve cooling;
};

constexpr long double kNoCap = 100.0L;

constexpr Unit kUnits[] = {
    {25401, {Log, -19.64L, 144.4L, 0, 71}, {Log, -17.66L, 130.8L, 0, 65}},
    {25402, {Log, -18.81L, 140.4L, 0, 70}, {Log, -18.32L, 133.5L, 0, 65}},
    {25403, {Linear, -0.3802L, 85.541L, 0, 71}, {Linear, -0.3941L, 81.997L, 0, 67.4L}},
    {25411, {Quadratic, -0.0003L, 0.0249L, 72.88L, 73.5L}, {Quadratic, -0.0003L, -0.0032L, 70.51L, 70.5L}},
    {25412, {Quadratic, -0.0001L, 0.0135L, 70.94L, 71.5L}, {Quadratic, -0.0001L, 0.0147L, 64.83L, 65.2L}},
    {25413, {Quadratic, -0.0001L, 0.0062L, 79.7L, 80}, {Quadratic, -0.00007L, 0.0002L, 72.87L, 73}},
    {25414, {Quadratic, -0.00003L, 0.0031L, 70.76L, 71}, {Quadratic, -0.00006L, 0.0105L, 67.39L, 68}},
    {25421, {Log, -22.41L, 163.39L, 0, 50}, {Log, -8.963L, 83.16L, 0, 38}},
    {25422, {Log, -21.83L, 161.2L, 0, 45}, {Log, -23.7L, 165.34L, 0, 39}},
    {25423, {Log, -30.15L, 226.14L, 0, 52}, {Log, -33.28L, 239.03L, 0, 47}},
    {25424, {Log, -24.25L, 192.68L, 0, 47}, {Log, -28.49L, 213.22L, 0, 42}},
    {25431, {Linear, -0.0728L, 86.292L, 0, 83}, {Linear, -0.0822L, 76.374L, 0, 71.6L}},
    {25432, {Log, -12.62L, 141.88L, 0, 87.1L}, {Log, -13.26L, 135.06L, 0, 77.3L}},
    {25433, {Linear, -0.0192L, 83.009L, 0, 81.3L}, {Linear, -0.0199L, 71.241L, 0, 69.5L}},
    {25434, {Linear, -0.0297L, 87.789L, 0, 83.2L}, {Linear, -0.0276L, 76.455L, 0, 72.4L}},
    {25435, {Linear, -0.0257L, 87.44L, 0, 83}, {Linear, -0.0249L, 78.144L, 0, 73.8L}},
    {25436, {Log, -9.266L, 137.2L, 0, 84.2L}, {Linear, -0.0149L, 77.256L, 0, 73}},
    {25437, {Log, -9.953L, 142.88L, 0, 87.5L}, {Log, -11.74L, 145.39L, 0, 79.5L}},
    {25441, {Linear, -0.1155L, 85.784L, 0, 80.3L}, {Linear, -0.1148L, 84.099L, 0, 79}},
    {25442, {Linear, -0.068L, 86.079L, 0, 82.1L}, {Linear, -0.0661L, 84.393L, 0, 81}},
    {25443, {Linear, -0.0409L, 85.517L, 0, 82}, {Linear, -0.0437L, 85.399L, 0, 81.6L}},
    {25444, {Log, -10.19L, 131.56L, 0, 79.8L}, {Log, -9.984L, 129.68L, 0, 79.2L}},
    {25445, {Log, -11.52L, 142.26L, 0, 81}, {Log, -11.01L, 137.78L, 0, 79.8L}},
    {25446, {Log, -11.71L, 148.45L, 0, 83}, {Log, -11.74L, 147.44L, 0, 81.5L}},
    {25447, {Log, -10.4L, 142.77L, 0, 83.5L}, {Log, -9.671L, 136.55L, 0, 81}},
    {25461, {Constant, 0, 0, 67, kNoCap}, {Constant, 0, 0, 60, kNoCap}},
    {25462, {Linear, -0.2329L, 68.324L, 0, 67}, {Linear, -0.2356L, 61.647L, 0, 60}},
    {25463, {Linear, -0.1573L, 69.061L, 0, 68.8L}, {Linear, -0.1534L, 58.766L, 0, 58.2L}},
    {25464, {Log, -14.78L, 135.15L, 0, 80}, {Log, -20.5L, 152.47L, 0, 76}},
};

long double Percent(const Curve& c, qint64 q) {
    switch (c.shape) {
    case Log:
        // The curves fall with the volume; without air they stand at their cap.
        return q > 0 ? c.a * std::log(static_cast<long double>(q)) + c.b : c.cap;
    case Linear:
        return c.a * q + c.b;
    case Quadratic:
        return c.a * (q * q) + c.b * q + c.c;
    case Constant:
        return c.c;
    }
    return 0;
}

} // namespace

double GetHeatExchangeEfficiency(int code, double volumePerUnit, bool heating) {
    for (const Unit& u : kUnits) {
        if (u.code != code) continue;
        const Curve& c = heating ? u.heating : u.cooling;
        // The volume is a whole number of m³/h; a curve that falls below zero at a large volume
        // recovers nothing rather than adding load.
        const qint64 q = std::clamp<qint64>(Round(volumePerUnit), -3037000499LL, 3037000499LL);
        return double(std::clamp(std::min(Percent(c, q), c.cap), 0.0L, 100.0L) / 100);
    }
    return 0;
}
