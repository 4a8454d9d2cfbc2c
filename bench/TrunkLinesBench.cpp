// The trunk-line design of the electrical page worked out again ("再計算", mode 0) on the
// apartment and office samples and on the apartment sample raised to 30 storeys.
#include "ShippedSample.h"
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "trades/electrical/common/ElectricalDefaults.h"

#include <benchmark/benchmark.h>

namespace {

using TrunkSample = ShippedSample;

void RecalcTrunkLinesOfSample(benchmark::State& state) {
    TrunkSample sample(int(state.range(0)), int(state.range(1)));
    for (auto _ : state)
        RecalcTrunkLines(sample.fm1, 0);
    state.counters["rows"] = sample.fm1.MOGrid55.RowCount();
}
// The apartment sample, the office sample, and the apartment house of 30 storeys.
BENCHMARK(RecalcTrunkLinesOfSample)->Args({0, 0})->Args({1, 0})->Args({0, 30})->Unit(benchmark::kMillisecond);

} // namespace
