#include "platform/qt/QtApplicationService.h"

#include <QCoreApplication>

#include <cstdlib>

QString QtApplicationService::ExecutablePath() const {
    return QCoreApplication::applicationFilePath();
}

void QtApplicationService::Terminate(int exitCode) {
    // The process ends here: nothing is asked and no window handler runs any more.
    std::_Exit(exitCode);
}

void QtApplicationService::Quit(int exitCode) {
    m_quit = true;
    m_exitCode = exitCode;
    // A running event loop returns the code; before it runs, main() asks ExitCode().
    QCoreApplication::exit(exitCode);
}
