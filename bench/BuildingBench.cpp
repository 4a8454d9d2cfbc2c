// Committing the outline: the floor table laid out and built from the sample property of each
// building use, as leaving the outline page does.
#include "app/TFm1.h"
#include "building/BuildingModel.h"
#include "datamodule/TDM1.h"
#include "support/ServiceDoubles.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void CommitSampleOutline(benchmark::State& state) {
    QTemporaryDir folder;
    FakeServices services;
    TFm1 fm1(folder.path(), services.services());
    TDM1 dm1(fm1);
    fm1.DM1 = &dm1;
    SetSampleBuken(fm1, int(state.range(0)));
    for (auto _ : state) {
        BuildFloorGrid(fm1);
        benchmark::DoNotOptimize(BuildFloorTableFromOutline(fm1));
    }
    fm1.DM1 = nullptr;
}

} // namespace

// Well under 10 ms each.
BENCHMARK(CommitSampleOutline)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
