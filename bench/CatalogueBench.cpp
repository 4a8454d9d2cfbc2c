// Building the breakdown-line catalogue DList for the sample property of each building use, as the
// program does at start, on File New and before a project file is read.
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "support/ServiceDoubles.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const char* const kCaptions[] = {"【集合住宅】", "【事務所】", "【老人ホーム】", "【ビジネスホテル】"};

void BuildDListOfKind(benchmark::State& state) {
    QTemporaryDir folder;
    FakeServices services;
    TFm1 fm1(folder.path(), services.services());
    TDM1 dm1(fm1);
    fm1.DM1 = &dm1;
    fm1.Panel_yoto.SetCaption(QString::fromUtf8(kCaptions[state.range(0)]));
    dm1.GetRoomTypeIndex(QString());
    for (auto _ : state) {
        fm1.DList.Clear();
        fm1.BuildDList(fm1.DList);
        benchmark::DoNotOptimize(fm1.DList.Count());
    }
    state.counters["entries"] = fm1.DList.Count();
    fm1.DM1 = nullptr;
}
BENCHMARK(BuildDListOfKind)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// A trade module's lookups: a few hundred additions into its section, each scanning from the first
// entry.
void AddQuantitiesToTheLargestSection(benchmark::State& state) {
    QTemporaryDir folder;
    FakeServices services;
    TFm1 fm1(folder.path(), services.services());
    fm1.BuildDList(fm1.DList);
    for (auto _ : state)
        for (int i = 0; i < 300; ++i)
            fm1.AddDListQty(541, 32001 + i % 15, 1, 0, 0);
}
BENCHMARK(AddQuantitiesToTheLargestSection)->Unit(benchmark::kMillisecond);

} // namespace
