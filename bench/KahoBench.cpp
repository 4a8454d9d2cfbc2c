// The fire-alarm quantities of the tab "／防災" on each sample property, as committing the areas
// runs them: per-floor panels, speakers, detectors and outlets, the receiver and the outlet supply;
// and the fire-alarm work item that prices them.
#include "ShippedSample.h"
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "trades/electrical/common/ElectricalDefaults.h"

#include <benchmark/benchmark.h>

namespace {

using KahoSample = ShippedSample;

void CalcKahoQuantitiesOfSample(benchmark::State& state) {
    KahoSample sample(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcKahoQuantities(sample.fm1, 0));
    benchmark::DoNotOptimize(sample.fm1.tmsC561.Cells(1, 5));
}
BENCHMARK(CalcKahoQuantitiesOfSample)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// "明細 生成" of the automatic fire alarm (571) on each sample with the counts the commit worked
// out and the third system chosen: the apartment's "10Fﾏﾃﾞ" one, the office's R type with a relay
// panel on every floor.
void GenerateFireAlarm(benchmark::State& state) {
    KahoSample sample(int(state.range(0)));
    sample.dm1.SetCellCode(sample.fm1.tmsC561, 1, 2, 2);
    for (auto _ : state)
        sample.dm1.RunModule(571);
    benchmark::DoNotOptimize(sample.fm1.MOGrid50.Cells(7, 20));
}
BENCHMARK(GenerateFireAlarm)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
