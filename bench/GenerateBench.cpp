// "明細 生成" of the three trade pages over 30 switched-on work items of 100 breakdown lines each:
// the dispatcher, the removal of the old lines, the writer, the summary amounts, unit costs and
// totals. The work items' routines are stand-ins that write their lines as the trade modules do.
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/ClientDataSet.h"
#include "support/FixtureMaster.h"
#include "support/ServiceDoubles.h"
#include "support/TestFolder.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kLines = 100;
constexpr int kWorkItems[] = {321, 322, 325, 327, 331, 332, 335, 340, 341, 342, 343, 346, 349, 354, 462,
                              463, 471, 472, 477, 481, 483, 521, 522, 523, 531, 532, 541, 551, 555, 571};

void FillMaster(ClientDataSet& master, int firstCode, int headingCode) {
    master.BeforeInsert = nullptr;
    fixturemaster::Define(master);
    master.SetIndexFieldNames(QStringLiteral("code"));
    fixturemaster::Add(master, headingCode, 0, QString::fromUtf8("設備工事"), {}, 0, 0);
    for (int i = 0; i < kLines; ++i)
        fixturemaster::Add(master, firstCode + i, 21, QString::fromUtf8("材料"), QString::fromUtf8("個"),
                           1500 + i, 0.1);
}

// One work item written as a trade module writes it: its old lines removed, a heading, the second
// line and its items, then its amount into its summary row.
void WriteWorkItem(TFm1& fm1, TDM1& dm1, int module) {
    StringGrid& grid = *dm1.BreakdownGridOfModule(module);
    grid.SetFilterActive(false);
    dm1.ClearModuleRows(&grid, module);
    grid.SetFilterCondition(12, TDM1::KnoFilterText(module, true));
    const bool electrical = module >= 500;
    TDataWriteRec rec;
    TFm1::ClearWriteRec(rec);
    rec.Started = 1;
    rec.Count = module * 1000;
    dm1.WriteMeiLine(grid, 0, module, electrical ? 30100 : 10321, module * 10, 0, 0, rec, {});
    dm1.WriteMeiLine(grid, 0, module, 0, module * 10 + 1, 0, 0, rec, {});
    for (int i = 0; i < kLines; ++i)
        dm1.WriteMeiLine(grid, 3, module, (electrical ? 31001 : 11001) + i, module * 10 + 2, 0,
                         module * 1000 + 2 + i, rec, {});
    grid.SetFilterCondition(12, TDM1::KnoFilterText(module, false));
    grid.SetFilterActive(true);
    StringGrid& summary = module < 400 ? fm1.MOGrid30 : module < 500 ? fm1.MOGrid40 : fm1.MOGrid50;
    summary.SetCells(7, TDM1::GetModuleSummaryRow(module), QString::number(rec.Total));
}

void BM_GenerateThreeTrades(benchmark::State& state) {
    TestFolder folder;
    FakeServices services;
    TFm1 fm1(folder.path(), services.services());
    TDM1 dm1(fm1);
    fm1.DM1 = &dm1;
    FillMaster(dm1.CDSetNewM, 11001, 10321);
    FillMaster(dm1.CDSetNewE, 31001, 30100);
    fm1.gEt_HoMen = 5000;
    fm1.Label_ko.SetCaption(QStringLiteral("60"));
    for (int module : kWorkItems) {
        StringGrid& summary = module < 400 ? fm1.MOGrid30 : module < 500 ? fm1.MOGrid40 : fm1.MOGrid50;
        const int row = TDM1::GetModuleSummaryRow(module);
        summary.SetCells(0, row, QString::number(module * 10 + 7));
        summary.SetCells(1, row, QStringLiteral("Y"));
        dm1.SetModuleRoutine(module, [&fm1, &dm1, module] { WriteWorkItem(fm1, dm1, module); });
    }
    for (auto _ : state)
        for (Button* generate : {&fm1.ShBtn300, &fm1.ShBtn400, &fm1.ShBtn500})
            generate->Click();
    state.counters["lines"] = double(std::size(kWorkItems) * kLines);
    benchmark::DoNotOptimize(fm1.MOGrid50.Cells(7, fm1.MOGrid50.RowCount() - 1));
}
BENCHMARK(BM_GenerateThreeTrades)->Unit(benchmark::kMillisecond);

} // namespace
