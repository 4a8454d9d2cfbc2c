// "明細 生成" of the shared TV reception (555) and the LAN and WAN wiring (568) on the apartment
// and the office sample, run as the dispatcher runs them with the shipped masters: the dwellings'
// outlets and the floors' splitters and risers, or the outlets and runs of every office floor.
#include "ShippedSample.h"
#include "app/TFm1.h"
#include "datamodule/TDM1.h"

#include <benchmark/benchmark.h>

namespace {

using WeakCurrentSample = ShippedSample;

void Generate(benchmark::State& state, int module) {
    WeakCurrentSample sample(int(state.range(0)));
    for (auto _ : state)
        sample.dm1.RunModule(module);
    benchmark::DoNotOptimize(sample.fm1.MOGrid50.Cells(7, TDM1::GetModuleSummaryRow(module)));
}

void GenerateTvReception(benchmark::State& state) {
    Generate(state, 555);
}
BENCHMARK(GenerateTvReception)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void GenerateLanWiring(benchmark::State& state) {
    Generate(state, 568);
}
BENCHMARK(GenerateLanWiring)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
