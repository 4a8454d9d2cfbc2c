// The program's start to its shown window, as main() starts it: the splash shown, the main window
// made, the program started through its start routine (the window shown, the data module made with
// the masters read, the window activated), the splash closed, and the events run until the main
// window has painted itself. The services are the test doubles, so no message box waits.
#include "StartedWindow.h"

#include <benchmark/benchmark.h>

namespace {

using benchwindow::Application;
using benchwindow::StartedWindow;

// Argument: the building use the ini file names (0 the apartment house, 1 the office, 2 elderly
// care). The counter first_ms is the first start of the process, with the application made too,
// as the user's start is.
void StartTheProgram(benchmark::State& state) {
    const int use = int(state.range(0));
    static double firstMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto folder = std::make_unique<TestFolder>();
        PrepareProgramFolder(*folder, use);
        auto program = std::make_unique<StartedWindow>();
        state.ResumeTiming();
        QElapsedTimer first;
        first.start();
        Application();
        const bool painted = program->Start(*folder);
        if (firstMs == 0) firstMs = double(first.nsecsElapsed()) / 1e6;
        state.PauseTiming();
        program.reset();
        folder.reset();
        state.ResumeTiming();
        if (!painted) {
            state.SkipWithError("the main window did not paint");
            break;
        }
    }
    state.counters["first_ms"] = firstMs;
}
BENCHMARK(StartTheProgram)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(1)
    ->Repetitions(11)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

} // namespace
