// The breakdown writer's pattern on a string grid: lines appended above the total row while the
// line-key filter is on, then the amount column summed for the total row.
#include "platform/StringGrid.h"

#include <benchmark/benchmark.h>

namespace {

void FillOtherWorkItem(StringGrid& g) {
    g.SetColCount(13);
    g.SetFixedFooters(1);
    // Row 0 is left for the heading, rows 1 to 200 take the lines and row 201 is the fixed footer
    // for the total.
    g.SetRowCount(202);
    for (int r = 1; r <= 200; ++r) {
        g.SetCells(7, r, QStringLiteral("12,340"));
        // Key 3222 lies outside both filter ranges used below, so these lines belong to another
        // work item and fail the filter.
        g.SetCells(12, r, QStringLiteral("3222"));
    }
}

void BM_AppendBreakdownLinesUnderFilter(benchmark::State& state) {
    const QString name = QString::fromUtf8("硬質塩化ビニルライニング鋼管");
    for (auto _ : state) {
        // A new grid for each pass, so that every pass starts from 202 rows; building and filling
        // it is therefore part of the measured time.
        StringGrid g("tmsCGridMu", 304);
        FillOtherWorkItem(g);
        g.SetFilterCondition(12, QStringLiteral(">=3210 & <=3217"));
        g.SetFilterActive(true);
        for (int i = 0; i < 1000; ++i) {
            // The grid grows first, then the line goes into the row above the footer. The first
            // append makes 203 rows and writes row 201, leaving row 202 for the total.
            g.SetRowCount(g.RowCount() + 1);
            const int row = g.RowCount() - 2;
            for (int c = 1; c <= 10; ++c)
                g.SetCells(c, row, c == 2 ? name : QString::number(i * 10 + c));
            g.SetCells(11, row, QString::number(321000 + i));
            g.SetCells(12, row, QStringLiteral("3212"));
        }
        // The upper bound drops from 3217 to 3216 before the sum; the appended lines, with key
        // 3212, pass either way.
        g.SetFilterCondition(12, QStringLiteral(">=3210 & <=3216"));
        benchmark::DoNotOptimize(g.ColumnSum(7, 1, g.LastDataRow()));
    }
}
BENCHMARK(BM_AppendBreakdownLinesUnderFilter)->Unit(benchmark::kMillisecond);

void BM_SumAmountColumn(benchmark::State& state) {
    StringGrid g;
    FillOtherWorkItem(g);
    // Grown only after FillOtherWorkItem, which sets the row count to 202 itself. The loop then
    // overwrites the amounts of its 200 lines too, so all 1,000 are alike.
    g.SetRowCount(1002);
    for (int r = 1; r <= 1000; ++r)
        g.SetCells(7, r, QStringLiteral("1,234,560"));
    for (auto _ : state)
        benchmark::DoNotOptimize(g.ColumnSum(7, 1, g.LastDataRow()));
}
BENCHMARK(BM_SumAmountColumn)->Unit(benchmark::kMicrosecond);

} // namespace
