// The data module's start: both shipped masters loaded, the work files opened and the project rate
// grids filled, as the program does before its window takes input.
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "support/ServiceDoubles.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

namespace {

void BM_DataModuleStart(benchmark::State& state) {
    TestFolder folder;
    QDir().mkpath(folder.filePath(QStringLiteral("Vam_Data")));
    // Every shipped file of Vam_Data: the masters and the pump tables.
    const QDir shipped(TestFolder::sourcePath(QStringLiteral("data/Vam_Data")));
    for (const QString& name : shipped.entryList(QDir::Files))
        QFile::copy(shipped.filePath(name), folder.filePath(QStringLiteral("Vam_Data/") + name));
    FakeServices services;
    TFm1 fm1(folder.path(), services.services());
    for (auto _ : state) {
        TDM1 dm1(fm1);
        fm1.DM1 = &dm1;
        dm1.DataModuleCreate();
        benchmark::DoNotOptimize(dm1.CDSetNewE.RecordCount());
        state.PauseTiming();
        dm1.DataModuleDestroy();
        fm1.DM1 = nullptr;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DataModuleStart)->Unit(benchmark::kMillisecond);

} // namespace
