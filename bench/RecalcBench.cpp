// The "再計算" of a breakdown of 1,000 lines: runs of pipes with their fittings and supports, valves
// and other items, then the consumables, labour and cost lines of the section's end.
#include "app/TFm1.h"
#include "app/TFrameMu.h"
#include "datamodule/TDM1.h"
#include "support/ServiceDoubles.h"
#include "support/TestFolder.h"

#include <benchmark/benchmark.h>

namespace {

// Puts the same text in the unit price and the amount, which agree because the quantity is fixed
// at 1. An amount of 0 leaves both cells empty instead of showing "0".
void SetLine(StringGrid& grid, int row, int code, const char* name, const char* unit, int amount,
             const char* nin, const char* biko) {
    grid.SetCells(TFrameMu::ColCode, row, QString::number(code));
    grid.SetCells(TFrameMu::ColMei, row, QString::fromUtf8(name));
    grid.SetCells(TFrameMu::ColTai, row, QString::fromUtf8(unit));
    grid.SetCells(TFrameMu::ColSu, row, QStringLiteral("1"));
    const QString kin = amount > 0 ? QString::number(amount) : QString();
    grid.SetCells(TFrameMu::ColTan, row, kin);
    grid.SetCells(TFrameMu::ColKin, row, kin);
    grid.SetCells(TFrameMu::ColNin, row, QString::fromUtf8(nin));
    grid.SetCells(TFrameMu::ColBiko, row, QString::fromUtf8(biko));
    grid.SetCells(TFrameMu::ColKno, row, QStringLiteral("3212"));
}

void BM_RecalcThousandBreakdownLines(benchmark::State& state) {
    TestFolder folder;
    FakeServices services;
    TFm1 fm1(folder.path(), services.services());
    TDM1 dm1(fm1);
    fm1.DM1 = &dm1;
    StringGrid& grid = fm1.FrameMu304.tmsCGridMu;
    const int lines = 1000;
    // 1,005 rows: 0 to 2 ahead of the lines, 3 to 1002 for the lines themselves, and two left
    // blank behind them.
    grid.SetRowCount(3 + lines + 2);
    grid.SetCells(TFrameMu::ColCode, 1, QStringLiteral("10321"));
    grid.SetCells(TFrameMu::ColMei, 1, QString::fromUtf8(" # 屋外給水設備工事"));
    // Row 2 stays blank under the heading. The loop ends once row reaches 998, so 199 runs of five
    // fill rows 3 to 997 and exactly five rows remain for the closing lines.
    int row = 3;
    // Runs of five lines: a pipe, its fittings and supports, a valve and an other item.
    for (int i = 0; row < 3 + lines - 5; ++i) {
        // i ends at 198, so the pipe codes run from 11501 to 11699 without a repeat and the
        // amounts from 10,000 to 17,326.
        SetLine(grid, row++, 11501 + i % 300, "VP管", "ｍ", 10000 + 37 * i, "1.250", " (11)  1.0 b");
        SetLine(grid, row++, 11002, "同上継手・接合材", "式", 0, "", " (811)  0.25 b");
        SetLine(grid, row++, 11003, "同上支持材", "式", 0, "", " (831)  0.50 b");
        SetLine(grid, row++, 15000, "止水栓", "個", 16000, "0.200", " (21)  1.0 b");
        SetLine(grid, row++, 20100, "既設撤去", "式", 30000, "0.050", " (70)  1.0 A");
    }
    // These five lines are the 5 taken off in the loop's bound; adding or dropping one means
    // changing that bound too.
    SetLine(grid, row++, 10760, "雑材消耗品", "式", 0, "", " A:0.050,B:0.030");
    SetLine(grid, row++, 10770, "配管工", "人", 0, "", " @ 21,000");
    SetLine(grid, row++, 10830, "運搬費", "式", 0, "", " (873)  0.030");
    SetLine(grid, row++, 10845, "現場経費", "式", 0, "", " (880)  0.080");
    SetLine(grid, row++, 10850, "諸経費", "式", 0, "", " (881)  0.100");
    for (auto _ : state) {
        // The grid is not refilled between passes: the first works on the cells as set above, the
        // later ones on what the pass before left.
        dm1.RecalcBreakdownGrid(grid);
        benchmark::DoNotOptimize(grid.Cells(TFrameMu::ColKin, row - 1));
    }
    // row stands one past the last line, so this gives 1003 - 3 = 1000.
    state.counters["lines"] = row - 3;
}
BENCHMARK(BM_RecalcThousandBreakdownLines)->Unit(benchmark::kMillisecond);

} // namespace
