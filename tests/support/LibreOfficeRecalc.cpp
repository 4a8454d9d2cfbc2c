/*
 * Runs LibreOffice without a window to convert workbooks, so that their formulas are computed by a
 * second program. Each run gets a new profile holding the recalculation settings, and its output
 * is gathered in the caller's log. A run that dies abnormally is tried once more.
 */
#include "support/LibreOfficeRecalc.h"

#include "platform/FileBytes.h"
#include "platform/Workbook.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace libreoffice {

// Searches the PATH and returns an empty string if the program is not installed.
QString Soffice() {
    return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

void WriteRecalcProfile(const QString& profile) {
    // The folders must exist first, because opening a file for writing does not create them.
    QDir().mkpath(profile + "/user");
    filebytes::Write(profile + "/user/registrymodifications.xcu",
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
                     "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
                     "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
                     "<item oor:path=\"/org.openoffice.Office.Calc/Formula/Load\">"
                     "<prop oor:name=\"OOXMLRecalcMode\" oor:op=\"fuse\"><value>0</value></prop></item>\n"
                     "<item oor:path=\"/org.openoffice.Office.Calc/Formula/Load\">"
                     "<prop oor:name=\"ODFRecalcMode\" oor:op=\"fuse\"><value>0</value></prop></item>\n"
                     "</oor:items>\n");
}

bool Recalculate(const QString& soffice, const QString& folder, const QStringList& inputs,
                 const QString& outDir, QString& log, const QString& format) {
    log.clear();
    // The profile lives in a folder of plain letters: LibreOffice fails to start from a profile
    // whose path holds blanks or Japanese (the program's temporary folders do, once the window
    // has named the application).
    QTemporaryDir plain(QDir::tempPath() + QStringLiteral("/vam-lo-XXXXXX"));
    const QString base = plain.isValid() ? plain.path() : folder;
    for (int run = 1; run <= 2; ++run) {
        const QString profile = base + "/lo-profile";
        // The second run must not inherit what a died run left behind, such as a lock or
        // half-written settings.
        QDir(profile).removeRecursively();
        WriteRecalcProfile(profile);
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        QStringList args{"-env:UserInstallation=" + QUrl::fromLocalFile(profile).toString(),
                         "--headless",
                         "--norestore",
                         "--convert-to",
                         format,
                         "--outdir",
                         outDir};
        process.start(soffice, args + inputs);
        // Waits up to four minutes. False also covers a program that did not start, and neither
        // case is repeated; leaving the scope destroys the QProcess, which kills one still
        // running.
        const bool finished = process.waitForFinished(240000);
        log += QString::fromLocal8Bit(process.readAll());
        if (!finished) return false;
        // Its launcher passes a death by a signal on as an exit code above 128.
        const bool died = process.exitStatus() == QProcess::CrashExit || process.exitCode() > 128;
        // An ordinary failure, such as exit code 1, is returned at once, since only an abnormal
        // death is worth a second run.
        if (!died) return process.exitCode() == 0;
        log += QStringLiteral("\n(LibreOffice died abnormally, run %1)\n").arg(run);
    }
    return false;
}

double CellNumber(const QString& text) {
    double v = 0;
    // Text that is not a number counts as 0, so a caller cannot tell it from a real zero.
    return WorkbookSheet::ReadNumber(text, v) ? v : 0;
}

} // namespace libreoffice
