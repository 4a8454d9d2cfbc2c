// "明細 生成" of the lighting work items, the wiring (541) and the fixtures (547), each run as the
// dispatcher runs it on a committed sample with the shipped masters: both lighting frames written.
#include "app/ProgramStart.h"
#include "app/TFm1.h"
#include "building/BuildingModel.h"
#include "datamodule/TDM1.h"
#include "support/ServiceDoubles.h"
#include "support/TestFolder.h"
#include "trades/electrical/modules/Shom547.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

namespace {

// A sample property (0 the apartment house, 1 the office) with its outline and areas committed.
struct LightingSample {
    TestFolder folder;
    FakeServices services;
    TFm1 fm1{folder.path(), services.services()};
    TDM1 dm1{fm1};
    explicit LightingSample(int kind) {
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
    ~LightingSample() { dm1.DataModuleDestroy(); }
};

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
