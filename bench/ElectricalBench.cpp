// "明細 生成" of the first electrical work items on the office sample: the service entrance, the
// receiving equipment, the emergency generator and the power wiring, each run as the dispatcher
// runs it, with the shipped masters.
#include "ShippedSample.h"
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "trades/GenerateModule.h"
#include "trades/electrical/common/ElectricalDefaults.h"
#include "trades/electrical/modules/DentDwelling.h"

#include <benchmark/benchmark.h>

namespace {

// The office sample with its outline and areas committed, a cubicle of two transformers, a
// generator and a few power loads.
struct ElectricalSample : ShippedSample {
    // kind: the building use of the sample (1 the office, 0 the apartment house).
    explicit ElectricalSample(int kind = 1) : ShippedSample(kind) {
        dm1.SetCellCode(fm1.tmsC511, 9, 1, 2);
        dm1.SetCellCode(fm1.tmsC512, 5, 4, 2);
        fm1.tmsC512.SetCells(5, 5, QStringLiteral("1"));
        dm1.SetCellCode(fm1.tmsC512, 9, 6, 2);
        fm1.tmsC512.SetCells(5, 9, QStringLiteral("2"));
        dm1.SetCellCode(fm1.tmsC521, 1, 5, 2);
        // The power-load list as its page lays it out.
        fm1.MOGrid54.SetRowCount(17);
        fm1.MOGrid54.SetColCount(4);
        fm1.MOGrid54.SetCells(2, 2, QStringLiteral("3"));
        fm1.MOGrid54.SetCells(3, 2, QStringLiteral("2.3"));
        fm1.MOGrid54.SetCells(2, 5, QStringLiteral("4"));
        fm1.MOGrid54.SetCells(3, 5, QStringLiteral("6"));
    }
};

void GenerateElectricalWorkItem(benchmark::State& state) {
    ElectricalSample sample;
    const int module = int(state.range(0));
    for (auto _ : state)
        sample.dm1.RunModule(module);
    benchmark::DoNotOptimize(sample.fm1.MOGrid50.Cells(7, TDM1::GetModuleSummaryRow(module)));
}
BENCHMARK(GenerateElectricalWorkItem)->Arg(521)->Arg(522)->Arg(523)->Arg(532)->Unit(benchmark::kMillisecond);

// The room and common-area lighting grids of the office, as committing the areas rebuilds them.
void BuildOfficeLightingGrids(benchmark::State& state) {
    ElectricalSample sample;
    for (auto _ : state)
        BuildLightingGrids(sample.fm1);
    benchmark::DoNotOptimize(sample.fm1.MOGrid52.Cells(8, 1));
}
BENCHMARK(BuildOfficeLightingGrids)->Unit(benchmark::kMillisecond);

// The dwelling part of the lighting and outlet wiring (541) on the apartment sample: the dwelling
// table rebuilt, every used column pair of the device grid booked with its wiring.
void CalcApartmentDwellingWiring(benchmark::State& state) {
    ElectricalSample sample(0);
    for (auto _ : state) {
        ZeroBlockQuantities(sample.fm1, 541, 30230, false);
        CalcDentDwelling(sample.fm1);
    }
    benchmark::DoNotOptimize(sample.fm1.GetDListQty(541, 31753, 0));
}
BENCHMARK(CalcApartmentDwellingWiring)->Unit(benchmark::kMillisecond);

} // namespace

// The whole electrical trade of a sample: every electrical work item of the summary ticked, then
// "明細 生成" on ⑤ as its button runs it.
void GenerateTheElectricalTrade(benchmark::State& state) {
    ElectricalSample sample(int(state.range(0)));
    StringGrid& summary = sample.fm1.MOGrid50;
    for (int row = 1; row < summary.RowCount() - 1; ++row)
        if (summary.Cells(0, row).left(3).toInt() > 500) summary.SetCells(1, row, QStringLiteral("Y"));
    for (auto _ : state)
        sample.fm1.ShBtn500Click(sample.fm1.ShBtn500);
    benchmark::DoNotOptimize(summary.Cells(7, summary.RowCount() - 1));
}
BENCHMARK(GenerateTheElectricalTrade)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
