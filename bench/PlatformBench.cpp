// Benchmarks of whole user operations live here, one file per area.
#include "platform/ByteText.h"

#include <benchmark/benchmark.h>

static void BM_EncodeBreakdownNames(benchmark::State& state) {
    const QString name = QString::fromUtf8("硬質塩化ビニルライニング鋼管 20A");
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i)
            benchmark::DoNotOptimize(cp932::Encode(name));
    }
}
BENCHMARK(BM_EncodeBreakdownNames);
