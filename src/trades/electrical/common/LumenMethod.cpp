#include "trades/electrical/common/LumenMethod.h"

#include "datamodule/TDM1.h"
#include "platform/Numbers.h"
#include "trades/electrical/common/FixtureTable.h"

namespace {

constexpr double kMaintenance = 0.75;

int FixturesFor(int area, int lux, double flux, double utilisation) {
    const int product = CheckedInt32(qint64(area) * lux);
    // Taken to six decimals before rounding up, so that 2,700 lx·m² over 1,000 lm at 0.75 and 0.6
    // gives 6 fixtures, not 7 from the binary form of the factors.
    return int(CeilAmount((long double)product / flux / kMaintenance / utilisation));
}

} // namespace

double StepRoomIndex(double k) {
    // Upper bounds of each step: the step after 1.0 is 1.3, reached from 1.12.
    static constexpr struct {
        double below, step;
    } kSteps[] = {{0.7, 0.6},  {0.9, 0.8}, {1.12, 1.0}, {1.38, 1.3}, {1.75, 1.5}, {2.25, 2.0},
                  {2.75, 2.5}, {3.5, 3.0}, {4.5, 4.0},  {6, 5.0},    {8.5, 7.0}};
    for (const auto& s : kSteps)
        if (k < s.below) return s.step;
    return 10;
}

double GetFixtureData(int code, double& m, int& f, double k) {
    m = 0;
    f = 0;
    if (code < 36600) return 0;
    const FixtureData* data = FindFixtureData(code);
    if (!data) return 0;
    m = data->maintenance;
    f = data->flux;
    static constexpr double kStepValues[] = {0.6, 0.8, 1.0, 1.3, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 7.0, 10};
    const double step = StepRoomIndex(k);
    for (int i = 0; i < 12; ++i)
        if (kStepValues[i] == step) return data->utilisation[i];
    return 0;
}

int LumenFixtureCount(int area, int lux, int lumens) {
    if (lumens <= 0) return 0; // a lamp without light gives no count, not a division by zero
    return FixturesFor(area, lux, lumens, 0.6);
}

int LumenFixtureCountByCode(TDM1& dm1, int code, int area, int lux, bool lowUtilisation) {
    int flux = dm1.LookupZaiBikoNum(code, true);
    if (flux < 500) flux = 645;
    return FixturesFor(area, lux, flux, lowUtilisation ? 0.5 : 0.66);
}
