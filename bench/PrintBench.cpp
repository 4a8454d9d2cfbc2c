// Printing a breakdown of 1,000 lines from its frame: the lines collected into the work dataset and
// the pages drawn for the preview.
#include "app/TFm1.h"
#include "app/TFrameMu.h"
#include "datamodule/TDM1.h"
#include "support/ServiceDoubles.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The preview only counts the pages: keeping every document would measure the copies.
class CountingPrinter : public PrinterService {
public:
    void Preview(const PrintDocument& document) override { pages = document.PageCount(); }
    bool WritePdf(const PrintDocument&, const QString&) override { return false; }
    int pages = 0;
};

struct Program {
    Program() : fm1(folder.path(), WithPrinter(services, printer)), dm1(fm1) { fm1.DM1 = &dm1; }
    ~Program() { fm1.DM1 = nullptr; }
    static Services WithPrinter(FakeServices& fakes, CountingPrinter& printer) {
        Services s = fakes.services();
        s.printer = &printer;
        return s;
    }
    QTemporaryDir folder;
    FakeServices services;
    CountingPrinter printer;
    TFm1 fm1;
    TDM1 dm1;
};

// A breakdown as the line writer leaves it: heading, second line and priced items.
void FillBreakdown(StringGrid& grid, int lines) {
    grid.SetRowCount(lines + 2);
    for (int row = 1; row <= lines; ++row) {
        grid.SetCells(TFrameMu::ColCode, row, QString::number(11201 + row % 50));
        grid.SetCells(TFrameMu::ColMei, row, QStringLiteral("硬質塩化ﾋﾞﾆﾙ管 %1").arg(row));
        grid.SetCells(TFrameMu::ColSiyo, row, QStringLiteral("VP 20A"));
        grid.SetCells(TFrameMu::ColTai, row, QStringLiteral("ｍ"));
        grid.SetCells(TFrameMu::ColSu, row, QString::number(row % 90 + 1));
        grid.SetCells(TFrameMu::ColTan, row, QStringLiteral("1,234"));
        grid.SetCells(TFrameMu::ColKin, row, QStringLiteral("12,340"));
        grid.SetCells(TFrameMu::ColBu, row, QStringLiteral("0.0150"));
        grid.SetCells(TFrameMu::ColNin, row, QStringLiteral("0.150"));
        grid.SetCells(TFrameMu::ColBiko, row, QStringLiteral(" (2) 1.0"));
        grid.SetCells(TFrameMu::ColKno, row, QStringLiteral("3212"));
    }
}

void PrintABreakdownOf1000Lines(benchmark::State& state) {
    Program program;
    StringGrid& grid = program.fm1.FrameMu301.tmsCGridMu;
    FillBreakdown(grid, 1000);
    for (auto _ : state)
        program.dm1.PrintBreakdown(grid, 2);
    benchmark::DoNotOptimize(program.printer.pages);
}

} // namespace

// Well under 100 ms.
BENCHMARK(PrintABreakdownOf1000Lines)->Unit(benchmark::kMillisecond);
