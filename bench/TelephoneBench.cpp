// "明細 生成" of the telephone installation (551) on the apartment and the office sample, run as the
// dispatcher runs it with the shipped masters: the dwellings' outlets and the risers of every stack,
// or the outlets, boards and risers of every office floor.
#include "ShippedSample.h"
#include "app/TFm1.h"
#include "datamodule/TDM1.h"

#include <benchmark/benchmark.h>

namespace {

using TelephoneSample = ShippedSample;

void GenerateTelephone(benchmark::State& state) {
    TelephoneSample sample(int(state.range(0)));
    for (auto _ : state)
        sample.dm1.RunModule(551);
    benchmark::DoNotOptimize(sample.fm1.MOGrid50.Cells(7, TDM1::GetModuleSummaryRow(551)));
}
BENCHMARK(GenerateTelephone)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
