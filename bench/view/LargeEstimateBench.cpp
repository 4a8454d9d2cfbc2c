// "明細 生成" of a trade of a large apartment house through the real window, offscreen: from the
// press of the trade page's button to the page painted again, every work item of the trade ticked.
// Two buildings the outline takes: 9 storeys of 99,998 m² (1,255 dwellings, each trade above 2^31
// yen) and 40 storeys of 1,500 dwellings. Each trade stays well under 1 s.
#include "StartedWindow.h"

#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

using benchwindow::Application;
using benchwindow::PaintWatch;
using benchwindow::StartedWindow;

struct LargeHouse {
    int storeys;
    const char* area;
    int dwellings; // above 0: the floor table's dwellings brought to this count before the areas commit
};

constexpr LargeHouse kHouses[] = {
    {9, "99998", 0},
    {40, "99998", 1500},
};

struct TradeButtons {
    int trade; // 3 sanitary, 4 HVAC, 5 electrical
    const char* step;
    const char* generate;
    StringGrid TFm1::*summary;
};

constexpr TradeButtons kTrades[] = {
    {3, "shBtn3", "ShBtn300", &TFm1::MOGrid30},
    {4, "shBtn4", "ShBtn400", &TFm1::MOGrid40},
    {5, "shBtn5", "ShBtn500", &TFm1::MOGrid50},
};

bool Press(MainWindow& window, const char* name) {
    auto* button = window.findChild<QPushButton*>(QString::fromLatin1(name));
    if (!button || !button->isEnabled()) return false;
    button->click();
    QApplication::processEvents();
    return true;
}

void TypeInto(StringGrid& grid, int col, int row, const QString& text) {
    grid.SetCurrentCell(col, row);
    grid.UserEditCell(col, row, text);
}

// The floor table's dwellings of the standard floors raised one floor at a time, from the top,
// until the building has the given count; the floor table as the outline commit laid it out.
void BringDwellingsTo(TFm1& fm1, int dwellings) {
    StringGrid& floors = fm1.MOGrid1;
    const auto total = [&] {
        int sum = 0;
        for (int row = 1; row <= floors.RowCount() - 2; ++row)
            sum += floors.Cells(fm1.ggSu[1], row).toInt();
        return sum;
    };
    // A pass that raises nothing (the table takes no more) ends it.
    for (int before = 0, now = total(); now < dwellings && now != before; before = now, now = total()) {
        int missing = dwellings - now;
        for (int row = floors.RowCount() - 2; row >= 1 && missing > 0; --row) {
            const int count = floors.Cells(fm1.ggSu[1], row).toInt();
            if (count <= 0) continue;
            TypeInto(floors, fm1.ggSu[1], row, QString::number(count + 1));
            --missing;
        }
    }
}

// The house's outline typed and committed, its areas committed, and the trade's page opened with
// every work item ticked; false when a step could not be taken.
bool PrepareTrade(StartedWindow& program, const LargeHouse& house, const TradeButtons& trade) {
    TFm1& fm1 = *program.fm1;
    MainWindow& window = *program.window;
    TypeInto(fm1.tmsCGrid0, 1, 7, QString::number(house.storeys));
    TypeInto(fm1.tmsCGrid0, 1, 6, QString::fromLatin1(house.area));
    if (!Press(window, "shBtn2")) return false;
    if (house.dwellings > 0) BringDwellingsTo(fm1, house.dwellings);
    if (!Press(window, "shBtn3") || !Press(window, trade.step)) return false;
    StringGrid& summary = fm1.*trade.summary;
    for (int row = 3; row <= summary.RowCount() - 2; ++row)
        if (TDM1::ModuleOfSummaryRow(row, trade.trade * 100) && summary.Cells(1, row) != QLatin1String("Y"))
            summary.UserClickCheckBox(1, row);
    QApplication::processEvents();
    return true;
}

// Arguments: the house (0 the 9-storey, 1 the 40-storey) and the trade (0 sanitary, 1 HVAC, 2
// electrical). Each run starts a fresh program and prepares the trade's page, untimed; the
// counter dwellings is the house's dwelling count as the areas commit gave it.
void GenerateATradeOfALargeHouse(benchmark::State& state) {
    const LargeHouse& house = kHouses[state.range(0)];
    const TradeButtons& trade = kTrades[state.range(1)];
    Application();
    // Watching the application, it counts the paints of every widget.
    PaintWatch watch;
    QApplication::instance()->installEventFilter(&watch);
    double dwellings = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto folder = std::make_unique<TestFolder>();
        PrepareProgramFolder(*folder, 0);
        auto program = std::make_unique<StartedWindow>();
        const bool ready = program->Start(*folder) && PrepareTrade(*program, house, trade);
        dwellings = TDM1::TextToValue(program->fm1->Label_ko.Caption());
        watch.paints = 0;
        state.ResumeTiming();
        const bool pressed = ready && Press(*program->window, trade.generate);
        QElapsedTimer waited;
        waited.start();
        while (pressed && watch.paints == 0 && waited.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        state.PauseTiming();
        const bool painted = watch.paints > 0;
        program.reset();
        folder.reset();
        state.ResumeTiming();
        if (!pressed || !painted) {
            state.SkipWithError(pressed ? "the trade page did not paint" : "a step could not be taken");
            break;
        }
    }
    QApplication::instance()->removeEventFilter(&watch);
    state.counters["dwellings"] = dwellings;
}
BENCHMARK(GenerateATradeOfALargeHouse)
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

} // namespace
