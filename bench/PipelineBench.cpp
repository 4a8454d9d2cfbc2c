// The whole estimate of each sample property in one run, as the estimator makes it: the outline
// committed with the step to the area page, the areas committed with the step to the sanitary page
// (the defaults chain of every trade page), each trade page opened with its step button and its
// "明細 生成" pressed, then the project saved. Well under 250 ms a sample.
#include "ShippedSample.h"
#include "app/ProjectFile.h"

#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct TradeSteps {
    int trade; // 3 sanitary, 4 HVAC, 5 electrical
    TShineBtn TFm1::*step;
    TShineBtn TFm1::*generate;
    StringGrid TFm1::*summary;
};

constexpr TradeSteps kTrades[] = {
    {3, &TFm1::shBtn3, &TFm1::ShBtn300, &TFm1::MOGrid30},
    {4, &TFm1::shBtn4, &TFm1::ShBtn400, &TFm1::MOGrid40},
    {5, &TFm1::shBtn5, &TFm1::ShBtn500, &TFm1::MOGrid50},
};

// Ticks every work item of a trade's summary that is not switched on, as the check box is clicked.
void SwitchOnEveryWorkItem(StringGrid& summary, int trade) {
    // The trade's heading rows (3000, 4000, 5000, 5001) are no work item.
    for (int row = 1; row < summary.RowCount() - 1; ++row)
        if (summary.Cells(0, row).left(3).toInt() > trade * 100 &&
            summary.Cells(1, row) != QLatin1String("Y"))
            summary.UserClickCheckBox(1, row);
}

// The estimate of a filled-in sample: the outline and areas committed, the three trades generated
// and the project saved to path. everyWorkItem switches on the work items the defaults leave off.
void MakeTheEstimate(TFm1& fm1, bool everyWorkItem) {
    fm1.shBtn2.Click();
    for (const TradeSteps& trade : kTrades) {
        (fm1.*trade.step).Click();
        if (everyWorkItem) SwitchOnEveryWorkItem(fm1.*trade.summary, trade.trade);
        (fm1.*trade.generate).Click();
    }
    FileCommand(fm1, 1);
}

// Arguments: the sample (0 the apartment house, 1 the office, 2 elderly care) and whether every work
// item is switched on (1) or only those the sample's defaults switch on (0). Each run starts a
// fresh program for the sample's building use, untimed, and fills in the sample's outline.
void EstimateASample(benchmark::State& state) {
    const int kind = int(state.range(0));
    const bool everyWorkItem = state.range(1) != 0;
    std::unique_ptr<ShippedProgram> program;
    QString path;
    for (auto _ : state) {
        state.PauseTiming();
        program.reset();
        program = std::make_unique<ShippedProgram>(kind);
        SetSampleBuken(program->fm1, kind);
        path = program->folder.filePath(QStringLiteral("sample.vam"));
        program->services.files.QueuePath(path);
        state.ResumeTiming();
        MakeTheEstimate(program->fm1, everyWorkItem);
    }
    // What the run made: the three trades' totals, the work items that booked an amount, the saved
    // file, and any work item that said it is not built.
    double total = 0;
    int booked = 0;
    for (const TradeSteps& trade : kTrades) {
        const StringGrid& summary = program->fm1.*trade.summary;
        total += double(TFm1::NumTextToInt(summary.Cells(7, summary.RowCount() - 1)));
        for (int row = 1; row < summary.RowCount() - 1; ++row)
            booked += summary.Cells(0, row).left(3).toInt() > trade.trade * 100 &&
                      TFm1::NumTextToInt(summary.Cells(7, row)) > 0;
    }
    int notBuilt = 0;
    for (const QString& text : program->services.messages.Texts())
        notBuilt += text.contains(QStringLiteral("組み込まれていません"));
    state.counters["yen"] = total;
    state.counters["booked"] = booked;
    state.counters["saved_kB"] = double(QFileInfo(path).size()) / 1024;
    state.counters["not_built"] = notBuilt;
}
BENCHMARK(EstimateASample)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Iterations(1)
    ->Repetitions(11)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

} // namespace
