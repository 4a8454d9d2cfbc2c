// "明細 生成" of the telephone installation (551) on the apartment and the office sample, run as the
// dispatcher runs it with the shipped masters: the dwellings' outlets and the risers of every stack,
// or the outlets, boards and risers of every office floor.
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
struct TelephoneSample {
    TestFolder folder;
    FakeServices services;
    TFm1 fm1{folder.path(), services.services()};
    TDM1 dm1{fm1};
    explicit TelephoneSample(int kind) {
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
    ~TelephoneSample() { dm1.DataModuleDestroy(); }
};

void GenerateTelephone(benchmark::State& state) {
    TelephoneSample sample(int(state.range(0)));
    for (auto _ : state)
        sample.dm1.RunModule(551);
    benchmark::DoNotOptimize(sample.fm1.MOGrid50.Cells(7, TDM1::GetModuleSummaryRow(551)));
}
BENCHMARK(GenerateTelephone)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
