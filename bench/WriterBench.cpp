// A work item of 1,000 breakdown lines written through the line writer: heading, second line,
// priced items from the master, and the cost lines of the section's end.
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/ClientDataSet.h"
#include "support/FixtureMaster.h"
#include "support/ServiceDoubles.h"
#include "support/TestFolder.h"

#include <benchmark/benchmark.h>

namespace {

void BM_WriteThousandBreakdownLines(benchmark::State& state) {
    TestFolder folder;
    FakeServices services;
    TFm1 fm1(folder.path(), services.services());
    TDM1 dm1(fm1);
    fm1.DM1 = &dm1;
    // The master as the data module keeps it: in the order of its codes.
    ClientDataSet& master = dm1.CDSetNewM;
    master.BeforeInsert = nullptr;
    fixturemaster::Define(master);
    master.SetIndexFieldNames(QStringLiteral("code"));
    const QString pipe = QString::fromUtf8("硬質塩化ビニルライニング鋼管");
    for (int i = 0; i < 990; ++i)
        fixturemaster::Add(master, 11001 + i, 21, pipe, QString::fromUtf8("ｍ"), 1000 + i, 0.05);
    fixturemaster::Add(master, 10321, 0, QString::fromUtf8("屋外給水設備工事"), {}, 0, 0);
    fixturemaster::Add(master, 10600, 841, QString::fromUtf8("雑材消耗品"), QString::fromUtf8("式"), 0, 0);
    fixturemaster::Add(master, 10770, 851, QString::fromUtf8("配管工"), QString::fromUtf8("人"), 0, 0);
    for (int code : {10835, 10843, 10850})
        fixturemaster::Add(master, code, 0, QString::fromUtf8("経費"), {}, 0, 0);
    // The project rates: labour 20,000 yen a man-day, 5 % for the cost lines.
    StringGrid& rates = fm1.MOGrid81;
    rates.SetColCount(8);
    rates.SetRowCount(5);
    const struct {
        const char* code;
        int col;
        const char* value;
    } rows[] = {{"10770", 5, "20000"}, {"10835", 6, "0.05"}, {"10843", 6, "0.05"}, {"10850", 6, "0.05"}};
    for (int r = 0; r < 4; ++r) {
        rates.SetCells(0, r + 1, QString::fromLatin1(rows[r].code));
        rates.SetCells(rows[r].col, r + 1, QString::fromLatin1(rows[r].value));
    }
    StringGrid& grid = fm1.FrameMu304.tmsCGridMu;
    for (auto _ : state) {
        grid.SetFilterActive(false);
        grid.SetRowCount(2);
        grid.SetFilterCondition(12, TDM1::KnoFilterText(321, true));
        grid.SetFilterActive(true);
        TDataWriteRec rec;
        TFm1::ClearWriteRec(rec);
        rec.Started = 1;
        rec.Count = 321000;
        dm1.WriteMeiLine(grid, 0, 321, 10321, 3210, 0, 0, rec, {});
        dm1.WriteMeiLine(grid, 0, 321, 0, 3211, 0, 0, rec, {});
        for (int i = 0; i < 990; ++i)
            dm1.WriteMeiLine(grid, 10, 321, 11001 + i, 3212, 0, 321002 + i, rec, {});
        for (int code : {10600, 10770, 10835, 10843, 10850})
            dm1.WriteMeiLine(grid, 0, 321, code, 3212, 0, 0, rec, {});
        benchmark::DoNotOptimize(rec.Total);
    }
    state.counters["lines"] = grid.RowCount() - 2;
}
BENCHMARK(BM_WriteThousandBreakdownLines)->Unit(benchmark::kMillisecond);

} // namespace
