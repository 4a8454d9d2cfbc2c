// Leaving the outline page of each sample property: the outline committed (floor table laid out and
// built, the trade grids laid out) and the areas committed, as the step to the area page does; then
// saving and opening the committed sample as a project file.
#include "app/ProjectFile.h"
#include "app/TFm1.h"
#include "building/BuildingModel.h"
#include "datamodule/TDM1.h"
#include "support/ServiceDoubles.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The program with the sample property of a building use, its window activated.
struct SampleProgram {
    explicit SampleProgram(int yotoKind) : fm1(folder.path(), services.services()), dm1(fm1) {
        fm1.DM1 = &dm1;
        fm1.FormActivate();
        SetSampleBuken(fm1, yotoKind);
    }
    ~SampleProgram() { fm1.DM1 = nullptr; }
    QTemporaryDir folder;
    FakeServices services;
    TFm1 fm1;
    TDM1 dm1;
};

void LeaveTheOutlinePage(benchmark::State& state) {
    SampleProgram program(int(state.range(0)));
    TFm1& fm1 = program.fm1;
    for (auto _ : state) {
        fm1.GoToStep(1);
        fm1.kFlgSt = fm1.kFlgMd = fm1.kFlgLt = true;
        fm1.GoToStep(2);
    }
    benchmark::DoNotOptimize(fm1.MOGrid1.RowCount());
}

// Leaving the area page with committed areas: the work-item lists, the defaults of every trade page
// and the recalculation chain.
void CommitTheAreas(benchmark::State& state) {
    SampleProgram program(int(state.range(0)));
    TFm1& fm1 = program.fm1;
    fm1.GoToStep(1);
    fm1.kFlgSt = fm1.kFlgMd = fm1.kFlgLt = true;
    fm1.GoToStep(2);
    for (auto _ : state) {
        fm1.kFlgMe = true;
        fm1.Tab2_MensekiExit();
    }
    benchmark::DoNotOptimize(fm1.MOGrid30.Cells(1, 3));
}

// The sample with its outline and areas committed, on the outline page as an opened file leaves it.
struct CommittedSample : SampleProgram {
    explicit CommittedSample(int yotoKind) : SampleProgram(yotoKind) {
        fm1.shBtn2.Click();
        fm1.shBtn3.Click();
        fm1.GoToStep(1);
    }
    QString Path() const { return folder.filePath(QStringLiteral("bench.vam")); }
};

// Saving and opening a project file of each sample property.
void SaveAProject(benchmark::State& state) {
    CommittedSample program(int(state.range(0)));
    for (auto _ : state) {
        program.services.files.QueuePath(program.Path());
        benchmark::DoNotOptimize(FileCommand(program.fm1, 1));
    }
}

void OpenAProject(benchmark::State& state) {
    CommittedSample program(int(state.range(0)));
    program.services.files.QueuePath(program.Path());
    FileCommand(program.fm1, 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(FileCommand(program.fm1, 3, program.Path()));
}

// "明細 生成" of the sanitary page on a committed sample, with every work item of the page switched
// on: the whole sanitary trade.
void GenerateTheSanitaryTrade(benchmark::State& state) {
    CommittedSample program(int(state.range(0)));
    for (int module : {321, 322, 325, 327, 331, 332, 335, 340, 341, 342, 343, 346, 349, 354})
        program.dm1.SetSummaryItemYN(module * 10 + 7, QStringLiteral("Y"));
    for (auto _ : state)
        program.fm1.ShBtn500Click(program.fm1.ShBtn300);
    benchmark::DoNotOptimize(program.fm1.MOGrid30.Cells(7, 4));
}

// "明細 生成" of the HVAC page on a committed sample, with every work item of the page switched on:
// the whole air-conditioning and ventilation trade.
void GenerateTheHvacTrade(benchmark::State& state) {
    CommittedSample program(int(state.range(0)));
    for (int module : {462, 463, 471, 472, 477, 481, 483})
        program.dm1.SetSummaryItemYN(module * 10 + 7, QStringLiteral("Y"));
    for (auto _ : state)
        program.fm1.ShBtn500Click(program.fm1.ShBtn400);
    benchmark::DoNotOptimize(program.fm1.MOGrid40.Cells(7, 3));
}

} // namespace

// Well under 50 ms each.
BENCHMARK(GenerateTheSanitaryTrade)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(GenerateTheHvacTrade)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Well under 100 ms each.
BENCHMARK(SaveAProject)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenAProject)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Well under 50 ms each.
BENCHMARK(CommitTheAreas)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Well under 20 ms each.
BENCHMARK(LeaveTheOutlinePage)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
