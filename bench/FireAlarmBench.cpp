// "明細 生成" of the automatic fire alarm (571) on the apartment and office samples, run as the
// dispatcher runs it, with the shipped masters and the tab's counts as an estimator leaves them.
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

struct FireAlarmSample {
    TestFolder folder;
    FakeServices services;
    TFm1 fm1{folder.path(), services.services()};
    TDM1 dm1{fm1};
    // kind: 0 the apartment house ("10Fﾏﾃﾞ" system), 1 the office (R type, relay panels per floor).
    explicit FireAlarmSample(int kind) {
        const QString data = folder.filePath(QStringLiteral("Vam_Data"));
        QDir().mkpath(data);
        for (const QString& name : {QStringLiteral("ZaiDatM.xml"), QStringLiteral("ZaiDatE.xml")})
            QFile::copy(TestFolder::sourcePath(QStringLiteral("data/Vam_Data/") + name), data + u'/' + name);
        StartProgram(
            fm1, {}, [this]() -> TDM1& { return dm1; }, QString());
        SetSampleBuken(fm1, kind);
        fm1.shBtn2.Click();
        fm1.shBtn3.Click();
        dm1.SetCellCode(fm1.tmsC561, 1, 2, 2);
        fm1.tmsC561.SetCells(2, 2, QStringLiteral("%1").arg(kind == 0 ? 20 : 9));
        dm1.SetCellCode(fm1.tmsC561, 3, 1, 2);
        for (int r = 5; r <= 14; ++r)
            fm1.tmsC561.SetCells(1, r, QStringLiteral("12"));
        for (int r = 1; r < fm1.MOGridKaho.RowCount() - 1; ++r)
            for (int c : {1, 5, 7, 8})
                fm1.MOGridKaho.SetCells(c, r, QStringLiteral("%1").arg(c == 1 ? 2 : 9 * c));
    }
    ~FireAlarmSample() { dm1.DataModuleDestroy(); }
};

void GenerateFireAlarm(benchmark::State& state) {
    FireAlarmSample sample(int(state.range(0)));
    for (auto _ : state)
        sample.dm1.RunModule(571);
    benchmark::DoNotOptimize(sample.fm1.MOGrid50.Cells(7, 20));
}
BENCHMARK(GenerateFireAlarm)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
