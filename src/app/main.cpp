// QX_vam: the building-services trial-estimate program.
#include "app/ProgramStart.h"
#include "app/TFm1.h"
#include "app/view/MainWindow.h"
#include "app/view/SplashWindow.h"
#include "datamodule/TDM1.h"
#include "platform/ExceptionSink.h"
#include "platform/qt/QtApplicationService.h"
#include "platform/qt/QtClipboardService.h"
#include "platform/qt/QtFileDialogService.h"
#include "platform/qt/QtKeyboardService.h"
#include "platform/qt/QtMessageService.h"
#include "platform/qt/QtPrinterService.h"
#include "platform/qt/QtShellService.h"
#include "platform/qt/QtWaitService.h"

#include <QApplication>

#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    MainWindow::PrepareApplication();

    auto splash = std::make_unique<SplashWindow>();
    splash->show();
    // The event loop isn't running yet, so the splash window gets its first events handled here.
    QApplication::processEvents();
    QApplication::setApplicationName(TFm1::DesignCaption());

    // The services are declared before the form, so they outlive it; Services holds only their
    // addresses.
    QtMessageService messages;
    QtFileDialogService files;
    QtShellService shell;
    QtWaitService waits;
    QtPrinterService printer(messages);
    QtClipboardService clipboard;
    QtKeyboardService keyboard;
    QtApplicationService application;
    const Services services{&messages, &files, &shell, &waits, &printer, &clipboard, &keyboard, &application};

    TFm1 fm1(QCoreApplication::applicationDirPath(), services);
    exceptionsink::SetHandler(
        [&fm1](const QString& message, const QString&) { fm1.ApplicationEvents1Exception(message); });
    // Declared after the form, which the data module refers to, so it is destroyed first on any
    // way out.
    std::unique_ptr<TDM1> dm1;
    int exitCode = 0;
    {
        MainWindow window(fm1);
        // StartProgram receives callbacks and so decides itself when the window is shown and the
        // data module made. Without a command-line argument, value(1) gives an empty string.
        StartProgram(
            fm1, [&window] { window.show(); },
            [&]() -> TDM1& {
                dm1 = std::make_unique<TDM1>(fm1);
                return *dm1;
            },
            QCoreApplication::arguments().value(1));
        splash.reset();
        // A fatal failure at the start ends the program before its event loop, with its exit code.
        exitCode = application.QuitRequested() ? application.ExitCode() : app.exec();
        // The data module goes first, then the window.
        if (dm1) exceptionsink::Guarded([&] { dm1->DataModuleDestroy(); });
        // Cleared before the module is deleted, so that handlers which test DM1 find null rather
        // than a dead object.
        fm1.DM1 = nullptr;
        dm1.reset();
        exceptionsink::Guarded([&] { fm1.FormDestroy(); });
    }
    // The handler refers to fm1 and must go before the form does.
    exceptionsink::SetHandler(nullptr);
    return exitCode;
}
