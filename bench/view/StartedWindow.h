#pragma once

// The real window of the program for the benchmarks of bench/view: the application made once as
// main() makes it, and the program started in a prepared folder up to the main window's first
// paint.
#include "../ShippedSample.h"
#include "app/view/MainWindow.h"
#include "app/view/SplashWindow.h"

#include <QApplication>
#include <QElapsedTimer>

#include <memory>

namespace benchwindow {

inline QtMessageHandler gQtMessages = nullptr;

// The offscreen window system says at every window shown that it does not size windows by their
// hints; the benchmark's report leaves that out.
inline void QuietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("propagateSizeHints"))) return;
    if (gQtMessages) gQtMessages(type, context, message);
}

// The application of the whole run, made once as main() makes it first (on a machine without a
// display the window system is the offscreen one). It lives to the end of the process.
inline QApplication& Application() {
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

// Counts the paint events it sees: those of the window it watches, or of every widget when it
// watches the application.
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

} // namespace benchwindow
