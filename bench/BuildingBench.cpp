// Committing the outline: the floor table laid out and built from the sample property of each
// building use, and the input grids of the three trade pages laid out, as leaving the outline page
// does.
#include "app/TFm1.h"
#include "building/BuildingModel.h"
#include "building/TradeGridLayouts.h"
#include "datamodule/TDM1.h"
#include "support/ServiceDoubles.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A program holding the sample property of a building use.
struct SampleProgram {
    QTemporaryDir folder;
    FakeServices services;
    TFm1 fm1{folder.path(), services.services()};
    TDM1 dm1{fm1};
    explicit SampleProgram(int kind) {
        fm1.DM1 = &dm1;
        SetSampleBuken(fm1, kind);
    }
    ~SampleProgram() { fm1.DM1 = nullptr; }
};

void CommitSampleOutline(benchmark::State& state) {
    SampleProgram p(int(state.range(0)));
    for (auto _ : state) {
        BuildFloorGrid(p.fm1);
        benchmark::DoNotOptimize(BuildFloorTableFromOutline(p.fm1));
    }
}

void LayoutTradeGrids(benchmark::State& state) {
    SampleProgram p(int(state.range(0)));
    BuildFloorGrid(p.fm1);
    BuildFloorTableFromOutline(p.fm1);
    for (auto _ : state) {
        LayoutEiseiGrids(p.fm1);
        LayoutKuchoGrids(p.fm1);
        LayoutDenkiGrids(p.fm1);
    }
}

} // namespace

// Well under 10 ms each.
BENCHMARK(CommitSampleOutline)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
// Every trade grid of the use: well under 20 ms each.
BENCHMARK(LayoutTradeGrids)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
