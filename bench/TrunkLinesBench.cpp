// The trunk-line design of the electrical page worked out again ("再計算", mode 0) on the
// apartment and office samples and on the apartment sample raised to 30 storeys.
#include "app/ProgramStart.h"
#include "app/TFm1.h"
#include "building/BuildingModel.h"
#include "datamodule/TDM1.h"
#include "support/ServiceDoubles.h"
#include "support/TestFolder.h"
#include "trades/electrical/common/ElectricalDefaults.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

namespace {

// A sample property with its outline and areas committed (storeys 0: as the sample has them).
struct TrunkSample {
    TestFolder folder;
    FakeServices services;
    TFm1 fm1{folder.path(), services.services()};
    TDM1 dm1{fm1};
    TrunkSample(int kind, int storeys) {
        const QString data = folder.filePath(QStringLiteral("Vam_Data"));
        QDir().mkpath(data);
        for (const QString& name : {QStringLiteral("ZaiDatM.xml"), QStringLiteral("ZaiDatE.xml")})
            QFile::copy(TestFolder::sourcePath(QStringLiteral("data/Vam_Data/") + name), data + u'/' + name);
        StartProgram(
            fm1, {}, [this]() -> TDM1& { return dm1; }, QString());
        SetSampleBuken(fm1, kind);
        if (storeys > 0) fm1.tmsCGrid0.UserEditCell(1, 7, QString::number(storeys));
        fm1.shBtn2.Click();
        fm1.shBtn3.Click();
    }
    ~TrunkSample() { dm1.DataModuleDestroy(); }
};

void RecalcTrunkLinesOfSample(benchmark::State& state) {
    TrunkSample sample(int(state.range(0)), int(state.range(1)));
    for (auto _ : state)
        RecalcTrunkLines(sample.fm1, 0);
    state.counters["rows"] = sample.fm1.MOGrid55.RowCount();
}
// The apartment sample, the office sample, and the apartment house of 30 storeys.
BENCHMARK(RecalcTrunkLinesOfSample)->Args({0, 0})->Args({1, 0})->Args({0, 30})->Unit(benchmark::kMillisecond);

} // namespace
