// The program's start to its shown window, as main() starts it: the splash shown, the main window
// made, the program started through its start routine (the window shown, the data module made with
// the masters read, the window activated), the splash closed, and the events run until the main
// window has painted itself. The services are the test doubles, so no message box waits.
#include "../ShippedSample.h"
#include "app/view/MainWindow.h"
#include "app/view/SplashWindow.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

QtMessageHandler gQtMessages = nullptr;

// The offscreen window system says at every window shown that it does not size windows by their
// hints; the benchmark's report leaves that out.
void QuietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("propagateSizeHints"))) return;
    if (gQtMessages) gQtMessages(type, context, message);
}

// The application of the whole run, made once as main() makes it first (on a machine without a
// display the window system is the offscreen one). It lives to the end of the process.
QApplication& Application() {
    static QApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
            qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        gQtMessages = qInstallMessageHandler(QuietOffscreen);
        static int argc = 1;
        static char name[] = "vam_bench";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    return *app;
}

// Counts the paint events of the window it watches.
class PaintWatch : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// One start of the program in a prepared folder, up to the main window's first paint.
struct StartedWindow {
    FakeServices services;
    std::unique_ptr<TFm1> fm1;
    std::unique_ptr<TDM1> dm1;
    std::unique_ptr<MainWindow> window;
    PaintWatch watch;

    // Returns whether the window painted within ten seconds.
    bool Start(const TestFolder& folder) {
        MainWindow::PrepareApplication();
        auto splash = std::make_unique<SplashWindow>();
        splash->show();
        QApplication::processEvents();
        QApplication::setApplicationName(TFm1::DesignCaption());
        fm1 = std::make_unique<TFm1>(folder.path(), services.services());
        window = std::make_unique<MainWindow>(*fm1);
        window->installEventFilter(&watch);
        StartProgram(
            *fm1, [this] { window->show(); },
            [this]() -> TDM1& {
                dm1 = std::make_unique<TDM1>(*fm1);
                return *dm1;
            },
            QString());
        splash.reset();
        QElapsedTimer waited;
        waited.start();
        while (watch.paints == 0 && waited.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        return watch.paints > 0;
    }
    // The program's end as main() ends it: the data module first, then the window.
    ~StartedWindow() {
        if (dm1) dm1->DataModuleDestroy();
        if (fm1) fm1->DM1 = nullptr;
        dm1.reset();
        if (fm1) fm1->FormDestroy();
        window.reset();
    }
};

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
