// "明細 生成" of the lighting work items, the wiring (541) and the fixtures (547), each run as the
// dispatcher runs it on a committed sample with the shipped masters: both lighting frames written.
#include "ShippedSample.h"
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "trades/electrical/modules/Shom547.h"

#include <benchmark/benchmark.h>

namespace {

using LightingSample = ShippedSample;

// range(0): the work item; range(1): the sample.
void GenerateLightingWorkItem(benchmark::State& state) {
    LightingSample sample(int(state.range(1)));
    const int module = int(state.range(0));
    for (auto _ : state)
        sample.dm1.RunModule(module);
    benchmark::DoNotOptimize(sample.fm1.MOGrid50.Cells(7, TDM1::GetModuleSummaryRow(module)));
}
BENCHMARK(GenerateLightingWorkItem)
    ->Args({541, 0})
    ->Args({547, 0})
    ->Args({541, 1})
    ->Args({547, 1})
    ->Unit(benchmark::kMillisecond);

// The office's fixtures, as both lighting work items count them.
void CalcOfficeFixtures(benchmark::State& state) {
    LightingSample sample(1);
    for (auto _ : state)
        CalcShomOffice(sample.fm1);
    benchmark::DoNotOptimize(sample.fm1.GetDListQty(547, 36603, 0));
}
BENCHMARK(CalcOfficeFixtures)->Unit(benchmark::kMillisecond);

} // namespace
