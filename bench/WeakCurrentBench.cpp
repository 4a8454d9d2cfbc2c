// "明細 生成" of the shared TV reception (555) and the LAN and WAN wiring (568) on the apartment
// and the office sample, run as the dispatcher runs them with the shipped masters: the dwellings'
// outlets and the floors' splitters and risers, or the outlets and runs of every office floor.
#include "app/ProgramStart.h"
#include "app/TFm1.h"
#include "building/BuildingModel.h"
#include "datamodule/TDM1.h"
#include "support/ServiceDoubles.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

namespace {

// The sample of a building use (0 the apartment house, 1 the office) with its outline and areas
// committed.
struct WeakCurrentSample {
    TestFolder folder;
    FakeServices services;
    TFm1 fm1{folder.path(), services.services()};
    TDM1 dm1{fm1};
    explicit WeakCurrentSample(int kind) {
        const QString data = folder.filePath(QStringLiteral("Vam_Data"));
        QDir().mkpath(data);
        for (const QString& name : {QStringLiteral("ZaiDatM.xml"), QStringLiteral("ZaiDatE.xml")})
            QFile::copy(TestFolder::sourcePath(QStringLiteral("data/Vam_Data/") + name), data + u'/' + name);
        StartProgram(
            fm1, {}, [this]() -> TDM1& { return dm1; }, QString());
        SetSampleBuken(fm1, kind);
        fm1.shBtn2.Click();
        fm1.shBtn3.Click();
    }
    ~WeakCurrentSample() { dm1.DataModuleDestroy(); }
};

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
