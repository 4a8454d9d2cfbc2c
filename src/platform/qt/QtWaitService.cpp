#include "platform/qt/QtWaitService.h"

#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>

QtWaitService::~QtWaitService() {
    // A wait left open by an error must not leave the cursor stuck.
    while (m_depth > 0)
        EndWait();
}

void QtWaitService::BeginWait() {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    ++m_depth;
}

void QtWaitService::EndWait() {
    if (m_depth == 0) return; // an unbalanced end must not take away a cursor someone else set
    QGuiApplication::restoreOverrideCursor();
    --m_depth;
}

void QtWaitService::ProcessEvents() {
    QCoreApplication::processEvents();
}

void QtWaitService::Sleep(int milliseconds) {
    // The window keeps painting while the program waits.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}
