/*
 * Checks document names turned into URLs, wait cursors that nest, and exit codes that survive a
 * quit. The cursor and the event loop belong to the one application object of the process, so each
 * test's order of calls matters.
 */
#include "platform/qt/QtApplicationService.h"
#include "platform/qt/QtShellService.h"
#include "platform/qt/QtWaitService.h"

#include <QDir>
#include <QGuiApplication>
#include <QTimer>

#include <gtest/gtest.h>

TEST(QtShellService, DocumentsBecomeFileAddressesAndWebAddressesStay) {
    EXPECT_EQ(QtShellService::DocumentUrl(QStringLiteral("https://example.com/support?id=1")).toString(),
              QStringLiteral("https://example.com/support?id=1"));
    EXPECT_EQ(QtShellService::DocumentUrl(QStringLiteral("mailto:desk@example.com")).scheme(),
              QStringLiteral("mailto"));

    // The blank and the # must survive: parsed as a URL, the # would start a fragment and cut the
    // file name short.
    const QUrl help = QtShellService::DocumentUrl(QStringLiteral("/opt/QX_vam/QX_VamMe #1.chm"));
    EXPECT_TRUE(help.isLocalFile());
    EXPECT_EQ(help.toLocalFile(), QStringLiteral("/opt/QX_vam/QX_VamMe #1.chm"));
    // A colon does not make a name an address.
    const QUrl odd = QtShellService::DocumentUrl(QStringLiteral("javascript:alert(1)"));
    EXPECT_TRUE(odd.isLocalFile());
    // The name is relative, so it resolves against the current directory.
    EXPECT_EQ(odd.toLocalFile(), QDir::current().absoluteFilePath(QStringLiteral("javascript:alert(1)")));
    EXPECT_FALSE(QtShellService::DocumentUrl(QStringLiteral("  ")).isValid());

    QtShellService shell;
    EXPECT_FALSE(shell.OpenDocument(QStringLiteral("/no/such/folder/QX_VamMe.chm")));
    EXPECT_FALSE(shell.StartProgram(QString(), {}));
}

TEST(QtWaitService, NestedWaitsRestoreTheCursorOnce) {
    QtWaitService waits;
    waits.BeginWait();
    waits.BeginWait();
    waits.EndWait();
    // Two begins and one end leave a depth of 1, so the override cursor must still be there.
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    waits.EndWait();
    waits.EndWait(); // one end too many takes nothing away
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(waits.Depth(), 0);
}

// The exit code of a quit reaches the process: before the event loop main() asks for it, a running
// loop returns it.
TEST(QtApplicationService, QuitCarriesItsExitCode) {
    QtApplicationService before;
    EXPECT_FALSE(before.QuitRequested());
    // Qt ignores an exit requested before a loop runs, so the service has to hold the code itself.
    before.Quit(1);
    EXPECT_TRUE(before.QuitRequested());
    EXPECT_EQ(before.ExitCode(), 1);

    QtApplicationService running;
    // The zero timer fires only once exec() is processing events, so this quit meets a running
    // loop.
    QTimer::singleShot(0, [&running] { running.Quit(3); });
    EXPECT_EQ(QCoreApplication::exec(), 3);
    EXPECT_EQ(running.ExitCode(), 3);
}
