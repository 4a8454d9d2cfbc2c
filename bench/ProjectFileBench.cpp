// Saving and opening a project file of each sample property after its outline and area commits.
#include "app/ProjectFile.h"
#include "app/TFm1.h"
#include "building/BuildingModel.h"
#include "datamodule/TDM1.h"
#include "support/ServiceDoubles.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The program with the committed sample property of a building use.
struct CommittedSample {
    explicit CommittedSample(int yotoKind) : fm1(folder.path(), services.services()), dm1(fm1) {
        fm1.DM1 = &dm1;
        fm1.FormActivate();
        SetSampleBuken(fm1, yotoKind);
        fm1.shBtn2.Click();
        fm1.shBtn3.Click();
        fm1.GoToStep(1);
    }
    ~CommittedSample() { fm1.DM1 = nullptr; }
    QString Path() const { return folder.filePath(QStringLiteral("bench.vam")); }
    QTemporaryDir folder;
    FakeServices services;
    TFm1 fm1;
    TDM1 dm1;
};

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

} // namespace

// Well under 100 ms each.
BENCHMARK(SaveAProject)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenAProject)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
